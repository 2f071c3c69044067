#include "scenes/rooms/bathroom/Kupatilo.h"

#include <array>
#include <cmath>
#include <memory>

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/pet/KontrolaMacke.h"
#include "game/pet/rooms/Kupatilo.h"
#include "game/pet/rooms/Muve.h"
#include "game/pet/rooms/proveraKolizijePena.h"
#include "game/pet/rooms/proveraKolzije.h"
#include "game/pet/rooms/ugasiMehurice.h"
#include "game/start/ZvuciSve.h"
#include "scenes/draw/Crtez.h"
#include "scenes/main/cat/MuveLete.h"

namespace scenes {

using namespace crtez;

namespace {

// Sorting orders on kSlojIspred: the foam under the water, both under the tub's front (which
// the room draws from order 0 up), the bubbles over the sponge.
constexpr int kRedPene = -20, kRedVode = -10, kRedMehurica = 60;

const Color kBelo = boja(0xffffff), kPenaSenka = boja(0xdcf0f8), kPenaIvica = boja(0x9ccfe3, 0.75f);

// Soap bubbles: each a soft white disc with a pale blue rim and a shine; `ivica` is the rim's
// width (thin for foam, where many heaps overlap).
void mehuri(engine::ShapeRenderer& r, std::initializer_list<std::array<float, 3>> krugovi, float ivica = 0.045f) {
    Path p, sjajevi;
    for (auto& k : krugovi) {
        p.addCircle(k[0], k[1], k[2]);
        sjajevi.addEllipse(k[0] - k[2] * 0.38f, k[1] + k[2] * 0.4f, k[2] * 0.26f, k[2] * 0.17f);
    }
    oblik(r, p, sjaj(-0.1f, 0.2f, 0.75f, kBelo, kPenaSenka), kPenaIvica, ivica);
    ispuna(r, sjajevi, boja(0xffffff, 0.95f));
}

engine::GameObject& sablon(engine::Engine& e, const std::string& ime, engine::GameObject* parent) {
    auto& o = object(e, ime, {}, parent);
    o.setActive(false);
    return o;
}

}  // namespace

engine::Quat kNagibSundjera() {
    return engine::Quat::slerp(engine::Quat::euler(349, 254, 68), engine::Quat::euler(352, 289, 80), 0.5f);
}

// The foam's picture, drawn once: a heap of bubbles, the big ones at the back, a few tiny ones
// on top, in local units about x -0.8..0.8, y -0.5..0.62. Foam is made a frame at a time while
// the sponge rubs, so hundreds of copies may sit on the cat; a finished picture each is far
// cheaper to draw than the bubbles one by one.
constexpr float kPenaX0 = -0.8f, kPenaX1 = 0.8f, kPenaY0 = -0.5f, kPenaY1 = 0.62f, kPenaTacaka = 160;

std::shared_ptr<const engine::Image> slikaPene(engine::Engine& e) {
    auto& privremeno = object(e, "PenaCrtez");
    auto& r = crtezNa(privremeno, 0, 0);
    mehuri(r, {{{-0.5f, -0.1f, 0.22f}}, {{0.52f, -0.08f, 0.23f}}, {{-0.28f, -0.02f, 0.27f}}, {{0.3f, 0.0f, 0.28f}},
               {{0.0f, 0.06f, 0.32f}}, {{-0.14f, 0.3f, 0.2f}}, {{0.2f, 0.28f, 0.19f}}, {{0.02f, -0.22f, 0.2f}}},
           0.025f);
    mehuri(r, {{{-0.36f, 0.24f, 0.09f}}, {{0.42f, 0.2f, 0.07f}}, {{0.06f, 0.46f, 0.08f}}, {{-0.62f, 0.1f, 0.06f}}}, 0.02f);
    auto slika = std::make_shared<engine::Image>(int((kPenaX1 - kPenaX0) * kPenaTacaka), int((kPenaY1 - kPenaY0) * kPenaTacaka));
    engine::Canvas c(*slika);
    c.clear();
    // Local units (y up) onto the picture's pixels (y down).
    c.setTransform({kPenaTacaka, 0, 0, -kPenaTacaka, -kPenaX0 * kPenaTacaka, kPenaY1 * kPenaTacaka});
    engine::DrawContext ctx{c, nullptr, kPenaTacaka};
    r.draw(ctx);
    e.destroy(&privremeno);
    return slika;
}

engine::GameObject& penaSablon(engine::Engine& e, engine::GameObject* parent) {
    auto scope = e.building();
    auto& o = sablon(e, "Pena", parent);
    o.setTag("penatag");
    o.setLayer(kSlojVode);
    o.addComponent<engine::SphereCollider>().radius = 1.0f;
    o.addComponent<proveraKolizijePena>();
    auto& ispravka = object(e, "Ispravka", {}, &o);
    ispravka.setLocalRotation(kNagibSundjera().inverse());
    auto& slika = object(e, "Slika", {}, &ispravka);
    auto& sprite = slika.addComponent<engine::SpriteRenderer>();
    sprite.image = slikaPene(e);
    // Drawn twice the picture's size: at the bath's foam scales (0.2 to 0.4) a heap is about
    // 0.6 to 1.3 units across.
    constexpr float kVelicina = 2.0f;
    sprite.size = {(kPenaX1 - kPenaX0) * kVelicina, (kPenaY1 - kPenaY0) * kVelicina};
    sprite.pivot = {-kPenaX0 / (kPenaX1 - kPenaX0), -kPenaY0 / (kPenaY1 - kPenaY0)};
    sprite.sortingLayer = kSlojIspred;
    sprite.sortingOrder = kRedPene;
    return o;
}

engine::GameObject& mehuriciSablon(engine::Engine& e, engine::GameObject* parent, float vreme) {
    auto scope = e.building();
    auto& o = sablon(e, "Mehurici", parent);
    o.addComponent<ugasiMehurice>().vreme = vreme;
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "Dizu";
    const std::array<std::array<float, 4>, 5> m{{// x, size, rise, delay
                                                  {{-0.25f, 0.11f, 1.1f, 0.0f}},
                                                  {{0.1f, 0.15f, 1.3f, 0.08f}},
                                                  {{0.32f, 0.08f, 0.9f, 0.2f}},
                                                  {{-0.05f, 0.07f, 0.8f, 0.3f}},
                                                  {{0.22f, 0.1f, 1.2f, 0.14f}}}};
    const float kraj = vreme * 0.92f;
    for (size_t i = 0; i < m.size(); ++i) {
        const std::string ime = "Mehur" + std::to_string(i);
        auto& r = noviCrtez(e, ime, &o, {m[i][0], 0, 0}, kSlojIspred, kRedMehurica + int(i));
        mehuri(r, {{{0, 0, m[i][1]}}});
        const float t0 = m[i][3], t1 = kraj;
        clip->curve(engine::AnimProperty::PositionY, {{0, 0}, {t0, 0}, {t1, m[i][2]}}, ime);
        clip->curve(engine::AnimProperty::PositionX,
                    {{0, m[i][0]}, {(t0 + t1) / 3, m[i][0] + 0.06f}, {2 * (t0 + t1) / 3, m[i][0] - 0.06f}, {t1, m[i][0]}}, ime);
        // Grows out of the foam, then pops: a quick swell and gone.
        clip->uniformScale({{0, 0.2f}, {t0, 0.2f}, {t0 + 0.15f, 1}, {t1 - 0.08f, 1.1f}, {t1, 1.4f}, {t1 + 0.01f, 0}}, ime);
        clip->curve(engine::AnimProperty::ColorA, {{0, 1}, {t1 - 0.08f, 1}, {t1, 0}}, ime);
    }
    auto& a = o.addComponent<engine::Animation>();
    a.addClip(clip);
    a.playAutomatically = "Dizu";
    return o;
}

engine::GameObject& prsakSablon(engine::Engine& e, engine::GameObject* parent, float vreme) {
    auto scope = e.building();
    auto& o = sablon(e, "Prsak", parent);
    o.addComponent<ugasiMehurice>().vreme = vreme;
    const Color voda = boja(0x9fdcf2), ivica = boja(0x4fa8cc);
    auto& prsten = noviCrtez(e, "Prsten", &o, {}, kSlojIspred, kRedVode + 1);
    Path p;
    p.addEllipse(0, 0, 0.16f, 0.045f);
    prsten.add(p, std::nullopt, engine::Paint(voda), 0.035f);
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "Prska";
    clip->curve(engine::AnimProperty::ScaleX, {{0, 0.3f}, {vreme, 1.3f}}, "Prsten");
    clip->curve(engine::AnimProperty::ScaleY, {{0, 0.3f}, {vreme, 1.3f}}, "Prsten");
    clip->curve(engine::AnimProperty::ColorA, {{0, 1}, {vreme, 0}}, "Prsten");
    const float kapi[3][2] = {{-0.12f, 0.16f}, {0.0f, 0.22f}, {0.13f, 0.15f}};
    for (int i = 0; i < 3; ++i) {
        const std::string ime = "Kap" + std::to_string(i);
        auto& k = noviCrtez(e, ime, &o, {}, kSlojIspred, kRedVode + 2);
        Path kap;
        kap.addCircle(0, 0, 0.03f);
        oblik(k, kap, voda, ivica, 0.015f);
        clip->curve(engine::AnimProperty::PositionX, {{0, 0}, {vreme, kapi[i][0]}}, ime);
        clip->curve(engine::AnimProperty::PositionY, {{0, 0}, {vreme * 0.5f, kapi[i][1]}, {vreme, kapi[i][1] * 0.6f}}, ime);
        clip->curve(engine::AnimProperty::ColorA, {{0, 1}, {vreme * 0.6f, 1}, {vreme, 0}}, ime);
    }
    auto& a = o.addComponent<engine::Animation>();
    a.addClip(clip);
    a.playAutomatically = "Prska";
    return o;
}

namespace {

// How a stream of water looks and falls; it pours down from its object's origin and dies on
// what it hits (kSlojVode).
struct Mlaz {
    float gustina, brzina, gravitacija, zivot, rasipanje, sirina, kap, kapNaKraju;
    int najvise;
    Color boja;
    int sloj, red;
};

engine::ParticleSystem& mlazVode(engine::Engine& e, const std::string& ime, engine::GameObject& roditelj, engine::Vec3 at,
                                 const Mlaz& m) {
    auto& o = object(e, ime, at, &roditelj);
    o.setLocalEulerAngles({0, 0, 180});
    auto& ps = o.addComponent<engine::ParticleSystem>();
    ps.playOnAwake = false;
    ps.emissionRate = m.gustina;
    ps.startSpeed = m.brzina;
    ps.gravity = m.gravitacija;
    ps.startLifetime = m.zivot;
    ps.spreadDegrees = m.rasipanje;
    ps.emitRadius = m.sirina;
    ps.startSize = m.kap;
    ps.endSizeFactor = m.kapNaKraju;
    ps.fadeOut = false;
    ps.startColor = m.boja;
    ps.maxParticles = m.najvise;
    ps.collide = true;
    ps.collisionLayerMask = 1 << kSlojVode;
    ps.planar = true;
    ps.sortingLayer = m.sloj;
    ps.sortingOrder = m.red;
    return ps;
}

}  // namespace

engine::ParticleSystem& vodaTusa(engine::Engine& e, engine::GameObject& tus) {
    // The shower's face is just under its origin: a wide spray of big drops.
    return mlazVode(e, "VodaTus", tus, {0, -0.16f, 0},
                    {150, 3.4f, 7, 1.1f, 15, 0.2f, 0.13f, 0.75f, 220, boja(0x8fdcf6, 0.75f), kSlojIspred, kRedVode});
}

engine::GameObject& povrsinaVode(engine::Engine& e, const std::string& name, engine::Vec3 at, float sirina,
                                 engine::GameObject& prsak, engine::GameObject* parent) {
    auto& o = object(e, name, at, parent);
    o.setLayer(kSlojVode);
    // Deep in z: it catches water poured at whatever depth the shower is dragged.
    o.addComponent<engine::BoxCollider>().size = {sirina, 0.08f, 6};
    o.addComponent<proveraKolzije>().splash = &prsak;
    return o;
}

Kupatilo& opremiKupatilo(engine::Engine& e, const KupatiloVeze& v) {
    auto scope = e.building();
    engine::GameObject& poz = *v.pozadina;
    engine::GameObject* tus = poz.findChild("Tus");
    engine::GameObject* sundjer = poz.findChild("Sundjer");
    engine::GameObject* slavina = poz.findChild("Slavina");

    auto& sabloni = object(e, "KupatiloSabloni", {}, v.stanje);
    engine::GameObject& prsak = prsakSablon(e, &sabloni);
    // The water lands on the tub's water inside its rim, or on the floor beside the tub.
    povrsinaVode(e, "KadaVoda", {0, -2.32f, kDubinaKupatila}, 4.2f, prsak, &poz);
    povrsinaVode(e, "PodVoda", {0, -3.8f, kDubinaKupatila}, 12, prsak, &poz);

    auto& k = v.stanje->addComponent<Kupatilo>();
    k.ctrlZvuka = v.zvuci;
    for (auto* h : v.saveti) k.deloviTutorijala.push_back(h);
    k.Tus = tus;
    k.Sundjer = sundjer;
    if (tus) k.vodaTus = &vodaTusa(e, *tus);
    k.pena = &penaSablon(e, &sabloni);
    k.celaMacka = v.celaMacka;
    k.SkriptaMacka = v.macka;
    k.mehurici = &mehuriciSablon(e, &sabloni);
    // Foam goes on the top of the cat's head: the zone starts between its eyes.
    k.sredisteMacke = {0, -0.15f, 0};

    // The tap pours into the tub while its sound runs.
    if (slavina && v.zvuci && size_t(Kupatilo::kZvukSlavina) < v.zvuci->Zvuci.size()) {
        // A thin stream from the spout, over the tap it pours from and behind the cat.
        auto& mlaz = mlazVode(e, "SlavinaMlaz", *slavina, {-0.32f, 0.22f, 0},
                              {70, 1.2f, 6, 0.6f, 2, 0.025f, 0.075f, 1, 60, boja(0x7fd0f0, 0.9f), kSlojSoba, 1000});
        auto& tece = slavina->addComponent<SlavinaTece>();
        tece.zvuk = v.zvuci->Zvuci[size_t(Kupatilo::kZvukSlavina)];
        tece.mlaz = &mlaz;
    }

    // The flies: their emitter carries the rate and lifetime the bath's fly logic sets; the
    // drawn flies follow it, so it makes no particles of its own.
    if (auto* m = v.muve) {
        auto& roj = m->addComponent<engine::ParticleSystem>();
        roj.playOnAwake = false;
        roj.maxParticles = 0;
        roj.emissionRate = 0;
        auto& logika = m->addComponent<Muve>();
        logika.muve = &roj;
        logika.stroka = v.prljavstina;
        if (auto* lete = m->getComponent<MuveLete>()) lete->roj = &roj;
    }
    return k;
}

void Crevo::lateUpdate() {
    auto* t = tus.get();
    if (!t) return;
    const engine::Vec3 a = pocetak, b = t->transformPoint(kraj);
    // A hanging curve: the middle sags below the lower end, less when pulled taut.
    const float d = engine::Vec3::distance(a, b);
    const float ugib = std::max(0.25f, 1.6f - 0.3f * d);
    const engine::Vec3 c{(a.x + b.x) / 2, std::min(a.y, b.y) - ugib, (a.z + b.z) / 2};
    std::vector<engine::Vec3> tacke;
    constexpr int n = 16;
    for (int i = 0; i <= n; ++i) {
        const float s = float(i) / n, u = 1 - s;
        tacke.push_back(a * (u * u) + c * (2 * u * s) + b * (s * s));
    }
    if (auto* l = ivica.get()) l->positions = tacke;
    if (auto* l = hrom.get()) l->positions = std::move(tacke);
}

void SlavinaTece::update() {
    auto* m = mlaz.get();
    if (!m) return;
    const bool tece = zvuk && zvuk->isPlaying();
    if (tece && !m->isPlaying()) m->play();
    if (!tece && m->isPlaying()) m->stop();
}

}  // namespace scenes
