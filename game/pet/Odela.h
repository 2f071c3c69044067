#pragma once
// The cat's outfits are packaged textures "Odela/Textura0" ... "Odela/Textura10". The main
// screen puts the stored one on at start, the dressing room cycles them.
#include <memory>
#include <string>

namespace engine {
class Image;
class Log;
class Resources;
}  // namespace engine

namespace Odela {

inline constexpr int kBroj = 11;       // outfits 0 .. 10
inline constexpr int kPoslednje = kBroj - 1;

// "Odela/Textura" followed by the number.
std::string put(int broj);

// Outfit `broj` as a texture; null when it is not packaged or is not a picture (said on the log).
std::shared_ptr<const engine::Image> ucitaj(const engine::Resources& res, engine::Log& log, int broj);

}  // namespace Odela
