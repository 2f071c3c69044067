/*
 * Turns the pointer's state into press, release and back events by picking an object through a
 * camera. A screen polls procitaj, whose picks run through pogodi and pogodiObjekat to
 * Physics::Raycast, so a pick refused there counts as a miss. The name stored at a press has to
 * survive until the release, so the same instance must see both frames.
 */
#include "game/start/DodirEkrana.h"

#include "engine/animation/Animation.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "game/start/Physics.h"

engine::GameObject* DodirEkrana::pogodiObjekat(engine::Engine& e, engine::Camera* camera, float maxDistance) {
    if (!camera) camera = engine::Camera::main(e);
    if (!camera) return nullptr;
    engine::RaycastHit hit;
    engine::Ray ray = camera->screenPointToRay(e.input().mousePosition());
    if (!Physics::Raycast(e, ray, hit, maxDistance)) return nullptr;
    return hit.gameObject;
}

std::string DodirEkrana::pogodi(engine::Engine& e, engine::Camera* camera, float maxDistance) {
    engine::GameObject* o = pogodiObjekat(e, camera, maxDistance);
    return o ? o->name() : std::string();
}

DodirEkrana::Dogadjaj DodirEkrana::procitaj(engine::Engine& e, engine::Camera* camera, float maxDistance) {
    Dogadjaj d;
    auto& in = e.input();
    // Press is handled before release, so a tap that begins and ends within one frame can still
    // fill both fields.
    if (in.getMouseButtonDown(0)) {
        zapamceno_ = pogodi(e, camera, maxDistance);
        d.pritisnuto = zapamceno_;
    }
    if (in.getMouseButtonUp(0)) {
        std::string sada = pogodi(e, camera, maxDistance);
        // The empty test matters: a press and a release that both miss would otherwise compare
        // equal.
        if (!sada.empty() && sada == zapamceno_) d.pusteno = sada;
        zapamceno_.clear();
    }
    d.nazad = in.backReleased();
    return d;
}

namespace AnimacijaDugmeta {

void pritisni(engine::GameObject* dugme) {
    if (!dugme) return;
    auto* anim = dugme->getComponent<engine::Animation>();
    if (!anim) return;
    const std::string& ime = dugme->name();
    // The doubled m keeps "Dugmme" from matching "Dugme", so such a name reaches the second
    // branch, while "DugmePesma" fails both and plays nothing.
    if (ime.find("Dugme") != std::string::npos && ime.find("DugmePesma") == std::string::npos)
        anim->play("click_Button", 2.0f);
    else if (ime.find("Dugmme") != std::string::npos)
        anim->play("click_Button1", 2.5f);
}

void pritisniDuggme(engine::GameObject* dugme) {
    if (!dugme) return;
    auto* anim = dugme->getComponent<engine::Animation>();
    if (anim && dugme->name().find("Duggme") != std::string::npos) anim->play("click_Button", 2.0f);
}

}  // namespace AnimacijaDugmeta
