// The jump scene "jump": the sky and its parallax background, the level, the cat, the HUD with
// its arrows, and the pause and end cards. The order objects are made in is the order their
// components run in: the cards come before the cat, so a back key that pauses the game is not
// also taken by the pause card in the same frame.
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/localization/TekstTabela.h"
#include "game/localization/XMLJump.h"
#include "game/localization/uniqueLocalization.h"
#include "game/minigames/common/KrajIgrice.h"
#include "game/minigames/jump/HudSkripta.h"
#include "game/minigames/jump/KliktanjeNaPlatforme.h"
#include "game/minigames/jump/KontrolaPlatformi.h"
#include "game/minigames/jump/Oblak.h"
#include "game/minigames/jump/OblakSprite.h"
#include "game/minigames/jump/PauzaJump.h"
#include "game/minigames/jump/PozadinskiDelovi.h"
#include "game/minigames/jump/Prati.h"
#include "game/minigames/jump/PratiKameruEnd.h"
#include "game/minigames/jump/Pudla.h"
#include "scenes/draw/Crtez.h"
#include "scenes/minigames/common/EkraniMiniIgara.h"
#include "scenes/minigames/jump/Jump.h"
#include "scenes/minigames/jump/JumpDelovi.h"
#include "scenes/minigames/jump/JumpPokreti.h"
#include "scenes/minigames/jump/StreliceKontrola.h"
#include "scenes/minigames/jump/ZvuciSkoka.h"
#include "scenes/services/Servisi.h"

namespace scenes {

using namespace crtez;
using namespace jump;

namespace {

constexpr float kGravitacija = 20;  // the flat world's pull, units a second squared
constexpr int kZvukova = 8;         // the cat's sound numbers 0 to 7 (5 is not used)
constexpr float kDubinaPozadine = 20;

engine::AudioSource& izvor(engine::GameObject& o, std::shared_ptr<const engine::AudioClip> clip, bool petlja = false) {
    auto& s = o.addComponent<engine::AudioSource>();
    s.clip = std::move(clip);
    s.loop = petlja;
    return s;
}

// The background layer, a child of the camera that climbs at half its speed: hills and the sun
// at the start, clouds and (high up, as the sky darkens) stars that come round every 100 units.
void pozadina(engine::Engine& e, engine::GameObject& kamera, NeboPoVisini& nebo, Prati& prati) {
    auto& sloj = object(e, "Paralax", {0, 0, kDubinaPozadine}, &kamera);
    prati.Paralax = &sloj;
    slika(e, "Brda", &sloj, {0, -5.3f, 0.5f}, brda(), kSlojPozadina, 0);
    slika(e, "Sunce", &sloj, {1.5f, 3.2f, 0.6f}, sunce(), kSlojPozadina, -1);
    for (int i = 0; i < 28; ++i) {
        const float y = -1.5f + 3.6f * float(i);
        const float x = std::fmod(float(i) * 1.9f + 0.7f, 4.6f) - 2.3f;
        auto& o = object(e, imeSaBrojem("Oblak", i), {x, y, -0.1f}, &sloj);
        o.addComponent<Oblak>();
        auto& s = slika(e, "OblakSlika", &o, {}, oblak(i), kSlojPozadina, 2);
        s.addComponent<OblakSprite>();
    }
    for (int i = 0; i < 20; ++i) {
        auto& o = object(e, imeSaBrojem("Zvezde", i), {0, 5.0f * float(i), 0.2f}, &sloj);
        o.addComponent<Oblak>();
        auto& s = slika(e, "ZvezdeSlika", &o, {}, zvezde(), kSlojPozadina, 1);
        s.addComponent<PozadinskiDelovi>();
        auto* r = s.getComponent<engine::SpriteRenderer>();
        r->color = engine::Color::white().withAlpha(0);
        nebo.zvezde.emplace_back(r);
    }
}

// A panel at the top of the HUD: the label of interface entry `unos` and the number under it.
engine::TextMesh& tabla(engine::Engine& e, const std::string& ime, engine::GameObject& hud, engine::Vec3 at,
                        const TekstTabela& tabela, int unos, miniigre::Natpisi& natpisi, const char* imeBroja,
                        const char* pocetni) {
    auto& o = slika(e, ime, &hud, at, tablaHuda(), 0, 8);
    auto& t = natpis(e, "Oznaka", &o, {0, 0.15f, -0.01f}, "", 0.2f, boja(0x9a6a4a), "bold", 0, 9);
    miniigre::popuniNatpis(t, tabela, unos);
    natpisi.emplace_back(&t.gameObject(), unos);
    return natpis(e, imeBroja, &o, {0, -0.08f, -0.01f}, pocetni, 0.34f, boja(0xe0701c), "bold", 0, 9);
}

constexpr int kOznakaPoena = 112, kOznakaVisine = 113;  // "Score", "Height" of the interface table

engine::GameObject& dugmeHuda(engine::Engine& e, const std::string& ime, engine::GameObject& hud, engine::Vec3 at,
                              const GotovaSlika& s, float velicina, bool okreni = false) {
    auto& o = slika(e, ime, &hud, at, s, 0, 10);
    o.addComponent<engine::BoxCollider>().size = {velicina, velicina, 0.2f};
    o.getComponent<engine::SpriteRenderer>()->flipX = okreni;
    return o;
}

}  // namespace

void buildJump(engine::Engine& e) {
    auto& flat = e.physics().flat();
    flat.gravity = {0, -kGravitacija};
    for (int l = 0; l < 32; ++l) flat.ignoreLayerCollision(kSlojMagneta, l, l != kSlojKoski);

    auto& kamera = mainCamera(e, 5.0f, boja(0x8fd3f5));
    auto& hudCam = hudKamera(e);
    auto& prati = kamera.gameObject().addComponent<Prati>();
    auto& nebo = kamera.gameObject().addComponent<NeboPoVisini>();
    nebo.kamera = &kamera;
    pozadina(e, kamera.gameObject(), nebo, prati);

    const auto& zvuci = zvuciSkoka();
    auto& zvukPokupljeno = izvor(object(e, "ZvukPokupljeno"), zvuci.pokupljeno);
    auto& zvukGazenje = izvor(object(e, "ZvukGazenje"), zvuci.gazenje);

    // The cards, before the cat (see the top).
    const TekstTabela interfejs = miniigre::interfejs(e);
    miniigre::Natpisi natpisi;
    const miniigre::EkranPauze pauza = miniigre::ekranPauze(e, "PauzaEkran", interfejs, natpisi);
    const miniigre::EkranKraja kraj = miniigre::ekranKraja(e, "GameOverEkran", interfejs, natpisi);
    auto& krajIgrice = kraj.koren->addComponent<KrajIgrice>();
    krajIgrice.KojaIgrica = 0;  // the jump game's leaderboard
    krajIgrice.imeIgre = "Jump";
    krajIgrice.HudCamera = &hudCam;

    // The HUD: the score and the height, the pause button, the arrows.
    auto& hud = object(e, "HUD");
    hud.setLayer(kSlojInterfejs);
    auto& poeni = tabla(e, "TablaPoeni", hud, {-1.6f, 4.4f, 0}, interfejs, kOznakaPoena, natpisi, "PoeniText", "0");
    auto& visina = tabla(e, "TablaVisina", hud, {0.55f, 4.4f, 0}, interfejs, kOznakaVisine, natpisi, "VisinaText", "0.00");
    dugmeHuda(e, "PauzaDugme", hud, {2.2f, 4.4f, -0.1f}, dugmePauza(), 0.84f);
    auto& levo = dugmeHuda(e, StreliceKontrola::kLevo, hud, {-1.75f, -4.0f, -0.1f}, dugmeStrelica(), 1.3f);
    auto& desno = dugmeHuda(e, StreliceKontrola::kDesno, hud, {1.75f, -4.0f, -0.1f}, dugmeStrelica(), 1.3f, true);
    hud.addComponent<HudSkripta>().HudCamera = &hudCam;
    auto& strelice = hud.addComponent<StreliceKontrola>();
    strelice.HudCamera = &hudCam;
    strelice.levo = &levo;
    strelice.desno = &desno;
    auto& pauzaJump = pauza.koren->addComponent<PauzaJump>();
    pauzaJump.HUD = &hud;
    pauzaJump.HudCamera = &hudCam;

    const Nivo nivo = napraviNivo(e, {&zvukPokupljeno, &zvukGazenje});
    // The first game's hint beside the arrows, on the HUD while the climb begins.
    auto& savetDrzac = object(e, "SavetStreliceDrzac", {}, &hud);
    savetDrzac.setLayer(kSlojInterfejs);
    auto& savetStrelice = oblacicSaveta(e, "SavetStrelice", &savetDrzac, {0, -2.75f, -0.2f}, 3.9f);
    postaviSloj(savetDrzac, kSlojInterfejs);
    auto& naPocetku = savetDrzac.addComponent<SavetNaPocetku>();
    naPocetku.savet = savetStrelice.gameObject().parent();
    naPocetku.tutorijal = nivo.tutorijal;
    naPocetku.kamera = &kamera.gameObject();

    // The death line under the camera.
    auto& krajIgre = object(e, "KrajIgre", {0, -PratiKameruEnd::kIspod, 0});
    auto& linija = krajIgre.addComponent<engine::BoxCollider2D>();
    linija.size = {30, 0.5f};
    linija.isTrigger = true;
    krajIgre.addComponent<PratiKameruEnd>().Kamera = &kamera.gameObject();

    // The cat.
    auto& macka = object(e, "kobeGlavni", {0, -3.6f, 0});
    auto& telo = macka.addComponent<engine::Rigidbody2D>();
    auto& kutija = macka.addComponent<engine::BoxCollider2D>();
    kutija.size = {0.5f, 0.66f};
    kutija.offset = {0, -0.12f};
    auto& manja = object(e, "ManjaPudla", {0, -0.45f, 0}, &macka);  // scaled about the feet
    auto& anim = manja.addComponent<engine::Animator>();
    anim.addState({"Skace", 1, true});
    auto& mackaSlika = slika(e, "Slika", &manja, {0, 0.45f, 0}, jump::macka(Poza::Dole), kSlojMacke, 10);
    auto& poza = manja.addComponent<PozaMacke>();
    poza.animator = &anim;
    poza.slika = mackaSlika.getComponent<engine::SpriteRenderer>();
    poza.telo = &telo;
    poza.gore = jump::macka(Poza::Gore).slika;
    poza.dole = jump::macka(Poza::Dole).slika;
    poza.pao = jump::macka(Poza::Pao).slika;
    auto efekatNa = [&](const char* ime, Efekat izgled, engine::Vec3 at, int red) -> engine::GameObject& {
        auto& o = slika(e, ime, &macka, at, efekat(izgled), kSlojMacke, red);
        o.setActive(false);
        return o;
    };
    auto& stit = efekatNa("StitEfekat", Efekat::Mehur, {0, -0.05f, 0}, 20);
    auto& magnetEf = efekatNa("MagnetEfekat", Efekat::MagnetPolje, {0, -0.05f, 0}, 19);
    auto& magnetColl = object(e, "MagnetColl", {}, &macka);
    magnetColl.setLayer(kSlojMagneta);
    auto& privlaci = magnetColl.addComponent<engine::CircleCollider2D>();
    privlaci.radius = 2.2f;
    privlaci.isTrigger = true;
    magnetColl.setActive(false);
    auto& dupliEf = efekatNa("DupliEfekat", Efekat::Dupli, {0.0f, 0.78f, 0}, 21);
    dupliEf.addComponent<Lebdenje>().visina = 0.04f;
    auto& elisa = efekatNa("ElisaGame", Efekat::ElisaKapa, {0, 0.05f, 0}, 22);
    auto& vrti = elisa.addComponent<Vrtnja>();
    vrti.slika = elisa.getComponent<engine::SpriteRenderer>();
    vrti.prva = efekat(Efekat::ElisaKapa).slika;
    vrti.druga = efekat(Efekat::ElisaKapa2).slika;
    auto& zmaj = efekatNa("Zmaj1", Efekat::RaketaLedja, {0, -0.05f, 0}, 5);
    auto& plamen = slika(e, "Plamen", &zmaj, {0, -0.28f, 0}, efekat(Efekat::Plamen), kSlojMacke, 4);
    plamen.addComponent<Vrtnja>().disanje = true;
    auto& oreol = efekatNa("HoverManja", Efekat::Oreol, {0, -0.05f, 0}, 3);

    auto& pudla = macka.addComponent<Pudla>();
    pudla.ScoreText = kraj.skor;
    pudla.HighScoreText = kraj.najbolji;
    pudla.PoeniText = &poeni;
    pudla.VisinaText = &visina;
    pudla.HUD = &hud;
    pudla.PauzaEkran = pauza.koren;
    pudla.GameOverEkran = kraj.koren;
    pudla.HoverManja = &oreol;
    pudla.ManjaPudla = &anim;
    pudla.Stit = &stit;
    pudla.MagnetEff = &magnetEf;
    pudla.MagnetColl = &magnetColl;
    pudla.DupliEff = &dupliEf;
    pudla.ElisaGame = &elisa;
    pudla.Zmaj1 = &zmaj;
    pudla.Kontrola = nivo.kontrola;
    pudla.Zvuci.resize(kZvukova);
    pudla.Zvuci[Pudla::kElisa] = &izvor(macka, zvuci.elisa, true);
    pudla.Zvuci[Pudla::kFeder] = &izvor(macka, zvuci.feder);
    pudla.Zvuci[Pudla::kRaketa] = &izvor(macka, zvuci.raketa, true);
    pudla.Zvuci[Pudla::kOdskok] = &izvor(macka, zvuci.odskok);
    pudla.Zvuci[Pudla::kTrambolina] = &izvor(macka, zvuci.trambolina);
    pudla.Zvuci[Pudla::kSmrt] = &izvor(macka, zvuci.pad);
    pudla.Zvuci[Pudla::kPuklo] = &izvor(macka, zvuci.puklo);
    nivo.kontrola->PudlicaSkripta = &pudla;
    prati.Kuche = &macka;

    object(e, "KliktanjeNaPlatforme").addComponent<KliktanjeNaPlatforme>();
    // The game services (the leaderboard, the play counter), when the game starts right here.
    servisiIgre(e, nullptr);

    // The texts of the mini-games table, in the reader's slot order, and the interface table's
    // for a language chosen later.
    auto& citac = object(e, "XMLJump").addComponent<XMLJump>();
    citac.Tekstovi = {kraj.naslov, kraj.oznakaSkora, kraj.oznakaNajboljeg, pauza.naslov, &savetStrelice};
    for (engine::TextMesh* t : nivo.saveti) citac.Tekstovi.emplace_back(t);
    auto& opsti = object(e, "uniqueLocalization").addComponent<uniqueLocalization>();
    for (auto [o, unos] : natpisi) opsti.texts.push_back({o, unos});
}

}  // namespace scenes
