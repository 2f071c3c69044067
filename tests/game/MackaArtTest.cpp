// The cat's art: taps land on the part drawn under them, every animation number moves the
// cat, the pepper tint and the outfit reach the pixels, and the reaction figures play once.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/ShapeRenderer.h"
#include "scenes/draw/Crtez.h"
#include "scenes/main/cat/Figure.h"
#include "scenes/main/cat/Macka.h"
#include "scenes/main/cat/MackaPoza.h"
#include "scenes/main/cat/ReakcijaFigura.h"

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 60;

struct MackaScena {
    Engine e;
    Camera* cam = nullptr;
    scenes::MackaDelovi macka;
    MackaScena() {
        e.input().setScreenSize(540, 960);
        cam = &scenes::crtez::mainCamera(e);
        macka = scenes::napraviMacku(e, nullptr, {0, -2, 0}, 1.0f);
        e.step(kDt);
    }
    void run(float s) {
        for (int i = 0, n = int(std::lround(s / kDt)); i < n; ++i) e.step(kDt);
    }
    void poza(int broj) { macka.animator->setInteger("MackaAnimacija", broj); }
    GameObject& deo(const std::string& ime) {
        GameObject* o = e.findAny(ime);
        EXPECT_NE(o, nullptr) << ime;
        return *o;
    }
    std::string pogodi(Vec3 svet) {
        Vec3 s = cam->worldToScreenPoint(svet);
        RaycastHit hit;
        if (!e.physics().raycast(cam->screenPointToRay({s.x, s.y}), hit, 50)) return "";
        return hit.gameObject->name();
    }
    std::unique_ptr<SceneRenderer> crtac;
    Rgba8 piksel(Vec3 svet) {
        if (!crtac) crtac = std::make_unique<SceneRenderer>(e);
        Image img;
        crtac->render(img);
        Vec3 s = cam->worldToScreenPoint(svet);
        return img.pixel(int(s.x), img.height() - 1 - int(s.y));
    }
};

// Every transform and drawing switch under the cat, flattened, so two moments can be compared.
struct Snimak {
    std::vector<float> brojevi;
    std::vector<int> prekidaci;
};

void snimi(const GameObject& o, Snimak& s) {
    Vec3 p = o.localPosition(), sc = o.localScale();
    Quat q = o.localRotation();
    for (float v : {p.x, p.y, q.z, q.w, sc.x, sc.y}) s.brojevi.push_back(v);
    s.prekidaci.push_back(o.activeSelf());
    if (auto* r = o.getComponent<ShapeRenderer>()) {
        s.prekidaci.push_back(r->enabled());
        s.prekidaci.push_back(r->sortingOrder);
        s.prekidaci.push_back(int(r->layers.size()));
        for (auto& l : r->layers) s.prekidaci.push_back(l.visible);
        RectF b = r->localBounds();
        for (float v : {b.x, b.y, b.w, b.h}) s.brojevi.push_back(v);
    }
    for (auto* c : o.children()) snimi(*c, s);
}

Snimak snimi(const scenes::MackaDelovi& m) {
    Snimak s;
    snimi(*m.koren, s);
    return s;
}

// How far apart two moments are: summed movement, plus one for each switch that differs.
// Moments drawn with different sets of shapes (another mouth, say) are far apart.
float razlika(const Snimak& a, const Snimak& b) {
    if (a.brojevi.size() != b.brojevi.size() || a.prekidaci.size() != b.prekidaci.size()) return 1e9f;
    float d = 0;
    for (size_t i = 0; i < a.brojevi.size(); ++i) d += std::fabs(a.brojevi[i] - b.brojevi[i]);
    for (size_t i = 0; i < a.prekidaci.size(); ++i) d += a.prekidaci[i] != b.prekidaci[i] ? 1.0f : 0.0f;
    return d;
}

bool konacan(const Snimak& s) {
    for (float v : s.brojevi)
        if (!std::isfinite(v)) return false;
    return true;
}

// The pose `t` seconds after `broj` was set, the cat having rested for half a second before.
Snimak posle(int broj, float t, float jede = 0) {
    MackaScena s;
    s.run(0.5f);
    s.poza(broj);
    s.macka.animator->setFloat("JedeFloat", jede);
    s.run(t);
    return snimi(s.macka);
}

const int kBrojevi[] = {3,  6,  7,  8,  12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24,
                        25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 36, 40, 41, 42, 100, 101};

}  // namespace

TEST(MackaArt, TapsLandOnTheColliderOfTheDrawnPart) {
    MackaScena s;
    for (const char* ime : {"GlavaKol", "StomakKol", "LevaRukaKol", "DesnaRukaKol", "NogaKol"}) {
        GameObject* o = s.e.find(ime);
        ASSERT_NE(o, nullptr) << ime;
        EXPECT_TRUE(o->activeInHierarchy()) << ime;
        ASSERT_NE(o->getComponent<Collider>(), nullptr) << ime;
        EXPECT_TRUE(o->getComponent<Collider>()->enabled()) << ime;
    }
    // At rest, and with a paw raised in a wave: the colliders follow the parts.
    struct Slucaj { int poza; const char* deo; Vec3 lokalno; const char* kolajder; };
    const Slucaj slucajevi[] = {
        {1, "MackaLobanja", {0, 0.3f, 0}, "GlavaKol"},     {1, "MackaLobanja", {-0.75f, -0.4f, 0}, "GlavaKol"},
        {1, "MackaTeloCrtez", {0, 0.3f, 0}, "StomakKol"},  {1, "MackaSakaL", {}, "LevaRukaKol"},
        {1, "MackaSakaD", {}, "DesnaRukaKol"},             {1, "MackaStopaloL", {}, "NogaKol"},
        {1, "MackaStopaloD", {}, "NogaKol"},               {28, "MackaSakaL", {}, "LevaRukaKol"},
        {29, "MackaSakaD", {}, "DesnaRukaKol"},            {42, "MackaLobanja", {0, 0.3f, 0}, "GlavaKol"},
    };
    for (const auto& c : slucajevi) {
        MackaScena m;
        m.poza(c.poza);
        m.run(0.6f);
        Vec3 svet = m.deo(c.deo).transformPoint(c.lokalno);
        EXPECT_EQ(m.pogodi(svet), c.kolajder) << c.deo << " in pose " << c.poza;
    }
    // Beside the cat nothing is hit, so a tap there is a swipe over empty space.
    EXPECT_EQ(s.pogodi(s.macka.koren->transformPoint({2.3f, 2.0f, 0})), "");
}

TEST(MackaArt, EveryAnimationNumberMovesTheCatAndStaysFinite) {
    // Rest, both carried on and started again (a number without a pose of its own restarts it).
    const Snimak odmor = posle(1, 0.3f), ponovo = posle(2, 0.3f);
    ASSERT_TRUE(konacan(odmor));
    for (int broj : kBrojevi) {
        Snimak s = posle(broj, 0.3f);
        EXPECT_TRUE(konacan(s)) << broj;
        EXPECT_GT(std::min(razlika(s, odmor), razlika(s, ponovo)), 1.0f) << "animation " << broj << " looks like rest";
    }
    EXPECT_LT(razlika(odmor, ponovo), 1.0f);  // breathing alone stays under the bar
    // Long after the start, and far into the loops, nothing breaks.
    for (int broj : kBrojevi) {
        MackaScena m;
        m.poza(broj);
        for (float t : {0.0f, 1.0f, 6.0f}) {
            m.run(t);
            EXPECT_TRUE(konacan(snimi(m.macka))) << broj << " at " << t;
        }
    }
}

TEST(MackaArt, PairedReactionsAreDifferentMotions) {
    struct Par { int a, b; float t; };
    const Par pari[] = {{21, 22, 0.5f}, {25, 26, 0.15f}, {28, 29, 0.6f}, {100, 101, 0.8f},
                        {12, 13, 0.6f}, {20, 23, 0.4f},  {18, 20, 0.3f}, {6, 42, 1.0f}};
    for (const auto& p : pari)
        EXPECT_GT(razlika(posle(p.a, p.t), posle(p.b, p.t)), 1.0f) << p.a << " vs " << p.b << " at " << p.t;
    // The open mouth follows the food: wider as it comes closer.
    auto visinaUsta = [](float jede) {
        MackaScena m;
        m.poza(36);
        m.macka.animator->setFloat("JedeFloat", jede);
        m.run(0.5f);
        return m.deo("MackaUsta").getComponent<ShapeRenderer>()->localBounds().h;
    };
    EXPECT_GT(visinaUsta(1.0f), visinaUsta(0.0f) * 1.5f);
}

TEST(MackaArt, ReactionLengthsAreSane) {
    MackaScena s;
    const auto& d = s.macka.duzine;
    ASSERT_GE(d.size(), 102u);
    for (size_t i = 0; i < d.size(); ++i) {
        EXPECT_GT(d[i], 0.0f) << i;
        EXPECT_LT(d[i], 10.0f) << i;
    }
    // One-shot reactions last long enough to be seen whole.
    for (int broj : {8, 12, 13, 14, 15, 17, 18, 20, 21, 22, 23, 24, 28, 29, 30, 31, 32, 33, 34, 40})
        EXPECT_GE(d[size_t(broj)], 1.2f) << broj;
}

TEST(MackaArt, MaterialTintAndOutfitReachThePixels) {
    MackaScena s;
    s.run(0.2f);
    // The forehead, between the stripes: plain fur.
    Vec3 celo = s.deo("MackaLobanja").transformPoint({0, 0.25f, 0});
    Rgba8 krzno = s.piksel(celo);
    EXPECT_GT(krzno.g, 120) << int(krzno.r) << "," << int(krzno.g) << "," << int(krzno.b);  // warm orange
    s.macka.material->color = Color{1, 0, 0, 1};
    Rgba8 crveno = s.piksel(celo);
    EXPECT_GT(crveno.r, 180);
    EXPECT_LT(crveno.g, 40);
    EXPECT_LT(crveno.b, 40);
    s.macka.material->color = Color::white();

    // The outfit covers the chest: a colour, then a picture, then nothing.
    Vec3 grudi = s.deo("MackaTeloCrtez").transformPoint({0, 0.6f, 0});
    Rgba8 goli = s.piksel(grudi);
    s.macka.poza->postaviOdelo(Color::hex(0x2050E0));
    s.run(kDt);
    Rgba8 plavo = s.piksel(grudi);
    EXPECT_GT(plavo.b, 180);
    EXPECT_LT(plavo.r, 80);
    auto slika = std::make_shared<Image>(4, 4, Rgba8{30, 200, 40, 255});
    s.macka.odelo->mainTexture = slika;  // as the dressing room sets it
    s.macka.odelo->color = Color::white().withAlpha(0);
    s.run(kDt);
    Rgba8 zeleno = s.piksel(grudi);
    EXPECT_GT(zeleno.g, 150);
    EXPECT_LT(zeleno.r, 90);
    s.macka.poza->skiniOdelo();
    s.run(kDt);
    EXPECT_EQ(s.piksel(grudi), goli);
}

TEST(MackaArt, GlassesShowOneStyleAtATime) {
    MackaScena s;
    auto& n = s.macka.naocare;
    ASSERT_GE(n.size(), 2u);
    auto aktivne = [&] {
        int k = -1, broj = 0;
        for (size_t i = 0; i < n.size(); ++i)
            if (n[i]->activeSelf()) { k = int(i); ++broj; }
        return broj > 1 ? -2 : k;
    };
    EXPECT_EQ(aktivne(), -1);
    for (int stil : {0, 1, int(n.size()) - 1, -1}) {
        s.macka.poza->postaviNaocare(stil);
        EXPECT_EQ(aktivne(), stil);
        EXPECT_EQ(s.macka.poza->naocare(), stil);
    }
    s.macka.poza->postaviNaocare(int(n.size()));  // no such style: none
    EXPECT_EQ(aktivne(), -1);
}

TEST(MackaArt, ReactionFiguresPlayOnceAndRestHidden) {
    for (int vrsta = 0; vrsta < 2; ++vrsta) {
        Engine e;
        e.input().setScreenSize(540, 960);
        scenes::crtez::mainCamera(e);
        GameObject& f = vrsta == 0 ? scenes::napraviFiguruJela(e, nullptr, {0, 0, 0})
                                   : scenes::napraviFiguruKupanja(e, nullptr, {0, 0, 0});
        auto* a = f.getComponent<Animator>();
        ASSERT_NE(a, nullptr);
        ASSERT_NE(a->state("eat_happy"), nullptr);
        ASSERT_NE(a->state("idel"), nullptr);
        EXPECT_NEAR(a->state("eat_happy")->length, scenes::kTrajanjeReakcije, 1e-6);
        auto vidljivih = [&] {
            int k = 0;
            for (auto* r : f.getComponentsInChildren<ShapeRenderer>())
                if (r->enabled() && r->color.a > 0.01f && r->gameObject().lossyScale().x > 0.01f) ++k;
            return k;
        };
        e.step(kDt);
        EXPECT_EQ(vidljivih(), 0) << "idle figure " << vrsta;
        a->play("eat_happy", 0);
        for (int i = 0; i < 24; ++i) e.step(kDt);
        EXPECT_GE(vidljivih(), 3) << "figure " << vrsta << " mid-reaction";
        for (int i = 0; i < 60; ++i) e.step(kDt);
        EXPECT_EQ(vidljivih(), 0) << "figure " << vrsta << " after its length";
        a->play("eat_happy", 0);
        for (int i = 0; i < 24; ++i) e.step(kDt);
        a->play("idel");
        e.step(kDt);
        EXPECT_EQ(vidljivih(), 0) << "figure " << vrsta << " stopped at once";
    }
}
