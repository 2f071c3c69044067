// The main scene "glavna": the house of rooms with the cat, its needs bar, its sound player,
// the main screen that switches the rooms and answers their buttons, and the overlay screens.
#include <array>

#include "engine/audio/SoundKit.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/pet/KontrolaEnergija.h"
#include "game/pet/KontrolaMacke.h"
#include "game/pet/ugasiOblakGladnaMacka.h"
#include "game/localization/TekstTabela.h"
#include "game/start/ZvuciSve.h"
#include "game/ui/glavniEkran.h"
#include "game/ui/kontrolaEkrana.h"
#include "scenes/draw/SceneKit.h"
#include "scenes/Scenes.h"
#include "scenes/main/cat/Figure.h"
#include "scenes/rooms/Sobe.h"
#include "scenes/main/cat/Macka.h"
#include "scenes/main/Glavna.h"
#include "scenes/main/GlavnaDelovi.h"
#include "scenes/main/sounds/Zvuci.h"

namespace scenes {

namespace {

// The listening overlay: sound waves beside the cat's ear while the player records.
engine::GameObject& slusanje(engine::Engine& e, engine::Vec3 at) {
    auto& o = object(e, "SlushanjeObjekat", at);
    auto& s = o.addComponent<engine::ShapeRenderer>();
    for (int i = 0; i < 3; ++i) {
        engine::Path p;
        float r = 0.25f + 0.2f * float(i);
        p.arc(0, 0, r, -0.8f, 0.8f);
        s.add(p, std::nullopt, engine::Paint(engine::Color::hex(0x4aa3df, 1.0f - 0.25f * float(i))), 0.07f);
    }
    s.sortingLayer = kSlojIspred;
    s.sortingOrder = 50;
    o.setActive(false);
    return o;
}

// The hot pepper: little flames round the cat while it turns red.
engine::GameObject& papricica(engine::Engine& e, engine::GameObject* parent) {
    auto& o = object(e, "EfekatPapricica", {0, -0.4f, -0.5f}, parent);
    auto& ps = o.addComponent<engine::ParticleSystem>();
    ps.emissionRate = 40;
    ps.startLifetime = 0.7f;
    ps.startSpeed = 1.6f;
    ps.startSize = 0.22f;
    ps.endSizeFactor = 0.3f;
    ps.spreadDegrees = 35;
    ps.emitRadius = 1.1f;
    ps.startColor = engine::Color::hex(0xff7a1a);
    ps.maxParticles = 80;
    ps.sortingLayer = kSlojIspred;
    ps.sortingOrder = 60;
    o.setActive(false);
    return o;
}

}  // namespace

// Tick periods in whole seconds. Down: distinct primes, so two needs seldom drop in the same
// second and each moves visibly within a minute of play, food fastest (as it drains fastest
// while away) and dressing slowest. Up: quick enough that caring for the cat pays off at once.
const TickPeriods kPeriodi{};

// The cat stands with its feet on the rug, a little bigger than drawn.
constexpr float kMackaStoji = -3.3f;
constexpr float kMackaVelicina = 1.15f;

GlavnaScena napraviGlavnu(engine::Engine& e) {
    GlavnaScena g;
    mainCamera(e, 5.0f, engine::Color::hex(0xf7e6cf));
    {
        auto& hud = object(e, "HudCamera", {0, 0, -10});
        auto& cam = hud.addComponent<engine::Camera>();
        cam.orthographicSize = 5;
        cam.depth = 1;
        cam.clearColor = false;
        cam.cullingMask = 1 << kSlojInterfejs;
        g.hudCamera = &cam;
        // The main camera does not draw the interface layer.
        engine::Camera::main(e)->cullingMask = ~(1 << kSlojInterfejs);
    }

    // Rooms: one background each, only the play room shown until the main screen switches.
    auto& sobe = object(e, "Sobe");
    for (int soba : kSobe) {
        engine::GameObject& p = pozadinaSobe(e, soba, &sobe);
        p.setActive(soba == 0);
        g.pozadine[size_t(soba)] = &p;
    }

    g.zvuci = &napraviZvuke(e);

    // The cat. "MackaCela" is the whole cat and rests at the origin (waking the cat puts it
    // back there); its placement on the floor lives in the child below it.
    auto& cela = object(e, "MackaCela");
    auto& mesto = object(e, "MackaMesto", {0, kMackaStoji + 1.05f * kMackaVelicina, 0}, &cela);
    mesto.setLocalScale({kMackaVelicina, kMackaVelicina, 1});
    g.macka = napraviMacku(e, &mesto, {0, -1.05f, 0});
    auto& figJela = napraviFiguruJela(e, &mesto, {0.95f, 1.25f, -0.6f});
    auto& figKupanja = napraviFiguruKupanja(e, &mesto, {-0.95f, 1.25f, -0.6f});
    auto& muve = napraviMuve(e, &mesto, {0, 0.2f, -0.7f});
    muve.setName("Muve");
    muve.setActive(false);
    auto& oblak = napraviOblacic(e, &mesto, {1.35f, 2.2f, -0.8f});
    oblak.setName("OblacicGladnaMacka");
    auto& efekat = papricica(e, &mesto);
    auto& slusa = slusanje(e, {1.2f, -0.55f, -0.9f});

    engine::SoundKit kit(22050);
    auto& km = object(e, "KontrolaMacke").addComponent<KontrolaMacke>();
    km.ctrlZvuka = g.zvuci;
    km.IskljuciMackaInterakcijaZvuk = false;
    km.Muve = &muve;
    km.OblacicGladnaMacka = &oblak;
    km.SlushanjeObjekat = &slusa;
    km.MackaAnim = g.macka.animator;
    km.DuzineAnimacije = g.macka.duzine;
    km.efekatPapricica = &efekat;
    km.MackaMat = g.macka.material;
    km.ChiFanAnimator = figJela.getComponent<engine::Animator>();
    km.XiZaoAnimator = figKupanja.getComponent<engine::Animator>();
    km.ChiFanClip = kit.pop();
    km.XiZaoClip = kit.bubbles();
    g.kontrolaMacke = &km;

    // The needs bar across the top.
    auto& dugmici = object(e, "Dugmici", {0, 4.25f, 0});
    auto& ke = dugmici.addComponent<KontrolaEnergija>();
    const Potreba redosled[] = {Potreba::Spavanje, Potreba::Igra, Potreba::Oblacenje, Potreba::Hrana, Potreba::Cistoca};
    for (int i = 0; i < 5; ++i) {
        IkonaPotrebe ip = napraviIkonuPotrebe(e, redosled[i], {-2.2f + 1.1f * float(i), 0, 0}, &dugmici);
        g.potrebe[size_t(i)] = ip;
        std::vector<engine::Ref<engine::GameObject>> par{ip.ikone[0], ip.ikone[1]};
        switch (redosled[i]) {
        case Potreba::Spavanje: ke.energijaSpavacaSobaText = ip.procenat; ke.spavacaSobaCutof = ip.merac; ke.ikoniceSpavaca = par; break;
        case Potreba::Igra: ke.energijaSobazaIgranjeText = ip.procenat; ke.sobaZaIgruCutof = ip.merac; ke.ikoniceSobaZaIgru = par; break;
        case Potreba::Oblacenje: ke.energijaSobaDressText = ip.procenat; ke.sobaZaDressCutof = ip.merac; ke.ikoniceDressUpSoba = par; break;
        case Potreba::Hrana: ke.energijaKuhinjaText = ip.procenat; ke.kuhinjaCutof = ip.merac; ke.ikoniceKuhinja = par; break;
        case Potreba::Cistoca: ke.energijaKupatiloText = ip.procenat; ke.kupatiloCutof = ip.merac; ke.ikoniceKupatilo = par; break;
        }
    }
    ke.StepenSmanjivanjaEnergije = kPeriodi.spavanjeDole;
    ke.StepenPovecanjaEnergije = kPeriodi.spavanjeGore;
    ke.StepenSmanjivanjaEnergijeSobaIgra = kPeriodi.igraDole;
    ke.StepenPovecanjaEnergijeSobaIgra = kPeriodi.igraGore;
    ke.StepenSmanjivanjaEnergijeSobaDress = kPeriodi.oblacenjeDole;
    ke.StepenPovecanjaEnergijeSobaDress = kPeriodi.oblacenjeGore;
    ke.StepenSmanjivanjaEnergijeKuhinja = kPeriodi.hranaDole;
    ke.StepenPovecanjaEnergijeKuhinja = kPeriodi.hranaGore;
    ke.StepenSmanjivanjaEnergijeKupatilo = kPeriodi.cistocaDole;
    ke.StepenPovecanjaEnergijeKupatilo = kPeriodi.cistocaGore;
    g.energija = &ke;

    // The main screen, made after the needs: on the frame the back key closes a screen, the
    // needs must still see that screen open (else they would take the key as "quit").
    auto& glavni = object(e, "Glavni").addComponent<glavniEkran>();
    glavni.IskljuciDressUpDugme = false;
    glavni.IskljuciSpavanjeDugme = false;
    glavni.IskljuciLeveDugmice = false;
    glavni.SobePozadine.resize(8);
    glavni.SobeDugmiciEkrani.resize(8);
    glavni.AktivnaStanja.resize(8);
    for (int soba : kSobe) glavni.SobePozadine[size_t(soba)] = g.pozadine[size_t(soba)];
    glavni.OblacicGladnaMacka = &oblak;
    glavni.MackaCela = &cela;
    glavni.MackaAnim = g.macka.animator;
    glavni.SkriptaMacka = &km;
    glavni.kontrolaZvuka = g.zvuci;
    glavni.HudCamera = g.hudCamera;
    glavni.Odelo = g.macka.odelo;
    auto& tama = tamnaSoba(e, nullptr);
    tama.setActive(false);
    glavni.TamnaSoba = &tama;
    g.glavni = &glavni;

    const TekstTabela tekstovi = TekstTabela::ucitaj(e);
    glavna::Okruzenje o{e, glavni, *g.hudCamera, *g.zvuci, tekstovi, g.macka, g};
    glavna::dugmad(o);
    glavna::sobaIgra(o);
    glavna::spavacaSoba(o);
    glavna::pesme(o);
    glavna::ostaleSobe(o);
    auto& ekrani = object(e, "KontrolaEkrana").addComponent<kontrolaEkrana>();
    glavna::ekrani(o, ekrani);
    glavna::opremiSobe(o, ekrani);
    g.ekrani = &ekrani;
    // The play room is the one showing until the main screen picks the starting room.
    for (size_t i = 0; i < 8; ++i) {
        if (auto* d = glavni.SobeDugmiciEkrani[i].get()) d->setActive(i == 0);
        if (auto* s = glavni.AktivnaStanja[i].get()) s->setActive(i == 0);
    }

    // The cloud hides the bedroom's light switch while it shows.
    auto& oblakSvetlo = oblak.addComponent<ugasiOblakGladnaMacka>();
    oblakSvetlo.upaliSvetlo = glavni.SijalicaOnOFF[0];
    oblakSvetlo.ugasiSvetlo = glavni.SijalicaOnOFF[1];
    oblak.setActive(false);
    g.oblak = &oblak;
    return g;
}

void buildGlavna(engine::Engine& e) { napraviGlavnu(e); }

}  // namespace scenes
