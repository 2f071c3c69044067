#pragma once
// Easing curves for the cat's motions: every move starts and lands softly.
#include <algorithm>

namespace scenes::krive {

inline float ogranici(float x) { return std::clamp(x, 0.0f, 1.0f); }
// Ease in and out (smootherstep).
inline float glatko(float x) {
    x = ogranici(x);
    return x * x * x * (x * (x * 6 - 15) + 10);
}
// Fast start, soft landing.
inline float izlaz(float x) {
    x = 1 - ogranici(x);
    return 1 - x * x * x;
}
// Lands with a small overshoot (0 at 0, 1 at 1, about 1.1 on the way).
inline float preko(float x) {
    x = ogranici(x);
    const float c = 1.9f;
    float u = x - 1;
    return 1 + (c + 1) * u * u * u + c * u * u;
}

}  // namespace scenes::krive
