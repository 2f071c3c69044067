#pragma once
// A trigger of the food-drop game: the catcher's mouth (`Majmun` set) or the floor. The mouth
// eats what falls in: a good item scores, a rotten one ends the game. The floor takes what was
// let fall: a good item is a miss and the eighth miss ends the game; a rotten one costs nothing.
// Either way the item goes back to its idle pool.
#include "engine/core/Component.h"

namespace engine {
class AudioSource;
class Collider;
class TextMesh;
}  // namespace engine

class ImpactVocke : public engine::Component {
public:
    PURR_CLONEABLE(ImpactVocke)
    static constexpr int kDozvoljenihPromasaja = 7;  // the eighth miss ends the game
    static constexpr float kUstaOtvorena = 0.2f;     // seconds the mouth stays open on a bite

    // This game's score and the best one stored, shared by the mouth and the floor.
    static inline int Score = 0;
    static inline int High = 0;
    static void resetStatics() { Score = High = 0; }

    bool Majmun = true;  // the mouth; the floor has it cleared
    int PromasheneVocke = 0;
    bool Poginuo = false;
    engine::Ref<engine::AudioSource> PojeoZvuk, UmroZvuk;
    // Played besides: a good item hits the floor, a rotten one is bitten, a rotten one lands.
    engine::Ref<engine::AudioSource> PromasajZvuk, FujZvuk, PljasZvuk;
    engine::Ref<engine::GameObject> HUD, Vocke, Kontrola, ZadnjiEkran;
    engine::Ref<engine::TextMesh> PromasheneText, ScoreText, HighScoreText;
    engine::Ref<engine::TextMesh> PoeniText;  // the running score on the HUD
    engine::Ref<engine::GameObject> Otvorena, Zatvorena;
    engine::Ref<engine::GameObject> OkVockeHolder, PokvareneVockeHolder;

    void start() override;
    void onTriggerEnter(engine::Collider& other) override;
    void Dead();

private:
    void pojedi(engine::GameObject& vocka, bool dobra);
    void padnePod(engine::GameObject& vocka, bool dobra);
    void vratiU(engine::GameObject& vocka, const engine::Ref<engine::GameObject>& bazen);
    void kraj();
    engine::Routine otvoriUsta();
};
