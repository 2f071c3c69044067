#pragma once
// A running 64-bit hash of everything a renderer's picture depends on. The scene renderer
// compares keys from frame to frame: a key that did not change means the same pixels, so a
// still picture is kept instead of drawn again. Two different states may in principle give one
// key; a 64-bit mix makes that as likely as never.
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "engine/render/Affine.h"
#include "engine/render/Color.h"
#include "engine/render/Geometry.h"

namespace engine {

class DrawKey {
public:
    DrawKey& add(uint64_t v) {
        // One round of a strong mixer per word: cheap, and no two nearby values collide.
        h_ ^= v + 0x9e3779b97f4a7c15ull + (h_ << 6) + (h_ >> 2);
        h_ = (h_ ^ (h_ >> 31)) * 0xbf58476d1ce4e5b9ull;
        return *this;
    }
    DrawKey& add(int v) { return add(uint64_t(uint32_t(v))); }
    DrawKey& add(bool v) { return add(uint64_t(v ? 1 : 2)); }
    DrawKey& add(float v) { return add(uint64_t(std::bit_cast<uint32_t>(v))); }
    DrawKey& add(const void* p) { return add(uint64_t(reinterpret_cast<uintptr_t>(p))); }
    DrawKey& add(const Color& c) { return add(c.r).add(c.g).add(c.b).add(c.a); }
    DrawKey& add(Point p) { return add(p.x).add(p.y); }
    DrawKey& add(const Affine& m) { return add(m.a).add(m.b).add(m.c).add(m.d).add(m.e).add(m.f); }
    DrawKey& add(std::string_view s) {
        add(uint64_t(s.size()));
        size_t i = 0;
        for (; i + 8 <= s.size(); i += 8) {
            uint64_t w;
            std::memcpy(&w, s.data() + i, 8);
            add(w);
        }
        if (i < s.size()) {
            uint64_t w = 0;
            std::memcpy(&w, s.data() + i, s.size() - i);
            add(w);
        }
        return *this;
    }
    uint64_t value() const { return h_; }

private:
    uint64_t h_ = 0x6a09e667f3bcc909ull;
};

}  // namespace engine
