/*
 * Sets the dirt streak and the flies from the stored cleanliness shortly after each enable, then
 * changes them when the four messages registered in the constructor arrive. SmanjiStroku and
 * StaniSmanjiStroku only switch the smanji flag, and update does the fading while it is set.
 * SmanjiMuve and UgasiMuve act directly, without update.
 */
#include "game/pet/rooms/Muve.h"

#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "game/start/Kljucevi.h"
#include "game/start/ZvuciSve.h"

Muve::Muve() {
    on("SmanjiStroku", &Muve::SmanjiStroku);
    on("StaniSmanjiStroku", &Muve::StaniSmanjiStroku);
    on("SmanjiMuve", &Muve::SmanjiMuve);
    on("UgasiMuve", &Muve::UgasiMuve);
}

void Muve::onEnable() { startRoutine(pripremi()); }

engine::Routine Muve::pripremi() {
    co_await engine::wait(0.1f);
    smanji = false;
    brojac = 0;
    if (Kljuc::EnergijaKupatilo.get(prefs()) >= kPragCistoce) {
        postaviAlfu(0);
        postaviMuve(0, 0);
    } else {
        send("ZvuciSve", "PustiLoop", ZvuciSve::kZujanjeMuva);
        postaviAlfu(1);
        postaviMuve(2, 5);
        if (muve) muve->play();
    }
}

// Progress restarts at 0 but the alpha does not, so a fade that was stopped goes on from the
// strength the streak has left.
void Muve::SmanjiStroku() {
    brojac = 0;
    smanji = true;
}

void Muve::StaniSmanjiStroku() { smanji = false; }

void Muve::SmanjiMuve() {
    // A rate of 0 only stops new flies; those already in the air need the clear.
    postaviMuve(0, 0);
    if (muve) muve->clear();  // the flies vanish at once
    startRoutine(utisajZujanje());
}

engine::Routine Muve::utisajZujanje() {
    co_await engine::wait(5);
    send("ZvuciSve", "ZaustaviLoop", ZvuciSve::kZujanjeMuva);
}

void Muve::UgasiMuve() {
    smanji = false;
    gameObject().setActive(false);
}

void Muve::update() {
    if (!smanji) return;
    brojac += time().deltaTime() / kTrajanjeBledenja;
    if (brojac > 1) {
        smanji = false;
        return;
    }
    // Each frame from where the colour is now, so the fade speeds up as it goes.
    if (brojac > 0 && stroka) {
        engine::Color& c = stroka->color;
        // Takes off the share brojac of what is left: at progress 0.5 an alpha of 0.4 becomes 0.2
        // in this frame.
        c.a += (0 - c.a) * brojac;
    }
}

void Muve::postaviAlfu(float a) {
    if (stroka) stroka->color.a = a;
}

void Muve::postaviMuve(float brzina, float zivot) {
    if (!muve) return;
    muve->emissionRate = brzina;
    muve->startLifetime = zivot;
}
