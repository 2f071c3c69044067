#include "game/localization/TekstTabela.h"

#include "engine/core/Engine.h"
#include "engine/storage/Resources.h"
#include "game/start/Kljucevi.h"

namespace {
constexpr const char* kRezervniJezik = "Engleski";
}

TekstTabela TekstTabela::ucitaj(engine::Engine& e, const std::string& folder) {
    TekstTabela t;
    t.jezik_ = Kljuc::jezik.get(e.prefs());
    std::optional<std::string> xml = e.resources().loadText(folder + t.jezik_);
    if (!xml && t.jezik_ != kRezervniJezik) {
        e.log().warning("Nema tabele " + folder + t.jezik_ + ", koristim " + kRezervniJezik);
        t.jezik_ = kRezervniJezik;
        xml = e.resources().loadText(folder + t.jezik_);
    }
    if (!xml) {
        e.log().error("Nema tabele " + folder + t.jezik_);
        return t;
    }
    std::string zasto;
    t.tabela_ = engine::XmlTable::parse(*xml, &zasto);
    if (!t.tabela_.ok()) e.log().error("Tabela " + folder + t.jezik_ + " nije ispravna: " + zasto);
    return t;
}

std::string TekstTabela::tekst(int indeks) const {
    if (indeks < 0) return {};
    return tabela_.text(size_t(indeks));
}

float TekstTabela::velicina(int indeks) const {
    if (indeks < 0) return 1;
    return tabela_.scaleOr(size_t(indeks), 1);
}
