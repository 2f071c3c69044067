// The script parser on any text: it never fails inside, a refusal names its line, and what it
// accepts is within what the runner can do.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/backend/headless/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto script = engine::parseScript(text, &error);
    if (!script) {
        if (error.rfind("line ", 0) != 0) std::abort();
        return 0;
    }
    for (const auto& l : *script) {
        using V = engine::ScriptLine::Verb;
        if (l.lineNumber < 1) std::abort();
        if (l.verb == V::Frames && (l.number < 0 || l.number > double(engine::kMaxScriptFrames) ||
                                    l.number != std::floor(l.number)))
            std::abort();
        if (l.verb == V::Wait && !(l.number >= 0 && l.number <= engine::kMaxScriptSeconds)) std::abort();
        if ((l.verb == V::Hold || l.verb == V::Drag) && !(l.number >= 0 && l.number <= engine::kMaxScriptSeconds))
            std::abort();
        if ((l.verb == V::Press || l.verb == V::Move) &&
            !(std::fabs(l.x) <= engine::kMaxScriptCoordinate && std::fabs(l.y) <= engine::kMaxScriptCoordinate))
            std::abort();
    }
    return 0;
}
