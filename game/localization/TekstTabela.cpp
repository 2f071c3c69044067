/*
 * Loads a language's table with the English one behind it, and answers each lookup from the first
 * that has a value. ucitaj settles what is missing as a whole and logs it; tekst and velicina then
 * fall back entry by entry, reporting through javi.
 */
#include "game/localization/TekstTabela.h"

#include "engine/core/Engine.h"
#include "engine/storage/Resources.h"
#include "game/localization/Jezici.h"
#include "game/start/Kljucevi.h"

namespace {

// The table at `putanja`, or an empty one (not ok) when it is absent or broken; `zasto` says which.
engine::XmlTable procitaj(engine::Engine& e, const std::string& putanja, std::string& zasto) {
    std::optional<std::string> xml = e.resources().loadText(putanja);
    if (!xml) {
        zasto = "nema tabele " + putanja;
        return {};
    }
    std::string greska;
    engine::XmlTable t = engine::XmlTable::parse(*xml, &greska);
    if (!t.ok()) zasto = "tabela " + putanja + " nije ispravna (" + greska + ")";
    return t;
}

}  // namespace

TekstTabela TekstTabela::ucitaj(engine::Engine& e, const std::string& folder) {
    return ucitaj(e, folder, Kljuc::jezik.get(e.prefs()));
}

TekstTabela TekstTabela::ucitaj(engine::Engine& e, const std::string& folder, const std::string& jezik,
                                const std::string& nastavak) {
    TekstTabela t;
    // The table keeps a bare pointer to the engine's log, so it must not be used after the engine
    // is gone.
    t.log_ = &e.log();
    t.jezik_ = jezik;
    // putanja_ stays the path asked for, even when the texts end up coming from the English table.
    t.putanja_ = folder + jezik + nastavak;
    std::string zasto;
    t.tabela_ = procitaj(e, t.putanja_, zasto);
    // English has nothing to fall back on, so rezerva_ stays null and an absent table is an error,
    // not a warning.
    if (jezik == jezici::kEngleski) {
        if (!t.tabela_.ok()) e.log().error("Nema teksta: " + zasto);
        return t;
    }
    const std::string engleska = folder + jezici::kEngleski + nastavak;
    std::string zastoEngleska;
    auto rezerva = std::make_shared<engine::XmlTable>(procitaj(e, engleska, zastoEngleska));
    // The reserve is kept even when the language's own table is fine, since single entries may
    // still need it. A broken English table is not kept, so a non-null rezerva_ is always
    // readable.
    if (rezerva->ok()) t.rezerva_ = std::move(rezerva);
    if (!t.tabela_.ok()) {
        if (t.rezerva_) {
            // Said once a run: the scene's readers and the reminders load the same table again.
            const std::string poruka = zasto + ", koristim " + engleska;
            if (!e.log().contains(poruka)) e.log().warning(poruka);
            t.jezik_ = jezici::kEngleski;
        } else {
            e.log().error("Nema teksta: " + zasto + ", a ni " + zastoEngleska);
        }
    }
    return t;
}

void TekstTabela::javi(int indeks, Sta sta, const std::string& poruka) const {
    // insert reports false for a pair already in the set, which keeps repeated lookups from
    // flooding the log. Text and scale count separately, so one entry can be reported twice. A
    // default-constructed table has no log and stays silent.
    if (!log_ || !javljeno_.insert({indeks, int(sta)}).second) return;
    log_->warning("Tabela " + putanja_ + ": unos " + std::to_string(indeks) + " " + poruka);
}

std::string TekstTabela::tekst(int indeks) const {
    if (indeks < 0) return {};
    const size_t i = size_t(indeks);
    if (tabela_.ok()) {
        if (i < tabela_.size()) {
            std::string t = tabela_.text(i);
            if (!t.empty()) return t;
        }
        if (!rezerva_) {
            javi(indeks, Sta::Tekst, i < tabela_.size() ? "je prazan" : "ne postoji");
            return {};
        }
        javi(indeks, Sta::Tekst, i < tabela_.size() ? "je prazan, koristim engleski" : "ne postoji, koristim engleski");
    }
    // When the own table failed to load, control comes straight here without a message, since
    // ucitaj has already logged it.
    return rezerva_ ? rezerva_->text(i) : std::string();
}

float TekstTabela::velicina(int indeks) const {
    if (indeks < 0) return 1;
    const size_t i = size_t(indeks);
    if (tabela_.ok()) {
        if (auto s = tabela_.scale(i)) return *s;
        // Only an entry that exists but has no number is reported; an index past the end falls
        // through quietly to the English scale.
        if (i < tabela_.size()) javi(indeks, Sta::Velicina, "nema broj velicine");
    }
    if (rezerva_)
        if (auto s = rezerva_->scale(i)) return *s;
    return 1;
}
