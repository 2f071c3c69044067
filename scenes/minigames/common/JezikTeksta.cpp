/*
 * Sets a mesh's text, and its font only where Thai is involved, so a bold label stays bold among
 * the other languages.
 */
#include "scenes/minigames/common/JezikTeksta.h"

#include "engine/render/TextMesh.h"
#include "engine/text/ArabicShaper.h"

namespace scenes::miniigre {

void uJeziku(engine::TextMesh& t, const std::string& tekst, const std::string& jezik) {
    if (jezik == "Tajlandski") t.font = "thai";
    else if (t.font == "thai") t.font = "normal";
    t.text = jezik == "Arapski" ? engine::ArabicShaper::shape(tekst) : tekst;
}

}  // namespace scenes::miniigre
