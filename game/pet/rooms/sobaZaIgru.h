#pragma once
// The play room on "GameRoom". From the second launch on it offers a video chest, shown only
// while the host reports a rewarded video: checked 2, 5 and 8 seconds after the room opens (and
// again after the app comes back from the background), each time a second after asking the
// bridge to check.
#include "engine/core/Component.h"

class sobaZaIgru : public engine::Component {
public:
    // Scene-wired: the chest.
    engine::Ref<engine::GameObject> kovceg;

    // The name of the chest check routine (restarted, never run twice at once).
    static constexpr const char* kProveraKovcega = "ProveraKovcega";

    void onEnable() override;
    void onDisable() override;
    void onApplicationPause(bool paused) override;

private:
    engine::Routine ProveraKovcega();
    void pokreniProveru();
    void prikaziKovceg(bool vidljiv);
    void pitajZaVideo();
};
