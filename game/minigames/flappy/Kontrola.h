#pragma once
// The flying game's controller on "Kontrola": the cat waits over the water until the first
// tap, then flies right at a steady speed under gravity and every tap kicks it upward. Each gap
// it passes scores a point; from the fourth point on, every point sends the next of the ten
// poles 35 units ahead at a new height. A pole or the ground ends the game once: the best score
// is kept and sent to the game services, and the end screen shows.
#include <array>

#include "engine/core/Component.h"

namespace engine {
class Animator;
class AudioSource;
class Collider;
class Rigidbody;
class TextMesh;
}  // namespace engine

class Kontrola : public engine::Component {
public:
    PURR_CLONEABLE(Kontrola)
    static constexpr int kBandera = 10;
    static constexpr float kGravitacija = 20;        // the pull on the cat, units a second squared
    static constexpr float kBrzinaLeta = 2;          // the cat's speed to the right in flight
    static constexpr float kPocetniUdarac = 7;       // the first tap's upward impulse
    static constexpr float kUdarac = 13;             // every later tap's
    static constexpr float kPlafon = 5.2f;           // at or above this height a tap gives no kick
    static constexpr float kNapred = 35;             // how far ahead a recycled pole goes
    static constexpr float kNajnize = -0.6f, kNajvise = 3;  // a pole's height range
    static constexpr int kBezRecikliranja = 3;       // points before the first pole moves
    static constexpr float kDomet = 30;              // how far a tap picks
    static constexpr float kZaustavi = 1;            // seconds after the crash until the cat stops

    // --- State ---
    int Predjeni = 0;  // the score
    int High = 0;      // the best score, loaded at start
    bool PoceoIgru = false, Umro = false, Kraj = false;
    float MaxSpeed = 6;  // the highest upward speed
    int KojaBandera = 0; // the next pole to recycle

    // --- Scene-wired ---
    engine::Ref<engine::Rigidbody> Ptica;
    engine::Ref<engine::GameObject> MajmunSlika;
    engine::Ref<engine::Collider> MajmunCol;
    std::array<engine::Ref<engine::GameObject>, kBandera> Bandere;
    std::array<engine::Ref<engine::GameObject>, kBandera> Bombone;  // one sweet per pole, same order
    engine::Ref<engine::GameObject> voda;
    engine::Ref<engine::Animator> Pozadina, Pozadina2;
    engine::Ref<engine::AudioSource> KlikZvuk, BonusZvuk, GameOverZvuk;
    engine::Ref<engine::TextMesh> Broj, ScoreText, HighScoreText;
    engine::Ref<engine::GameObject> HUD, PauzaMeni, KrajEkran, Objashnjenje;

    Kontrola();
    void start() override;
    void update() override;
    void onApplicationPause(bool paused) override;

    void PovecajBroj();
    void KrajIgre();
    // The first tap: the instructions go, the cat takes off.
    void Pocni();
    // A later tap: a kick upward, unless the cat is already high.
    void NaGore();

private:
    void pauziraj();
    void tap();
    void postaviBanderu(engine::GameObject& b, float x);
    static bool aktivan(const engine::Ref<engine::GameObject>& o);
    static void prikazi(const engine::Ref<engine::GameObject>& o, bool active);
    static void pusti(const engine::Ref<engine::AudioSource>& s);
    engine::Routine zaustavi();

};
