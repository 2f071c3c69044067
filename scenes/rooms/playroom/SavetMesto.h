#pragma once
// Where the feather's "feed me first" tip shows: in the free band between the lowest side
// button and the bottom row, whatever the screen's size, so it covers no button and not the
// needs bar. The tip is drawn in interface pixels from the top; this works its offset out from
// the interface camera every frame.
#include "engine/core/Component.h"

namespace engine { class Camera; }

namespace scenes {

class SavetMesto : public engine::Component {
public:
    engine::Ref<engine::Camera> kamera;  // the interface camera
    float visina = -2.8f;  // the band's middle, in the camera's world units

    void awake() override { postavi(); }
    void lateUpdate() override { postavi(); }

private:
    void postavi();
};

}  // namespace scenes
