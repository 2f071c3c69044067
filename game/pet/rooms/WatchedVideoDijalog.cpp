/*
 * Clicks and closes the dialog when either named button is released.
 */
#include "game/pet/rooms/WatchedVideoDijalog.h"

void WatchedVideoDijalog::pusteno(const std::string& ime) {
    if (ime == "OKDuggme" || ime == "WatchVideoCloseDuggme") {
        klik();
        zatvori();
    }
}
