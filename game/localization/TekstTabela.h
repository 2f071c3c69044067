#pragma once
// A text table of the current language, read by position: "Lokalizacija/" + the stored
// language ("jezik") by default. A language whose table is not packaged yet falls back to the
// English one, so a screen never goes blank; both cases are logged.
#include <string>

#include "engine/text/XmlTable.h"

namespace engine { class Engine; }

class TekstTabela {
public:
    TekstTabela() = default;
    // Loads `folder` + the stored language.
    static TekstTabela ucitaj(engine::Engine& e, const std::string& folder = "Lokalizacija/");

    bool ok() const { return tabela_.ok(); }
    size_t size() const { return tabela_.size(); }
    // The language the texts are in (the fallback's when the stored one had no table).
    const std::string& jezik() const { return jezik_; }
    // Entry `indeks`'s inner text; "" when there is no such entry.
    std::string tekst(int indeks) const;
    // Entry `indeks`'s scale (its first attribute); 1 when missing.
    float velicina(int indeks) const;

private:
    engine::XmlTable tabela_;
    std::string jezik_;
};
