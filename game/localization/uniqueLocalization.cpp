/*
 * Applies a language to a list of text objects when ChangeLanguage arrives: it stores the name,
 * loads the table, then sets each object's scale, font and text. Starting or enabling the
 * component only logs the stored language, so the texts stay as the scene has them until that
 * message comes.
 */
#include "game/localization/uniqueLocalization.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/render/TextMesh.h"
#include "game/localization/Jezici.h"
#include "game/start/Kljucevi.h"

namespace {

constexpr const char* kTabela = "Lokalizacija/Interfejs/";
// The main scene, second in the game's build order, says nothing on a change.
constexpr const char* kGlavnaScena = "glavna";

// Turns each line break into one space: "a\r\nb" becomes "a b", and so does a lone \n or \r.
std::string uJedanRed(std::string t) {
    std::string out;
    out.reserve(t.size());
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n') continue;  // \r\n is one break
        out += (t[i] == '\n' || t[i] == '\r') ? ' ' : t[i];
    }
    return out;
}

}  // namespace

uniqueLocalization::uniqueLocalization() {
    on("ChangeLanguage", &uniqueLocalization::ChangeLanguage);
    on("RefreshLanguage", &uniqueLocalization::RefreshLanguage);
    on("ChangeLanguageByIndex", &uniqueLocalization::ChangeLanguageByIndex);
}

void uniqueLocalization::start() { RefreshLanguage(); }

void uniqueLocalization::onEnable() { RefreshLanguage(); }

void uniqueLocalization::RefreshLanguage() {
    log().info("zapamceni jezik je : " + Kljuc::language.get(prefs()));
}

void uniqueLocalization::ChangeLanguage(const std::string& language) {
    if (engine().scenes().activeScene() != kGlavnaScena && gameObject().childCount() > 0)
        log().info("Jezik je : " + language);
    // Both keys are written because they have different readers: RefreshLanguage and VratiVelicinu
    // read "language", while the other text readers load by "jezik".
    Kljuc::language.set(prefs(), language);
    Kljuc::jezik.set(prefs(), language);
    aset = TekstTabela::ucitaj(engine(), kTabela, language);

    // Positions are recorded again on every change, unlike the scales below, and are not written
    // back to the objects here.
    for (TekstUnos& u : texts)
        if (auto* o = u.textTransform.get()) u.basicPos = o->localPosition();
    // Scales are captured once, before the first setLocalScale; a later capture would take an
    // already multiplied size as the base.
    if (!basicPosAndScalesSet) {
        for (TekstUnos& u : texts)
            if (auto* o = u.textTransform.get()) u.basicScale = o->localScale();
        basicPosAndScalesSet = true;
    }

    for (TekstUnos& u : texts) {
        auto* o = u.textTransform.get();
        if (!o) continue;
        std::string tekst = aset.tekst(u.xmlIndex);
        if (u.xmlIndex >= kJedanRedOd && u.xmlIndex <= kJedanRedDo) tekst = uJedanRed(std::move(tekst));
        u.textScale = aset.velicina(u.xmlIndex);
        // With a base of 2, a table scale of 0.8 gives 1.6, and a following language's 1.2 gives
        // 2.4, not 1.92.
        o->setLocalScale(u.basicScale * u.textScale);
        if (auto* t = o->getComponent<engine::TextMesh>()) {
            fontovi.primeni(*t, language);
            // Line breaks are already gone by now, so Arabic is shaped as the single line that
            // will be shown.
            t->text = IzgledJezika::zaPrikaz(tekst, language);
        }
    }
}

float uniqueLocalization::VratiVelicinu(int index) {
    // Loads the table anew on each call, so it works before any ChangeLanguage but is costly to
    // call every frame.
    return TekstTabela::ucitaj(engine(), kTabela, Kljuc::language.get(prefs())).velicina(index);
}

void uniqueLocalization::ChangeLanguageByIndex(int index) { Kljuc::setovan_indeks_jezik_a.set(prefs(), index); }
