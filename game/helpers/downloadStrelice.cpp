/*
 * Switches objects by the character at the same position: "xi" shows the first, hides the second
 * and leaves the rest alone.
 */
#include "game/helpers/downloadStrelice.h"

#include <algorithm>

downloadStrelice::downloadStrelice() { on("PodesiIkonice", &downloadStrelice::PodesiIkonice); }

void downloadStrelice::PodesiIkonice(const std::string& tekst) {
    const size_t n = std::min(strelice.size(), tekst.size());
    for (size_t i = 0; i < n; ++i)
        if (auto* s = strelice[i].get()) s->setActive(tekst[i] != 'i');
}
