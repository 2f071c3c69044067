/*
 * Moves the flying scene's pictures by reading what the game has already done, such as the
 * animator's time, the camera's place, the cat's speed and the end flag, and writes none of it
 * back. The two strip classes shift in lateUpdate and wrap within one width, which needs two
 * pictures side by side. The cat and the puff keep their own clocks in update. Each class does
 * nothing while the references it tests are unset.
 */
#include "scenes/minigames/flappy/FlappyPokreti.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/minigames/flappy/Kontrola.h"

namespace scenes::flappy {

namespace {
// x folded into [0, w).
float ostatak(float x, float w) {
    // fmod keeps the sign of x: with w = 8, -3 stays -3 and is then lifted to 5.
    const float r = std::fmod(x, w);
    return r < 0 ? r + w : r;
}
}  // namespace

void Skrolovanje::lateUpdate() {
    const engine::Animator* a = animator.get();
    if (!a || sirina <= 0) return;
    engine::GameObject& o = gameObject();
    const engine::Vec3 p = o.localPosition();
    o.setLocalPosition({-ostatak(a->normalizedTime(), 1) * sirina, p.y, p.z});
}

void PoKameri::lateUpdate() {
    const engine::GameObject* k = kamera.get();
    if (!k || sirina <= 0) return;
    pomak_ = ostatak(pomak_ + tok * float(time().deltaTime()), sirina);
    engine::GameObject& o = gameObject();
    const engine::Vec3 p = o.localPosition();
    // Subtracting the camera's x cancels its movement: with a width of 8 and no flow, a camera at
    // 9 puts the strip at -1.
    o.setLocalPosition({-ostatak(k->position().x + pomak_, sirina), p.y, p.z});
}

void LetMacke::update() {
    const engine::Rigidbody* b = telo.get();
    engine::SpriteRenderer* s = slika.get();
    if (!b || !s) return;
    engine::GameObject& o = gameObject();
    vreme_ += float(time().deltaTime());
    const float vy = b->velocity.y;
    if (b->isKinematic && vy == 0) {
        // Waiting for the first tap: hovering on quick wing beats.
        o.setLocalPosition({0, 0.08f * std::sin(vreme_ * 4), 0});
        o.setLocalEulerAngles({0, 0, 4 * std::sin(vreme_ * 4)});
        s->image = std::fmod(vreme_, 0.3f) < 0.15f ? gore : dole;
        return;
    }
    o.setLocalPosition({0, 0, 0});
    // A kick shows as a jump in the vertical speed: the wings beat for a moment.
    if (vy > prethodnaBrzina_ + 3) zamah_ = 0.18f;
    // Stored after the comparison, so a jump from -4 to 5 starts one beat.
    prethodnaBrzina_ = vy;
    zamah_ = std::max(0.0f, zamah_ - float(time().deltaTime()));
    s->image = zamah_ > 0 ? gore : dole;
    o.setLocalEulerAngles({0, 0, std::clamp(vy * 4.0f, -55.0f, 25.0f)});
}

void PufUdarca::update() {
    const Kontrola* k = kontrola.get();
    engine::GameObject* p = puf.get();
    if (!k || !p) return;
    // A negative time means the puff has not started, so its place is set once.
    if (vreme_ < 0) {
        if (!k->Umro) return;
        vreme_ = 0;
        if (const engine::GameObject* m = macka.get()) p->setPosition(m->position() + engine::Vec3{0, 0, -0.1f});
        p->setActive(true);
    }
    if (vreme_ > kTraje) return;
    vreme_ += float(time().deltaTime());
    const float t = std::min(vreme_ / kTraje, 1.0f);
    const float s = 0.6f + 0.6f * t;
    p->setLocalScale({s, s, 1});
    if (auto* r = p->getComponent<engine::SpriteRenderer>()) r->color = engine::Color::white().withAlpha(1 - t * t);
    if (t >= 1) p->setActive(false);
}

}  // namespace scenes::flappy
