/*
 * Every language change goes over the same meshes twice: first each gets the stored language's
 * font, then one loaded table fills them with words. The start, the Z key and the "PromeniJezik"
 * message all end in that one method. The text getters leave `aset` alone and load the main table
 * on each call.
 */
#include "game/localization/xmlPrvaScena.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/text/ArabicShaper.h"
#include "game/localization/Jezici.h"
#include "game/start/Kljucevi.h"

xmlPrvaScena::xmlPrvaScena() { on("PromeniJezik", &xmlPrvaScena::PromeniJezik); }

void xmlPrvaScena::start() { PromeniJezik(); }

void xmlPrvaScena::update() {
    if (!input().getKeyDown(engine::Key::Z)) return;
    // PromeniJezik takes no argument and rereads the stored key, so the step has to come first.
    jezici::sledecaPrecica(prefs(), brojPom, 1);
    PromeniJezik();
}

void xmlPrvaScena::PromeniJezik() {
    const std::string jezik = Kljuc::jezik.get(prefs());
    log().info("Jezik je " + jezik);
    if (auto* t = TextMic.get()) fontovi.primeni(*t, jezik);
    if (auto* t = TextContinue.get()) fontovi.primeni(*t, jezik);
    for (auto& r : otherTexts)
        if (auto* t = r.get()) fontovi.primeni(*t, jezik);
    aset = TekstTabela::ucitaj(engine(), "Lokalizacija/Interfejs/", jezik);
    if (auto* t = TextMic.get()) IzgledJezika::popuni(*t, aset, 100, jezik, true);
    if (auto* t = TextContinue.get()) IzgledJezika::popuni(*t, aset, 225, jezik, true);
    // Texts and indexes pair by position and the shorter list sets the end: with 5 texts and 3
    // indexes, the last two texts get the font but no new words.
    for (size_t i = 0; i < otherTexts.size() && i < indexes.size(); ++i)
        if (auto* t = otherTexts[i].get()) IzgledJezika::popuni(*t, aset, indexes[i], jezik, false);
}

std::string xmlPrvaScena::VratiMiTekst2(int indeks) {
    return IzgledJezika::zaPrikaz(VratiMiTekst(indeks), Kljuc::jezik.get(prefs()));
}

std::string xmlPrvaScena::VratiMiTekst(int indeks) {
    return TekstTabela::ucitaj(engine(), "Lokalizacija/", Kljuc::jezik.get(prefs())).tekst(indeks);
}

std::string xmlPrvaScena::OblikujUJedanRed(const std::string& tekst) { return engine::ArabicShaper::shapeOneLine(tekst); }
