#pragma once
// A text in a language as the mini-games' readers show it: the Thai font for Thai, shaped
// right to left for Arabic, as given otherwise.
#include <string>

namespace engine { class TextMesh; }

namespace scenes::miniigre {
void uJeziku(engine::TextMesh& t, const std::string& tekst, const std::string& jezik);
}
