#pragma once
// How the game writes numbers and flags into log lines and texts: floats in their shortest
// form ("2", "0.5", "1.25"), flags as "True" / "False".
#include <string>

namespace Tekst {

std::string broj(float v);
std::string broj(double v);
inline std::string broj(int v) { return std::to_string(v); }
inline const char* istina(bool b) { return b ? "True" : "False"; }

// `tekst` (UTF-8) broken at its spaces into lines of at most `znakova` letters each (marks that
// sit on a letter, as Thai vowels and tones, do not count); a word longer than a line keeps a
// line of its own. Line breaks already there are kept.
std::string prelomi(const std::string& tekst, int znakova);

}  // namespace Tekst
