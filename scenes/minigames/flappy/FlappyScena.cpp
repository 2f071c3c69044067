// The flying scene "flappy": the sky and its scrolling strips, the ten candy poles with a sweet
// in each gap, the bank and the sea, the cat, the HUD with the instructions, and the pause and
// end cards. The cards are made before the controller: objects' components run in the order
// the objects were made, so a back key that pauses the game is not also taken by the pause
// card in the same frame.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/localization/TekstTabela.h"
#include "game/localization/XMLMini.h"
#include "game/localization/uniqueLocalization.h"
#include "game/minigames/common/KrajIgrice.h"
#include "game/minigames/common/PauseScript.h"
#include "game/minigames/flappy/CollTrigger.h"
#include "game/minigames/flappy/Impact.h"
#include "game/minigames/flappy/Kontrola.h"
#include "game/minigames/flappy/kameraPomeraj.h"
#include "game/platform/GPlaySkripta.h"
#include "scenes/draw/Crtez.h"
#include "scenes/draw/OkvirTeksta.h"
#include "scenes/minigames/common/EkraniMiniIgara.h"
#include "scenes/minigames/flappy/Flappy.h"
#include "scenes/minigames/flappy/FlappyPokreti.h"
#include "scenes/minigames/flappy/FlappySlike.h"
#include "scenes/minigames/flappy/ZvuciLeta.h"
#include "scenes/minigames/jump/JumpDelovi.h"
#include "scenes/minigames/jump/JumpPokreti.h"
#include "scenes/minigames/jump/JumpSlike.h"
#include "scenes/services/Servisi.h"

namespace scenes {

using namespace crtez;
using namespace flappy;
using jump::slika;

namespace {

constexpr float kDubinaSveta = 10;  // the camera's distance to the world's plane (z = 0)
constexpr float kBrzinaDaleko = 0.35f, kBrzinaBlizu = 0.9f;  // the strips' slide, units a second
constexpr float kTokMora = 0.6f;

engine::AudioSource& izvor(engine::Engine& e, const std::string& ime, std::shared_ptr<const engine::AudioClip> clip) {
    auto& s = object(e, ime).addComponent<engine::AudioSource>();
    s.clip = std::move(clip);
    return s;
}

// Two pictures side by side under `drzac`, so a slide of up to one width never shows an edge.
void dveSlike(engine::Engine& e, engine::GameObject& drzac, const GotovaSlika& s, int sloj) {
    for (int i = 0; i < 2; ++i) slika(e, imeSaBrojem("Deo", i), &drzac, {kSirinaTrake * float(i), 0, 0}, s, sloj, 0);
}

// A strip under the camera that slides by its own animation, `brzina` units a second.
engine::Animator& traka(engine::Engine& e, const std::string& ime, engine::GameObject& kamera, float y, float z,
                        const GotovaSlika& s, int sloj, float brzina) {
    auto& o = object(e, ime, {0, y, z}, &kamera);
    auto& a = o.addComponent<engine::Animator>();
    a.addState({"Skrol", kSirinaTrake / brzina, true});
    auto& skrol = o.addComponent<Skrolovanje>();
    skrol.animator = &a;
    skrol.sirina = kSirinaTrake;
    dveSlike(e, o, s, sloj);
    return a;
}

engine::GameObject& poKameri(engine::Engine& e, const std::string& ime, engine::GameObject& kamera, float y, float z,
                             const GotovaSlika& s, int red, float tok) {
    auto& o = object(e, ime, {0, y, z}, &kamera);
    auto& pk = o.addComponent<PoKameri>();
    pk.kamera = &kamera;
    pk.sirina = kSirinaTrake;
    pk.tok = tok;
    for (int i = 0; i < 2; ++i) slika(e, imeSaBrojem("Deo", i), &o, {kSirinaTrake * float(i), 0, 0}, s, kSlojObale, red);
    return o;
}

engine::BoxCollider& okidac(engine::GameObject& o, engine::Vec3 size, engine::Vec3 center = {}) {
    auto& c = o.addComponent<engine::BoxCollider>();
    c.size = size;
    c.center = center;
    c.isTrigger = true;
    return c;
}

struct Bandera {
    engine::GameObject* koren = nullptr;
    engine::GameObject* bombona = nullptr;
};

// A pole at x: the lower column up to the gap, the upper one down to it, and the gap with its
// sweet. The columns' triggers are a little narrower than their art, so a graze is forgiven.
Bandera bandera(engine::Engine& e, engine::GameObject& sve, int i, float x) {
    auto& b = object(e, imeSaBrojem("Bandera", i), {x, 0, 0}, &sve);
    const float dno = kSredinaOtvora - kOtvor / 2, vrh = kSredinaOtvora + kOtvor / 2;
    const engine::Vec3 stubKutija{kSirinaStuba - 0.14f, kDuzinaStuba, 1};
    auto& dole = slika(e, "StubDole", &b, {0, dno - kDuzinaStuba, 0}, stub(), kSlojBandera, 0);
    okidac(dole, stubKutija, {0, kDuzinaStuba / 2, 0});
    dole.addComponent<Impact>();
    auto& gore = slika(e, "StubGore", &b, {0, vrh, 0}, stub(), kSlojBandera, 0);
    gore.getComponent<engine::SpriteRenderer>()->flipY = true;
    okidac(gore, stubKutija, {0, kDuzinaStuba / 2, 0});
    gore.addComponent<Impact>();

    auto& otvor = object(e, "Otvor", {0, kSredinaOtvora, 0}, &b);
    okidac(otvor, {0.25f, kOtvor, 1});
    auto& bombona = slika(e, "Bombona", &otvor, {0, 0, -0.05f}, flappy::bombona(i), kSlojBombona, 0);
    bombona.addComponent<jump::Lebdenje>().visina = 0.06f;
    otvor.addComponent<CollTrigger>().Dete = &bombona;
    return {&b, &bombona};
}

}  // namespace

void buildFlappy(engine::Engine& e) {
    auto& kamera = mainCamera(e, 5.0f, boja(0x9fd8f2));
    auto& kam = kamera.gameObject();
    kam.setPosition({kPocetakX + kameraPomeraj::kIspred, kVisinaKamere, -kDubinaSveta});
    auto& hudCam = hudKamera(e);

    // The sky and its two strips, sliding at their own speeds; the bank stays with the world.
    const float tloKamere = kTlo - kVisinaKamere;  // the ground's height under the camera
    slika(e, "Nebo", &kam, {0, 0, 40}, nebo(), kSlojNeba, 0);
    engine::Animator& pozadina = traka(e, "Pozadina", kam, tloKamere, 35, dalekaTraka(), kSlojDaleko, kBrzinaDaleko);
    engine::Animator& pozadina2 = traka(e, "Pozadina2", kam, tloKamere - 0.05f, 30, bliskaTraka(), kSlojBlizu, kBrzinaBlizu);
    poKameri(e, "Obala", kam, tloKamere, kDubinaSveta - 0.5f, obala(), 0, 0);
    auto& voda = poKameri(e, "voda", kam, tloKamere + 0.05f, kDubinaSveta - 0.6f, more(), 1, kTokMora);
    voda.setActive(false);
    // The ground: whatever falls to it ends the game.
    auto& zemlja = object(e, "Zemlja", {0, tloKamere - 0.6f, kDubinaSveta}, &kam);
    okidac(zemlja, {16, 1.2f, 1});
    zemlja.addComponent<Impact>();

    // The ten poles.
    auto& sve = object(e, "Bandere");
    std::array<Bandera, Kontrola::kBandera> bandere;
    for (int i = 0; i < Kontrola::kBandera; ++i) bandere[size_t(i)] = bandera(e, sve, i, kPrvaBandera + kRazmak * float(i));

    // The cards, before the controller (see the top).
    const TekstTabela interfejs = miniigre::interfejs(e);
    miniigre::Natpisi natpisi;
    const miniigre::EkranPauze pauza = miniigre::ekranPauze(e, "PauzaMeni", interfejs, natpisi);
    const miniigre::EkranKraja kraj = miniigre::ekranKraja(e, "KrajEkran", interfejs, natpisi);
    auto& krajIgrice = kraj.koren->addComponent<KrajIgrice>();
    krajIgrice.KojaIgrica = GPlaySkripta::Tabla::Flappy;
    krajIgrice.imeIgre = "Flappy";
    krajIgrice.HudCamera = &hudCam;

    // The HUD, on the camera in the world's layer (taps pick it through the main camera): the
    // score, the pause button and, around it, a margin where a tap that missed the button does
    // not kick the cat.
    auto& hud = object(e, "HUD", {0, 0, kDubinaSveta - 5}, &kam);
    auto& tabla = slika(e, "TablaBroja", &hud, {0, 4.3f, 0}, tablaBroja(), kSlojHuda, 0);
    auto& broj = natpis(e, "Broj", &tabla, {0, -0.02f, -0.01f}, "0", 0.5f, boja(0xe0701c), "bold", kSlojHuda, 1);
    broj.outlineWidth = 0.03f;
    broj.outlineColor = boja(0xffffff);
    auto& dugme = slika(e, "PauzaDugme", &hud, {2.2f, 4.4f, -0.1f}, jump::dugmePauza(), kSlojHuda, 2);
    dugme.addComponent<engine::BoxCollider>().size = {0.84f, 0.84f, 0.2f};
    auto& maska = object(e, "GameMask", {2.2f, 4.4f, 0.1f}, &hud);
    maska.addComponent<engine::BoxCollider>().size = {1.4f, 1.4f, 0.1f};
    auto& pauseScript = pauza.koren->addComponent<PauseScript>();
    pauseScript.HUD = &hud;
    pauseScript.HudCamera = &hudCam;

    // The instructions under the waiting cat, until the first tap.
    auto& objasnjenje = object(e, "Objashnjenje", {0, -1.45f, kDubinaSveta - 6}, &kam);
    auto& kartica = noviCrtez(e, "Kartica", &objasnjenje, {}, kSlojHuda, 0);
    ispuna(kartica, kutija(-2.35f, -0.63f, 2.35f, 0.5f, 0.3f), boja(0x2a1a40, 0.18f));
    oblik(kartica, kutija(-2.35f, -0.55f, 2.35f, 0.55f, 0.3f), uspravno(-0.55f, boja(0xfff1de, 0.94f), 0.55f, boja(0xfffaf2, 0.96f)), kObrub, 0.04f);
    auto& uputstvo = natpis(e, "Uputstvo", &objasnjenje, {0, 0, -0.01f}, "", 0.23f, boja(0x6a3b2a), "bold", kSlojHuda, 1);
    okvirTeksta(uputstvo, 4.3f, 2);
    // The hand tapping the card's corner.
    auto& ruka = slika(e, "Ruka", &objasnjenje, {1.95f, 0.85f, -0.02f}, flappy::ruka(), kSlojHuda, 2);
    ruka.addComponent<jump::Lebdenje>().visina = 0.08f;

    // The cat.
    auto& macka = object(e, "Ptica", {kPocetakX, kPocetakY, 0});
    auto& telo = macka.addComponent<engine::Rigidbody>();
    telo.isKinematic = true;  // held in the air until the first tap
    auto& kugla = macka.addComponent<engine::SphereCollider>();
    kugla.radius = kPoluprecnikMacke;
    auto& mackaSlika = slika(e, "MajmunSlika", &macka, {}, flappy::macka(Krila::Dole), kSlojMacke, 0);
    auto& let = mackaSlika.addComponent<LetMacke>();
    let.telo = &telo;
    let.slika = mackaSlika.getComponent<engine::SpriteRenderer>();
    let.gore = flappy::macka(Krila::Gore).slika;
    let.dole = flappy::macka(Krila::Dole).slika;
    auto& puf = slika(e, "Udarac", nullptr, {}, udarac(), kSlojMacke, 5);
    puf.setActive(false);
    kam.addComponent<kameraPomeraj>().igrac = &macka;

    // The controller.
    const ZvuciLeta& zvuci = zvuciLeta();
    auto& k = object(e, "Kontrola").addComponent<Kontrola>();
    k.Ptica = &telo;
    k.MajmunSlika = &mackaSlika;
    k.MajmunCol = &kugla;
    for (size_t i = 0; i < bandere.size(); ++i) {
        k.Bandere[i] = bandere[i].koren;
        k.Bombone[i] = bandere[i].bombona;
    }
    k.voda = &voda;
    k.Pozadina = &pozadina;
    k.Pozadina2 = &pozadina2;
    k.KlikZvuk = &izvor(e, "KlikZvuk", zvuci.klik);
    k.BonusZvuk = &izvor(e, "BonusZvuk", zvuci.bonus);
    k.GameOverZvuk = &izvor(e, "GameOverZvuk", zvuci.kraj);
    k.Broj = &broj;
    k.ScoreText = kraj.skor;
    k.HighScoreText = kraj.najbolji;
    k.HUD = &hud;
    k.PauzaMeni = pauza.koren;
    k.KrajEkran = kraj.koren;
    k.Objashnjenje = &objasnjenje;
    auto& udar = object(e, "PufUdarca").addComponent<PufUdarca>();
    udar.kontrola = &k;
    udar.macka = &macka;
    udar.puf = &puf;

    // The game services (the leaderboard, the play counter), when the game starts right here.
    servisiIgre(e, nullptr);

    // The texts of the mini-games table in the reader's slot order, and the interface table's
    // for a language chosen later.
    auto& citac = object(e, "XMLMini").addComponent<XMLMini>();
    citac.Tekstovi = {kraj.naslov, kraj.oznakaSkora, kraj.oznakaNajboljeg, pauza.naslov, &uputstvo};
    auto& opsti = object(e, "uniqueLocalization").addComponent<uniqueLocalization>();
    for (auto [o, unos] : natpisi) opsti.texts.push_back({o, unos});
}

}  // namespace scenes
