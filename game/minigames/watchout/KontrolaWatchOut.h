#pragma once
// Cat vs Dog on "Kontrola": a game in turns. Two carriers run toward each other along one line,
// each carrying the runner of its side (a big dog on one side, a small cat on the other, the
// dog's side drawn anew every turn). A tap on a half of the screen makes that side's runner jump,
// once a turn; a point comes one second after a turn's first jump unless the dog has caught the
// cat by then ("Poginuo"), and "KrajJedne" (the runners ran off, or whatever the scene binds to
// it) starts the next turn a little later. The runners speed up with every point, the pause
// between turns shortens, and every five points the colours move on.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vec.h"
#include "engine/render/Color.h"

namespace engine {
class AudioSource;
class Camera;
class SpriteRenderer;
class TextMesh;
}  // namespace engine

class KontrolaWatchOut : public engine::Component {
public:
    // Where a turn starts: each side's runners at this local x on their carrier, both carriers here.
    static constexpr float kPocetakX = 2.55f;
    static constexpr engine::Vec3 kNosac{0, -1.5f, 0};
    // The runners' jump, their legacy clip.
    static constexpr const char* kSkok = "Skok";
    // The runners in `Delovi`.
    enum Deo { LeviVeliki = 0, LeviMali = 1, DesniVeliki = 2, DesniMali = 3 };
    static constexpr int kBoja = 8;
    static constexpr int kPoenaZaBoju = 5;

    int broj = 0;  // the score
    float Brzina = 0.06f, Mnozi = 50;  // the carriers run Brzina * Mnozi units a second
    bool LevoVeliki = false;
    int BrojKlikaLevo = 0, BrojKlikaDesno = 0;
    bool Kraj = false;
    int BojaPoRedu = 0;
    bool prva = true;  // the first background is shown

    // --- Scene-wired ---
    engine::Ref<engine::GameObject> Levo, Desno;     // the carriers
    std::array<engine::Ref<engine::GameObject>, 4> Delovi;  // by Deo
    engine::Ref<engine::AudioSource> Jump, GameOver;
    engine::Ref<engine::AudioSource> Poen;           // a point scored
    engine::Ref<engine::SpriteRenderer> Belo, Sivo, Belo2, Sivo2;
    std::array<engine::Color, kBoja> Boje{};
    engine::Ref<engine::GameObject> PrvaPozadina, DrugaPozadina;
    engine::Ref<engine::TextMesh> Brojka, ScoreText, HighscoreText;
    engine::Ref<engine::GameObject> KrajEkran, PauzaEkran, HUD;
    engine::Ref<engine::Camera> HudCamera;           // the pause button is picked through it

    KontrolaWatchOut();
    void start() override;
    void update() override;
    void onApplicationPause(bool paused) override;

    void Poginuo();
    void KrajJedne();
    void PAUSE();
    void palimPauzu();
    void KlikLevo();
    void KlikDesno();
    void PustiLevoVeliki();
    void PustiDesnoVeliki();
    void VratiPozicije();
    void PromeniBoju();

    // The pause before the next turn at score `broj`.
    static float pauzaPosle(int broj);
    bool pauzirano() const;

private:
    void klik(bool levo);
    void postaviTuru(bool levoVeliki);
    void pomeri(engine::GameObject* nosac, float cilj, float korak);
    engine::Routine proveriSkok();
    engine::Routine nova();
    engine::Routine pokaziKraj();
};
