/*
 * Keeps one table from layer name to number for the whole program; naming a layer again replaces
 * its number.
 */
#include "game/helpers/SortingSlojevi.h"

#include <map>

namespace SortingSlojevi {

namespace {

// Built on first use; std::less<> lets broj search by string_view without making a string.
std::map<std::string, int, std::less<>>& slojevi() {
    static std::map<std::string, int, std::less<>> s{{"Default", 0}};
    return s;
}

}  // namespace

void imenuj(const std::string& ime, int sloj) { slojevi()[ime] = sloj; }

std::optional<int> broj(std::string_view ime) {
    auto it = slojevi().find(ime);
    if (it == slojevi().end()) return std::nullopt;
    return it->second;
}

void ponisti() { slojevi() = {{"Default", 0}}; }

}  // namespace SortingSlojevi
