/*
 * Expands one seed into four state words and draws integers and floats through next(), so the same
 * seed and call order repeat the same sequence.
 */
#include "engine/core/Random.h"

namespace engine {

namespace {
uint64_t splitmix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
// k must be 1..63, as a shift by 64 is undefined.
uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::setSeed(uint64_t seed) {
    // splitmix advances seed by reference, so the words differ and are never all zero, a state
    // next() could not leave.
    for (auto& s : s_) s = splitmix(seed);
}

uint64_t Random::next() {  // xoshiro256**
    uint64_t result = rotl(s_[1] * 5, 7) * 9;
    uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0]; s_[3] ^= s_[1]; s_[1] ^= s_[2]; s_[0] ^= s_[3];
    s_[2] ^= t; s_[3] = rotl(s_[3], 45);
    return result;
}

int Random::range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened before subtracting: -2000000000 to 2000000000 spans 4000000000, too much for int.
    uint64_t span = uint64_t(int64_t(maxExclusive) - min);
    return static_cast<int>(min + int64_t(next() % span));
}

float Random::value() {
    // 24 random bits over [0, 2^24], so both 0 and 1 can come out.
    return float(next() % ((1u << 24) + 1)) / float(1u << 24);
}

float Random::range(float min, float max) { return min + (max - min) * value(); }

}  // namespace engine
