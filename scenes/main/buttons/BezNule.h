#pragma once
// A count badge that shows only while there is something to count: at "0" (or no text) the
// badge and its number are not drawn.
#include "engine/core/Component.h"

namespace engine { class TextMesh; }

namespace scenes {

class BezNule : public engine::Component {
public:
    engine::Ref<engine::TextMesh> broj;

    void lateUpdate() override;
};

}  // namespace scenes
