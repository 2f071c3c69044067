/*
 * Chooses once, at start, whether the menu stays up or gives way to the how-to or the board, then
 * turns releases on named buttons into actions. Each frame reads the touch, drops it if the menu
 * opened in that same frame, and passes button names on to Pritisni. Opening another screen also
 * hides this one.
 */
#include "game/minigames/mastermind/PocetniMastermind.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "game/minigames/common/IzMiniIgre.h"
#include "game/minigames/mastermind/Galavana.h"
#include "game/pet/KontrolaMacke.h"
#include "game/platform/Komunikacija.h"
#include "game/start/Kljucevi.h"

void PocetniMastermind::start() {
    auto& p = prefs();
    if (!Kljuc::MasterPrvi.exists(p)) {
        // Marked before the how-to opens, so the next start takes one of the other branches.
        Kljuc::MasterPrvi.mark(p);
        otvori(Tutorijal);
    } else if (IzMastermind) {
        otvori(Master);
    }
    // Set on every start, after the test above: the flag is about the next load of the scene, not
    // this one.
    IzMastermind = true;
}

void PocetniMastermind::onEnable() { otvoren_.otvoren(time()); }

void PocetniMastermind::otvori(engine::Ref<engine::GameObject>& o) {
    if (auto* g = o.get()) g->setActive(true);
    gameObject().setActive(false);
}

void PocetniMastermind::update() {
    const auto d = dodir_.procitaj(engine(), HudCamera.get(), kDomet);
    if (otvoren_.sada(time())) return;
    if (!d.pritisnuto.empty()) AnimacijaDugmeta::pritisni(find(d.pritisnuto));
    if (d.nazad) {
        if (Komunikacija::Chartboost) IzMiniIgre::skloniReklamu(engine());
        else IzMiniIgre::uKucu(engine());
        return;
    }
    // Only names containing "Dugme" get through; a release on anything else, or on nothing, does
    // nothing.
    if (d.pusteno.find("Dugme") != std::string::npos) Pritisni(d.pusteno);
}

void PocetniMastermind::Pritisni(const std::string& ime) {
    const auto zvuk = [this] { send("ZvuciMaster", "PustiZvuk", Galavana::kZvukDugme); };
    if (ime == "PlayDugme") {
        zvuk();
        KontrolaMacke::PoceoDaIgraMiniIgricu = true;
        otvori(Master);
    } else if (ime == "HowToDugme") {
        zvuk();
        otvori(Tutorijal);
    } else if (ime == "LeaderboardDugme") {
        if (find("GooglePlay")) send("GooglePlay", "ShowLeaderBoard", kRangLista);
        zvuk();
    } else if (ime == "ExitDugme") {
        zvuk();
        IzMiniIgre::uKucu(engine());
    }
}
