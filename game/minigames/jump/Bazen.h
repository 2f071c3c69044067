#pragma once
// A pool of ready-made pieces kept as the children of one holder: placing takes the first child
// that is not active, puts it where asked and activates it; a piece is free again once something
// deactivates it (it left the view below the camera, or the cat used it up). Every platform
// holder and item pool of the jump game is one of these.
#include <string>

#include "engine/core/Component.h"

class Bazen : public engine::Component {
public:
    // Takes a free piece, puts it at (x, y, z) and activates it. With every piece in use it
    // skips the placement (and says so on the log): the pools are sized so that this never
    // happens, and nothing depends on a piece being placed.
    engine::GameObject* namesti(float x, float y, float z);
    // How many pieces are in use, and how many the pool has.
    int zauzetih() const;
    int velicina() const { return gameObject().childCount(); }
};
