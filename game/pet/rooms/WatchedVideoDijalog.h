#pragma once
// The dialog that thanks the player for a watched video (the host already paid the potion);
// "OKDuggme", "WatchVideoCloseDuggme" or the back key close it.
#include "game/pet/rooms/VideoDijalog.h"

class WatchedVideoDijalog : public VideoDijalog {
protected:
    void pusteno(const std::string& ime) override;
};
