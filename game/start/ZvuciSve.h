#pragma once
// The main scene's sound player on "ZvuciSve": an ordered list of sources played by number.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

class ZvuciSve : public engine::Component {
public:
    // The number of the flies' buzzing, which keeps running when everything else stops.
    static constexpr int kZujanjeMuva = 14;

    ZvuciSve();
    std::vector<engine::Ref<engine::AudioSource>> Zvuci;

    // Starts source n from the beginning unless it is already playing.
    void PustiZvuk(int n);
    // The same: whether a source loops is its own setting.
    void PustiLoop(int n);
    void ZaustaviLoop(int n);
    // Stops every source except the flies.
    void ZaustaviZvuk();

private:
    engine::AudioSource* source(int n);
};
