/*
 * Poses a figure's pieces purely from time: each late update turns the share of "eat_happy" that
 * has passed into a position, turn, size and alpha per piece. No pose depends on the one before,
 * so a restarted state needs no reset. The order of `delovi` fixes each piece's role, and a
 * shorter list just leaves the missing roles out.
 */
#include "scenes/main/cat/ReakcijaFigura.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "scenes/draw/Crtez.h"
#include "scenes/main/cat/Krive.h"

namespace scenes {

using crtez::kPi;

using namespace krive;

namespace {


void postavi(engine::GameObject* o, float x, float y, float rot, float k, float alfa) {
    if (!o) return;
    o->setLocalPosition({x, y, o->localPosition().z});
    o->setLocalEulerAngles({0, 0, rot});
    o->setLocalScale({k, k, 1});
    if (auto* r = o->getComponent<engine::Renderer>()) {
        r->color.a = std::clamp(alfa, 0.0f, 1.0f);
        // A piece shrunk or faded to nothing has its renderer switched off, and the flag is
        // written only when it changes.
        bool vidi = k > 0.001f && alfa > 0.001f;
        if (r->enabled() != vidi) r->setEnabled(vidi);
    }
}

}  // namespace

void ReakcijaFigura::lateUpdate() {
    auto* a = gameObject().getComponent<engine::Animator>();
    const engine::Animator::State* s = a ? a->state(a->currentState()) : nullptr;
    // A state time of 0 still counts as idle, so the pieces stay hidden until the state has begun
    // to run.
    if (!a || a->currentState() != "eat_happy" || !s || s->length <= 0 || a->stateTime() <= 0) {
        napredak_ = -1;
        for (auto& d : delovi) postavi(d.get(), 0, 0, 0, 0, 0);
        return;
    }
    const float u = ogranici(a->stateTime() / s->length);
    napredak_ = u;
    const size_t n = delovi.size();
    if (vrsta == Vrsta::Jelo) {
        // Five hearts fan out and float up; a yum star pops in the middle; a ring bursts.
        for (size_t i = 0; i < n && i < 5; ++i) {
            float ugao = crtez::radijani(90 + (float(i) - 2) * 38);
            // Each heart starts 0.04 after the one before: the fifth (i = 4) runs from u = 0.16 to
            // 0.88.
            float v = ogranici((u - 0.04f * float(i)) / 0.72f);
            float r = 0.25f + 0.8f * izlaz(v);
            float vel = (i % 2 ? 0.8f : 1.0f) * preko(v / 0.3f);
            postavi(delovi[i].get(), std::cos(ugao) * r, std::sin(ugao) * r * 0.8f + 0.35f * v * v,
                    10 * std::sin(2 * kPi * (v + 0.2f * float(i))), vel, 1 - glatko((v - 0.6f) / 0.4f));
        }
        if (n > 5) {
            float vel = preko(u / 0.25f) * (1 - glatko((u - 0.75f) / 0.25f));
            postavi(delovi[5].get(), 0, 0.1f * u, 15 * std::sin(2 * kPi * u * 1.5f), vel, 1);
        }
        if (n > 6) postavi(delovi[6].get(), 0, 0, 0, 0.4f + 1.4f * izlaz(u / 0.5f), 1 - glatko(u / 0.6f));
    } else {
        // Six bubbles rise with a wobble and pop; four twinkles flash round them.
        const float bx[6] = {-0.45f, 0.1f, 0.5f, -0.15f, 0.3f, -0.5f};
        for (size_t i = 0; i < n && i < 6; ++i) {
            float v = ogranici((u - 0.08f * float(i)) / 0.6f);
            float puca = glatko((v - 0.85f) / 0.15f);
            // The last factor hides a bubble that is waiting its turn, which would otherwise sit
            // there at the base size of 0.4.
            float vel = (0.4f + 0.6f * izlaz(v / 0.4f)) * (1 + 0.4f * puca) * (v > 0 ? 1.0f : 0.0f);
            postavi(delovi[i].get(), bx[i] + 0.08f * std::sin(2 * kPi * (2 * v + 0.3f * float(i))), -0.3f + 1.1f * izlaz(v), 0,
                    vel, 1 - puca);
        }
        const float sx[4] = {-0.6f, 0.62f, 0.0f, -0.2f}, sy[4] = {0.5f, 0.25f, 0.95f, -0.2f};
        for (size_t j = 0; j < 4 && 6 + j < n; ++j) {
            float v = ogranici((u - 0.12f - 0.1f * float(j)) / 0.45f);
            postavi(delovi[6 + j].get(), sx[j], sy[j], 45 * u, std::sin(kPi * v), 1);
        }
    }
}

}  // namespace scenes
