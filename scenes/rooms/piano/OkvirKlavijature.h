#pragma once
// Keeps the keyboard along the bottom edge of the interface camera's view and across its whole
// width. The piano room scales the keyboard by the screen's shape as for a camera of fixed
// height; the house's cameras keep their width on tall phones instead (SirinaKadra), so this
// frame round the keyboard makes up the difference, whatever scale the keyboard has.
#include "engine/core/Component.h"

namespace engine { class Camera; }

namespace scenes {

class OkvirKlavijature : public engine::Component {
public:
    engine::Ref<engine::Camera> kamera;
    engine::Ref<engine::GameObject> klavijatura;  // its origin is the middle of its bottom edge
    float sirina = 5.625f;                        // the keyboard's drawn width at scale 1

    void lateUpdate() override;
};

}  // namespace scenes
