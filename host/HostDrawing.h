#pragma once
// What the desktop host's screens are drawn with: parts on the placeholder layer, texts and
// outlined shapes on a sorting layer above every layer of the game, far from where any scene
// is drawn so the game's cameras never see them.
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Paint.h"
#include "engine/render/Path.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TextMesh.h"
#include "host/HostPlaceholder.h"

namespace hostdraw {

inline constexpr int kSortingLayer = 1000;
inline constexpr engine::Vec3 kWhere{5000, 5000, 0};
inline constexpr engine::Color kInk = engine::Color::hex(0x3b2a1a);
inline constexpr engine::Color kSoftInk = engine::Color::hex(0x7a5c3e);
inline constexpr engine::Color kOutline = engine::Color::hex(0x5a4632);

inline engine::GameObject& part(engine::Engine& e, const std::string& name, engine::GameObject& parent, engine::Vec3 at) {
    engine::GameObject& o = e.createObject(name, &parent);
    o.setLocalPosition(at);
    o.setLayer(HostPlaceholder::kLayer);
    return o;
}

inline engine::TextMesh& text(engine::GameObject& o, const std::string& s, float height, engine::Color c, int order,
                              const char* font = "bold") {
    auto& t = o.addComponent<engine::TextMesh>();
    t.text = s;
    t.font = font;
    t.lineHeight = height;
    t.color = c;
    t.sortingLayer = kSortingLayer;
    t.sortingOrder = order;
    return t;
}

// Aligned to the part's origin: its left end there (Left) or its right end (Right).
inline engine::TextMesh& alignedText(engine::GameObject& o, const std::string& s, float height, engine::Color c, int order,
                                     engine::HAlign align, const char* font = "bold") {
    auto& t = text(o, s, height, c, order, font);
    t.anchor = align == engine::HAlign::Right ? engine::TextMesh::Anchor::MiddleRight : engine::TextMesh::Anchor::MiddleLeft;
    t.alignment = align;
    return t;
}

inline engine::ShapeRenderer& shape(engine::GameObject& o, const engine::Path& p, engine::Color fill, int order,
                                    engine::Color outline = kOutline, float width = 0.04f) {
    auto& s = o.addComponent<engine::ShapeRenderer>();
    s.add(p, engine::Paint(fill), engine::Paint(outline), width);
    s.sortingLayer = kSortingLayer;
    s.sortingOrder = order;
    return s;
}

}  // namespace hostdraw
