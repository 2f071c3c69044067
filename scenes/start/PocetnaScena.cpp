// The start scene: the bridge to the host, created first at every launch, the game's name over
// the play room, the microphone screens, and the loaders that lead to the main scene.
#include "game/localization/TekstTabela.h"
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
#include "scenes/start/Pocetna.h"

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

// The game's name on a sign hung over the window (the name is the same in every language).
void naziv(engine::Engine& e) {
    auto& znak = object(e, "NazivIgre", {0, 3.95f, -1});
    auto& s = crtezNa(znak, kSlojIspred, 10);
    // Two cords up to the top of the screen.
    potez(s, linija({{-1.5f, 0.45f}, {-1.25f, 1.4f}}), kObrub, 0.05f);
    potez(s, linija({{1.5f, 0.45f}, {1.25f, 1.4f}}), kObrub, 0.05f);
    ispuna(s, kutija(-2.15f, -0.62f, 2.25f, 0.5f, 0.3f), boja(0x3a2010, 0.2f));
    oblik(s, kutija(-2.25f, -0.55f, 2.25f, 0.55f, 0.3f), uspravno(-0.55f, boja(0xffd9a0), 0.55f, boja(0xfff1d6)), kObrub, 0.07f);
    potez(s, kutija(-2.08f, -0.4f, 2.08f, 0.4f, 0.2f), boja(0xf29a4a, 0.55f), 0.03f);
    oblik(s, zvezda(-1.98f, 0, 0.14f), boja(0xf2b84a), kObrub, 0.025f);
    oblik(s, zvezda(1.98f, 0, 0.14f), boja(0xf2b84a), kObrub, 0.025f);
    const TekstTabela tabela = TekstTabela::ucitaj(e);
    auto& t = natpis(e, "Naziv", &znak, {0, -0.02f, -0.01f}, tabela.tekst(59), 0.58f, boja(0xf07a2a), "bold", kSlojIspred, 11);
    t.outlineWidth = 0.06f;
    t.outlineColor = boja(0x6a3b2a);
    okvirTeksta(t, 3.65f);
    postaviSloj(znak, kSlojInterfejs);
}

// A play sign at the left end of the continue button: a cream disc with a green triangle.
void znakIgraj(engine::Engine& e, engine::GameObject& dugme, float sirina) {
    auto& s = noviCrtez(e, "Igraj", &dugme, {-sirina / 2 + 0.48f, 0, -0.03f}, 0, 31);
    oblik(s, krug(0, 0, 0.28f), kKremKuce, boja(0x379a4c), 0.04f);
    oblik(s, poligon({{-0.08f, -0.15f}, {0.17f, 0}, {-0.08f, 0.15f}}), boja(0x58c46a), boja(0x379a4c), 0.03f);
}

}  // namespace

void buildPrvaScena(engine::Engine& e) {
    mainCamera(e, 5.0f, boja(0xf6d7a7));
    auto& hudCam = hudKamera(e);

    pozadinaSobe(e, 0, nullptr);
    napraviMacku(e, nullptr, {0, -2.9f, 0}, 1.1f);  // standing on the rug, as in the play room
    naziv(e);

    // The fake loader: its bar fills, then the continue button shows.
    auto& loader = object(e, "Loader");
    auto& fakeOkvir = okvir(e, "LoaderOkvir", {0, -4.25f, -1});
    fakeOkvir.setParent(&loader, false);
    auto& fakeTraka = traka(e, "LoaderBar", &fakeOkvir, boja(0xf29a4a));
    // "Loading..." over the bar, and the continue button that takes the bar's place: a wide
    // pill with a play sign and its label.
    auto& ucitava = natpis(e, "LoaderTekst", &fakeOkvir, {0, 0.47f, -0.02f}, {}, 0.3f, boja(0x6a3b2a), "bold", kSlojIspred, 12);
    ucitava.outlineWidth = 0.035f;
    ucitava.outlineColor = boja(0xfff6e8);
    okvirTeksta(ucitava, 4.1f);
    auto& koren = object(e, "Nastavi", {0, -4.25f, -1});
    constexpr float kSirinaNastavi = 3.8f, kZnak = 0.75f;
    auto& nastavi = sirokoDugme(e, "ContinueButton", {}, koren, {}, kSirinaNastavi);
    auto& dugmeNastavi = *nastavi.gameObject().parent();
    nastavi.gameObject().setLocalPosition({kZnak / 2, -0.02f, -0.02f});
    okvirTeksta(nastavi, sirinaNatpisa(kSirinaNastavi) - kZnak);
    znakIgraj(e, dugmeNastavi, kSirinaNastavi);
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

    // The microphone screens the host may show; the fake loader takes down the older one.
    const pocetna::MikrofonEkrani mikrofon = pocetna::mikrofonEkrani(e, hudCam, loader, jezik);
    fake.mikrofonEkran = mikrofon.stari;

    engine::GameObject& kom = object(e, "Komunikacija");
    auto& start = kom.addComponent<prvaScena>();
    auto& bridge = kom.addComponent<Komunikacija>();
    bridge.prvascena = &start;
    bridge.loader = &loader;
    bridge.mikrofonEkranAndroid = mikrofon.prvi;
    bridge.mikrofonEkranAndroid2 = mikrofon.drugi;
    fake.komunikacija = &bridge;

    // The ad manager starts with the game and makes its start-up calls to the host.
    object(e, "AdInit").addComponent<Adinit>();
    // The native ads, the game service and the development aids, kept from here on.
    servisiIgre(e, &bridge);
}

}  // namespace scenes
