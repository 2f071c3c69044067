/*
 * Turns an outfit number into its resource path and decodes that PNG into a shared read-only
 * image; a resource that cannot be loaded returns null silently, while one that cannot be decoded
 * returns null with a warning.
 */
#include "game/pet/Odela.h"

#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/storage/Resources.h"

namespace Odela {

std::string put(int broj) { return "Odela/Textura" + std::to_string(broj); }

std::shared_ptr<const engine::Image> ucitaj(const engine::Resources& res, engine::Log& log, int broj) {
    const std::string p = put(broj);
    auto bajtovi = res.loadBytes(p, {".png"});
    if (!bajtovi) return nullptr;
    std::string greska;
    auto slika = engine::Image::loadPng(*bajtovi, &greska);
    if (!slika) {
        log.warning("Odelo " + p + " nije slika: " + greska);
        return nullptr;
    }
    return std::make_shared<const engine::Image>(std::move(*slika));
}

}  // namespace Odela
