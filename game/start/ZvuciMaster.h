#pragma once
// The Mastermind scene's sound player on "ZvuciMaster": every play restarts its source.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

class ZvuciMaster : public engine::Component {
public:
    ZvuciMaster();
    std::vector<engine::Ref<engine::AudioSource>> Zvuci;

    void PustiZvuk(int n);
};
