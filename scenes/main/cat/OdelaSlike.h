#pragma once
// The pictures of the cat's eleven outfits, painted in code. The game loads them as packaged
// textures ("Odela/Textura0" ...); tools/odela writes them there, and a test checks that the
// packaged files are still what this paints.
#include "engine/render/Image.h"

namespace scenes::odela {

inline constexpr int kBroj = 11;
inline constexpr int kVelicina = 256;  // pixels a side

// Outfit `broj` (0 .. 10); an empty image for any other number.
engine::Image slika(int broj);
// A short name for each, as the generator reports it ("" for any other number).
const char* ime(int broj);

}  // namespace scenes::odela
