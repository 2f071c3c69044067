#pragma once
// The per-frame hooks of a component that the frame loop calls only where a class overrides
// them: the world keeps one list per hook, so a frame does not visit components that have
// nothing to do in it.
#include <cstdint>

namespace engine {

enum class Hook : uint8_t { FixedUpdate, Update, LateUpdate, OnGUI };
inline constexpr int kHookCount = 4;

using HookSet = uint8_t;
constexpr HookSet hookBit(Hook h) { return HookSet(1u << unsigned(h)); }

}  // namespace engine
