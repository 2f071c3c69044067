#include "engine/core/Value.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"

namespace engine {

int Value::asInt() const {
    if (isInt()) return std::get<int>(v_);
    if (isFloat()) {
        // A number from outside may be anything: beyond the int range it stops at the ends,
        // NaN is 0 (converting those would be undefined).
        const float f = std::get<float>(v_);
        if (std::isnan(f)) return 0;
        if (f >= 2147483648.0f) return std::numeric_limits<int>::max();
        if (f < -2147483648.0f) return std::numeric_limits<int>::min();
        return static_cast<int>(f);
    }
    return 0;
}

float Value::asFloat() const {
    if (isFloat()) return std::get<float>(v_);
    if (isInt()) return static_cast<float>(std::get<int>(v_));
    return 0.0f;
}

std::string Value::asString() const {
    if (isString()) return std::get<std::string>(v_);
    return {};
}

std::string Value::describe() const {
    if (isInt()) return std::to_string(std::get<int>(v_));
    if (isFloat()) return std::to_string(std::get<float>(v_));
    if (isString()) return "\"" + std::get<std::string>(v_) + "\"";
    if (isObject()) { auto* o = std::get<GameObject*>(v_); return o ? o->name() : "null"; }
    return "(none)";
}

}  // namespace engine
