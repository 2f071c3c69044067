#pragma once
// Method names of named messages, interned: a name becomes a small number the first time it is
// registered, so delivering a message compares numbers, not strings. The table is shared by
// every engine in the process (a name means the same everywhere) and locked, so a name can be
// looked up from any thread.
#include <cstdint>
#include <string_view>

namespace engine {

using MethodId = uint32_t;
inline constexpr MethodId kNoMethod = 0;

// The id of `name`, made the first time it is seen.
MethodId internMethod(std::string_view name);
// The id of `name` if any handler or call ever interned it, else kNoMethod (nothing can receive
// a name no one registered, and looking it up does not grow the table).
MethodId findMethod(std::string_view name);

}  // namespace engine
