#pragma once
// The piano room: a keyboard played with up to ten fingers at once. A key plays its note when a
// finger lands on it or slides onto it, lights up while a finger holds it, sends two coloured
// particles up and makes the cat at the piano move for a moment. On the desktop the mouse is a
// finger and a row of letter keys plays too. Active while the piano room is open.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/Input.h"
#include "engine/render/Gradient.h"

namespace engine {
class Animator;
class AudioSource;
class Camera;
class ParticleSystem;
}  // namespace engine

class SviranjeSoba : public engine::Component {
public:
    using Objekti = std::vector<engine::Ref<engine::GameObject>>;

    // --- Scene-wired ---
    engine::Ref<engine::GameObject> celaMacka;  // the cat's root
    engine::Gradient gradientPar;               // the particles' colours
    engine::Ref<engine::ParticleSystem> parLevo, parDesno;
    engine::Ref<engine::GameObject> HolderPiano;  // the keyboard's root
    Objekti NoteNeaktivne, NoteAktivne;           // each key's released and pressed picture
    Objekti DugmiciGlavni, DugmiciGlavniIznad;    // the main screen's button rows
    engine::Ref<engine::Camera> HudCamera;
    engine::Ref<engine::GameObject> Slushanje;      // the listening overlay
    engine::Ref<engine::GameObject> kontrolaMacke;  // the pet controller's object
    engine::Ref<engine::Animator> KucheAnim;        // the cat at the piano
    std::vector<engine::Ref<engine::AudioSource>> Note;  // one per key

    static constexpr int kPrstiju = 10;
    static constexpr float kTrajanjePoze = 0.461f;
    static constexpr const char* kZatvori = "CloseSviranjeDuggme";  // squashes when pressed, as every "Duggme" here

    // Letter keys that play piano keys on the desktop: the middle row (A, S, D ...) the white
    // keys from the lowest C up, the row above it the black keys between them, Q the lowest B.
    struct TasterTipka {
        engine::Key taster;
        int tipka;  // key number, from 1
    };
    static const std::vector<TasterTipka>& tasteri();

    void start() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    // Plays key `n` (from 1): its note from the start, the cat's short pose and two particles.
    void SvirajTipku(int n);

    // --- Read-outs ---
    int anim() const { return anim_; }
    // The key finger `prst` holds (-1 for none).
    int tipkaPrsta(int prst) const { return prst >= 0 && prst < kPrstiju ? prstTipka_[size_t(prst)] : -1; }
    bool svetli(int n) const;

private:
    int broj() const;
    engine::GameObject* pogodi(engine::Vec2 tacka) const;
    // The key an object is ("Nota<n>" gives n), or -1.
    static int brojTipke(const engine::GameObject* o);
    void oslobodi();
    void prikazi(const Objekti& lista, bool da);
    engine::Routine kratkaPoza();
    engine::Routine zaustaviPozu();

    std::array<int, kPrstiju> prstTipka_{};   // key held by each finger id, -1 none
    std::array<int, kPrstiju> dodirPrst_{};   // finger id of each touch index, -2 none
    std::array<int, kPrstiju> zauzet_{};      // finger ids in use this frame: 11, free: -3
    int anim_ = 100;
};
