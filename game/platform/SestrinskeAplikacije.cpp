/*
 * Looks an app up by its button's name and builds its store address from a package name.
 */
#include "game/platform/SestrinskeAplikacije.h"

#include <cctype>

namespace SestrinskeAplikacije {

const SestrinskaAplikacija* poDugmetu(std::string_view dugme) {
    for (const auto& a : kSve)
        if (dugme == a.dugme) return &a;
    return nullptr;
}

std::string stranica(std::string_view paket) {
    // The empty check comes first because front and back need at least one character.
    if (paket.empty() || paket.front() == '.' || paket.back() == '.') return {};
    for (unsigned char c : paket)
        if (!std::isalnum(c) && c != '_' && c != '.') return {};
    return std::string(kProdavnica) + "/store/apps/details?id=" + std::string(paket);
}

}  // namespace SestrinskeAplikacije
