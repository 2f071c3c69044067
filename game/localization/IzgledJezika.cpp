/*
 * Chooses font, material and text form by language. primeni sets the look and popuni the words and
 * size, so a full switch needs both. Each text's scene look is kept in osnove_, because primeni
 * overwrites it.
 */
#include "game/localization/IzgledJezika.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/text/ArabicShaper.h"
#include "game/localization/Jezici.h"

// Must run before the text's font or material is changed, or the changed look would be remembered
// as its own. The returned reference holds only until the next call, which may move the list.
const IzgledJezika::Osnova& IzgledJezika::osnova(engine::TextMesh& t) {
    for (const Osnova& o : osnove_)
        if (o.tekst.get() == &t) return o;
    // Texts of a scene that is gone read as null: drop them before adding.
    std::erase_if(osnove_, [](const Osnova& o) { return !o.tekst; });
    osnove_.push_back({&t, t.font, t.material});
    return osnove_.back();
}

void IzgledJezika::primeni(engine::TextMesh& t, std::string_view jezik) {
    const Osnova& o = osnova(t);
    if (jezici::tajlandski(jezik)) {
        t.font = fontTajlandski;
        // Without a Thai material the text goes back to its scene material, not to whatever the
        // previous language left on it.
        t.material = materijalTajlandski ? materijalTajlandski : o.materijal;
    } else {
        t.font = fontNormalni.empty() ? o.font : fontNormalni;
        t.material = materijalNormalni ? materijalNormalni : o.materijal;
    }
}

void IzgledJezika::nazivJezika(engine::TextMesh& t, int indeks) {
    // An index outside the list leaves the text untouched.
    if (indeks < 0 || size_t(indeks) >= jezici::kSvi.size()) return;
    const Jezik& j = jezici::kSvi[size_t(indeks)];
    primeni(t, j.ime);
    t.text = zaPrikaz(j.naziv, j.ime);
}

std::string IzgledJezika::zaPrikaz(const std::string& tekst, std::string_view jezik) {
    return jezici::arapski(jezik) ? engine::ArabicShaper::shape(tekst) : tekst;
}

void IzgledJezika::popuni(engine::TextMesh& t, const TekstTabela& tabela, int unos, std::string_view jezik, bool skaliraj) {
    t.text = zaPrikaz(tabela.tekst(unos), jezik);
    if (skaliraj) {
        const float s = tabela.velicina(unos);
        t.gameObject().setLocalScale({s, s, s});
    }
}
