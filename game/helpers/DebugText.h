#pragma once
// A development aid: Log appends a line to its text on screen. One is kept across scene loads;
// another arriving with a scene destroys itself.
#include <string>

#include "engine/core/Component.h"

namespace engine { class TextMesh; }

class DebugText : public engine::Component {
public:
    static inline engine::Ref<DebugText> prvi;
    static void resetStatics() { prvi = nullptr; }

    engine::Ref<engine::TextMesh> tekst;  // its own text when not set

    DebugText();
    void awake() override;
    void Log(const std::string& poruka);
};
