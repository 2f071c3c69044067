/*
 * Builds the whole cat out of drawn shapes and returns it with its animator and poser attached.
 * The helpers at the top compute the outlines of head, body and ears, which serve both for drawing
 * and, cut into boxes, for the touch areas. napraviMacku hangs the parts on a tree, with head and
 * arms under the body and the face under the head, so that moving a parent carries its children.
 * On the way it notes the parts in one Delovi, which goes to MackaPoza at the very end, once
 * everything exists.
 */
#include "scenes/main/cat/Macka.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "scenes/draw/Crtez.h"
#include "scenes/main/cat/MackaBoje.h"
#include "scenes/main/cat/MackaMere.h"
#include "scenes/main/cat/MackaPoza.h"

namespace scenes {

using engine::GameObject;
using engine::ShapeRenderer;
using engine::Vec3;
using namespace crtez;
using namespace paleta;
using namespace mere;

namespace {

// Puts the sign back after std::pow has been given an absolute value; a negative base with a
// fractional exponent would give NaN.
float znak(float v) { return v < 0 ? -1.0f : 1.0f; }

// The head's outline: a soft rounded box, a little narrower on top, fluffy at the cheeks.
Point glavaTacka(float ugao, float k = 1.0f) {
    float c = std::cos(ugao), s = std::sin(ugao);
    // The exponent that squares off the ellipse. At 45 degrees cosine and sine are 0.707, and
    // 0.707 to the power 0.8 is about 0.758, so the corners bulge further out than on an ellipse,
    // where the power is 1.
    const float e = 2.0f / 2.5f;
    float x = 1.13f * znak(c) * std::pow(std::fabs(c), e);
    float y = (s > 0 ? 0.84f : 0.80f) * znak(s) * std::pow(std::fabs(s), e);
    // Narrows only the upper half, by the square of the sine: 5 percent at 45 degrees, nothing at
    // or below the middle, where max gives 0.
    x *= 1 - 0.1f * std::max(0.0f, s) * std::max(0.0f, s);
    return {x * k, y * k};
}

// One point every 5 degrees, 72 in all. The tufts fall on 195, 205, 215 and 225 degrees and on
// their mirror images 345, 335, 325 and 315, so both cheeks match.
std::vector<Point> glavaObris() {
    std::vector<Point> t;
    for (int i = 0; i < 72; ++i) {
        float deg = float(i) * 5.0f;
        // Cheek tufts: every other point pushed out on the lower sides.
        bool cuperak = (deg >= 195 && deg <= 225 && int(deg) % 10 == 5) || (deg >= 315 && deg <= 345 && int(deg) % 10 == 5);
        t.push_back(glavaTacka(radijani(deg), cuperak ? 1.065f : 1.0f));
    }
    return t;
}

// A stripe from the edge of the head (between two angles) to a point inside.
Path prugaGlave(float od, float do_, Point vrh) {
    // The base lies slightly inside the head's edge, and the head's outline is stroked after the
    // stripes. The middle angle is a plain average, so a stripe across 0 degrees needs a negative
    // start: -3 and 4 give 0.5, but 357 and 4 would give 180.5, on the other side of the head.
    Point a = glavaTacka(radijani(od), 0.97f), b = glavaTacka(radijani(do_), 0.97f);
    Point m = glavaTacka(radijani((od + do_) / 2), 0.985f);
    Point ka = a + (vrh - a) * 0.55f, kb = b + (vrh - b) * 0.55f;
    // Taper towards the tip, slightly curved.
    Point sredina = (ka + kb) * 0.5f;
    // At 55 percent of the way to the tip the sides are 45 percent of the base width apart.
    // Pulling them towards their middle leaves 0.45 * 0.55, about a quarter of the base, which
    // makes the stripe slender.
    ka = sredina + (ka - sredina) * 0.55f;
    kb = sredina + (kb - sredina) * 0.55f;
    std::vector<Point> t = {a, ka, vrh, kb, b, m};
    return glatko(t, true, 0.8f);
}

// The body: a pear, widest low down.
Point teloTacka(float ugao, float k = 1.0f) {
    float c = std::cos(ugao), s = std::sin(ugao);
    const float cy = (kTeloVrh + kTeloDno) / 2, ry = (kTeloVrh - kTeloDno) / 2;
    float y = cy + ry * s;
    // Runs from 0 at y = 0.05 and below to 1 at the top of the body, and the next line eases the
    // half-width from 0.8 to 0.5 along it. Half way up that range it is 0.65.
    float u = std::clamp((y - 0.05f) / (kTeloVrh - 0.05f), 0.0f, 1.0f);
    float rx = 0.8f - 0.3f * u * u * (3 - 2 * u);
    float x = rx * znak(c) * std::pow(std::fabs(c), 0.8f);
    // k scales about the body's own middle (0, cy), not about the origin, so a value such as 1.025
    // moves the outline out both at the top and at the bottom.
    return {x * k, cy + (y - cy) * k};
}

std::vector<Point> teloObris() {
    std::vector<Point> t;
    for (int i = 0; i < 40; ++i) t.push_back(teloTacka(radijani(float(i) * 9.0f)));
    return t;
}

// A stripe that starts on the body's edge between heights y0 and y1 and runs inwards to vrh. levo
// picks the side; vrh must lie on that same side, as nothing here mirrors it.
Path prugaTela(float y0, float y1, Point vrh, bool levo) {
    // Find the edge of the body at the two heights on that side.
    auto ivica = [&](float y) {
        // The outline gives a point for an angle, not an angle for a height, so this tries all 360
        // whole degrees and keeps the one on the wanted side whose height is nearest. The result
        // is therefore close to y, not exactly on it.
        float best = 0, bd = 1e9f;
        for (int i = 0; i < 360; ++i) {
            Point p = teloTacka(radijani(float(i)), 0.97f);
            if ((p.x < 0) != levo) continue;
            if (std::fabs(p.y - y) < bd) { bd = std::fabs(p.y - y); best = float(i); }
        }
        return teloTacka(radijani(best), 0.97f);
    };
    Point a = ivica(y0), b = ivica(y1);
    Point m = (a + b) * 0.5f;
    // Half way to the tip the sides are 2 * 0.18 = 0.36 of the base height apart. For heights 0.86
    // and 0.74 that is about 0.04 against 0.12, so the stripe tapers.
    Point ka = m + (vrh - m) * 0.5f + Point{0, (a.y - b.y) * 0.18f};
    Point kb = m + (vrh - m) * 0.5f - Point{0, (a.y - b.y) * 0.18f};
    std::vector<Point> t = {a, ka, vrh, kb, b};
    return glatko(t, true, 0.8f);
}

// An irregular blot. The radius at each of nine points varies between 0.75 and 1 times r, and x is
// stretched by 1.3. The variation depends only on seme and the point's index, so a given seed has
// the same shape in every run.
Path mrlja(float cx, float cy, float r, int seme) {
    std::vector<Point> t;
    for (int i = 0; i < 9; ++i) {
        float a = float(i) / 9 * 2 * kPi;
        float k = 0.75f + 0.25f * std::fabs(std::sin(float(seme * 7 + i * 3)));
        t.push_back({cx + std::cos(a) * r * k * 1.3f, cy + std::sin(a) * r * k});
    }
    return glatko(t, true);
}

// The left and right ends of a closed outline along the line at height y (nothing if it misses).
std::optional<std::pair<float, float>> sirinaNa(const std::vector<engine::Contour>& obris, float y) {
    // l and r start crossed over, so l > r at the end means that no edge met the line. The search
    // covers all contours together and keeps the outermost crossings: overlapping shapes count as
    // one, and a gap between shapes is bridged.
    float l = 1e9f, r = -1e9f;
    for (const auto& c : obris) {
        const auto& t = c.points;
        for (size_t i = 0; i < t.size(); ++i) {
            const Point a = t[i], b = t[(i + 1) % t.size()];
            // Counts an edge only if one end is above y and the other is at or below it. Level
            // edges are skipped, so the division in the next line cannot be by zero.
            if ((a.y <= y) == (b.y <= y)) continue;
            const float x = a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
            l = std::min(l, x);
            r = std::max(r, x);
        }
    }
    if (l > r) return std::nullopt;
    return std::pair{l, r};
}

// A touch area that follows a drawn shape: the outline cut into thin horizontal slices, each a
// box as wide as the outline at the slice's middle, so that the area matches the drawing up to a
// sliver at the curved ends. On a new child `ime` of `o`; the widest slice comes first (the one a
// tool aiming at the object's collider aims at).
GameObject& dodirIzObrisa(engine::Engine& e, GameObject& o, const std::string& ime, const Path& obris, float z,
                          float visina = 0.04f) {
    // The outline's stroke is part of what the player sees.
    const float rub = kDebljinaObrisa / 2;
    auto& kol = object(e, ime, {}, &o);
    std::vector<engine::Contour> konture;
    // Turns the curves into short straight edges, which is what sirinaNa walks along.
    obris.flatten(0.005f, konture);
    float y0 = 1e9f, y1 = -1e9f;
    for (const auto& c : konture)
        for (const Point& t : c.points) {
            y0 = std::min(y0, t.y);
            y1 = std::max(y1, t.y);
        }
    struct Kriska { float l, r, y, h; };
    std::vector<Kriska> kriske;
    // Rounds up, so a slice is no higher than visina. An outline 0.47 high with visina 0.04 gives
    // 11.75, hence 12 slices of about 0.039 that fill the height exactly.
    const int n = std::max(1, int(std::ceil((y1 - y0) / visina)));
    const float h = (y1 - y0) / float(n);
    for (int i = 0; i < n; ++i) {
        const float a = y0 + h * float(i), b = a + h;
        auto w = sirinaNa(konture, (a + b) / 2);
        // Slices at most 0.01 wide are dropped, as are heights where the line misses the outline.
        if (w && w->second - w->first > 0.01f) kriske.push_back({w->first, w->second, (a + b) / 2, h});
    }
    // A stable sort, so slices of equal width keep their order from bottom to top and the first
    // collider is the same on every build.
    std::stable_sort(kriske.begin(), kriske.end(), [](const Kriska& a, const Kriska& b) { return a.r - a.l > b.r - b.l; });
    for (size_t i = 0; i < kriske.size(); ++i) {
        Kriska k = kriske[i];
        // The lowest and the highest slices also take the outline's stroke below and above.
        if (k.y - k.h / 2 <= y0 + 1e-4f) { k.y -= rub / 2; k.h += rub; }
        // The branch before this one lowers the bottom by rub and leaves the top where it was. If
        // there is just one slice, both tests therefore hold and it grows at both ends.
        if (k.y + k.h / 2 >= y1 - 1e-4f) { k.y += rub / 2; k.h += rub; }
        auto& b = kol.addComponent<engine::BoxCollider>();
        b.center = {(k.l + k.r) / 2, k.y, z};
        // The stroke lies half outside the outline, hence rub on the left and on the right. The
        // depth of 0.2 is centred on z, and the areas get their different z values from the
        // callers.
        b.size = {k.r - k.l + 2 * rub, k.h, 0.2f};
    }
    return kol;
}

// Carries what every part needs: the engine, the common material and the Delovi being filled. d is
// a reference to the caller's object, so this must not be used after that object has been moved
// away.
struct Gradilac {
    engine::Engine& e;
    std::shared_ptr<engine::Material> mat;
    MackaPoza::Delovi& d;

    GameObject& deo(const std::string& ime, GameObject* roditelj, Point at = {}) {
        return object(e, ime, {at.x, at.y, 0}, roditelj);
    }
    ShapeRenderer& slika(GameObject& o, int red, std::shared_ptr<engine::Material> m = nullptr) {
        // Orders in this file are small numbers relative to the cat; the 100 is added here alone.
        // redosled keeps the number without it, so draw new parts through slika or they will be
        // absent from that list.
        auto& r = crtezNa(o, 0, 100 + red);
        r.material = m ? m : mat;
        d.redosled.push_back({engine::Ref<engine::Renderer>(&r), red});
        return r;
    }
};

// Ear, drawn for the left side (mirror x for the right). Pivot: the middle of its base.
Path obrisUva(float s) {
    // s is 1 for the left ear and -1 for the right, which mirrors x: the tip at (-0.27, 0.8)
    // becomes (0.27, 0.8). The touch area calls this with the same s as the drawing, so the two
    // stay matched.
    std::vector<Point> t = {{-0.36f, -0.14f}, {-0.43f, 0.24f}, {-0.38f, 0.62f}, {-0.27f, 0.8f}, {-0.13f, 0.73f},
                            {0.12f, 0.43f}, {0.34f, 0.1f}, {0.2f, -0.16f}, {-0.05f, -0.22f}};
    for (auto& p : t) p.x *= s;
    return glatko(t);
}

void crtajUvo(ShapeRenderer& r, float s) {
    // Takes the points by value and mirrors that copy; the strokes further down multiply x by s
    // themselves.
    auto M = [s](std::vector<Point> t) { for (auto& p : t) p.x *= s; return t; };
    oblik(r, obrisUva(s), kKrzno, kObris, kDebljinaObrisa);
    ispuna(r, glatko(M({{-0.25f, 0.0f}, {-0.3f, 0.3f}, {-0.27f, 0.57f}, {-0.21f, 0.64f}, {-0.12f, 0.57f},
                      {0.07f, 0.34f}, {0.18f, 0.1f}, {0.0f, -0.05f}})), kUvoUnutra);
    Path f;
    f.moveTo(-0.2f * s, 0.05f).quadTo(-0.27f * s, 0.2f, -0.24f * s, 0.36f);
    f.moveTo(-0.08f * s, 0.06f).quadTo(-0.1f * s, 0.16f, -0.06f * s, 0.27f);
    potez(r, f, kKrem, 0.035f);
}

// Builds one eye as four layers, orders 26 to 29: the white, the pupil, the lid and the closed
// eye. The last three are children of the eye, so they move with it. Here s is -1 on the left, the
// opposite of what crtajUvo takes.
void crtajOko(Gradilac& g, GameObject& lice, bool levo, MackaPoza::Delovi& d) {
    const float s = levo ? -1.0f : 1.0f;
    auto& oko = g.deo(levo ? "MackaOkoL" : "MackaOkoD", &lice, {s * kOkoX, kOkoY});
    auto& belo = g.slika(oko, 26);
    oblik(belo, elipsa(0, 0, kOkoRx, kOkoRy), Color::white(), kObris, 0.05f);

    auto& zen = g.deo(levo ? "MackaZenicaL" : "MackaZenicaD", &oko);
    auto& z = g.slika(zen, 27);
    // Several irises and pupils and a heart are put on the same spot in one renderer, with the
    // highlights last so that they lie on top. A shape added in between changes the position of
    // those that follow it.
    ispuna(z, elipsa(0, -0.02f, 0.228f, 0.28f), kIris);
    ispuna(z, elipsa(0, -0.12f, 0.17f, 0.13f), kIrisSvetlo);
    ispuna(z, elipsa(0, -0.02f, 0.228f, 0.28f), Color::hex(0xE0442E));
    ispuna(z, elipsa(0, -0.01f, 0.125f, 0.165f), kZenica);
    ispuna(z, elipsa(0, -0.015f, 0.17f, 0.22f), kZenica);
    ispuna(z, elipsa(0, 0, 0.045f, 0.22f), kZenica);
    oblik(z, mekoSrce(0, -0.025f, 0.33f), Color::hex(0xFF4F7A), Color::hex(0xB8234F), 0.025f);
    ispuna(z, elipsa(0.08f, 0.11f, 0.085f, 0.088f), Color::white());
    ispuna(z, elipsa(-0.085f, -0.125f, 0.038f, 0.038f), Color::white());
    ispuna(z, elipsa(0.0f, -0.2f, 0.11f, 0.032f), Color::white().withAlpha(0.75f));

    auto& kapak = g.deo(levo ? "MackaKapakL" : "MackaKapakD", &oko);
    // Nothing is drawn into this renderer here; it is created to get its order and material, and
    // is passed on empty.
    auto& k = g.slika(kapak, 28);

    auto& zat = g.deo(levo ? "MackaZatvorenoL" : "MackaZatvorenoD", &oko);
    auto& zr = g.slika(zat, 29);
    Path srecno;
    srecno.moveTo(-0.21f, -0.06f).quadTo(0, 0.22f, 0.21f, -0.06f);
    potez(zr, srecno, kObris, 0.07f);
    Path stisnuto;  // > for the left eye, < for the right: pointing at the nose
    stisnuto.moveTo(s * 0.16f, 0.14f).quadTo(s * 0.02f, 0.04f, -s * 0.15f, 0.0f).quadTo(s * 0.02f, -0.04f, s * 0.16f, -0.14f);
    potez(zr, stisnuto, kObris, 0.07f);
    // The closed eye holds both of its strokes but starts disabled, so a new cat has its eyes
    // open.
    zr.setEnabled(false);

    if (levo) {
        d.okoL = &oko; d.zenicaL = &zen; d.kapakL = &k; d.beloL = &belo; d.zenicaCrtezL = &z; d.zatvorenoL = &zr;
    } else {
        d.okoD = &oko; d.zenicaD = &zen; d.kapakD = &k; d.beloD = &belo; d.zenicaCrtezD = &z; d.zatvorenoD = &zr;
    }
}

// Style 0 is the round pair and 1 the hearts; any other number gives the stars. All share the
// bridge and the side arms and differ in lenses, colours and stroke widths. Each pair starts
// hidden.
GameObject& crtajNaocare(Gradilac& g, GameObject& lice, int stil) {
    auto& o = g.deo("Naocare" + std::to_string(stil), &lice, {0, kOkoY});
    auto& r = g.slika(o, 34);
    const Color braon = Color::hex(0x6B4A2B);
    Path most;
    most.moveTo(-0.16f, 0.04f).quadTo(0, 0.14f, 0.16f, 0.04f);
    Path drske;
    drske.moveTo(-0.76f, 0.07f).lineTo(-1.08f, 0.14f);
    drske.moveTo(0.76f, 0.07f).lineTo(1.08f, 0.14f);
    if (stil == 0) {  // round reading glasses
        for (float s : {-1.0f, 1.0f}) oblik(r, elipsa(s * kOkoX, 0, 0.32f, 0.32f), Color::white().withAlpha(0.18f), braon, 0.055f);
        potez(r, most, braon, 0.05f);
        potez(r, drske, braon, 0.05f);
        for (float s : {-1.0f, 1.0f}) {
            Path odsjaj;
            // The offset from the lens centre is not multiplied by s, so the shine sits at the
            // upper left of both lenses, as if from one light.
            odsjaj.moveTo(s * kOkoX - 0.16f, 0.14f).quadTo(s * kOkoX - 0.1f, 0.22f, s * kOkoX - 0.02f, 0.24f);
            potez(r, odsjaj, Color::white().withAlpha(0.8f), 0.04f);
        }
    } else if (stil == 1) {  // heart sunglasses
        const Color roze = Color::hex(0xFF5C8A);
        for (float s : {-1.0f, 1.0f}) oblik(r, mekoSrce(s * kOkoX, -0.02f, 0.78f), Color::hex(0x2A1B2E, 0.82f), roze, 0.06f);
        potez(r, most, roze, 0.06f);
        potez(r, drske, roze, 0.05f);
        for (float s : {-1.0f, 1.0f}) {
            Path odsjaj;
            odsjaj.moveTo(s * kOkoX - 0.2f, 0.1f).quadTo(s * kOkoX - 0.15f, 0.18f, s * kOkoX - 0.06f, 0.2f);
            potez(r, odsjaj, Color::white().withAlpha(0.85f), 0.045f);
        }
    } else {  // star party glasses
        const Color zuta = Color::hex(0xFFC83D);
        for (float s : {-1.0f, 1.0f}) {
            Path zv;
            zv.addStar(s * kOkoX, -0.01f, 5, 0.42f, 0.22f, kPi / 2);
            oblik(r, zv, Color::hex(0x7FD6FF, 0.38f), zuta, 0.06f).join = engine::LineJoin::Round;
        }
        potez(r, most, zuta, 0.06f);
        potez(r, drske, zuta, 0.05f);
    }
    o.setActive(false);
    return o;
}

}  // namespace

MackaDelovi napraviMacku(engine::Engine& e, GameObject* parent, Vec3 at, float scale) {
    auto scope = e.building();
    MackaDelovi out;
    out.material = std::make_shared<engine::Material>();
    // The shirt and both sleeves share this material, and the dirt on body and head shares the
    // other one. Both start with alpha 0, so they are built but unseen, and changing one colour
    // affects all the parts that use it.
    out.odelo = std::make_shared<engine::Material>();
    out.odelo->color = Color::white().withAlpha(0);
    out.prljavstina = std::make_shared<engine::Material>();
    out.prljavstina->color = Color::white().withAlpha(0);
    out.duzine = duzineReakcija();

    MackaPoza::Delovi d;
    d.odeloMaterijal = out.odelo;
    Gradilac g{e, out.material, d};

    GameObject& koren = g.deo("Macka", parent, {at.x, at.y});
    // deo takes only x and y and sets z to 0, so the full position has to be set again to keep the
    // caller's z.
    koren.setLocalPosition(at);
    koren.setLocalScale({scale, scale, scale});
    auto& anim = koren.addComponent<engine::Animator>();
    anim.setInteger("MackaAnimacija", 1);
    anim.setFloat("JedeFloat", 0);
    // The poser is added early but has no parts yet; they are collected in d and handed over by
    // povezi at the end.
    auto& poza = koren.addComponent<MackaPoza>();
    d.animator = &anim;

    // Shadow on the floor.
    auto& senka = g.deo("MackaSenka", &koren, {0, 0.03f});
    ispuna(g.slika(senka, 0), elipsa(0, 0, 0.95f, 0.16f), Color::black().withAlpha(0.16f));
    d.senka = &senka;

    auto& kostur = g.deo("MackaKostur", &koren);
    d.kostur = &kostur;

    // Tail (drawn by the poser).
    auto& rep = g.deo("MackaRep", &kostur, {kRepX, kRepY});
    d.rep = &rep;
    d.repCrtez = &g.slika(rep, MackaPoza::kRedRep);
    // Taps on the tail hop the cat as a stepped-on foot does; the poser lays these along it.
    {
        auto& kol = g.deo("NogaKol", &rep);
        for (int i = 0; i < MackaPoza::kKruzicaRepa; ++i) {
            auto& k = kol.addComponent<engine::SphereCollider>();
            k.center = {0, 0, kDubinaRepIza};
            k.radius = 0.1f;
            d.repKol.push_back(&k);
        }
    }

    // Legs and feet.
    for (bool levo : {true, false}) {
        float s = levo ? -1.0f : 1.0f;
        // Order 4 puts the leg behind the body, which has 6, and hides its upper end; the foot has
        // 10 and stands in front. Since the foot is a child of the leg, it swings with it.
        auto& noga = g.deo(levo ? "MackaNogaL" : "MackaNogaD", &kostur, {s * kNogaX, kKukY});
        oblik(g.slika(noga, 4), kutija(-0.2f, -0.42f, 0.2f, 0.05f, 0.16f), kKrzno, kObris, kDebljinaObrisa);
        auto& stopalo = g.deo(levo ? "MackaStopaloL" : "MackaStopaloD", &noga, {s * 0.03f, -0.31f});
        auto& sr = g.slika(stopalo, 10);
        oblik(sr, elipsa(0, 0, 0.27f, 0.15f), kKrem, kObris, kDebljinaObrisa);
        Path prsti;
        prsti.moveTo(-0.075f, -0.145f).lineTo(-0.07f, -0.06f);
        prsti.moveTo(0.075f, -0.145f).lineTo(0.07f, -0.06f);
        potez(sr, prsti, kObris, 0.035f);
        (levo ? d.nogaL : d.nogaD) = &noga;
        (levo ? d.stopaloL : d.stopaloD) = &stopalo;
        // The feet answer in front of the body, the legs only where the body leaves them showing.
        dodirIzObrisa(e, stopalo, "NogaKol", elipsa(0, 0, 0.27f, 0.15f), kDubinaStopala, 0.025f);
        dodirIzObrisa(e, noga, "NogaKol", kutija(-0.2f, -0.42f, 0.2f, 0.05f, 0.16f), kDubinaNoge);
    }

    // Body.
    auto& telo = g.deo("MackaTelo", &kostur, {0, kKukY});
    d.telo = &telo;
    // The drawing is a child of its own beside the head, arms and gift box, so squashing or
    // stretching it leaves those undistorted. The fur, the dirt and the shirt hang under it and
    // deform with it.
    auto& teloCrtez = g.deo("MackaTeloCrtez", &telo);
    d.teloCrtez = &teloCrtez;
    {
        auto& tr = g.slika(teloCrtez, 6);
        auto obris = teloObris();
        ispuna(tr, glatko(obris), kKrzno);
        // Cream belly with a fluffy chest.
        std::vector<Point> stomak;
        for (int i = 0; i < 24; ++i) {
            float a = float(i) / 24 * 2 * kPi;
            float k = 1.0f;
            // Applies to i = 3 to 9, that is 45 to 135 degrees. Even points go out and odd ones
            // in, giving three tufts at the top of the belly.
            if (std::sin(a) > 0.55f) k = (i % 2 == 0) ? 1.08f : 0.96f;
            stomak.push_back({std::cos(a) * 0.46f * k, 0.3f + std::sin(a) * 0.56f * k});
        }
        ispuna(tr, glatko(stomak), kKrem);
        // A soft shade under the chin gives the head some depth.
        ispuna(tr, elipsa(0, 1.06f, 0.46f, 0.16f), Color::hex(0xE08A45, 0.6f));
        for (bool levo : {true, false}) {
            float s = levo ? -1.0f : 1.0f;
            ispuna(tr, prugaTela(0.86f, 0.74f, {s * 0.5f, 0.74f}, levo), kKrznoTamno);
            ispuna(tr, prugaTela(0.6f, 0.47f, {s * 0.53f, 0.46f}, levo), kKrznoTamno);
            ispuna(tr, prugaTela(0.3f, 0.18f, {s * 0.56f, 0.2f}, levo), kKrznoTamno);
        }
        // Stroked after the belly, the shade and the stripes, so the outline stays unbroken where
        // they come close to the edge.
        potez(tr, glatko(obris), kObris, kDebljinaObrisa);

        // Fur on end (angry), behind the body.
        auto& krzno = g.deo("MackaKrznoTelo", &teloCrtez);
        std::vector<Point> bodlje;
        // 27 points from -20 to 200 degrees. Every odd one is pushed out to 1.24, which makes 13
        // spikes. The shape closes inside the body, where order 5 keeps it hidden behind order 6.
        for (int i = 0; i <= 26; ++i) {
            float deg = -20 + float(i) * (220.0f / 26);
            float k = (i % 2 == 0) ? 1.0f : 1.24f;
            Point p = teloTacka(radijani(deg));
            Point c{0, 0.49f};
            bodlje.push_back(c + (p - c) * k);
        }
        bodlje.push_back({0, 0.3f});
        auto& kr = g.slika(krzno, 5);
        oblik(kr, poligon(bodlje), kKrzno, kObris, kDebljinaObrisa).join = engine::LineJoin::Round;
        krzno.setActive(false);
        d.krznoTelo = &krzno;

        // Dirt of a cat that needs a bath.
        auto& prljav = g.deo("MackaPrljavTelo", &teloCrtez);
        // Order 7 lies over the body and under the shirt, which has 8, so a visible shirt covers
        // the dirt beneath it.
        auto& pr = g.slika(prljav, 7, out.prljavstina);
        const Color blato = Color::hex(0x7A6240, 0.5f);
        ispuna(pr, mrlja(0.42f, 0.62f, 0.13f, 1), blato);
        ispuna(pr, mrlja(-0.22f, 0.05f, 0.11f, 2), blato);
        ispuna(pr, mrlja(-0.5f, 0.9f, 0.08f, 3), blato);

        // Outfit: a shirt over the body.
        auto& odelo = g.deo("MackaOdelo", &teloCrtez);
        auto& orr = g.slika(odelo, 8, out.odelo);
        // The shirt follows the body from the hem on the right, over the shoulders, to the hem
        // on the left, a little outside it so that it covers the body's outline.
        const float rub = 0.02f;
        std::vector<Point> sortirano;
        for (int i = 0; i <= 30; ++i) sortirano.push_back(teloTacka(radijani(-35.0f + float(i) * (250.0f / 30)), 1.025f));
        // The points run round from the right side over the top to the left side.
        Path k = glatko(sortirano, false);
        Point levi = sortirano.back(), desni = sortirano.front();
        k.lineTo(levi.x, rub);
        // The control point is at y = -0.06 and the ends at 0.02, so the hem sags to -0.02 in the
        // middle.
        k.quadTo(0, rub - 0.08f, desni.x, rub);
        k.close();
        ispuna(orr, k, Color::white());
        potez(orr, k, kObris, kDebljinaObrisa);
        d.odelo = &orr;

        // The belly and the chest up to the chin, and the shirt over them.
        Path telo = glatko(obris);
        // The shirt is part of the touch area whether or not it can be seen. Where the two
        // outlines overlap, sirinaNa takes the outer edge, so no seam appears between them.
        telo.addPath(k);
        dodirIzObrisa(e, teloCrtez, "StomakKol", telo, kDubinaTelo);
    }

    // Gift box (held in front of the chest).
    {
        auto& poklon = g.deo("MackaPoklon", &telo, {0, 0.42f});
        auto& pr = g.slika(poklon, 13);
        oblik(pr, kutija(-0.34f, -0.32f, 0.34f, 0.2f, 0.05f), Color::hex(0xFF7BA5), kObris, kDebljinaObrisa);
        ispuna(pr, kutija(-0.06f, -0.32f, 0.06f, 0.2f, 0.01f), Color::hex(0xFFE066));
        // The box's outline is stroked a second time because the ribbon has just been painted
        // across it.
        potez(pr, kutija(-0.34f, -0.32f, 0.34f, 0.2f, 0.05f), kObris, kDebljinaObrisa);
        // The lid's pivot is at the top edge of the box, so it can be lifted or tilted apart from
        // the box and still follow it.
        auto& poklopac = g.deo("MackaPoklopac", &poklon, {0, 0.2f});
        auto& pp = g.slika(poklopac, 13);
        oblik(pp, elipsa(-0.12f, 0.2f, 0.13f, 0.08f), Color::hex(0xFFE066), kObris, 0.04f);
        oblik(pp, elipsa(0.12f, 0.2f, 0.13f, 0.08f), Color::hex(0xFFE066), kObris, 0.04f);
        oblik(pp, kutija(-0.38f, -0.03f, 0.38f, 0.13f, 0.04f), Color::hex(0xF0608E), kObris, kDebljinaObrisa);
        oblik(pp, kutija(-0.06f, -0.03f, 0.06f, 0.13f, 0.01f), Color::hex(0xFFE066), kObris, 0.03f);
        oblik(pp, elipsa(0, 0.16f, 0.05f, 0.045f), Color::hex(0xFFD23F), kObris, 0.03f);
        poklon.setActive(false);
        d.poklon = &poklon;
        d.poklonPoklopac = &poklopac;
    }

    // Arms, with a sleeve for the outfit and a paw that takes taps.
    for (bool levo : {true, false}) {
        float s = levo ? -1.0f : 1.0f;
        // The pivot is the shoulder and the paw is a child at the far end, so turning this one
        // object swings the whole arm. Arm, sleeve and paw take three consecutive orders, each
        // covering the one before.
        auto& ruka = g.deo(levo ? "MackaRukaL" : "MackaRukaD", &telo, {s * kRameX, kRameY});
        auto& rr = g.slika(ruka, MackaPoza::kRedRuke);
        // A soft arm, a little thicker at the shoulder.
        std::vector<Point> ruk = {{0, 0.15f},     {0.12f, 0.12f},  {0.165f, 0.0f},  {0.15f, -0.25f}, {0.13f, -0.5f},
                                  {0, -0.56f},    {-0.13f, -0.5f}, {-0.15f, -0.25f}, {-0.165f, 0.0f}, {-0.12f, 0.12f}};
        ispuna(rr, glatko(ruk), kKrzno);
        ispuna(rr, kutija(-0.14f, -0.3f, 0.14f, -0.23f, 0.03f), kKrznoTamno);
        ispuna(rr, kutija(-0.145f, -0.13f, 0.145f, -0.07f, 0.03f), kKrznoTamno);
        potez(rr, glatko(ruk), kObris, kDebljinaObrisa);
        auto& rukav = g.slika(ruka, MackaPoza::kRedRuke + 1, out.odelo);
        Path rk = kutija(-0.17f, -0.14f, 0.17f, 0.15f, 0.12f);
        ispuna(rukav, rk, Color::white());
        potez(rukav, rk, kObris, kDebljinaObrisa);
        auto& saka = g.deo(levo ? "MackaSakaL" : "MackaSakaD", &ruka, {0, -kRukaDuzina});
        auto& sr = g.slika(saka, MackaPoza::kRedRuke + 2);
        oblik(sr, elipsa(0, -0.01f, 0.18f, 0.165f), kKrem, kObris, kDebljinaObrisa);
        Path prsti;
        prsti.moveTo(-0.055f, -0.17f).lineTo(-0.05f, -0.095f);
        prsti.moveTo(0.055f, -0.17f).lineTo(0.05f, -0.095f);
        potez(sr, prsti, kObris, 0.03f);
        // The paw and the whole arm with its sleeve answer as the hand.
        const char* imeKol = levo ? "LevaRukaKol" : "DesnaRukaKol";
        auto& kolSake = dodirIzObrisa(e, saka, imeKol, elipsa(0, -0.01f, 0.18f, 0.165f), kDubinaRuke, 0.03f);
        // Arm and sleeve go into one path, so each slice spans the wider of the two and the
        // sleeve's edge takes taps as well.
        Path cela = glatko(ruk);
        cela.addPath(rk);
        auto& kolRuke = dodirIzObrisa(e, ruka, imeKol, cela, kDubinaRuke);
        (levo ? d.rukaKolL : d.rukaKolD) = {&kolSake, &kolRuke};
        (levo ? d.rukaL : d.rukaD) = &ruka;
        auto& lista = levo ? d.rukaCrtezL : d.rukaCrtezD;
        // Listed in the order of their layers: arm, sleeve, paw. Index i belongs to order kRedRuke
        // + i.
        lista = {&rr, &rukav, &sr};
        d.rukavi.push_back(&rukav);
    }

    // Head: pivots at the neck; everything drawn around its middle.
    auto& glava = g.deo("MackaGlava", &telo, {0, kVratY});
    d.glava = &glava;
    // glava turns at the neck, and this child is shifted up to the middle of the head. Shapes on
    // it can use coordinates around the head's centre and still swing about the neck.
    auto& lobanja = g.deo("MackaLobanja", &glava, {0, kGlavaY});
    d.lobanja = &lobanja;
    for (bool levo : {true, false}) {
        float s = levo ? -1.0f : 1.0f;
        auto& uvo = g.deo(levo ? "MackaUvoL" : "MackaUvoD", &lobanja, {s * kUvoX, kUvoY});
        // crtajUvo expects 1 for the left ear, so the sign is the reverse of s in the line above.
        crtajUvo(g.slika(uvo, 20), levo ? 1.0f : -1.0f);
        (levo ? d.uvoL : d.uvoD) = &uvo;
    }
    {
        auto& krzno = g.deo("MackaKrznoGlava", &lobanja);
        std::vector<Point> bodlje;
        // 23 points from 8 to 172 degrees, with the odd ones at 1.2, give 11 spikes over the top
        // of the head. Order 19 puts them behind the ears at 20 and the head at 22.
        for (int i = 0; i <= 22; ++i) {
            float deg = 8 + float(i) * (164.0f / 22);
            bodlje.push_back(glavaTacka(radijani(deg), (i % 2 == 0) ? 0.98f : 1.2f));
        }
        bodlje.push_back({0, 0});
        oblik(g.slika(krzno, 19), poligon(bodlje), kKrzno, kObris, kDebljinaObrisa).join = engine::LineJoin::Round;
        krzno.setActive(false);
        d.krznoGlava = &krzno;
    }
    {
        auto& gr = g.slika(lobanja, 22);
        auto obris = glavaObris();
        ispuna(gr, glatko(obris), kKrzno);
        // Three stripes on the forehead and two on each cheek. The right side mirrors the left
        // about the vertical: 104 to 112 becomes 68 to 76, and 176 to 183 becomes -3 to 4.
        ispuna(gr, prugaGlave(86, 94, {0, 0.47f}), kKrznoTamno);
        ispuna(gr, prugaGlave(68, 76, {0.27f, 0.5f}), kKrznoTamno);
        ispuna(gr, prugaGlave(104, 112, {-0.27f, 0.5f}), kKrznoTamno);
        ispuna(gr, prugaGlave(176, 183, {-0.8f, 0.02f}), kKrznoTamno);
        ispuna(gr, prugaGlave(188, 194, {-0.84f, -0.14f}), kKrznoTamno);
        ispuna(gr, prugaGlave(-3, 4, {0.8f, 0.02f}), kKrznoTamno);
        ispuna(gr, prugaGlave(346, 352, {0.84f, -0.14f}), kKrznoTamno);
        potez(gr, glatko(obris), kObris, kDebljinaObrisa);

        auto& prljav = g.deo("MackaPrljavGlava", &lobanja);
        auto& pr = g.slika(prljav, 23, out.prljavstina);
        const Color blato = Color::hex(0x7A6240, 0.5f);
        ispuna(pr, mrlja(0.72f, 0.42f, 0.1f, 4), blato);
        ispuna(pr, mrlja(-0.35f, 0.62f, 0.08f, 5), blato);
    }

    // The head down to its chin (the chest below is the belly's), and both ears.
    dodirIzObrisa(e, lobanja, "GlavaKol", glatko(glavaObris()), kDubinaGlava);
    // Reads uvoL and uvoD back from d, so this has to come after the loop that creates the ears.
    dodirIzObrisa(e, *d.uvoL.get(), "GlavaKol", obrisUva(1.0f), kDubinaGlava);
    dodirIzObrisa(e, *d.uvoD.get(), "GlavaKol", obrisUva(-1.0f), kDubinaGlava);

    // The face, which slides sideways when the cat turns its head.
    auto& lice = g.deo("MackaLice", &lobanja);
    d.lice = &lice;
    {
        auto& nj = g.deo("MackaNjuska", &lice, {0, -0.42f});
        Path m;
        // Three overlapping ellipses in one path, filled in one go as a single soft shape.
        m.addEllipse(-0.16f, 0.0f, 0.27f, 0.2f);
        m.addEllipse(0.16f, 0.0f, 0.27f, 0.2f);
        m.addEllipse(0, -0.14f, 0.17f, 0.12f);
        ispuna(g.slika(nj, 24), m, kKrem);
        d.njuska = &nj;
    }
    for (bool levo : {true, false}) {
        float s = levo ? -1.0f : 1.0f;
        auto& ob = g.deo(levo ? "MackaObrazL" : "MackaObrazD", &lice, {s * 0.74f, -0.24f});
        auto& r = g.slika(ob, 25);
        ispuna(r, elipsa(0, 0, 0.16f, 0.09f), Color::hex(0xFF7F86));
        (levo ? d.obrazL : d.obrazD) = &ob;
        (levo ? d.obrazCrtezL : d.obrazCrtezD) = &r;
    }
    crtajOko(g, lice, true, d);
    crtajOko(g, lice, false, d);
    for (bool levo : {true, false}) {
        float s = levo ? -1.0f : 1.0f;
        auto& ob = g.deo(levo ? "MackaObrvaL" : "MackaObrvaD", &lice, {s * kOkoX, kObrvaY});
        Path p;
        p.moveTo(-0.12f, -0.015f).quadTo(0, 0.05f, 0.12f, -0.015f);
        potez(g.slika(ob, 30), p, Color::hex(0x8A4A26), 0.055f);
        (levo ? d.obrvaL : d.obrvaD) = &ob;
    }
    {
        auto& nos = g.deo("MackaNos", &lice, {0, kNosY});
        auto& r = g.slika(nos, 32);
        std::vector<Point> t = {{-0.1f, 0.04f}, {0, 0.055f}, {0.1f, 0.04f}, {0.035f, -0.04f}, {0, -0.06f}, {-0.035f, -0.04f}};
        oblik(r, glatko(t), kNos, kObris, 0.035f);
        ispuna(r, elipsa(-0.03f, 0.022f, 0.028f, 0.013f), Color::white().withAlpha(0.8f));
    }
    {
        auto& usta = g.deo("MackaUsta", &lice, {0, kUstaY});
        // Created without shapes and handed to the poser as ustaCrtez.
        d.ustaCrtez = &g.slika(usta, 31);
        // A bare object with nothing drawn on it, 0.08 below its parent's pivot. It is returned to
        // the caller as a point that keeps following the face.
        out.ustaTacka = &g.deo("UstaTacka", &usta, {0, -0.08f});
    }
    for (bool levo : {true, false}) {
        float s = levo ? -1.0f : 1.0f;
        auto& br = g.deo(levo ? "MackaBrkoviL" : "MackaBrkoviD", &lice, {s * 0.52f, -0.36f});
        Path p;
        p.moveTo(0, 0.04f).quadTo(s * 0.35f, 0.12f, s * 0.72f, 0.15f);
        p.moveTo(0, -0.01f).quadTo(s * 0.38f, 0.0f, s * 0.77f, -0.05f);
        p.moveTo(0, -0.06f).quadTo(s * 0.33f, -0.12f, s * 0.68f, -0.22f);
        potez(g.slika(br, 33), p, kObris, 0.025f);
        (levo ? d.brkoviL : d.brkoviD) = &br;
    }
    // Both lists receive the same objects in the same order, so index and style number agree in d
    // and in out.
    for (int stil = 0; stil < 3; ++stil) {
        GameObject& n = crtajNaocare(g, lice, stil);
        d.naocare.push_back(&n);
        out.naocare.push_back(&n);
    }

    // Props on the head.
    {
        auto& lj = g.deo("MackaLjutnja", &lobanja, {0.8f, 0.8f});
        // Four arcs, one for each pair of signs. With both positive it runs from (0.05, 0.2) to
        // (0.2, 0.05), bending towards the centre; the other three are its mirror images.
        Path p;
        for (float sx : {-1.0f, 1.0f})
            for (float sy : {-1.0f, 1.0f})
                p.moveTo(sx * 0.05f, sy * 0.2f).quadTo(sx * 0.05f, sy * 0.05f, sx * 0.2f, sy * 0.05f);
        potez(g.slika(lj, 35), p, Color::hex(0xE8323C), 0.075f);
        lj.setActive(false);
        d.ljutnjaZnak = &lj;
    }
    {
        auto& mr = g.deo("MackaMrgud", &lobanja, {0.15f, 1.35f});
        auto& r = g.slika(mr, 35);
        // A little storm cloud of a bad mood, with a zigzag bolt under it.
        Point munja[7] = {{0.02f, -0.1f}, {-0.1f, -0.32f}, {0.0f, -0.3f}, {-0.08f, -0.5f}, {0.12f, -0.24f}, {0.03f, -0.26f}, {0.1f, -0.1f}};
        oblik(r, poligon(munja), Color::hex(0xFFD23F), kObris, 0.03f).join = engine::LineJoin::Round;
        // Painted after the bolt in the same renderer, so the cloud covers the bolt's flat upper
        // end.
        oblik(r, oblak(0, 0, 0.85f, 0.42f), Color::hex(0x7D8494), kObris, 0.04f);
        Path linije;
        linije.moveTo(-0.2f, 0.02f).quadTo(-0.1f, 0.08f, 0.0f, 0.02f).quadTo(0.1f, -0.04f, 0.2f, 0.02f);
        potez(r, linije, Color::hex(0x565C6B), 0.03f);
        mr.setActive(false);
        d.mrgud = &mr;
    }
    {
        auto& grupa = g.deo("MackaMehurici", &lobanja, {0, 0.86f});
        // Each row is x, y and radius. The highlight below is given in fractions of the radius, so
        // it looks alike on all four.
        const float m[4][3] = {{-0.55f, 0.02f, 0.2f}, {-0.15f, 0.17f, 0.27f}, {0.3f, 0.1f, 0.22f}, {0.66f, -0.04f, 0.15f}};
        for (auto& b : m) {
            auto& o = g.deo("MackaMehur", &grupa, {b[0], b[1]});
            auto& r = g.slika(o, 35);
            oblik(r, elipsa(0, 0, b[2], b[2]), Color::white().withAlpha(0.8f), Color::hex(0x8CCDEE), 0.035f);
            ispuna(r, elipsa(-b[2] * 0.35f, b[2] * 0.35f, b[2] * 0.22f, b[2] * 0.15f), Color::white());
            d.mehurici.push_back(&o);
        }
        grupa.setActive(false);
    }
    {
        auto& grupa = g.deo("MackaZzz", &lobanja, {1.05f, 0.75f});
        // The three are created at the same spot, the group's origin; their places are not set
        // here.
        for (int i = 0; i < 3; ++i) {
            auto& o = g.deo("MackaZ", &grupa);
            potez(g.slika(o, 35), slovoZLinija(0, 0, 0.24f), Color::hex(0x6C7BD0), 0.065f).join = engine::LineJoin::Round;
            d.zzz.push_back(&o);
        }
        grupa.setActive(false);
    }

    // Props around the cat.
    {
        auto& kl = g.deo("MackaKlupko", &kostur, {0, 0.8f});
        auto& r = g.slika(kl, 13);
        Path konac;
        // The loose thread is drawn first and starts at (0.18, -0.18), about 0.255 from the
        // centre. That is just inside the radius of 0.26, so the ball covers its beginning.
        konac.moveTo(0.18f, -0.18f).cubicTo(0.35f, -0.4f, 0.1f, -0.45f, 0.32f, -0.62f);
        potez(r, konac, Color::hex(0x4E9EC0), 0.04f);
        oblik(r, elipsa(0, 0, 0.26f, 0.26f), Color::hex(0x7EC8E3), kObris, kDebljinaObrisa);
        Path niti;
        niti.moveTo(-0.2f, 0.12f).quadTo(0.0f, 0.02f, 0.12f, -0.2f);
        niti.moveTo(-0.23f, -0.02f).quadTo(-0.05f, -0.08f, 0.02f, -0.24f);
        niti.moveTo(-0.05f, 0.24f).quadTo(0.12f, 0.1f, 0.22f, -0.1f);
        niti.moveTo(0.06f, 0.25f).quadTo(0.2f, 0.18f, 0.25f, 0.04f);
        potez(r, niti, Color::hex(0x3F8DB0), 0.03f);
        kl.setActive(false);
        d.klupko = &kl;
    }
    {
        auto& grupa = g.deo("MackaSrca", &kostur, {0, 3.0f});
        const Point m[3] = {{-0.7f, 0.0f}, {0.65f, 0.15f}, {0.0f, 0.35f}};
        for (auto p : m) {
            auto& o = g.deo("MackaSrce", &grupa, p);
            oblik(g.slika(o, 44), mekoSrce(0, 0, 0.46f), Color::hex(0xFF5C8A), kObris, 0.04f);
            d.srca.push_back(&o);
        }
        // Only the group is switched off; the hearts under it remain active themselves. d holds
        // the hearts and not the group, so showing them means switching on their parent. The
        // notes, drops and sparkles below are built the same way.
        grupa.setActive(false);
    }
    {
        auto& grupa = g.deo("MackaNote", &kostur, {0, 3.0f});
        const Point m[2] = {{-1.25f, -0.2f}, {1.25f, 0.0f}};
        const Color boje[2] = {Color::hex(0x7B5BD6), Color::hex(0x3FA9F5)};
        for (int i = 0; i < 2; ++i) {
            auto& o = g.deo("MackaNota", &grupa, m[i]);
            oblik(g.slika(o, 44), nota(0, 0, 0.52f), boje[i], kObris, 0.035f);
            d.note.push_back(&o);
        }
        grupa.setActive(false);
    }
    {
        auto& grupa = g.deo("MackaKapi", &kostur, {0, 2.3f});
        // Eight drops, all left at the group's origin like the letters above, while hearts, notes
        // and sparkles are given places of their own.
        for (int i = 0; i < 8; ++i) {
            auto& o = g.deo("MackaKap", &grupa);
            std::vector<Point> t = {{0, 0.1f}, {0.055f, -0.02f}, {0.0f, -0.075f}, {-0.055f, -0.02f}};
            oblik(g.slika(o, 44), glatko(t, true, 0.9f), Color::hex(0x8FD3FF), Color::hex(0x3A8FD0), 0.03f);
            d.kapi.push_back(&o);
        }
        grupa.setActive(false);
    }
    {
        auto& grupa = g.deo("MackaZvezdice", &kostur, {0, 2.0f});
        const Point m[5] = {{-1.45f, 0.7f}, {1.4f, 1.0f}, {-1.25f, -0.75f}, {1.3f, -0.45f}, {0.35f, 1.95f}};
        for (auto p : m) {
            auto& o = g.deo("MackaZvezdica", &grupa, p);
            oblik(g.slika(o, 44), iskra(0, 0, 0.17f), Color::hex(0xFFE35C), Color::hex(0xE0A41F), 0.025f);
            d.zvezdice.push_back(&o);
        }
        grupa.setActive(false);
    }

    out.koren = &koren;
    out.animator = &anim;
    out.poza = &poza;
    // Hands over everything collected. After the move d is spent, and g still refers to it, so
    // parts must not be added below this line. osvezi follows because it needs the parts that
    // povezi delivers.
    poza.povezi(std::move(d));
    poza.osvezi(0);
    return out;
}

}  // namespace scenes
