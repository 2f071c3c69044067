/*
 * Runs the mini-games list from one table that ties each button to its event, log line and scene.
 * A press records the time, the list's height and the pointer's height; while the finger is held
 * the list follows it and the rows are shown or hidden to fit the window. On the release the
 * gesture counts as a tap or a scroll, and a tap is matched first to the fixed buttons, then to
 * the games, then to the promotion rows. Closing depends on a flag shared with the pet controller.
 */
#include "game/ui/miniGamesEkran.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/input/Input.h"
#include "game/minigames/mastermind/PocetniMastermind.h"
#include "game/pet/KontrolaMacke.h"
#include "game/platform/GPlaySkripta.h"
#include "game/platform/Komunikacija.h"
#include "game/ui/kontrolaEkrana.h"

const std::array<miniGamesEkran::Igra, 7>& miniGamesEkran::igre() {
    static const std::array<Igra, 7> sve{{{"1Igra", "Ulaz Dazuruz Ovevo", "1Igra", "jump"},
                                          {"2Igra", "Ulaz Rozudi Vudod", "2Igra", "flappy"},
                                          {"3Igra", "Ulaz FoodDrop", "3Igra", "foodDrop"},
                                          {"4Igra", "Ulaz Cat vs. Dog", "4Igra", "watchOut"},
                                          {"5Igra", "Ulaz Cat vs. Spikes", "", "CatSpikes"},
                                          {"MasterMind", "Ulaz MasterMind", "", "7Mastermind"},
                                          {"IksOks", "Ulaz IksOks", "", "8IksOks"}}};
    return sve;
}

bool* miniGamesEkran::zastavica() const { return &KontrolaMacke::aktivnidodatniekrani; }

bool miniGamesEkran::ima(const Igra& igra) const { return engine().scenes().has(igra.scena); }

void miniGamesEkran::onEnable() {
    MeniEkran::onEnable();
    // Forgets a press left from the last showing; without this, a finger already held down would
    // scroll from old starting heights.
    PoceoScroll = false;
    vukao_ = false;
    const engine::GameObject* most = find("Komunikacija");
    kom = most ? most->getComponent<Komunikacija>() : nullptr;
    mostu("ProveraInterneta");
    GPlaySkripta::prijavaSaMiniIgara(*this);
    mostu("ProveriStrelice");
    oznaciIgre();
    prikaziRedove();
}

void miniGamesEkran::onDisable() {
    MeniEkran::onDisable();
    // The flag lasts for one showing only, so the next opening goes back to the how-to screen
    // unless the flag is raised again.
    KontrolaMacke::paliMiniGamesizLevoMenija = false;
}

void miniGamesEkran::oznaciIgre() {
    for (const Igra& igra : igre()) {
        engine::GameObject* dugme = find(igra.dugme);
        if (!dugme) continue;
        const bool ovde = ima(igra);
        if (engine::GameObject* u = dugme->findChild("Uskoro")) u->setActive(!ovde);
        if (engine::GameObject* s = dugme->findChild("Slika")) s->setActive(ovde);
    }
}

void miniGamesEkran::update() {
    auto& in = input();
    const DodirEkrana::Dogadjaj d = dodir();
    if (in.getMouseButtonDown(0)) {
        vukao_ = false;
        Vreme = float(time().realtimeSinceStartup());
        // Both heights are kept so that scrolling works from the total finger travel since the
        // press, not from frame-to-frame steps that would add up errors.
        if (auto* l = HolderSlider.get()) PocetnaSlider = l->localPosition().y;
        if (auto* c = HudCamera.get()) PocetnaMis = c->screenToWorldPoint({in.mousePosition().x, in.mousePosition().y, 0}).y;
        PoceoScroll = true;
    }
    if (PoceoScroll && in.getMouseButton(0)) skroluj();
    if (in.getMouseButtonUp(0)) {
        PoceoScroll = false;
        // A game opens only on a quick tap; a drag, or a finger that stayed, only scrolled.
        const bool brzo = float(time().realtimeSinceStartup()) - Vreme < kTap && !vukao_;
        // The close button is exempt from the tap limit: it works even after a long press or a
        // drag.
        if (!d.pusteno.empty() && (brzo || d.pusteno == "MiniDuugmmeClose")) tap(d.pusteno);
    }
    if (d.nazad) nazad();
}

void miniGamesEkran::skroluj() {
    auto* l = HolderSlider.get();
    auto* c = HudCamera.get();
    if (!l || !c) return;
    const engine::Vec2 m = input().mousePosition();
    const float mis = c->screenToWorldPoint({m.x, m.y, 0}).y;
    if (std::abs(mis - PocetnaMis) > kPomak) vukao_ = true;
    // The target is clamped to the list's range, then approached by at most kKorak a frame. With
    // the list at 0.1 and a finger moved up by 2, the target is 2.1 and the list reaches it in
    // about five frames.
    const float cilj = std::clamp(PocetnaSlider + (mis - PocetnaMis), granicaDole, GranicaGore);
    engine::Vec3 p = l->localPosition();
    p.y += std::clamp(cilj - p.y, -kKorak, kKorak);
    // At the target or at an end of the range nothing moved, so the rows need no new check.
    if (p.y == l->localPosition().y) return;
    l->setLocalPosition(p);
    prikaziRedove();
}

void miniGamesEkran::prikaziRedove() {
    auto* l = HolderSlider.get();
    if (!l) return;
    // Rows past the window's edges go; the ones half in show under the card's frame.
    for (auto& r : redovi) {
        auto* o = r.get();
        if (!o) continue;
        const float y = l->localPosition().y + o->localPosition().y;
        const auto* c = o->getComponent<engine::BoxCollider>();
        const float pola = c ? c->size.y / 2 : polaReda;
        // The first two tests want some of the row inside the window, the last two want none of it
        // past the frame. Say the window's top is 3, the frame's 3.5 and half a row 0.5: a row
        // centred at 3 reaches 3.5 and shows, one at 3.2 reaches 3.7 and is hidden.
        o->setActive(y - pola < vrhProzora && y + pola > dnoProzora && y + pola <= vrhOkvira && y - pola >= dnoOkvira);
    }
}

void miniGamesEkran::tap(const std::string& dugme) {
    if (dugme == "MiniDuugmmeClose") {
        klik();
        nazad();
        return;
    }
    if (dugme == "RezultatiDugme") {
        klik();
        if (find("GooglePlay")) send("GooglePlay", "PrikaziRezultate");
        return;
    }
    for (const Igra& igra : igre()) {
        if (dugme != igra.dugme) continue;
        // Tested before the event and the click, so a game without its scene sends no event and
        // makes no click.
        if (!ima(igra)) {
            // Coming with a later build: the button shakes its head.
            if (engine::GameObject* o = find(dugme))
                if (auto* a = o->getComponent<engine::Animation>()) a->play("Uskoro");
            return;
        }
        if (Komunikacija* k = kom.get()) k->FlurryDogadjaj(igra.dogadjaj);
        klik();
        if (*igra.log) log().info(igra.log);
        // The code-breaking game opens on its menu, not as a restart from within it.
        if (igra.scena == std::string_view("7Mastermind")) PocetniMastermind::IzMastermind = false;
        // Opening a game: the game's own start counts the opening for its achievement.
        engine().scenes().load(igra.scena);
        return;
    }
    for (const Red& r : ostaleIgre) {
        if (dugme != r.dugme) continue;
        if (Komunikacija* k = kom.get()) k->FlurryDogadjaj(r.dogadjaj);
        klik();
        return;
    }
}

void miniGamesEkran::nazad() {
    // The flag is read here, before the switcher hides this screen and onDisable clears it.
    ekran(KontrolaMacke::paliMiniGamesizLevoMenija ? kontrolaEkrana::Ekran::SobaIgra : kontrolaEkrana::Ekran::KakoSeIgra);
}
