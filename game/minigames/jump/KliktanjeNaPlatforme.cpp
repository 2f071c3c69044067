/*
 * Converts the pointer to a world point on the z = 0 plane each frame, and uses that point both to
 * pick a platform and to move it. Pomeraj holds the drag between frames; it ends on release, on a
 * lost platform or on a "PrekiniDrzanje" message.
 */
#include "game/minigames/jump/KliktanjeNaPlatforme.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "game/minigames/jump/PomeranjePlatforma.h"

KliktanjeNaPlatforme::KliktanjeNaPlatforme() { on("PrekiniDrzanje", &KliktanjeNaPlatforme::PrekiniDrzanje); }

void KliktanjeNaPlatforme::update() {
    const engine::Camera* cam = engine::Camera::main(engine());
    if (!cam) return;
    auto& in = input();
    const engine::Vec2 s = in.mousePosition();
    const engine::Vec3 w = cam->screenToWorldPoint({s.x, s.y, -cam->gameObject().position().z});
    if (in.getMouseButtonDown(0)) {
        if (engine::Collider2D* c = engine().physics().flat().overlapPoint({w.x, w.y})) {
            Privremeni = &c->gameObject();
            // The touched collider is a child and its parent is what moves, so a collider without
            // a parent starts no drag.
            if (c->gameObject().name() == PomeranjePlatforma::kVuce && c->gameObject().parent()) {
                Pomeraj = true;
                PrivremeniCale = c->gameObject().parent();
            }
        }
    }
    if (Pomeraj) {
        if (engine::GameObject* p = PrivremeniCale.get()) p->setPosition({w.x, w.y, 0});
        else Pomeraj = false;
    }
    // Tested after the move, so the platform still takes the pointer's position on the frame of
    // the release.
    if (in.getMouseButtonUp(0)) Pomeraj = false;
}

void KliktanjeNaPlatforme::PrekiniDrzanje(engine::GameObject* platforma) {
    // A message about some other platform leaves the current drag running.
    if (platforma && platforma == PrivremeniCale.get()) Pomeraj = false;
}
