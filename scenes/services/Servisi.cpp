#include "scenes/services/Servisi.h"

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/helpers/DebugText.h"
#include "game/helpers/ScreenShot.h"
#include "game/platform/AdMobNativeAd.h"
#include "game/platform/GPlaySkripta.h"
#include "game/platform/Komunikacija.h"
#include "game/platform/native_ad_calculations.h"
#include "scenes/draw/Crtez.h"

namespace scenes {

using namespace crtez;

namespace {

constexpr int kSlojReklame = 29;  // the object layer only the native ad's camera draws
constexpr int kSlojCrtanja = 20;  // over every layer of the game

engine::GameObject& deo(engine::Engine& e, const std::string& ime, engine::GameObject* roditelj, engine::Vec3 at) {
    auto& o = object(e, ime, at, roditelj);
    o.setLayer(kSlojReklame);
    return o;
}

engine::SpriteRenderer& slika(engine::GameObject& o, engine::Vec2 velicina) {
    auto& s = o.addComponent<engine::SpriteRenderer>();
    s.size = velicina;
    s.sortingLayer = kSlojCrtanja;
    s.sortingOrder = 2;
    return s;
}

engine::GameObject& dugme(engine::Engine& e, const std::string& ime, engine::GameObject* roditelj, engine::Vec3 at,
                          engine::Vec2 velicina) {
    auto& o = deo(e, ime, roditelj, at);
    o.addComponent<engine::BoxCollider>().size = {velicina.x, velicina.y, 0.2f};
    return o;
}

// The full-screen native ad: a card with the large image, the logo, the headline, the text and
// the call to action, drawn through a camera of its own. It closes itself as long as no ad is
// loaded, so it is never seen here; it is built whole for when one is.
engine::GameObject& nativeAdEkran(engine::Engine& e) {
    auto& koren = object(e, "NativeAdReklama", {0, -5000, 0});
    koren.setLayer(kSlojReklame);
    auto& kamObj = deo(e, "NativeAdCamera", &koren, {0, 0, -10});
    auto& kam = kamObj.addComponent<engine::Camera>();
    kam.orthographic = true;
    kam.orthographicSize = 5;
    kam.depth = 50;
    kam.clearColor = false;
    kam.cullingMask = 1 << kSlojReklame;

    auto& karta = deo(e, "NativeAdKarta", &koren, {0, 0, 0.5f});
    auto& kr = crtezNa(karta, kSlojCrtanja, 0);
    ispuna(kr, kutija(-40, -40, 40, 40), boja(0x000000, 0.6f));
    oblik(kr, kutija(-2.5f, -4.2f, 2.5f, 4.2f, 0.3f), boja(0xfff8ec), kObrub, 0.04f);

    auto& calc = koren.addComponent<native_ad_calculations>();
    calc.NativeAdCamera = &kam;
    calc.canvasRect = {1080, 1920};
    calc.native_ad_largeImage = &slika(deo(e, "native_ad_largeImage", &koren, {0, 1.6f, 0}), {4.6f, 2.6f});
    calc.native_ad_largeImage_source = &slika(deo(e, "native_ad_largeImage_source", &koren, {0, 1.6f, 0.1f}), {4.6f, 2.6f});
    calc.native_ad_logoImage = &slika(deo(e, "native_ad_logoImage", &koren, {-1.8f, -0.4f, 0}), {0.7f, 0.7f});
    auto tekst = [&](const char* ime, engine::Vec3 at, float visina, Color c) {
        auto& t = natpis(e, ime, &koren, at, "", visina, c, "bold", kSlojCrtanja, 3);
        t.gameObject().setLayer(kSlojReklame);
        return &t;
    };
    calc.native_ad_headline = tekst("native_ad_headline", {0.3f, -0.4f, 0}, 0.3f, boja(0x3b2a1a));
    calc.native_ad_description = tekst("native_ad_description", {0, -1.3f, 0}, 0.2f, boja(0x7a5c3e));
    auto& cta = dugme(e, "ctaButton", &koren, {0, -2.6f, 0}, {3.0f, 0.7f});
    oblik(crtezNa(cta, kSlojCrtanja, 2), kutija(-1.5f, -0.35f, 1.5f, 0.35f, 0.3f), boja(0xf2a65a), kObrub, 0.035f);
    calc.native_ad_callToAction = tekst("native_ad_callToAction", {0, -2.6f, -0.05f}, 0.3f, boja(0x3b2a1a));
    dugme(e, "iconButton", &koren, {-1.8f, -0.4f, -0.05f}, {0.7f, 0.7f});
    koren.setActive(false);
    e.dontDestroyOnLoad(koren);
    return koren;
}

}  // namespace

void servisiIgre(engine::Engine& e, Komunikacija* most) {
    imenujSlojeve();
    if (!e.findAny("AdMobNativeAd")) object(e, "AdMobNativeAd").addComponent<AdMobNativeAd>();
    engine::GameObject* ekran = e.findAny("NativeAdReklama");
    if (!ekran) ekran = &nativeAdEkran(e);
    if (most) most->nativeAdReklama = ekran;
    GPlaySkripta::napravi(e);

    // Development aids; one of each stays, a scene's second copy goes by itself.
    object(e, "ScreenShot").addComponent<ScreenShot>();
    auto& dbg = object(e, "DebugText", {-2.7f, 4.7f, -2});
    auto& t = dbg.addComponent<engine::TextMesh>();
    t.lineHeight = 0.18f;
    t.anchor = engine::TextMesh::Anchor::UpperLeft;
    t.alignment = engine::HAlign::Left;
    t.color = boja(0x3b2a1a);
    t.sortingLayer = kSlojPokrivac + 1;
    dbg.setLayer(kSlojInterfejs);
    dbg.addComponent<DebugText>().tekst = &t;
}

}  // namespace scenes
