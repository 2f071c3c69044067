#pragma once
// How a language's texts are drawn, as every text reader switches them before filling them:
// Thai texts take the Thai font and material, every other language the normal ones. The normal
// font and material default to each text's own, as the scene built it (a bold title stays
// bold), remembered the first time a reader switches that text.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/TextMesh.h"
#include "game/localization/TekstTabela.h"

class IzgledJezika {
public:
    std::string fontTajlandski = "thai";
    std::shared_ptr<engine::Material> materijalTajlandski;  // null: the text keeps its own
    std::string fontNormalni;                               // empty: the text's own font
    std::shared_ptr<engine::Material> materijalNormalni;    // null: the text's own material

    // Font and material of `t` for language `jezik`.
    void primeni(engine::TextMesh& t, std::string_view jezik);

    // The settings screen's language name: language `indeks` of the settings' list, shown in
    // its own look (shaped for Arabic, in the Thai font for Thai).
    void nazivJezika(engine::TextMesh& t, int indeks);

    // `tekst` as drawn in `jezik`: shaped right to left for Arabic, as it is otherwise.
    static std::string zaPrikaz(const std::string& tekst, std::string_view jezik);
    // `t` shows entry `unos` of `tabela` as drawn in `jezik`; with `skaliraj` its object also
    // takes the entry's scale, on every axis.
    static void popuni(engine::TextMesh& t, const TekstTabela& tabela, int unos, std::string_view jezik, bool skaliraj);

private:
    struct Osnova {
        engine::Ref<engine::TextMesh> tekst;
        std::string font;
        std::shared_ptr<engine::Material> materijal;
    };
    const Osnova& osnova(engine::TextMesh& t);
    std::vector<Osnova> osnove_;
};
