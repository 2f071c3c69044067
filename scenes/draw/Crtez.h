#pragma once
// The drawing kit the house's art is written in: path shortcuts in y-up local units, paints,
// the shared palette, and a helper that lays a room's pieces out in drawing order.
// Internal to scenes/art.
#include <initializer_list>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Affine.h"
#include "engine/render/Paint.h"
#include "engine/render/Path.h"
#include "engine/render/ShapeRenderer.h"
#include "scenes/rooms/Sobe.h"

namespace scenes::crtez {

using engine::Color;
using engine::Paint;
using engine::Path;
using engine::Point;

inline constexpr float kPi = 3.14159265f;

constexpr Color boja(uint32_t rgb, float a = 1.f) { return Color::hex(rgb, a); }
// "<ime><n>", e.g. "Nota3".
std::string imeSaBrojem(const std::string& ime, int n);
// Mixes towards black (k < 1) or keeps (k = 1); svetlije mixes towards white by t.
Color tamnije(Color c, float k = 0.72f);
Color svetlije(Color c, float t = 0.35f);

// The outline everything shares: a warm dark brown, never black.
inline constexpr Color kObrub = boja(0x5a3a2e);
inline constexpr Color kObrubIkone = boja(0x4a2e25);

// --- Paths (y up) ---
Path krug(float x, float y, float r);
Path elipsa(float x, float y, float rx, float ry);
// A box by its corners, optionally rounded.
Path kutija(float x0, float y0, float x1, float y1, float r = 0);
Path kutija(float x0, float y0, float x1, float y1, float tl, float tr, float br, float bl);
Path poligon(std::initializer_list<Point> pts, bool zatvoren = true);
// An open line through the points (for strokes).
Path linija(std::initializer_list<Point> pts);
// A 5-point (or n-point) star with its top tip pointing up.
Path zvezda(float x, float y, float r, float unutra = 0.45f, int krakova = 5, float okret = 0);
// A heart centred near (x, y), about 2 * r wide.
Path srce(float x, float y, float r);
// The part of circle (cx, cy, r) between the horizontal lines y0 < y1 (absolute y).
Path pojasKruga(float cx, float cy, float r, float y0, float y1);
// A crescent: circle (cx, cy, r) minus a circle of radius r2 shifted by (dx, dy).
Path polumesec(float cx, float cy, float r, float dx, float dy, float r2);
// A copy of `p` moved through `m`.
Path premesti(const Path& p, const engine::Affine& m);
// Rotation by `deg` degrees counter-clockwise (y up) about (x, y).
engine::Affine okret(float deg, float x = 0, float y = 0);
// Scale then move: local unit art placed at (x, y) scaled by s.
engine::Affine mesto(float x, float y, float s = 1);

// --- Paints ---
// A vertical gradient: `dole` at y0, `gore` at y1.
Paint uspravno(float y0, Color dole, float y1, Color gore);
Paint vodoravno(float x0, Color levo, float x1, Color desno);
Paint sjaj(float x, float y, float r, Color unutra, Color spolja);
Paint stopeUspravno(float y0, float y1, std::initializer_list<engine::ColorStop> stops);

// --- Renderers ---
// A new child object carrying a shape renderer.
engine::ShapeRenderer& noviCrtez(engine::Engine& e, const std::string& name, engine::GameObject* parent, engine::Vec3 at,
                             int sortingLayer, int sortingOrder);
// Adds a filled layer with an outline (w = 0: none).
engine::ShapeLayer& oblik(engine::ShapeRenderer& s, Path p, Paint fill, Color outline = kObrub, float w = 0.035f);
engine::ShapeLayer& ispuna(engine::ShapeRenderer& s, Path p, Paint fill);
engine::ShapeLayer& potez(engine::ShapeRenderer& s, Path p, Color c, float w);

// Lays out a room's pieces: each new piece draws over the previous ones on its sorting layer.
class Soba {
public:
    Soba(engine::Engine& e, engine::GameObject& koren) : e_(e), koren_(koren) {}
    engine::ShapeRenderer& deo(const std::string& name, engine::Vec3 at = {}, int sloj = kSlojSoba);
    engine::Engine& engine() { return e_; }
    engine::GameObject& koren() { return koren_; }

private:
    engine::Engine& e_;
    engine::GameObject& koren_;
    int red_ = 0;
};

// Shared room pieces: the wall with a soft darker band at the top, the floor with a shadow
// under the skirting, and wooden planks in perspective.
struct ZidIPod {
    Color zidGore, zidDole;
    Color podDaleko, podBlizu;
    float linijaPoda = -1.85f;  // where the wall meets the floor
};
void zidIPod(Soba& s, const ZidIPod& z);
void daske(Soba& s, Color linije, float linijaPoda = -1.85f, int broj = 7);
void lajsna(Soba& s, Color boja, float linijaPoda = -1.85f);
// A window: prozor() draws the frame and the glass (painted by `staklo`); what is seen through
// it comes next; prozorPrecke() then adds the mullions, a shine on the glass and the sill.
void prozor(engine::ShapeRenderer& r, float x0, float y0, float x1, float y1, Paint staklo, Color ram, bool luk = false);
void prozorPrecke(engine::ShapeRenderer& r, float x0, float y0, float x1, float y1, Color ram, bool luk = false);
// A tied-back curtain hanging from (x, yGore) towards the centre (strana -1 left, +1 right).
void zavesa(engine::ShapeRenderer& r, float x, float yGore, float yDole, float sirina, int strana, Color boja);

// --- Icons (unit art about radius 1, y up) ---
void nacrtajIkonu(engine::ShapeRenderer& r, Ikona i);
Color bojaDugmeta(Ikona i);
// Need icons: `nisko` false = fine, true = low.
void nacrtajPotrebu(engine::ShapeRenderer& r, Potreba p, bool nisko);
// The curled-up sleeping ginger cat, unit art about 2 wide.
void nacrtajMacuKojaSpava(engine::ShapeRenderer& r);
// An eighth note (head, stem and flag), about `h` tall, its head at (x, y).
Path osmina(float x, float y, float h);
// The letter Z as a filled shape, about 1 tall.
Path slovoZ(float x, float y, float h);

// Room painters.
void sobaIgra(Soba& s);
void sobaSpavaca(Soba& s);
void sobaGarderober(Soba& s);
void sobaKuhinja(Soba& s);
void sobaKupatilo(Soba& s);
void sobaPesme(Soba& s);
void sobaKlavir(Soba& s);

}  // namespace scenes::crtez
