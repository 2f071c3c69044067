#include "game/helpers/NaSloju.h"

#include <array>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"

namespace SortingSlojevi {

std::optional<int> poImenu(std::string_view ime) {
    static constexpr std::array<std::pair<std::string_view, int>, 5> kSlojevi{{
        {"IzaSvega", IzaSvega}, {"Zadnji", Zadnji}, {"Default", Default}, {"ispred", ispred}, {"TextMeni", TextMeni}}};
    for (const auto& [n, sloj] : kSlojevi)
        if (n == ime) return sloj;
    return std::nullopt;
}

}  // namespace SortingSlojevi

void NaSloju::postavi() {
    auto* r = gameObject().getComponent<engine::Renderer>();
    if (!r) return;
    const std::string ime = imeSloja();
    const auto sloj = SortingSlojevi::poImenu(ime);
    if (!sloj) {
        log().warning("Nema sloja \"" + ime + "\" za " + gameObject().name());
        return;
    }
    r->sortingLayer = *sloj;
    if (auto n = red()) r->sortingOrder = *n;
}
