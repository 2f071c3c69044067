#pragma once
// The drawing vocabulary every scene builder is written in: objects and cameras, shape
// renderers with their filled and stroked layers, texts, paints, and shapes in y-up local units.
// Builders say `using namespace crtez;`; a picture of its own (a fish, a curtain) is drawn with
// these words and, where no shortcut fits, the engine's Path directly.
#include <cstdint>
#include <initializer_list>
#include <numbers>
#include <span>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Affine.h"
#include "engine/render/Camera.h"
#include "engine/render/Paint.h"
#include "engine/render/Path.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TextMesh.h"
#include "scenes/draw/Slojevi.h"

namespace scenes::crtez {

using engine::Color;
using engine::Paint;
using engine::Path;
using engine::Point;

inline constexpr float kPi = std::numbers::pi_v<float>;
constexpr float radijani(float stepeni) { return stepeni * kPi / 180.f; }

constexpr Color boja(uint32_t rgb, float a = 1.f) { return Color::hex(rgb, a); }
// "<ime><n>", e.g. "Nota3".
std::string imeSaBrojem(const std::string& ime, int n);
// Mixes towards black (k < 1) or keeps (k = 1); svetlije mixes towards white by t.
Color tamnije(Color c, float k = 0.72f);
Color svetlije(Color c, float t = 0.35f);

// The outline the house shares: a warm dark brown, never black (the cat has its own).
inline constexpr Color kObrub = boja(0x5a3a2e);
inline constexpr Color kObrubIkone = boja(0x4a2e25);
// The cream of rings, borders and card edges.
inline constexpr Color kKremKuce = boja(0xfff8ec);

// --- Objects and cameras ---
// A named object at a local position under `parent` (a root when null).
engine::GameObject& object(engine::Engine& e, const std::string& name, engine::Vec3 at = {},
                           engine::GameObject* parent = nullptr);
// An empty holder at the parent's origin: on the interface layer, or on the parent's layer.
engine::GameObject& drzac(engine::Engine& e, const std::string& name, engine::GameObject* parent, bool interfejs = true);
// Puts `o` and everything below it on object layer `layer`.
void postaviSloj(engine::GameObject& o, int layer);
// Puts every renderer under `o` on sorting layer `sortingLayer`.
void naSortingSloj(engine::GameObject& o, int sortingLayer);
// The scene's main camera: orthographic, looking along +z from z = -10, tagged "MainCamera".
engine::Camera& mainCamera(engine::Engine& e, float orthographicSize = 5.0f, engine::Color background = engine::Color::hex(0x314d79));
// "HudCamera": draws only the interface layer, over the main camera, which then leaves that
// layer out.
engine::Camera& hudKamera(engine::Engine& e);

// --- Renderers, their layers, texts ---
// A shape renderer on `o`.
engine::ShapeRenderer& crtezNa(engine::GameObject& o, int sortingLayer, int sortingOrder);
// A new child object on its parent's layer carrying a shape renderer.
engine::ShapeRenderer& noviCrtez(engine::Engine& e, const std::string& name, engine::GameObject* parent, engine::Vec3 at,
                                 int sortingLayer, int sortingOrder);
// A filled layer with an outline (w = 0: none), a fill alone, a stroke alone.
engine::ShapeLayer& oblik(engine::ShapeRenderer& s, Path p, Paint fill, Color outline = kObrub, float w = 0.035f);
engine::ShapeLayer& ispuna(engine::ShapeRenderer& s, Path p, Paint fill);
engine::ShapeLayer& potez(engine::ShapeRenderer& s, Path p, Color c, float w);
// A line of text `visina` units tall on a new child object on its parent's layer.
engine::TextMesh& natpis(engine::Engine& e, const std::string& name, engine::GameObject* parent, engine::Vec3 at,
                         std::string tekst, float visina, Color c, const char* font = "normal", int sortingLayer = 0,
                         int sortingOrder = 0);

// --- Paints ---
// A vertical gradient: `dole` at y0, `gore` at y1.
Paint uspravno(float y0, Color dole, float y1, Color gore);
Paint vodoravno(float x0, Color levo, float x1, Color desno);
Paint sjaj(float x, float y, float r, Color unutra, Color spolja);
Paint stopeUspravno(float y0, float y1, std::initializer_list<engine::ColorStop> stops);

// --- Shapes (y up) ---
Path krug(float x, float y, float r);
Path elipsa(float x, float y, float rx, float ry);
// A box by its corners, optionally rounded; corners named as they look (top is the larger y).
Path kutija(float x0, float y0, float x1, float y1, float r = 0);
Path kutija(float x0, float y0, float x1, float y1, float tl, float tr, float br, float bl);
// A polygon through the points. Closed ones wind like the engine's own ellipses and boxes, so
// shapes joined into one path unite instead of cutting holes where they overlap.
Path poligon(std::span<const Point> pts, bool zatvoren = true);
Path poligon(std::initializer_list<Point> pts, bool zatvoren = true);
// An open line through the points (for strokes).
Path linija(std::initializer_list<Point> pts);
// A smooth curve through every point (Catmull-Rom turned into cubics), closed or open.
Path glatko(std::span<const Point> tacke, bool zatvoreno = true, float napetost = 1.0f);
// A 5-point (or n-point) star with its top tip pointing up.
Path zvezda(float x, float y, float r, float unutra = 0.45f, int krakova = 5, float okret = 0);
// A four-pointed twinkle of radius r with curved sides.
Path iskra(float cx, float cy, float r);
// A heart centred near (x, y), about 2 * r wide: round lobes, straight sides.
Path srce(float x, float y, float r);
// A softer heart `s` wide, centred on (cx, cy), drawn with curves only: the cat's hearts.
Path mekoSrce(float cx, float cy, float s);
// A puffy cloud of width w and height h.
Path oblak(float cx, float cy, float w, float h);
// The part of circle (cx, cy, r) between the horizontal lines y0 < y1 (absolute y).
Path pojasKruga(float cx, float cy, float r, float y0, float y1);
// A crescent: circle (cx, cy, r) minus a circle of radius r2 shifted by (dx, dy).
Path polumesec(float cx, float cy, float r, float dx, float dy, float r2);
// An eighth note (a tilted head, stem and curved flag), about `h` tall, its head at (x, y).
Path osmina(float x, float y, float h);
// A music note h tall centred on (cx, cy), its flag a quick hook: the cat's notes.
Path nota(float cx, float cy, float h);
// The letter Z about h tall: as a filled shape, and as an open line to be stroked.
Path slovoZ(float x, float y, float h);
Path slovoZLinija(float cx, float cy, float h);
// A copy of `p` moved through `m`.
Path premesti(const Path& p, const engine::Affine& m);
// Rotation by `deg` degrees counter-clockwise (y up) about (x, y).
engine::Affine okret(float deg, float x = 0, float y = 0);
// Scale then move: local unit art placed at (x, y) scaled by s.
engine::Affine mesto(float x, float y, float s = 1);

}  // namespace scenes::crtez
