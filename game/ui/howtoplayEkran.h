#pragma once
// The how-to-play screen: what there is to do with the cat, and three shortcuts (the
// mini-games, the songs room, the piano room) that work while the cat is awake and wants to
// play. Its close button and the back key go back to the room.
#include "game/ui/MeniEkran.h"

class howtoplayEkran : public MeniEkran {
public:
    void update() override;

    // Whether the shortcuts work now.
    static bool precice();
};
