/*
 * Fills the main scene's texts from the stored language. onEnable, the two messages and the Z and
 * X keys all end in PromeniJezik, which reads the language back from the preferences, so a new one
 * must be stored before it is called.
 */
#include "game/localization/xmlParser.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "game/localization/Jezici.h"
#include "game/start/Kljucevi.h"

xmlParser::xmlParser() {
    on("PromeniJezik", &xmlParser::PromeniJezik);
    on("PromeniJezikeSve", &xmlParser::PromeniJezikeSve);
}

void xmlParser::onEnable() { PromeniJezik(); }

void xmlParser::update() {
    int korak = 0;
    // Z wins when both keys go down in the same frame.
    if (input().getKeyDown(engine::Key::Z)) korak = 1;
    else if (input().getKeyDown(engine::Key::X)) korak = -1;
    if (korak == 0) return;
    // Steps from brojPom, not from the stored language: the first Z always gives "Francuski" and a
    // first X wraps to "Grcki".
    jezici::sledecaPrecica(prefs(), brojPom, korak);
    PromeniJezik();
}

void xmlParser::PromeniJezik() {
    const std::string jezik = Kljuc::jezik.get(prefs());
    log().info("Izabran je jezik " + jezik);
    aset = TekstTabela::ucitaj(engine(), "Lokalizacija/", jezik);
    for (auto& r : Tekstovi)
        if (auto* t = r.get()) fontovi.primeni(*t, jezik);
    for (auto& r : dodatniTekstovi)
        if (auto* t = r.get()) fontovi.primeni(*t, jezik);
    // The shorter list sets the end, so unwired slots and surplus texts are left alone.
    for (size_t i = 0; i < brojkeZaTekstove.size() && i < Tekstovi.size(); ++i)
        if (auto* t = Tekstovi[i].get()) IzgledJezika::popuni(*t, aset, brojkeZaTekstove[i], jezik, true);
    for (size_t i = 0; i < dodatniTekstovi.size() && i < dodatniBrojevi.size(); ++i)
        if (auto* t = dodatniTekstovi[i].get()) IzgledJezika::popuni(*t, aset, dodatniBrojevi[i], jezik, true);
}

void xmlParser::PromeniJezikeSve() {
    log().info("Izabran je jezik " + Kljuc::jezik.get(prefs()));
    PromeniJezik();
}

std::string xmlParser::VratiTekst() {
    // Loads its own table instead of using aset, so it answers even before PromeniJezik has run.
    return TekstTabela::ucitaj(engine(), "Lokalizacija/").tekst(59);
}
