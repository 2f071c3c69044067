#pragma once
// A screen of the code-breaking game that another one opens on a tap's release would see that
// same release (or back key) in its own step of the frame, if it runs later in it. Each notes
// the frame it was opened in and takes no input until the next one.
#include "engine/core/Time.h"

class OtvorenOvogKadra {
public:
    void otvoren(const engine::Time& t) { kadar_ = t.frameCount(); }
    bool sada(const engine::Time& t) const { return t.frameCount() == kadar_; }

private:
    long long kadar_ = -1;
};
