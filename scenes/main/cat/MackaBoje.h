#pragma once
// Small drawing vocabulary for the cat and its figures: the palette, smooth outlines through
// points, and the little shapes (hearts, sparkles, letters) the reactions are made of.
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Path.h"

namespace engine { class ShapeRenderer; struct ShapeLayer; }

namespace scenes::crtanje {

// Warm ginger tabby.
inline constexpr engine::Color kKrzno = engine::Color::hex(0xF6A55E);
inline constexpr engine::Color kKrznoTamno = engine::Color::hex(0xDC7B3C);   // stripes
inline constexpr engine::Color kKrem = engine::Color::hex(0xFFF3E3);         // muzzle, belly, paws
inline constexpr engine::Color kObris = engine::Color::hex(0x5C3420);        // outline
inline constexpr engine::Color kUvoUnutra = engine::Color::hex(0xFFB4AE);
inline constexpr engine::Color kNos = engine::Color::hex(0xF7889B);
inline constexpr engine::Color kUstaUnutra = engine::Color::hex(0x8E2B3A);
inline constexpr engine::Color kJezik = engine::Color::hex(0xFF7D8E);
inline constexpr engine::Color kIris = engine::Color::hex(0x2F7F50);
inline constexpr engine::Color kIrisSvetlo = engine::Color::hex(0x62C27A);
inline constexpr engine::Color kZenica = engine::Color::hex(0x1E1411);
inline constexpr engine::Color kRumenilo = engine::Color::hex(0xFF7F86, 0.55f);
inline constexpr float kDebljinaObrisa = 0.055f;

// A closed (or open) smooth curve through every point (Catmull-Rom turned into cubics).
engine::Path glatko(std::span<const engine::Point> tacke, bool zatvoreno = true, float napetost = 1.0f);
// A polygon through the points (straight edges).
engine::Path poligon(std::span<const engine::Point> tacke, bool zatvoreno = true);
engine::Path elipsa(float cx, float cy, float rx, float ry);
// A heart `s` wide, centred on (cx, cy), tip down.
engine::Path srce(float cx, float cy, float s);
// A four-pointed twinkle of radius r.
engine::Path iskra(float cx, float cy, float r);
// A "Z" letter of height h, as an open polyline to be stroked.
engine::Path slovoZ(float cx, float cy, float h);
// A music note (head and stem) of height h, to be filled.
engine::Path nota(float cx, float cy, float h);
// A puffy cloud of width w (filled).
engine::Path oblak(float cx, float cy, float w, float h);

// Adds a layer with a solid fill and / or an outline.
engine::ShapeLayer& sloj(engine::ShapeRenderer& r, engine::Path p, std::optional<engine::Color> fill,
                         std::optional<engine::Color> stroke = std::nullopt, float width = kDebljinaObrisa);

}  // namespace scenes::crtanje
