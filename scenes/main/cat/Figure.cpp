/*
 * Builds four small figures out of drawn shapes. Each builder opens a building scope, makes a
 * scaled root through koren, puts a component on it and then draws the parts as children, handing
 * their pointers to that component. The two reaction figures also carry an Animator, while the
 * flies and the thought cloud do not. Nothing is moved here; the builders only set up the shapes
 * and the lists.
 */
#include "scenes/main/cat/Figure.h"

#include <cmath>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "scenes/draw/Crtez.h"
#include "scenes/main/cat/MackaBoje.h"
#include "scenes/main/cat/MuveLete.h"
#include "scenes/main/cat/OblacicLebdi.h"
#include "scenes/main/cat/ReakcijaFigura.h"

namespace scenes {

using engine::GameObject;
using engine::ShapeRenderer;
using namespace crtez;
using namespace paleta;

namespace {

// The parts add 0 to 5 to this, so the figures take orders 160 to 165 and their layers are told
// apart by those small steps.
constexpr int kRed = 160;

// The scale sits on the root alone, so the children below can use fixed offsets and sizes whatever
// scale the caller asks for.
GameObject& koren(engine::Engine& e, const std::string& ime, GameObject* parent, engine::Vec3 at, float scale) {
    GameObject& o = object(e, ime, at, parent);
    o.setLocalScale({scale, scale, scale});
    return o;
}

// A new figure starts in idel, so it waits there until eat_happy is played on its Animator.
engine::Animator& reakcijaAnimator(GameObject& o) {
    auto& a = o.addComponent<engine::Animator>();
    a.addState({"idel", 1.0f, true});
    a.addState({"eat_happy", kTrajanjeReakcije, false});
    a.play("idel");
    return a;
}

}  // namespace

GameObject& napraviFiguruJela(engine::Engine& e, GameObject* parent, engine::Vec3 at, float scale) {
    auto scope = e.building();
    GameObject& o = koren(e, "ChiFanReakcija", parent, at, scale);
    reakcijaAnimator(o);
    auto& f = o.addComponent<ReakcijaFigura>();
    f.vrsta = ReakcijaFigura::Vrsta::Jelo;
    const Color boje[5] = {Color::hex(0xFF5C8A), Color::hex(0xFF8FB1), Color::hex(0xFF4D6D), Color::hex(0xFF8FB1),
                           Color::hex(0xFF5C8A)};
    // delovi ends up holding the five hearts, then the star, then the dotted ring. The list
    // carries no other mark of which entry is which, so keep this order when adding parts.
    for (int i = 0; i < 5; ++i) {
        auto& s = object(e, "ChiFanSrce", {}, &o);
        auto& r = crtezNa(s, 0, kRed + 2);
        oblik(r, mekoSrce(0, 0, 0.36f), boje[i], kObris, 0.035f);
        ispuna(r, elipsa(-0.08f, 0.06f, 0.04f, 0.03f), Color::white().withAlpha(0.8f));
        f.delovi.push_back(&s);
    }
    {
        auto& z = object(e, "ChiFanZvezda", {}, &o);
        auto& r = crtezNa(z, 0, kRed + 3);
        Path zv;
        zv.addStar(0, 0, 5, 0.34f, 0.17f);
        oblik(r, zv, Color::hex(0xFFD84A), Color::hex(0xC98A12), 0.04f).join = engine::LineJoin::Round;
        // A happy face on the star.
        Path oci;
        // A control point above the ends bends an eye upwards, one below them bends the mouth into
        // a smile. The curve goes half way to it: the eyes peak at 0.04, the mouth dips to -0.08.
        oci.moveTo(-0.09f, 0.02f).quadTo(-0.06f, 0.06f, -0.03f, 0.02f);
        oci.moveTo(0.03f, 0.02f).quadTo(0.06f, 0.06f, 0.09f, 0.02f);
        oci.moveTo(-0.06f, -0.05f).quadTo(0, -0.11f, 0.06f, -0.05f);
        potez(r, oci, Color::hex(0x7A4A10), 0.025f);
        f.delovi.push_back(&z);
    }
    {
        auto& k = object(e, "ChiFanKrug", {}, &o);
        auto& r = crtezNa(k, 0, kRed + 1);
        Path tacke;
        // Ten dots 36 degrees apart on a circle of radius 0.45; for i = 1 the centre is about
        // (0.36, 0.26). They share one path, so the ring is filled and moved as a single part.
        for (int i = 0; i < 10; ++i) {
            float a = float(i) / 10 * 2 * kPi;
            tacke.addCircle(std::cos(a) * 0.45f, std::sin(a) * 0.45f, 0.035f);
        }
        ispuna(r, tacke, Color::hex(0xFFC94A));
        f.delovi.push_back(&k);
    }
    return o;
}

GameObject& napraviFiguruKupanja(engine::Engine& e, GameObject* parent, engine::Vec3 at, float scale) {
    auto scope = e.building();
    GameObject& o = koren(e, "XiZaoReakcija", parent, at, scale);
    reakcijaAnimator(o);
    auto& f = o.addComponent<ReakcijaFigura>();
    f.vrsta = ReakcijaFigura::Vrsta::Kupanje;
    const float vel[6] = {0.16f, 0.12f, 0.19f, 0.1f, 0.14f, 0.09f};
    // Highlight and shine are fractions of r0, so they keep their place on every size of bubble.
    // The six bubbles enter delovi before the four sparkles.
    for (float r0 : vel) {
        auto& b = object(e, "XiZaoMehur", {}, &o);
        auto& r = crtezNa(b, 0, kRed + 1);
        oblik(r, elipsa(0, 0, r0, r0), Color::hex(0xE8F7FF, 0.55f), Color::hex(0x6FC3EE), 0.03f);
        ispuna(r, elipsa(-r0 * 0.35f, r0 * 0.38f, r0 * 0.25f, r0 * 0.16f), Color::white());
        Path sjaj;
        sjaj.moveTo(r0 * 0.55f, -r0 * 0.2f).quadTo(r0 * 0.45f, -r0 * 0.5f, r0 * 0.15f, -r0 * 0.62f);
        potez(r, sjaj, Color::white().withAlpha(0.9f), 0.02f);
        f.delovi.push_back(&b);
    }
    for (int j = 0; j < 4; ++j) {
        auto& s = object(e, "XiZaoIskra", {}, &o);
        oblik(crtezNa(s, 0, kRed + 2), iskra(0, 0, j % 2 ? 0.13f : 0.18f), Color::hex(0xFFF1A8), Color::hex(0xF2B53A), 0.025f);
        f.delovi.push_back(&s);
    }
    return o;
}

GameObject& napraviMuve(engine::Engine& e, GameObject* parent, engine::Vec3 at, float scale) {
    auto scope = e.building();
    GameObject& o = koren(e, "Muve", parent, at, scale);
    auto& m = o.addComponent<MuveLete>();
    for (int i = 0; i < 3; ++i) {
        auto& muva = object(e, "Muva", {}, &o);
        // The wings hang under the fly, so they travel with it yet can be moved on their own. muve
        // and krila are filled in step: the same index means the same fly.
        auto& krila = object(e, "MuvaKrila", {0.0f, 0.05f, 0}, &muva);
        Path k;
        k.addEllipse(-0.07f, 0.08f, 0.07f, 0.1f);
        k.addEllipse(0.04f, 0.09f, 0.06f, 0.09f);
        oblik(crtezNa(krila, 0, kRed + 5), k, Color::hex(0xDDF1FF, 0.75f), Color::hex(0x5A6B7A, 0.8f), 0.018f);
        auto& r = crtezNa(muva, 0, kRed + 4);
        oblik(r, elipsa(0, 0, 0.1f, 0.07f), Color::hex(0x2E2F3A), Color::hex(0x15161C), 0.02f);
        // Drawn after the body and overlapping its front end, this covers the body's outline there
        // and makes one dark silhouette.
        ispuna(r, elipsa(0.095f, 0.01f, 0.05f, 0.05f), Color::hex(0x2E2F3A));
        ispuna(r, elipsa(0.11f, 0.025f, 0.022f, 0.022f), Color::hex(0xE84B4B));
        ispuna(r, elipsa(0.1f, 0.03f, 0.008f, 0.008f), Color::white());
        Path trag;  // little speed marks behind it
        // The head is at positive x and these marks at negative x, so the fly is drawn facing
        // right.
        trag.moveTo(-0.16f, 0.03f).lineTo(-0.24f, 0.04f);
        trag.moveTo(-0.16f, -0.03f).lineTo(-0.22f, -0.05f);
        potez(r, trag, Color::hex(0x2E2F3A, 0.45f), 0.015f);
        m.muve.push_back(&muva);
        m.krila.push_back(&krila);
    }
    return o;
}

GameObject& napraviOblacic(engine::Engine& e, GameObject* parent, engine::Vec3 at, float scale) {
    auto scope = e.building();
    GameObject& o = koren(e, "OblacicGladnaMacka", parent, at, scale);
    auto& l = o.addComponent<OblacicLebdi>();
    const Color belo = Color::white(), ivica = Color::hex(0x8E9BB8);
    // Each row is x, y and radius: the larger bubble nearer the cloud, the smaller one further
    // down and to the left.
    const float mh[2][3] = {{-0.72f, -0.66f, 0.11f}, {-0.95f, -0.92f, 0.065f}};
    for (auto& b : mh) {
        auto& m = object(e, "OblacicMehur", {b[0], b[1], 0}, &o);
        oblik(crtezNa(m, 0, kRed), elipsa(0, 0, b[2], b[2]), belo, ivica, 0.035f);
        l.mehurici.push_back(&m);
    }
    auto& oblakO = object(e, "Oblak", {}, &o);
    oblik(crtezNa(oblakO, 0, kRed), oblak(0, 0, 1.6f, 1.1f), belo, ivica, 0.05f);
    l.oblak = &oblakO;
    // A child of the cloud, so the fish bone follows whatever is done to the cloud's transform.
    auto& riba = object(e, "RibljaKost", {0, 0.02f, 0}, &oblakO);
    riba.setLocalScale({1.25f, 1.25f, 1});
    auto& r = crtezNa(riba, 0, kRed + 1);
    const Color kost = Color::hex(0xFFFFFF), obris = Color::hex(0x5B6478);
    Path kicma;
    kicma.moveTo(-0.26f, 0).lineTo(0.26f, 0);
    for (float x : {-0.13f, 0.0f, 0.13f}) {
        kicma.moveTo(x - 0.02f, 0.14f).quadTo(x + 0.04f, 0.02f, x + 0.02f, 0);
        kicma.moveTo(x - 0.02f, -0.14f).quadTo(x + 0.04f, -0.02f, x + 0.02f, 0);
    }
    // The same path is stroked twice: the wide dark stroke first, the narrow white one over it.
    // That leaves (0.075 - 0.035) / 2 = 0.02 of dark border on each side; the other way round the
    // white would be hidden.
    potez(r, kicma, obris, 0.075f);
    potez(r, kicma, kost, 0.035f);
    std::vector<Point> glavaR = {{-0.5f, 0}, {-0.36f, 0.15f}, {-0.25f, 0.0f}, {-0.36f, -0.15f}};
    oblik(r, glatko(glavaR, true, 0.9f), kost, obris, 0.035f);
    ispuna(r, elipsa(-0.38f, 0.035f, 0.025f, 0.025f), obris);
    std::vector<Point> rep = {{0.24f, 0}, {0.42f, 0.16f}, {0.37f, 0}, {0.42f, -0.16f}};
    oblik(r, poligon(rep), kost, obris, 0.035f).join = engine::LineJoin::Round;
    l.riba = &riba;
    return o;
}

}  // namespace scenes
