#pragma once
// The single optional argument of a named message: nothing, an int, a float, a string or an object.
#include <string>
#include <variant>

namespace engine {

class GameObject;

class Value {
public:
    Value() = default;
    Value(int v) : v_(v) {}
    Value(float v) : v_(v) {}
    Value(double v) : v_(static_cast<float>(v)) {}
    Value(const char* v) : v_(std::string(v)) {}
    Value(std::string v) : v_(std::move(v)) {}
    Value(GameObject* v) : v_(v) {}

    bool isNone() const { return std::holds_alternative<std::monostate>(v_); }
    bool isInt() const { return std::holds_alternative<int>(v_); }
    bool isFloat() const { return std::holds_alternative<float>(v_); }
    bool isString() const { return std::holds_alternative<std::string>(v_); }
    bool isObject() const { return std::holds_alternative<GameObject*>(v_); }

    // Conversions are lenient the way a message receiver expects: a float asked as int is
    // truncated (beyond the int range it stops at INT_MIN or INT_MAX, NaN is 0), an int asked as
    // float widened, anything else yields the zero value.
    int asInt() const;
    float asFloat() const;
    std::string asString() const;
    GameObject* asObject() const { return isObject() ? std::get<GameObject*>(v_) : nullptr; }
    // For logs and script echo.
    std::string describe() const;

private:
    std::variant<std::monostate, int, float, std::string, GameObject*> v_;
};

}  // namespace engine
