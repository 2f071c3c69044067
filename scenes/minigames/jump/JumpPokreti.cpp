/*
 * Animates the jump scene's pieces from state that other components own: animator states, triggers
 * and floats, the body, and the camera's height. The one-shot effects share a pattern: update
 * consumes an animator trigger, vreme_ leaves -1 (idle) for 0 and counts seconds, and the look is
 * computed afresh from it each frame. Breaking and fading restore the whole piece in onEnable, so
 * a reused piece must be enabled again to look new. The sky and the hint follow the camera in
 * lateUpdate, and the tutorial's platforms are placed once, on the first update.
 */
#include "scenes/minigames/jump/JumpPokreti.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/minigames/jump/HolderNestajajuceplatforme.h"
#include "game/minigames/jump/HolderPojavljivanjePlatforme.h"
#include "game/minigames/jump/HolderPomeranjePlatforme.h"
#include "game/minigames/jump/Pudla.h"

namespace scenes::jump {

namespace {
constexpr float kDvaPi = 6.2831853f;

// Changes only the alpha, so a renderer keeps its tint; null is accepted because callers pass
// unchecked references.
void providnost(engine::Renderer* r, float a) {
    if (r) r->color = r->color.withAlpha(a);
}

}  // namespace

void KretanjePoAnimaciji::onEnable() {
    // Pieces of one pattern swing out of step with each other.
    if (auto* a = animator.get(); a && !a->currentState().empty()) a->play(a->currentState(), miniigre::fazaPoMestu(gameObject()));
}

void KretanjePoAnimaciji::update() {
    engine::Animator* a = animator.get();
    engine::GameObject* dete = gameObject().child(0);
    if (!a || !dete) return;
    // A quarter of the way through a loop the sine is 1, so the child stands a full amplituda from
    // the centre; at the half it is back at 0.
    const float s = amplituda * std::sin(kDvaPi * a->normalizedTime());
    dete->setLocalPosition(uspravno ? engine::Vec3{0, s, 0} : engine::Vec3{s, 0, 0});
}

void Vrtnja::update() {
    const float t = float(time().time());
    if (disanje) {
        // The two sines have unrelated rates, so the flicker does not look regular; k stays
        // between 0.7 and 1.1.
        const float k = 0.9f + 0.15f * std::sin(t * 40) + 0.05f * std::sin(t * 23);
        gameObject().setLocalScale({1, k, 1});
        return;
    }
    // With a period of 0.06, t = 0.07 gives 1 and shows druga, t = 0.13 gives 2 and shows prva.
    // The period must not be zero.
    if (auto* s = slika.get()) s->image = int(t / period) % 2 ? druga : prva;
}

void LomljenjeLazne::onEnable() {
    vreme_ = -1;
    if (auto* c = gameObject().getComponent<engine::Collider2D>()) c->setEnabled(true);
    providnost(cela.get(), 1);
    for (auto* pola : {leva.get(), desna.get()})
        if (pola) pola->setActive(false);
}

void LomljenjeLazne::update() {
    engine::Animator* a = animator.get();
    // The trigger is consumed before vreme_ is tested, so a second one during the break is used up
    // without restarting it.
    if (a && a->consumeTrigger("Pukni") && vreme_ < 0) {
        vreme_ = 0;
        // The picture stays (its recycler needs it seen) but clear; the halves take its place.
        providnost(cela.get(), 0);
        if (auto* c = gameObject().getComponent<engine::Collider2D>()) c->setEnabled(false);
        for (auto* pola : {leva.get(), desna.get()})
            if (pola) pola->setActive(true);
    }
    if (vreme_ < 0) return;
    vreme_ += time().deltaTime();
    const float t = vreme_;
    int strana = -1;
    for (auto* pola : {leva.get(), desna.get()}) {
        if (pola) {
            // Offsets come from the total time, not from the last frame. At t = 0.4 the halves are
            // 0.42 to each side, 0.96 down, turned 64 degrees and half transparent.
            pola->setLocalPosition({strana * (0.22f + 0.5f * t), -6 * t * t, 0});
            pola->setLocalEulerAngles({0, 0, -strana * 160 * t});
            if (auto* r = pola->getComponent<engine::Renderer>()) providnost(r, std::max(0.0f, 1 - t / 0.8f));
        }
        // Set outside the null check, so the right half still goes right when the left one is
        // missing.
        strana = 1;
    }
}

void Odskakanje::update() {
    engine::Animator* a = animator.get();
    engine::SpriteRenderer* s = slika.get();
    // Unlike the break, a new throw restarts the stretch even while one is running.
    if (a && a->consumeTrigger("Skocio")) vreme_ = 0;
    if (vreme_ < 0 || !s) return;
    vreme_ += time().deltaTime();
    const float t = vreme_ / 0.35f;
    if (t >= 1) {
        vreme_ = -1;
        s->image = mirno;
        s->gameObject().setLocalScale({1, 1, 1});
        return;
    }
    // Out in a flash, then a wobble back to rest.
    s->image = napeto ? napeto : mirno;
    // Both amplitudes are below 1, which keeps k positive for the square root below. Width shrinks
    // as height grows: k = 1.6 gives a width of about 0.79.
    const float k = 1 + (trambolina ? 0.35f : 0.6f) * std::exp(-4 * t) * std::cos(t * 14);
    s->gameObject().setLocalScale({1 / std::sqrt(k), k, 1});
}

void Bledenje::onEnable() {
    vreme_ = -1;
    providnost(slika.get(), 1);
}

void Bledenje::update() {
    if (auto* a = animator.get(); a && a->consumeTrigger("UgasiSe") && vreme_ < 0) vreme_ = 0;
    if (vreme_ < 0) return;
    vreme_ += time().deltaTime();
    providnost(slika.get(), std::max(0.0f, 1 - vreme_ / 0.5f));
    if (vreme_ >= 0.5f) {
        // Back to idle before the message goes out, so one fade sends it once; the picture stays
        // clear until onEnable.
        vreme_ = -1;
        gameObject().sendMessage("Nestajem");
    }
}

void PozaMacke::update() {
    engine::SpriteRenderer* s = slika.get();
    if (!s) return;
    const float v = animator.get() ? animator->getFloat("Brzina") : 0;
    const engine::Rigidbody2D* b = telo.get();
    if (b && !b->simulated) s->image = pao;
    else s->image = v > 1 ? gore : dole;
    // A bounce: the speed turned from falling to rising at once.
    if (prethodnaBrzina_ <= 0 && v > 8) stisak_ = 1;
    // Stored only after the bounce test, which needs the previous frame's speed.
    prethodnaBrzina_ = v;
    stisak_ = std::max(0.0f, stisak_ - time().deltaTime() / 0.18f);
    const float k = 0.22f * stisak_;
    gameObject().setLocalScale({1 + k, 1 - k, 1});
    // Facing: from how the cat moved sideways (a jump across the screen's edge does not count).
    const float x = gameObject().position().x, dx = x - prethodniX_;
    // Steps of 0.004 or less keep the last facing, so a cat at rest does not flicker between
    // sides.
    if (std::fabs(dx) > 0.004f && std::fabs(dx) < 1) levo_ = dx < 0;
    prethodniX_ = x;
    s->flipX = levo_;
}

void NeboPoVisini::lateUpdate() {
    engine::Camera* cam = kamera.get();
    if (!cam) return;
    struct Boja { float y; engine::Color c; };
    static constexpr Boja kNebo[] = {{0, engine::Color::hex(0x8fd3f5)},   {250, engine::Color::hex(0x6fb4ec)},
                                     {500, engine::Color::hex(0xf5a98a)}, {750, engine::Color::hex(0x9a6fc2)},
                                     {1000, engine::Color::hex(0x3b3f8c)}, {1400, engine::Color::hex(0x161a45)}};
    const float y = cam->gameObject().position().y;
    // The last colour is the default for heights of 1400 and up, where no band matches. The table
    // must stay sorted by y; at 125 the sky is halfway between the first two colours.
    engine::Color c = kNebo[std::size(kNebo) - 1].c;
    for (size_t i = 0; i + 1 < std::size(kNebo); ++i) {
        if (y < kNebo[i + 1].y) {
            const float t = std::clamp((y - kNebo[i].y) / (kNebo[i + 1].y - kNebo[i].y), 0.0f, 1.0f);
            c = kNebo[i].c.lerp(kNebo[i + 1].c, t);
            break;
        }
    }
    cam->backgroundColor = c;
    // Stars are clear up to 650, half visible at 875 and full from 1100.
    const float zvezdano = std::clamp((y - 650) / 450, 0.0f, 1.0f);
    for (auto& z : zvezde) providnost(z.get(), zvezdano);
}

void ZvukNestanka::onDisable() {
    const engine::Renderer* r = slika.get();
    engine::AudioSource* z = zvuk.get();
    if (gameObject().destroyed() || !r || !z || !r->isVisible() || Pudla::Mrtav) return;
    z->play();
}

void SavetNaPocetku::lateUpdate() {
    engine::GameObject* s = savet.get();
    const engine::GameObject* t = tutorijal.get();
    const engine::GameObject* k = kamera.get();
    if (!s) return;
    const bool vidi = t && t->activeSelf() && k && k->position().y < kDoVisine;
    // Switches only on a change, so setActive is not called every frame.
    if (s->activeSelf() != vidi) s->setActive(vidi);
}

void PostavkaTutorijala::update() {
    if (gotovo_) return;
    // Set before the work, so a missing holder is skipped for good rather than tried again.
    gotovo_ = true;
    if (auto* o = pojavljivanje.get())
        if (auto* h = o->getComponent<HolderPojavljivanjePlatforme>())
            for (size_t i = 0; i < mestaPojavljivanja.size(); ++i) {
                const engine::Vec3 m = mestaPojavljivanja[i];
                h->NamestiNaPoziciji(m.x, m.y, m.z, i == 0 ? 5 : 0);
            }
    if (auto* o = nestajuce.get())
        if (auto* h = o->getComponent<HolderNestajajuceplatforme>())
            for (const engine::Vec3& m : mestaNestajucih) h->NamestiNaPoziciji(m.x, m.y, m.z, 1);
    if (auto* o = pomeranje.get())
        if (auto* h = o->getComponent<HolderPomeranjePlatforme>())
            h->NamestiNaPoziciji(mestoPomeranja.x, mestoPomeranja.y, mestoPomeranja.z);
}

}  // namespace scenes::jump
