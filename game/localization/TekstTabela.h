#pragma once
// A text table of one language, read by position: "Lokalizacija/" + the stored language
// ("jezik") by default, or any folder, language and suffix ("MiniGames/" + language +
// "Interfejs"). The game never shows an empty or missing text: a language whose table is not
// packaged (or does not parse) reads the English one, and an entry the table lacks, or leaves
// empty, reads the English entry. Each such fallback is logged as a warning: a missing table
// once a run, a missing entry once per table loaded.
#include <memory>
#include <set>
#include <string>

#include "engine/text/XmlTable.h"

namespace engine {
class Engine;
class Log;
}  // namespace engine

class TekstTabela {
public:
    TekstTabela() = default;
    // Loads `folder` + the stored language.
    static TekstTabela ucitaj(engine::Engine& e, const std::string& folder = "Lokalizacija/");
    // Loads `folder` + `jezik` + `nastavak`.
    static TekstTabela ucitaj(engine::Engine& e, const std::string& folder, const std::string& jezik,
                              const std::string& nastavak = "");

    // The language's own table was found and parsed.
    bool ok() const { return tabela_.ok(); }
    size_t size() const { return tabela_.size(); }
    // The language the texts are in (English when the asked one had no table).
    const std::string& jezik() const { return jezik_; }
    // The asset path read, as "Lokalizacija/Srpski".
    const std::string& putanja() const { return putanja_; }

    // Entry `indeks`'s inner text; the English entry when this table lacks it or it is empty;
    // "" only when neither has it (and for a negative index).
    std::string tekst(int indeks) const;
    // Entry `indeks`'s scale (its first attribute); the English entry's when this one has no
    // number; 1 when neither has one.
    float velicina(int indeks) const;

private:
    enum class Sta { Tekst, Velicina };
    void javi(int indeks, Sta sta, const std::string& poruka) const;

    engine::XmlTable tabela_;
    std::shared_ptr<const engine::XmlTable> rezerva_;  // English, when this is another language
    std::string jezik_, putanja_;
    engine::Log* log_ = nullptr;
    mutable std::set<std::pair<int, int>> javljeno_;  // (entry, what) already logged
};
