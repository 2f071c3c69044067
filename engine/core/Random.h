#pragma once
// The one seedable random source behind every draw of the game.
#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 0x5eed1234abcdULL) { setSeed(seed); }
    void setSeed(uint64_t seed);
    // Integer in [min, maxExclusive); min when the range is empty.
    int range(int min, int maxExclusive);
    // Float in [min, max], both ends included.
    float range(float min, float max);
    // Float in [0, 1].
    float value();
    uint64_t next();

private:
    uint64_t s_[4];
};

}  // namespace engine
