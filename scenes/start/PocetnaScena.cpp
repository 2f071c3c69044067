// The start scene: the bridge to the host, created first at every launch, and the loaders
// that lead to the main scene.
#include "game/platform/Adinit.h"
#include "game/platform/Komunikacija.h"
#include "game/localization/xmlPrvaScena.h"
#include "game/start/FakeLoader.h"
#include "game/start/RealLoader.h"
#include "game/start/prvaScena.h"
#include "scenes/Scenes.h"
#include "scenes/draw/Crtez.h"
#include "scenes/draw/OkvirTeksta.h"
#include "scenes/main/buttons/Dugme.h"
#include "scenes/main/cat/Macka.h"
#include "scenes/rooms/Sobe.h"
#include "scenes/services/Servisi.h"

namespace scenes {

using namespace crtez;

namespace {

// A bar that grows to the right from its object's origin: 0.3 units at scale 1.
engine::GameObject& traka(engine::Engine& e, const std::string& name, engine::GameObject* parent, engine::Color c) {
    auto& o = object(e, name, {-1.95f, 0, -0.01f}, parent);
    ispuna(crtezNa(o, kSlojIspred, 11), kutija(0, -0.12f, 0.3f, 0.12f), c);
    postaviSloj(o, kSlojInterfejs);
    return o;
}

engine::GameObject& okvir(engine::Engine& e, const std::string& name, engine::Vec3 at) {
    auto& o = object(e, name, at);
    oblik(crtezNa(o, kSlojIspred, 10), kutija(-2.05f, -0.2f, 2.05f, 0.2f, 0.2f), boja(0xfff6e8), boja(0x8a5a33), 0.06f);
    postaviSloj(o, kSlojInterfejs);
    return o;
}

}  // namespace

void buildPrvaScena(engine::Engine& e) {
    mainCamera(e, 5.0f, boja(0xf6d7a7));
    auto& hudCam = hudKamera(e);

    pozadinaSobe(e, 0, nullptr);
    napraviMacku(e, nullptr, {0, -2.9f, 0}, 1.1f);  // standing on the rug, as in the play room

    // The fake loader: its bar fills, then the continue button shows.
    auto& loader = object(e, "Loader");
    auto& fakeOkvir = okvir(e, "LoaderOkvir", {0, -4.25f, -1});
    fakeOkvir.setParent(&loader, false);
    auto& fakeTraka = traka(e, "LoaderBar", &fakeOkvir, boja(0xf29a4a));
    // "Loading..." over the bar, and the continue button that takes the bar's place: a wide
    // pill with its label.
    auto& ucitava = natpis(e, "LoaderTekst", &fakeOkvir, {0, 0.47f, -0.02f}, {}, 0.3f, boja(0x6a3b2a), "bold", kSlojIspred, 12);
    ucitava.outlineWidth = 0.035f;
    ucitava.outlineColor = boja(0xfff6e8);
    okvirTeksta(ucitava, 4.1f);
    auto& koren = object(e, "Nastavi", {0, -4.25f, -1});
    constexpr float kSirinaNastavi = 3.2f;
    auto& nastavi = sirokoDugme(e, "ContinueButton", {}, koren, {}, kSirinaNastavi);
    okvirTeksta(nastavi, sirinaNatpisa(kSirinaNastavi));
    auto& dugmeNastavi = *nastavi.gameObject().parent();
    postaviSloj(koren, kSlojInterfejs);
    naSortingSloj(koren, kSlojIspred);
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
    auto& praviTraka = traka(e, "LoaderPraviBar", &praviOkvir, boja(0x6fbf73));
    praviTraka.setLocalScale({0, 1, 1});
    auto& real = pravi.addComponent<RealLoader>();
    real.loader_bar = &praviTraka;
    pravi.setActive(false);
    fake.loaderPravi = &pravi;
    loader.setActive(false);

    // The scene's texts in the stored language.
    auto& jezik = object(e, "Lokalizacija").addComponent<xmlPrvaScena>();
    jezik.TextContinue = &nastavi;
    jezik.otherTexts = {&ucitava};
    jezik.indexes = {224};

    engine::GameObject& kom = object(e, "Komunikacija");
    auto& start = kom.addComponent<prvaScena>();
    auto& bridge = kom.addComponent<Komunikacija>();
    bridge.prvascena = &start;
    bridge.loader = &loader;
    fake.komunikacija = &bridge;

    // The ad manager starts with the game and makes its start-up calls to the host.
    object(e, "AdInit").addComponent<Adinit>();
    // The native ads, the game service and the development aids, kept from here on.
    servisiIgre(e, &bridge);
}

}  // namespace scenes
