#pragma once
// A food belt: the object slides slowly to the left (not while a food is being dragged) and,
// once past the left edge, jumps back to the right with its first food shown on it.
#include "engine/core/Component.h"
#include "engine/math/Vec.h"

class SlotScript : public engine::Component {
public:
    static constexpr float kKorak = 0.004f;   // world units a frame
    static constexpr float kPovratak = 6.85f; // the jump back to the right

    void start() override;
    void update() override;

private:
    engine::Vec3 cilj_{-1000, 0, 0};
};
