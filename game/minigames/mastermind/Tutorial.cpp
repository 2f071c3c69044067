/*
 * Keeps one page number and shows the page that matches it, moving by the two buttons or the back
 * key. Opening it hides the start menu, and leaving it shows the menu again before hiding itself.
 * Input counts only from the frame after it was opened.
 */
#include "game/minigames/mastermind/Tutorial.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/minigames/mastermind/Galavana.h"
#include "game/start/DodirEkrana.h"

void Tutorial::onEnable() {
    otvoren_.otvoren(time());
    if (auto* m = HolderPrviMeni.get()) m->setActive(false);
}

void Tutorial::pokazi(int strana) {
    strana_ = strana;
    // Each page is on only if its number is the wanted one: for 2, pages 1 and 3 go off. An unset
    // page is skipped.
    for (auto [o, n] : {std::pair{Tutorial1.get(), 1}, {Tutorial2.get(), 2}, {Tutorial3.get(), 3}})
        if (o) o->setActive(n == strana);
}

void Tutorial::uMeni() {
    if (auto* m = HolderPrviMeni.get()) m->setActive(true);
    gameObject().setActive(false);
}

void Tutorial::Napred() {
    send("ZvuciMaster", "PustiZvuk", Galavana::kZvukDugme);
    if (strana_ < 3) {
        pokazi(strana_ + 1);
    } else {
        // Back to page 1 before leaving, so the next opening begins there; Nazad leaves only from
        // page 1 and needs no such reset.
        pokazi(1);
        uMeni();
    }
}

void Tutorial::Nazad(bool saZvukom) {
    if (saZvukom) send("ZvuciMaster", "PustiZvuk", Galavana::kZvukDugme);
    if (strana_ > 1) pokazi(strana_ - 1);
    else uMeni();
}

void Tutorial::update() {
    if (otvoren_.sada(time())) return;
    auto& in = input();
    if (in.backReleased()) {
        Nazad(false);
        return;
    }
    if (!in.getMouseButtonUp(0)) return;
    engine::GameObject* o = DodirEkrana::pogodiObjekat(engine(), HudCamera.get(), DodirEkrana::kBezGranice);
    if (!o) return;
    if (DugmeForw == o) Napred();
    else if (DugmeBack == o) Nazad();
}
