#pragma once
// The dialog that offers a rewarded video for one sleep potion ("WatchDuggme"), or closes
// ("WatchVideoCloseDuggme", or the back key). The reward comes later, from the ad manager,
// and is kept even if the dialog was closed meanwhile.
#include "game/pet/rooms/VideoDijalog.h"

class WatchVideoDijalog : public VideoDijalog {
public:
    // What the reward does: one potion more, the bedroom's count refreshed if the bedroom is
    // open, and this dialog closed.
    static void nagrada(engine::Engine& e, const engine::Ref<engine::GameObject>& dijalog);

protected:
    void pusteno(const std::string& ime) override;
};
