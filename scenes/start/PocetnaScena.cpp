// The start scene: the bridge to the host, created first at every launch, and the loaders
// that lead to the main scene.
#include "engine/render/ShapeRenderer.h"
#include "game/platform/Adinit.h"
#include "game/platform/Komunikacija.h"
#include "game/start/FakeLoader.h"
#include "game/start/RealLoader.h"
#include "game/start/prvaScena.h"
#include "scenes/draw/SceneKit.h"
#include "scenes/Scenes.h"
#include "scenes/rooms/Sobe.h"
#include "scenes/main/cat/Macka.h"

namespace scenes {

namespace {

// A bar that grows to the right from its object's origin: 0.3 units at scale 1.
engine::GameObject& traka(engine::Engine& e, const std::string& name, engine::GameObject* parent, engine::Color c) {
    auto& o = object(e, name, {-1.95f, 0, -0.01f}, parent);
    auto& s = o.addComponent<engine::ShapeRenderer>();
    engine::Path p;
    p.addRect({0, -0.12f, 0.3f, 0.24f});
    s.add(p, engine::Paint(c));
    s.sortingLayer = kSlojIspred;
    s.sortingOrder = 11;
    postaviSloj(o, kSlojInterfejs);
    return o;
}

engine::GameObject& okvir(engine::Engine& e, const std::string& name, engine::Vec3 at) {
    auto& o = object(e, name, at);
    auto& s = o.addComponent<engine::ShapeRenderer>();
    engine::Path p;
    p.addRoundedRect({-2.05f, -0.2f, 4.1f, 0.4f}, 0.2f);
    s.add(p, engine::Paint(engine::Color::hex(0xfff6e8)), engine::Paint(engine::Color::hex(0x8a5a33)), 0.06f);
    s.sortingLayer = kSlojIspred;
    s.sortingOrder = 10;
    postaviSloj(o, kSlojInterfejs);
    return o;
}

// The continue button: a big round button with a play triangle.
engine::GameObject& nastavi(engine::Engine& e, engine::Vec3 at) {
    auto& o = dugme(e, "ContinueButton", Ikona::SobaIgra, at, nullptr, 1.4f);
    return o;
}

}  // namespace

void buildPrvaScena(engine::Engine& e) {
    mainCamera(e, 5.0f, engine::Color::hex(0xf6d7a7));
    auto& hud = object(e, "HudCamera", {0, 0, -10});
    auto& hudCam = hud.addComponent<engine::Camera>();
    hudCam.depth = 1;
    hudCam.clearColor = false;
    hudCam.cullingMask = 1 << kSlojInterfejs;
    engine::Camera::main(e)->cullingMask = ~(1 << kSlojInterfejs);

    pozadinaSobe(e, 0, nullptr);
    napraviMacku(e, nullptr, {0, -2.9f, 0}, 1.1f);  // standing on the rug, as in the play room

    // The fake loader: its bar fills, then the continue button shows.
    auto& loader = object(e, "Loader");
    auto& fakeOkvir = okvir(e, "LoaderOkvir", {0, -4.25f, -1});
    fakeOkvir.setParent(&loader, false);
    auto& fakeTraka = traka(e, "LoaderBar", &fakeOkvir, engine::Color::hex(0xf29a4a));
    auto& dugmeNastavi = nastavi(e, {0, -4.25f, -1});
    dugmeNastavi.setActive(false);
    auto& fake = loader.addComponent<FakeLoader>();
    fake.HudCamera = &hudCam;
    fake.buttonObject = &dugmeNastavi;
    fake.loaderObject = &fakeOkvir;
    fake.loaderBar = &fakeTraka;

    // The real loader: started by the continue button.
    auto& pravi = object(e, "LoaderPravi");
    auto& praviOkvir = okvir(e, "LoaderPraviOkvir", {0, -4.25f, -1});
    praviOkvir.setParent(&pravi, false);
    auto& praviTraka = traka(e, "LoaderPraviBar", &praviOkvir, engine::Color::hex(0x6fbf73));
    praviTraka.setLocalScale({0, 1, 1});
    auto& real = pravi.addComponent<RealLoader>();
    real.loader_bar = &praviTraka;
    pravi.setActive(false);
    fake.loaderPravi = &pravi;
    loader.setActive(false);

    engine::GameObject& kom = object(e, "Komunikacija");
    auto& start = kom.addComponent<prvaScena>();
    auto& bridge = kom.addComponent<Komunikacija>();
    bridge.prvascena = &start;
    bridge.loader = &loader;
    fake.komunikacija = &bridge;

    // The ad manager starts with the game and makes its start-up calls to the host.
    object(e, "AdInit").addComponent<Adinit>();
}

}  // namespace scenes
