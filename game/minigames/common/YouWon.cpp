/*
 * Back and taps end in one of two scenes: "glavna", or "prvaScena" by way of naPocetak, which
 * zeroes the stored score first. The bulb count read when the panel is enabled decides where
 * Continue leads. One class serves both results and tells them apart by its object's name.
 */
#include "game/minigames/common/YouWon.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/render/TextMesh.h"
#include "game/start/Kljucevi.h"

void YouWon::onEnable() {
    const int n = Kljuc::sijalice.get(prefs());
    if (auto* t = BrojSijalica.get()) t->text = "x" + std::to_string(n);
    if (n <= 0) kontrola = false;
    // Back presses are counted anew for each showing of the panel.
    nazadPritisnut_ = 0;
}

void YouWon::naPocetak(bool vremeNormalno) {
    // With false the time scale stays as the caller left it: already 1 after a won round's
    // Continue, untouched after a lost one.
    if (vremeNormalno) time().setTimeScale(1);
    Kljuc::skor.set(prefs(), 0);
    engine().scenes().load("prvaScena");
}

void YouWon::update() {
    auto& in = input();
    if (in.backReleased()) {
        // The first back press is swallowed, so a hurried double press does not leave at once.
        if (++nazadPritisnut_ >= 2) naPocetak(true);
        return;
    }
    if (!in.getMouseButtonUp(0)) return;
    const std::string ime = DodirEkrana::pogodi(engine(), HudCamera.get(), DodirEkrana::kBezGranice);
    if (ime.empty()) return;
    if (iksic.get() && ime == iksic->name()) {
        naPocetak(true);
    } else if (DugmeContinue.get() && ime == DugmeContinue->name()) {
        if (gameObject().name() == "YouLost") {
            naPocetak(false);
            return;
        }
        time().setTimeScale(1);
        if (kontrola) engine().scenes().load("glavna");
        else naPocetak(false);
    }
}
