/*
 * Steps through the panels on each release of a touch, with stanje as the step, then hands over by
 * switching the controller's object on and its own off. Pausing goes through the controller even
 * while that object is inactive, since these are direct calls and not messages.
 */
#include "game/minigames/watchout/ObjasnjenjeWatch.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "game/minigames/watchout/KontrolaWatchOut.h"
#include "game/platform/Komunikacija.h"
#include "game/start/DodirEkrana.h"
#include "game/start/Kljucevi.h"

namespace {
void prikazi(const engine::Ref<engine::GameObject>& o, bool da) {
    if (auto* g = o.get()) g->setActive(da);
}
}  // namespace

bool ObjasnjenjeWatch::pauzirano() const {
    const KontrolaWatchOut* k = kontrola.get();
    return k && k->pauzirano();
}

void ObjasnjenjeWatch::start() {
    engine().physics().gravity = {0, -20, 0};
    if (Kljuc::tutWatch.exists(prefs())) {
        prikazi(Sredina, false);
        prikazi(Tap, true);
        stanje = kPoslednji;
    }
}

void ObjasnjenjeWatch::update() {
    if (Komunikacija::Chartboost) return;
    auto& in = input();
    KontrolaWatchOut* k = kontrola.get();
    if (in.backReleased() && k) k->palimPauzu();
    // Remembered at the press because the pause screen may be gone by the release, which would
    // then pass for a tap.
    if (in.getMouseButtonDown(0)) pritisakUPauzi_ = pauzirano();
    if (!in.getMouseButtonUp(0)) return;
    // A touch on the pause screen is its own: it neither turns a panel nor starts the game.
    if (pritisakUPauzi_ || pauzirano()) {
        pritisakUPauzi_ = false;
        return;
    }
    const std::string ime = DodirEkrana::pogodi(engine(), HudCamera.get(), DodirEkrana::kBezGranice);
    switch (stanje) {
        // The first three steps ignore what was hit; only the last panel tells the pause button
        // from a start.
        case 0: prikazi(Sredina, false); prikazi(Desno, true); ++stanje; return;
        case 1: prikazi(Desno, false); prikazi(Levo, true); ++stanje; return;
        case 2: prikazi(Levo, false); prikazi(Tap, true); ++stanje; return;
        default: break;
    }
    if (ime == "PauzaDugme") {
        if (k) k->PAUSE();
    } else if (stanje == kPoslednji) {
        ugasi();
    }
}

void ObjasnjenjeWatch::ugasi() {
    log().info("****** GASIM TAP ********");
    prikazi(Tap, false);
    // The start comes on a release while the controller acts on presses, so this tap makes no
    // jump.
    prikazi(Kontrola, true);
    gameObject().setActive(false);
    Kljuc::tutWatch.mark(prefs());
}
