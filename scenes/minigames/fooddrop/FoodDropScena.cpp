// The food-drop scene "foodDrop": the orchard, the pools of food with their fall animations,
// the cat with its mouth and the floor under the grass, the HUD, the instruction screen with
// its countdown, and the pause and end cards. The order objects are made in is the order their
// components run in: the cards come first, so a back key or a tap that opens a card is not
// also taken by that card in the same frame.
#include "scenes/minigames/fooddrop/FoodDrop.h"

#include <memory>

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/TextMesh.h"
#include "game/localization/TekstTabela.h"
#include "game/localization/XMLFood.h"
#include "game/localization/uniqueLocalization.h"
#include "game/minigames/common/KrajIgrice.h"
#include "game/minigames/common/PauseScript.h"
#include "game/minigames/fooddrop/ImpactVocke.h"
#include "game/minigames/fooddrop/KontrolaVocke.h"
#include "game/minigames/fooddrop/UputstvoDrop.h"
#include "game/minigames/fooddrop/VockaAktivirana.h"
#include "game/platform/GPlaySkripta.h"
#include "scenes/draw/Crtez.h"
#include "scenes/minigames/common/EkraniMiniIgara.h"
#include "scenes/minigames/fooddrop/FoodDropSlike.h"
#include "scenes/minigames/fooddrop/StreliceDrop.h"
#include "scenes/minigames/fooddrop/ZvuciDropa.h"
#include "scenes/minigames/jump/JumpDelovi.h"
#include "scenes/minigames/jump/JumpSlike.h"
#include "scenes/services/Servisi.h"

namespace scenes {

using namespace crtez;
using namespace fooddrop;
using jump::slika;

namespace {

constexpr int kOznakaPoena = 112, kOznakaPromasaja = 114, kUputstvo = 125;  // entries of the interface table
constexpr float kVisinaHuda = 4.45f;

engine::AudioSource& izvor(engine::GameObject& o, std::shared_ptr<const engine::AudioClip> clip) {
    auto& s = o.addComponent<engine::AudioSource>();
    s.clip = std::move(clip);
    return s;
}

// Fall `i`: from above the screen in lane i to below the floor, drifting and tumbling.
std::shared_ptr<engine::AnimationClip> pad(int i) {
    auto c = std::make_shared<engine::AnimationClip>();
    c->name = "VockaNaDole" + std::to_string(i);
    c->length = kTrajanjePada;
    const Staza& s = kStaze[size_t(i)];
    c->curve(engine::AnimProperty::PositionX, {{0, s.x}, {kTrajanjePada, s.x + s.pomak}});
    c->curve(engine::AnimProperty::PositionY, {{0, kGoreY}, {kTrajanjePada, kDoleY}});
    c->curve(engine::AnimProperty::RotationZ, {{0, 0}, {kTrajanjePada, (i % 2 ? -1.0f : 1.0f) * (120.0f + 30.0f * float(i))}});
    return c;
}

// The countdown's number: it pops in large and settles.
std::shared_ptr<engine::AnimationClip> skalaBroja() {
    auto c = std::make_shared<engine::AnimationClip>();
    c->name = "ScaleCount";
    c->length = UputstvoDrop::kKorakOdbrojavanja;
    c->uniformScale({{0, 1.9f}, {0.18f, 0.9f}, {0.3f, 1.05f}, {0.42f, 1.0f}});
    return c;
}

// The pools: every item waits inactive in its idle holder; the falling holders sit at the same
// place, so a fall animation means the same path wherever its item is held.
struct Bazeni {
    engine::GameObject *vocke, *ok, *pokvarene, *ok2, *pokvarene2;
};
Bazeni bazeni(engine::Engine& e) {
    Bazeni b{};
    b.vocke = &object(e, "Vocke");
    b.ok = &object(e, "OkVocke", {}, b.vocke);
    b.pokvarene = &object(e, "PokvareneVocke", {}, b.vocke);
    b.ok2 = &object(e, "OkVocke2", {}, b.vocke);
    b.pokvarene2 = &object(e, "PokvareneVocke2", {}, b.vocke);
    std::array<std::shared_ptr<const engine::AnimationClip>, VockaAktivirana::kPadova> padovi;
    for (int i = 0; i < VockaAktivirana::kPadova; ++i) padovi[size_t(i)] = pad(i);
    auto vocka = [&](engine::GameObject& bazen, const std::string& ime, const GotovaSlika& izgled) {
        auto& o = object(e, ime, {0, kGoreY, 0}, &bazen);
        auto& a = o.addComponent<engine::Animation>();
        for (const auto& p : padovi) a.addClip(p);
        o.addComponent<engine::SphereCollider>().radius = 0.27f;
        // Its fall animation moves it; the body lets its collider touch the mouth and the floor.
        auto& telo = o.addComponent<engine::Rigidbody>();
        telo.isKinematic = true;
        telo.useGravity = false;
        o.addComponent<VockaAktivirana>();
        slika(e, "Slika", &o, {}, izgled, kSlojVocki, 0);
        o.setActive(false);
    };
    for (int i = 0; i < kDobrihUBazenu; ++i) vocka(*b.ok, imeSaBrojem("Vocka", i), dobra(i));
    for (int i = 0; i < kPokvarenihUBazenu; ++i) vocka(*b.pokvarene, imeSaBrojem("Pokvarena", i), pokvarena(i));
    return b;
}

// A panel at the top of the HUD: the label of interface entry `unos` and the number under it.
engine::TextMesh& tabla(engine::Engine& e, const std::string& ime, engine::GameObject& hud, float x, const TekstTabela& tabela,
                        int unos, miniigre::Natpisi& natpisi, const char* imeBroja, const char* pocetni) {
    auto& o = slika(e, ime, &hud, {x, kVisinaHuda, 0}, jump::tablaHuda(), 0, 8);
    auto& t = natpis(e, "Oznaka", &o, {0, 0.15f, -0.01f}, "", 0.2f, boja(0x9a6a4a), "bold", 0, 9);
    miniigre::popuniNatpis(t, tabela, unos);
    natpisi.emplace_back(&t.gameObject(), unos);
    return natpis(e, imeBroja, &o, {0, -0.08f, -0.01f}, pocetni, 0.34f, boja(0xe0701c), "bold", 0, 9);
}

// The instruction screen: a touch-taking cover over the game with the card (what to catch and
// what to leave, then "tap to start"), and the countdown's number.
struct Uputstvo {
    engine::GameObject *koren, *objasnjenje;
    engine::TextMesh *tapni, *odbrojavanje;
};
Uputstvo uputstvo(engine::Engine& e, const TekstTabela& tabela, miniigre::Natpisi& natpisi) {
    Uputstvo u{};
    u.koren = &object(e, "UputstvoDrop", {0, 0, -2});
    u.koren->setLayer(kSlojInterfejs);
    u.koren->addComponent<engine::BoxCollider>().size = {40, 40, 0.05f};
    u.objasnjenje = &object(e, "ObjasnjenjeSve", {}, u.koren);
    u.objasnjenje->setLayer(kSlojInterfejs);
    ispuna(crtezNa(*u.objasnjenje, kSlojEkran, 0), kutija(-20, -20, 20, 20), boja(0x1e1030, 0.35f));
    auto& karta = slika(e, "Kartica", u.objasnjenje, {0, 0.6f, -0.1f}, karticaUputstva(), kSlojEkran, 1);
    auto& t = natpis(e, "TekstUputstva", &karta, {0, 1.15f, -0.02f}, "", 0.3f, boja(0x6a3b2a), "bold", kSlojEkran, 3);
    miniigre::popuniNatpis(t, tabela, kUputstvo);
    natpisi.emplace_back(&t.gameObject(), kUputstvo);
    for (int i = 0; i < kDobrih; ++i)
        slika(e, imeSaBrojem("Dobra", i), &karta, {-1.35f + 0.75f * float(i), 0.35f, -0.02f}, dobra(i), kSlojEkran, 3);
    slika(e, "ZnakDobro", &karta, {1.7f, 0.35f, -0.02f}, znak(true), kSlojEkran, 4);
    for (int i = 0; i < kPokvarenih; ++i)
        slika(e, imeSaBrojem("Losa", i), &karta, {-0.6f + 0.9f * float(i), -0.65f, -0.02f}, pokvarena(i), kSlojEkran, 3);
    slika(e, "ZnakLose", &karta, {1.7f, -0.6f, -0.02f}, znak(false), kSlojEkran, 4);
    u.tapni = &natpis(e, "TapniZaPocetak", u.objasnjenje, {0, -1.9f, -0.2f}, "", 0.42f, boja(0xffffff), "bold", kSlojEkran, 3);
    u.tapni->outlineWidth = 0.04f;
    u.tapni->outlineColor = boja(0x6a3b2a);
    u.odbrojavanje = &natpis(e, "Odbrojavanje", u.koren, {0, 0.6f, -0.2f}, "", 1.6f, boja(0xffffff), "bold", kSlojEkran, 6);
    u.odbrojavanje->outlineWidth = 0.08f;
    u.odbrojavanje->outlineColor = boja(0xe0701c);
    u.odbrojavanje->gameObject().addComponent<engine::Animation>().addClip(skalaBroja());
    u.odbrojavanje->gameObject().setActive(false);
    return u;
}

}  // namespace

void buildFoodDrop(engine::Engine& e) {
    mainCamera(e, 5.0f, boja(0xa5dcf5));
    auto& hudCam = hudKamera(e);
    const auto& zvuci = zvuciDropa();

    // The cards, before everything that opens them (see the top).
    const TekstTabela interfejs = miniigre::interfejs(e);
    miniigre::Natpisi natpisi;
    const miniigre::EkranPauze pauza = miniigre::ekranPauze(e, "PauseEkran", interfejs, natpisi);
    const miniigre::EkranKraja kraj = miniigre::ekranKraja(e, "KrajEkran", interfejs, natpisi);
    auto& krajIgrice = kraj.koren->addComponent<KrajIgrice>();
    krajIgrice.KojaIgrica = GPlaySkripta::Tabla::FoodDrop;
    krajIgrice.imeIgre = "FoodDrop";
    krajIgrice.HudCamera = &hudCam;

    // The HUD: the score, the misses, the pause button.
    auto& hud = object(e, "HUD", {0, 0, -3});
    hud.setLayer(kSlojInterfejs);
    auto& poeni = tabla(e, "TablaPoeni", hud, -1.55f, interfejs, kOznakaPoena, natpisi, "PoeniText", "0");
    auto& promasaji = tabla(e, "TablaPromasaja", hud, 0.6f, interfejs, kOznakaPromasaja, natpisi, "PromasheneText", "0/8");
    auto& dugme = slika(e, "PauzaDugme", &hud, {2.2f, kVisinaHuda, -0.1f}, jump::dugmePauza(), 0, 10);
    dugme.addComponent<engine::BoxCollider>().size = {0.84f, 0.84f, 0.2f};
    auto& pauseScript = pauza.koren->addComponent<PauseScript>();
    pauseScript.HUD = &hud;
    pauseScript.HudCamera = &hudCam;

    // The world: the orchard, the grass, the food, the cat and the floor.
    slika(e, "Pozadina", nullptr, {0, 0, 5}, fooddrop::pozadina(), kSlojPozadine, 0);
    slika(e, "Trava", nullptr, {0, -4.0f, -0.5f}, trava(), kSlojTrave, 0);
    const Bazeni b = bazeni(e);
    auto& majmun = object(e, "Majmun", {0, kVisinaMacke, 0});
    auto& zatvorena = slika(e, "Zatvorena", &majmun, {}, macka(false), kSlojMacke, 0);
    auto& otvorena = slika(e, "Otvorena", &majmun, {}, macka(true), kSlojMacke, 0);
    otvorena.setActive(false);

    auto& zvukPojeo = izvor(object(e, "ZvukPojeo"), zvuci.pojeo);
    auto& zvukUmro = izvor(object(e, "ZvukUmro"), zvuci.kraj);
    auto& zvukPromasaj = izvor(object(e, "ZvukPromasaj"), zvuci.promasaj);
    auto& zvukFuj = izvor(object(e, "ZvukFuj"), zvuci.fuj);
    auto& zvukPljas = izvor(object(e, "ZvukPljas"), zvuci.pljas);
    auto& zvukOdbrojavanja = izvor(object(e, "ZvukOdbrojavanja"), zvuci.odbrojavanje);

    // The instruction screen, then the controller it wakes.
    const Uputstvo u = uputstvo(e, interfejs, natpisi);
    auto& kontrolaGame = object(e, "KontrolaGame");
    auto& kv = kontrolaGame.addComponent<KontrolaVocke>();
    kv.Majmun = &majmun;
    kv.Hud = &hud;
    kv.PauseMeni = pauza.koren;
    kv.KrajEkranGame = kraj.koren;
    kv.OkVockeHolder = b.ok;
    kv.PokvareneVockeHolder = b.pokvarene;
    kv.OkVockeHolder2 = b.ok2;
    kv.PokvareneVockeHolder2 = b.pokvarene2;
    kv.HudCamera = &hudCam;
    kontrolaGame.addComponent<StreliceDrop>().Majmun = &majmun;
    kontrolaGame.setActive(false);
    auto& ud = u.koren->addComponent<UputstvoDrop>();
    ud.SecZvuk = &zvukOdbrojavanja;
    ud.Odbrojavanje = u.odbrojavanje;
    ud.ObjasnjenjeSve = u.objasnjenje;
    ud.KontrolaGame = &kontrolaGame;
    ud.kontrola = &kontrolaGame;
    ud.HudCamera = &hudCam;

    // The mouth and the floor.
    auto okidac = [&](engine::GameObject& o, engine::Vec3 velicina, bool usta) -> ImpactVocke& {
        auto& k = o.addComponent<engine::BoxCollider>();
        k.size = velicina;
        k.isTrigger = true;
        auto& iv = o.addComponent<ImpactVocke>();
        iv.Majmun = usta;
        iv.PojeoZvuk = &zvukPojeo;
        iv.UmroZvuk = &zvukUmro;
        iv.PromasajZvuk = &zvukPromasaj;
        iv.FujZvuk = &zvukFuj;
        iv.PljasZvuk = &zvukPljas;
        iv.HUD = &hud;
        iv.Vocke = b.vocke;
        iv.Kontrola = &kontrolaGame;
        iv.ZadnjiEkran = kraj.koren;
        iv.PromasheneText = &promasaji;
        iv.ScoreText = kraj.skor;
        iv.HighScoreText = kraj.najbolji;
        iv.PoeniText = &poeni;
        iv.Otvorena = &otvorena;
        iv.Zatvorena = &zatvorena;
        iv.OkVockeHolder = b.ok;
        iv.PokvareneVockeHolder = b.pokvarene;
        return iv;
    };
    okidac(object(e, "Usta", {0, kVisinaUsta - kVisinaMacke, 0}, &majmun), {0.8f, 0.34f, 2}, true);
    okidac(object(e, "Pod", {0, kVisinaPoda, 0}), {14, 0.5f, 2}, false);

    // The game services (the leaderboard, the play counter), when the game starts right here.
    servisiIgre(e, nullptr);

    // The texts of the mini-games table, in the reader's slot order, and the interface table's
    // for a language chosen later.
    auto& citac = object(e, "XMLFood").addComponent<XMLFood>();
    citac.Tekstovi = {kraj.naslov, kraj.oznakaSkora, kraj.oznakaNajboljeg, pauza.naslov, u.tapni};
    auto& opsti = object(e, "uniqueLocalization").addComponent<uniqueLocalization>();
    for (auto [o, unos] : natpisi) opsti.texts.push_back({o, unos});
}

}  // namespace scenes
