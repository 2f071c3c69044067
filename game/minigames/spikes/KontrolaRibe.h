#pragma once
// The cat of Cat vs Spikes, on its flying body. It waits until the first tap, then flies
// sideways under gravity; every later tap kicks it upward. Each wall it reaches is a point and
// sends it back the other way, while the spike walls change sides; a sweet now and then is a
// point too. A spike, the ceiling or the floor ends the game: the best score is stored and sent
// on, and the end screen follows.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vec.h"
#include "game/start/DodirEkrana.h"

namespace engine {
class Animator;
class AudioSource;
class Camera;
class Rigidbody;
class TextMesh;
}  // namespace engine

class KontrolaRibe : public engine::Component {
public:
    PURR_CLONEABLE(KontrolaRibe)
    static inline bool KrajIgre = false;  // the game is over
    static void resetStatics() { KrajIgre = false; }

    static constexpr float kGravitacija = 12;
    static constexpr float kPocetnaBrzina = 3, kUdarac = 5;
    static constexpr float kOdskokGore = 2;              // the upward part of a wall bounce
    static constexpr float kPosleZida = 0.3f;            // a sweet follows a wall touch by this
    static constexpr float kDoKrajEkrana = 1.5f;         // game over to the end screen
    static constexpr float kNestajanjeBombone = 0.2f, kTrajanjeTeksta = 1;
    // Where sweets go: |x| in this range on the far side, y in the other.
    static constexpr float kBombonaXOd = 1.5f, kBombonaXDo = 1.9f, kBombonaYOd = -2.5f, kBombonaYDo = 3.5f;
    static constexpr int kBojaSvakih = 5;  // points between background colours

    // How many spikes the next wall puts out and how fast the cat will leave it, by score.
    struct Izbor {
        int prepreka = 1;
        float brzina = 3;
    };
    // `slucajno` answers 5 or 6 for the one band that draws.
    template <class Slucajno>
    static Izbor izborZaSkor(int s, Slucajno&& slucajno) {
        if (s <= 1) return {1, 3};
        if (s <= 5) return {2, 3};
        if (s <= 10) return {3, 3};
        if (s <= 15) return {4, 3};
        if (s <= 25) return {slucajno(), 3};
        if (s <= 30) return {6, 3.25f};
        if (s <= 50) return {7, 3.5f};
        if (s <= 75) return {8, 3.75f};
        return {8, 4};
    }

    int progress = 0;
    float brzXosa = kPocetnaBrzina;  // signed: the way and speed of the next wall bounce
    float brzYosa = kUdarac;
    bool pocniIgru = false;
    bool uzmiNovcic = true;
    engine::Vec3 zadnjaPozNovcica;
    engine::Ref<engine::GameObject> kojiMehuric;

    // --- Scene-wired ---
    std::vector<engine::Ref<engine::GameObject>> mehurici;  // the trail uses the third
    engine::Ref<engine::AudioSource> ZidZvuk, TapZvuk, BombonicaZvuk, GameOverZvuk;
    engine::Ref<engine::GameObject> Prepreke, progres, rep, glavnaKamera, pomoc, tekstposleSkupljenogNovcica;
    engine::Ref<engine::GameObject> pauzaGame, Objashnjenje, KrajEkran;
    engine::Ref<engine::GameObject> HUD;     // hidden while paused (the pause screen shows it again)
    engine::Ref<engine::Camera> HudCamera;   // taps are picked through it (the main camera when empty)
    engine::Ref<engine::Animator> anim;      // bools "Idle", "pticaLevo" (flying right), "smrt"
    engine::Ref<engine::TextMesh> ProgressTxt, Score, HighScore;

    void awake() override;
    void start() override;
    void update() override;
    void lateUpdate() override;
    void onCollisionEnter(const engine::Collision& c) override;
    void onTriggerEnter(engine::Collider& other) override;

    void Krajigre();
    // Whether a press on the object named `ime` ("" for nothing) is a tap of the game.
    static bool jeTap(const std::string& ime);

private:
    engine::Rigidbody* telo() const;
    void tap();
    void zapocni();
    void poen();
    void pauziraj();
    void izaberi(bool desno);
    void sacuvajSkor();
    void pusti(const engine::Ref<engine::AudioSource>& s) const;
    static void prikazi(const engine::Ref<engine::GameObject>& o, bool active);
    engine::Routine trag();
    engine::Routine postaviBombonu(bool desno);
    engine::Routine pojedenaBombona();
    engine::Routine posleKraja();

    DodirEkrana dodir_;
    bool pauzaBila_ = false;  // the pause screen was up when this frame began
};
