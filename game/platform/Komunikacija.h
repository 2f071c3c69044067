#pragma once
// The game's end of the bridge to the host activity, on "Komunikacija" in the start scene.
// It survives every scene load and keeps the process-wide ad flags other components read.
// So far it does its creation step (survive loads, run the start-up routine); the host's
// messages and the requests arrive with the host.
#include <string>

#include "engine/core/Component.h"

class prvaScena;

class Komunikacija : public engine::Component {
public:
    // Process-wide flags.
    static inline bool Chartboost = false;       // a full-screen ad covers the game: picks report no hit
    static inline bool ImaNet = false;
    static inline bool pozvaneReklame = false;
    static inline bool imaVideoReklame = false;
    static inline bool imaAdMobVideo = false;
    static inline bool imaNativeAd = false;
    static inline bool everyPlaySpreman = false;
    static inline std::string adtitleFace, adCalltoActionFace, adDescription;
    // Back to the values at process start (tests).
    static void resetStatics();

    // Scene-wired.
    engine::Ref<prvaScena> prvascena;

    void awake() override;
};
