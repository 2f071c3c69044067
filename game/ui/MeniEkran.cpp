/*
 * Gives menu screens a shared touch reader, press animation, click sound and messages to other
 * objects. Enabling the screen raises the flag that zastavica() returns and disabling it lowers
 * it; a null flag is skipped.
 */
#include "game/ui/MeniEkran.h"

#include "engine/animation/Animation.h"
#include "engine/core/Engine.h"
#include "game/pet/KontrolaMacke.h"
#include "game/start/ZvuciSve.h"

void MeniEkran::onEnable() {
    if (bool* z = zastavica()) *z = true;
}

void MeniEkran::onDisable() {
    if (bool* z = zastavica()) *z = false;
}

bool* MeniEkran::zastavica() const { return &KontrolaMacke::aktivnidodatniekrani; }

DodirEkrana::Dogadjaj MeniEkran::dodir() {
    DodirEkrana::Dogadjaj d = dodir_.procitaj(engine(), HudCamera.get(), kDomet);
    // An object that is not found or lacks the clip skips the animation; the touch is still
    // returned.
    if (!d.pritisnuto.empty()) {
        // The menus' buttons all dip as they are pressed.
        if (engine::GameObject* o = find(d.pritisnuto))
            if (auto* a = o->getComponent<engine::Animation>(); a && a->hasClip("click_Button1")) a->play("click_Button1", 2.5f);
    }
    return d;
}

void MeniEkran::klik() {
    if (auto* z = kontrolaZvuka.get()) z->PustiZvuk(0);
}

void MeniEkran::ekran(int i) { send("KontrolaEkrana", "UpaliEkran", i); }

void MeniEkran::mostu(const char* poruka, const engine::Value& arg) {
    if (find("Komunikacija")) send("Komunikacija", poruka, arg);
}
