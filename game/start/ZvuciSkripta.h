#pragma once
// A sound player that keeps playing across scene loads: its object survives them.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

class ZvuciSkripta : public engine::Component {
public:
    ZvuciSkripta();
    std::vector<engine::Ref<engine::AudioSource>> Zvuci;

    void start() override;
    // Starts source n from the beginning and stops every other one.
    void PustiZvuk(int n);
    void PustiLoop(int n);
    void ZaustaviLoop(int n);
    void ZaustaviSveLoopove();

private:
    engine::AudioSource* source(int n);
};
