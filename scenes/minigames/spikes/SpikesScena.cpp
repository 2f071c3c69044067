// The Cat vs Spikes scene "CatSpikes": the changing sky, the walls with their spikes, the ceiling
// and the floor, the cat, the sweets and the trail's bubbles, the score behind the cat, the
// pause button and the instructions, and the pause and end cards. The cards are made before the
// cat, so a back key that pauses the game is not also taken by the pause card in that frame.
#include <memory>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/localization/TekstTabela.h"
#include "game/localization/XMLSpikes.h"
#include "game/localization/uniqueLocalization.h"
#include "game/minigames/common/KrajIgrice.h"
#include "game/minigames/common/PauseScript.h"
#include "game/minigames/spikes/KontrolaRibe.h"
#include "game/minigames/spikes/KriviSe.h"
#include "game/minigames/spikes/PreprekeLevoDesno.h"
#include "game/minigames/spikes/menjanjePozadineKamere.h"
#include "game/minigames/spikes/menjanjePozadinePrepreka.h"
#include "game/platform/GPlaySkripta.h"
#include "scenes/draw/Crtez.h"
#include "scenes/minigames/common/EkraniMiniIgara.h"
#include "scenes/minigames/jump/JumpDelovi.h"
#include "scenes/minigames/jump/JumpSlike.h"
#include "scenes/minigames/spikes/Spikes.h"
#include "scenes/minigames/spikes/SpikesPokreti.h"
#include "scenes/minigames/spikes/SpikesSlike.h"
#include "scenes/minigames/spikes/ZvuciSpikes.h"
#include "scenes/services/Servisi.h"

namespace scenes {

using namespace crtez;
using namespace spikes;

namespace {

constexpr int kBezPickova = engine::PhysicsWorld::kIgnoreRaycastLayer;
// Sorting layers of the world: the sky, the score, the spikes, the walls over them, the cat.
constexpr int kSlojNeba = -5, kSlojSkora = -4, kSlojBodlji = -2, kSlojZidova = -1, kSlojMacke = 1, kSlojPlamena = 2;

// The sky's cycle, and the obstacles' deeper shade of each; the last entry is the first again,
// so the 24th fade comes home before the cycle starts over.
std::vector<Color> bojeNeba() {
    const uint32_t hex[] = {0x7ec8e3, 0x8fd6b4, 0xb8e07a, 0xf2d36b, 0xf7b267, 0xf48c8c, 0xf29ec8, 0xc9a3e6,
                            0x9fa8f0, 0x7fb3f5, 0x6fd1d1, 0xa3d9a0, 0xe8c59a, 0xf5a38f, 0xe79ad6, 0xb39ce8,
                            0x8ec1f0, 0x86dcc0, 0xd4e68a, 0xf6c97a, 0xf29b7a, 0xe88aa8, 0xc7a0d9, 0x99b8e8};
    std::vector<Color> out;
    for (uint32_t h : hex) out.push_back(boja(h));
    out.push_back(out.front());
    return out;
}
std::vector<Color> bojePrepreka(const std::vector<Color>& nebo) {
    std::vector<Color> out;
    for (const Color& c : nebo) out.push_back(tamnije(c, 0.62f));
    return out;
}

// A picture object, as the jump game's pieces are made.
using jump::slika;

engine::AudioSource& izvor(engine::GameObject& o, std::shared_ptr<const engine::AudioClip> clip) {
    auto& s = o.addComponent<engine::AudioSource>();
    s.clip = std::move(clip);
    return s;
}

// A clip of the spike sliding its local x from `od` to `ka`.
std::shared_ptr<engine::AnimationClip> klizanje(const char* ime, float od, float ka) {
    auto c = std::make_shared<engine::AnimationClip>();
    c->name = ime;
    c->length = kTrajanjeBodlje;
    c->curve(engine::AnimProperty::PositionX, {{0, od}, {kTrajanjeBodlje, ka}});
    return c;
}

// One wall, its spikes in a holder of their own; returns the spikes top to bottom.
std::vector<engine::Ref<engine::GameObject>> zid(engine::Engine& e, bool desni) {
    const float s = desni ? 1.0f : -1.0f;
    auto& z = object(e, desni ? "desno" : "levo", {s * (kZid + kSirinaZida / 2), 0, 0});
    z.setLayer(kBezPickova);
    z.setTag("ostaleprepreke");
    z.addComponent<engine::BoxCollider>().size = {kSirinaZida, kVisinaZida, 2};
    auto& zs = prikaziSliku(z, spikes::zid(), kSlojZidova, 0);
    zs.flipX = !desni;

    auto& drzac = object(e, desni ? "BodljeDesno" : "BodljeLevo");
    drzac.setLayer(kBezPickova);
    std::vector<engine::Ref<engine::GameObject>> out;
    const float napolje = s * kZid, unutra = s * (kZid + kUvucena);
    for (int i = 0; i < kBodlji; ++i) {
        const float y = (float(kBodlji - 1) / 2 - float(i)) * kRazmakBodlji;
        auto& b = object(e, imeSaBrojem("Prepreka", i), {unutra, y, 0}, &drzac);
        b.setLayer(kBezPickova);
        b.setTag("prepreka");
        auto& r = prikaziSliku(b, bodlja(), kSlojBodlji, i);
        r.flipX = !desni;
        auto& sfera = b.addComponent<engine::SphereCollider>();
        sfera.center = {-s * kDubinaBodlje * 0.4f, 0, 0};
        sfera.radius = 0.15f;
        auto& a = b.addComponent<engine::Animation>();
        a.addClip(klizanje(desni ? "prepreka" : "preprekaLevo", unutra, napolje));
        a.addClip(klizanje(desni ? "preprekaNazad" : "preprekaLevoNazad", napolje, unutra));
        out.emplace_back(&b);
    }
    return out;
}

void plafonIPod(engine::Engine& e) {
    for (bool gornji : {true, false}) {
        const char* ime = gornji ? "gore" : "dole";
        auto& o = object(e, ime, {0, (gornji ? 1 : -1) * (kPlafon + kVisinaPlafona / 2), 0});
        o.setLayer(kBezPickova);
        o.setTag(ime);
        o.addComponent<engine::BoxCollider>().size = {kSirinaPlafona + 1, kVisinaPlafona, 2};
        prikaziSliku(o, plafon(), kSlojZidova, 1).flipY = !gornji;
    }
}

// The sweet's template: a trigger that fades and swells once taken.
engine::GameObject& bombonaSablon(engine::Engine& e) {
    auto& o = object(e, "Pomoc");
    o.setLayer(kBezPickova);
    o.setTag("pomoc");
    auto& t = o.addComponent<engine::SphereCollider>();
    t.radius = 0.26f;
    t.isTrigger = true;
    slika(e, "Slika", &o, {}, bombona(), kSlojMacke, -1);
    auto nestaje = std::make_shared<engine::AnimationClip>();
    nestaje->name = "novcicFadeout";
    nestaje->length = 0.2f;
    nestaje->uniformScale({{0, 1}, {0.2f, 1.8f}}, "Slika");
    nestaje->curve(engine::AnimProperty::ColorA, {{0, 1}, {0.2f, 0}}, "Slika");
    o.addComponent<engine::Animation>().addClip(nestaje);
    o.setActive(false);
    return o;
}

// The "+1" left where a sweet was taken: it floats up and fades.
engine::GameObject& tekstSablon(engine::Engine& e) {
    auto& o = object(e, "Tekst");
    o.setLayer(kBezPickova);
    auto& t = natpis(e, "Natpis", &o, {}, "+1", 0.5f, boja(0xffffff), "bold", kSlojPlamena, 0);
    t.outlineWidth = 0.04f;
    t.outlineColor = boja(0xd0407a);
    auto gore = std::make_shared<engine::AnimationClip>();
    gore->name = "tekstGore";
    gore->length = 1;
    gore->curve(engine::AnimProperty::PositionY, {{0, 0}, {1, 0.7f}}, "Natpis");
    gore->curve(engine::AnimProperty::ColorA, {{0, 1}, {0.6f, 1}, {1, 0}}, "Natpis");
    auto& a = o.addComponent<engine::Animation>();
    a.addClip(gore);
    a.playAutomatically = "tekstGore";
    o.setActive(false);
    return o;
}

// The trail's bubbles, small to big: short effects that float off.
std::vector<engine::Ref<engine::GameObject>> mehurici(engine::Engine& e) {
    std::vector<engine::Ref<engine::GameObject>> out;
    for (int i = 0; i < 3; ++i) {
        auto& o = object(e, imeSaBrojem("Mehur", i));
        o.setLayer(kBezPickova);
        o.setLocalScale(engine::Vec3{1, 1, 1} * (0.8f + 0.2f * float(i)));
        prikaziSliku(o, mehur(), kSlojMacke, -2);
        auto& b = o.addComponent<engine::Rigidbody>();
        b.useGravity = false;
        b.mass = 0.05f;  // light enough that the push carries it
        o.addComponent<DestroyEffect>();
        o.setActive(false);
        out.emplace_back(&o);
    }
    return out;
}

}  // namespace

void buildCatSpikes(engine::Engine& e) {
    const std::vector<Color> nebo = bojeNeba();
    auto& kamera = mainCamera(e, 5.0f, nebo.front());
    auto& hudCam = hudKamera(e);
    auto& boje = kamera.gameObject().addComponent<menjanjePozadineKamere>();
    boje.boja = nebo;
    boje.kamera = &kamera;

    // The sky's soft shapes, and behind everything the "Quad" a tap lands on.
    auto& quad = object(e, "Quad", {0, 0, 5});
    quad.addComponent<engine::BoxCollider>().size = {14, 14, 0.1f};
    prikaziSliku(quad, pozadina(), kSlojNeba, 0);

    // The score, large and faint behind the cat; shown from the first tap.
    auto& progres = object(e, "Progres", {0, 1.6f, 3});
    slika(e, "Disk", &progres, {}, diskSkora(), kSlojSkora, 0);
    auto& progressTxt = natpis(e, "ProgressTxt", &progres, {0, 0, -0.01f}, "0", 1.5f, boja(0xffffff, 0.85f), "bold",
                               kSlojSkora, 1);
    progres.setActive(false);

    const auto desne = zid(e, true), leve = zid(e, false);
    plafonIPod(e);
    auto& prepreke = object(e, "Prepreke").addComponent<PreprekeLevoDesno>();
    prepreke.preprekeDesno = desne;
    prepreke.preprekeLevo = leve;
    // The obstacles start in the cycle's first colour; each keeps a material of its own.
    auto& bojePr = object(e, "BojePrepreka").addComponent<menjanjePozadinePrepreka>();
    bojePr.boja = bojePrepreka(nebo);
    for (const char* oznaka : menjanjePozadinePrepreka::kOznake)
        for (engine::GameObject* o : e.findAllWithTag(oznaka))
            for (engine::Renderer* r : o->getComponentsInChildren<engine::Renderer>(true)) {
                r->material = std::make_shared<engine::Material>();
                r->material->color = bojePr.boja.front();
            }

    const auto& zvuci = zvuciSpikes();
    auto& pomoc = bombonaSablon(e);
    auto& tekst = tekstSablon(e);
    const auto bubbles = mehurici(e);

    // The cards, before the cat (see the top).
    const TekstTabela interfejs = miniigre::interfejs(e);
    miniigre::Natpisi natpisi;
    const miniigre::EkranPauze pauza = miniigre::ekranPauze(e, "PauseEkran", interfejs, natpisi);
    const miniigre::EkranKraja kraj = miniigre::ekranKraja(e, "KrajEkran", interfejs, natpisi);
    auto& krajIgrice = kraj.koren->addComponent<KrajIgrice>();
    krajIgrice.KojaIgrica = GPlaySkripta::Tabla::Spikes;
    krajIgrice.imeIgre = "CatSpikes";
    krajIgrice.HudCamera = &hudCam;

    // The HUD: the pause button; and the instructions until the first tap.
    auto& hud = object(e, "HUD");
    hud.setLayer(kSlojInterfejs);
    auto& dugme = slika(e, "PauzaDugme", &hud, {1.7f, 3.45f, -0.1f}, jump::dugmePauza(), 0, 10);
    dugme.addComponent<engine::BoxCollider>().size = {0.84f, 0.84f, 0.2f};
    auto& pauseScript = pauza.koren->addComponent<PauseScript>();
    pauseScript.HUD = &hud;
    pauseScript.HudCamera = &hudCam;

    auto& objasnjenje = object(e, "Objashnjenje", {0, -2.4f, -0.5f});
    objasnjenje.setLayer(kSlojInterfejs);
    auto& oblacic = noviCrtez(e, "Oblacic", &objasnjenje, {}, kSlojSavet, 0);
    oblik(oblacic, kutija(-2.15f, -0.5f, 2.15f, 0.5f, 0.3f), boja(0xffffff, 0.92f), kObrub, 0.04f);
    auto& uputstvo = natpis(e, "Uputstvo", &objasnjenje, {0, 0, -0.01f}, "", 0.27f, boja(0x6a3b2a), "bold", kSlojSavet, 2);
    slika(e, "Prst", &objasnjenje, {0, 0.95f, -0.01f}, prst(), kSlojSavet, 1);

    // The cat: a body with a capsule lying along its way, its picture that tilts, its tail point.
    auto& macka = object(e, "Macka", {0, kPocetakMacke, 0});
    macka.setLayer(kBezPickova);
    auto& telo = macka.addComponent<engine::Rigidbody>();
    auto& kapsula = macka.addComponent<engine::CapsuleCollider>();
    kapsula.radius = kPoluprecnikMacke;
    kapsula.height = kDuzinaMacke;
    kapsula.direction = 0;
    auto& anim = macka.addComponent<engine::Animator>();
    anim.addState({"Leti", 1, true});
    auto& mackaSlika = slika(e, "Slika", &macka, {}, spikes::macka(Poza::Gore), kSlojMacke, 10);
    mackaSlika.addComponent<KriviSe>();
    auto& rep = object(e, "Rep", {-0.45f, -0.02f, 0}, &macka);
    rep.setLayer(kBezPickova);
    auto& izgled = mackaSlika.addComponent<IzgledMacke>();
    izgled.animator = &anim;
    izgled.slika = mackaSlika.getComponent<engine::SpriteRenderer>();
    izgled.telo = &telo;
    izgled.rep = &rep;
    izgled.gore = spikes::macka(Poza::Gore).slika;
    izgled.dole = spikes::macka(Poza::Dole).slika;
    izgled.pao = spikes::macka(Poza::Pao).slika;
    macka.addComponent<UdarciMacke>().zvuk = &izvor(macka, zvuci.udarac);

    auto& riba = macka.addComponent<KontrolaRibe>();
    riba.ZidZvuk = &izvor(macka, zvuci.zid);
    riba.TapZvuk = &izvor(macka, zvuci.tap);
    riba.BombonicaZvuk = &izvor(macka, zvuci.bombona);
    riba.GameOverZvuk = &izvor(macka, zvuci.kraj);
    riba.mehurici = bubbles;
    riba.Prepreke = &prepreke.gameObject();
    riba.progres = &progres;
    riba.ProgressTxt = &progressTxt;
    riba.rep = &rep;
    riba.glavnaKamera = &kamera.gameObject();
    riba.anim = &anim;
    riba.pomoc = &pomoc;
    riba.tekstposleSkupljenogNovcica = &tekst;
    riba.pauzaGame = pauza.koren;
    riba.Objashnjenje = &objasnjenje;
    riba.KrajEkran = kraj.koren;
    riba.Score = kraj.skor;
    riba.HighScore = kraj.najbolji;
    riba.HUD = &hud;
    riba.HudCamera = &hudCam;

    // The game services (the leaderboard, the play counter), when the game starts right here.
    servisiIgre(e, nullptr);

    // The texts of the mini-games table in the reader's slot order, and the interface table's
    // for a language chosen later.
    auto& citac = object(e, "XMLSpikes").addComponent<XMLSpikes>();
    citac.Tekstovi = {kraj.naslov, kraj.oznakaSkora, kraj.oznakaNajboljeg, &uputstvo, pauza.naslov};
    auto& opsti = object(e, "uniqueLocalization").addComponent<uniqueLocalization>();
    for (auto [o, unos] : natpisi) opsti.texts.push_back({o, unos});
}

}  // namespace scenes
