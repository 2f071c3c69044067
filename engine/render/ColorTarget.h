#pragma once
// What a colour curve of an animation drives: renderers implement it (it lives with them, so
// render needs nothing of animation).
#include "engine/render/Color.h"

namespace engine {

class ColorTarget {
public:
    virtual ~ColorTarget() = default;
    virtual Color animatedColor() const = 0;
    virtual void setAnimatedColor(const Color& c) = 0;
};

}  // namespace engine
