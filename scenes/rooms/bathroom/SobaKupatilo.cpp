// The bathroom: aqua tiles, a round mirror and soap bubbles on the wall, a towel on a hook, a
// claw-foot tub the cat stands in (its back behind the cat, its front "KadaPrednja" in front,
// with a bubble heap and a rubber duck), the tap "Slavina", the hand shower "Tus" on its wall
// rail with its hose, and the sponge "Sundjer" on the rim (picked by its child "SundjerKol").
// The shower and sponge are dragged at kDubinaKupatila, so they start there; each has a hint
// clip that wiggles its picture.
#include <array>
#include <cmath>
#include <memory>
#include <tuple>

#include "engine/animation/Animation.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "scenes/rooms/Sobe.h"
#include "scenes/rooms/bathroom/Kupatilo.h"

namespace scenes {

using namespace crtez;

namespace {

constexpr float kKadaY = -2.3f, kKadaRx = 2.35f, kKadaRy = 0.34f;

// A looping nudge of the picture child: a quick wiggle, then a rest.
std::shared_ptr<engine::AnimationClip> migoljenje(const std::string& ime, const std::string& slika) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = ime;
    clip->loop = true;
    clip->curve(engine::AnimProperty::RotationZ, {{0, 0}, {0.12f, 10}, {0.24f, -10}, {0.36f, 7}, {0.48f, -4}, {0.6f, 0}, {1.6f, 0}}, slika);
    clip->uniformScale({{0, 1}, {0.3f, 1.1f}, {0.6f, 1}, {1.6f, 1}}, slika);
    return clip;
}

void mehurici(engine::ShapeRenderer& r, std::initializer_list<std::array<float, 3>> krugovi, float a = 1) {
    Path p, sjajevi;
    for (auto& k : krugovi) {
        p.addCircle(k[0], k[1], k[2]);
        sjajevi.addCircle(k[0] - k[2] * 0.35f, k[1] + k[2] * 0.35f, k[2] * 0.22f);
    }
    oblik(r, p, boja(0xffffff, 0.35f * a), boja(0x5aa8c0, 0.8f * a), 0.02f);
    ispuna(r, sjajevi, boja(0xffffff, 0.9f * a));
}

}  // namespace

void sobaKupatilo(Soba& s) {
    const float pod = -1.85f;
    zidIPod(s, {boja(0xc6ecf2), boja(0xe2f6f9), boja(0xc4dfe4), boja(0xe6f3f5), pod});

    auto& zid = s.deo("Plocice", {0, 0, 3});
    ispuna(zid, kutija(-5, pod, 5, 1.0f), uspravno(pod, boja(0x9fdbe5), 1.0f, boja(0xb3e5ec)));
    Path fuge;
    for (float x = -4.95f; x < 5; x += 0.45f) fuge.moveTo(x, pod).lineTo(x, 1.0f);
    for (float y = pod + 0.45f; y < 1.0f; y += 0.45f) fuge.moveTo(-5, y).lineTo(5, y);
    potez(zid, fuge, boja(0xffffff, 0.85f), 0.035f);
    oblik(zid, kutija(-5, 0.98f, 5, 1.16f), uspravno(0.98f, boja(0x4fb8d0), 1.16f, boja(0x6ccbe0)), boja(0x3a8fa6), 0.022f);
    Path talasi;
    talasi.moveTo(-5, 1.07f);
    for (float x = -5; x < 5; x += 0.3f) talasi.quadTo(x + 0.075f, 1.13f, x + 0.15f, 1.07f).quadTo(x + 0.225f, 1.01f, x + 0.3f, 1.07f);
    potez(zid, talasi, boja(0xffffff, 0.8f), 0.022f);
    // Floor tiles in perspective.
    Path podFuge;
    for (int k = -8; k <= 8; ++k) podFuge.moveTo(0.55f * float(k), pod).lineTo(1.0f * float(k), -5.2f);
    for (float y : {-2.25f, -2.75f, -3.35f, -4.05f, -4.85f}) podFuge.moveTo(-5, y).lineTo(5, y);
    potez(zid, podFuge, boja(0xffffff, 0.9f), 0.03f);
    lajsna(s, boja(0xf4fbfc), pod);

    // Round mirror and bubbles on the wall.
    auto& og = s.deo("Ogledalo", {0, 0, 2.5f});
    oblik(og, krug(0, 2.55f, 0.82f), uspravno(1.73f, boja(0xe9f3f6), 3.37f, boja(0xffffff)), boja(0x6aa8b8), 0.035f);
    oblik(og, krug(0, 2.55f, 0.66f), uspravno(1.89f, boja(0xaedbe8), 3.21f, boja(0xe6f7fc)), boja(0x6aa8b8), 0.025f);
    Path odsjaj;
    odsjaj.addPath(poligon({{-0.42f, 2.2f}, {-0.26f, 2.2f}, {0.12f, 3.02f}, {-0.04f, 3.05f}}));
    odsjaj.addPath(poligon({{-0.12f, 2.05f}, {-0.04f, 2.05f}, {0.34f, 2.9f}, {0.26f, 2.92f}}));
    ispuna(og, odsjaj, boja(0xffffff, 0.6f));
    mehurici(og, {{{-1.45f, 3.1f, 0.16f}}, {{-1.25f, 2.7f, 0.09f}}, {{1.3f, 2.95f, 0.12f}}, {{1.05f, 1.85f, 0.08f}},
                  {{-1.1f, 1.65f, 0.07f}}, {{1.38f, 1.45f, 0.1f}}});

    // A striped towel on a hook.
    auto& pe = s.deo("Peskir", {0, 0, 2.4f});
    oblik(pe, krug(-1.5f, 0.92f, 0.06f), boja(0xd5dce8), kObrub, 0.02f);
    Path peskir;
    peskir.moveTo(-1.78f, 0.85f).quadTo(-1.5f, 0.98f, -1.22f, 0.85f).lineTo(-1.25f, -0.35f).lineTo(-1.75f, -0.35f).close();
    Color roze = boja(0xff9ec4);
    oblik(pe, peskir, uspravno(-0.35f, tamnije(roze, 0.9f), 0.9f, svetlije(roze, 0.2f)), tamnije(roze, 0.6f), 0.03f);
    Path pruge;
    pruge.addRect({-1.76f, -0.22f, 0.52f, 0.08f}).addRect({-1.76f, -0.06f, 0.52f, 0.05f});
    ispuna(pe, pruge, boja(0xffffff, 0.9f));

    // The tub's back: the rim and the water, behind the cat.
    auto& kada = s.deo("Kada", {0, 0, 1.0f});
    oblik(kada, elipsa(0, kKadaY, kKadaRx, kKadaRy), uspravno(kKadaY - kKadaRy, boja(0xeaf2f6), kKadaY + kKadaRy, boja(0xffffff)),
          boja(0x7a9aae), 0.035f);
    ispuna(kada, elipsa(0, kKadaY - 0.02f, kKadaRx - 0.2f, kKadaRy - 0.1f), uspravno(kKadaY - 0.3f, boja(0x7fd0ea), kKadaY + 0.25f, boja(0xb8ecf8)));
    mehurici(kada, {{{-1.7f, kKadaY + 0.05f, 0.14f}}, {{-1.5f, kKadaY + 0.12f, 0.1f}}, {{1.55f, kKadaY + 0.1f, 0.13f}},
                    {{1.75f, kKadaY + 0.02f, 0.1f}}, {{-0.9f, kKadaY + 0.15f, 0.08f}}, {{0.95f, kKadaY + 0.15f, 0.09f}}},
             1.2f);

    // The tap on the tub's right end.
    auto& sl = s.deo("Slavina", {1.95f, -2.02f, 0.5f});
    auto& slCol = sl.gameObject().addComponent<engine::BoxCollider>();
    slCol.center = {0, 0.15f, 0};
    slCol.size = {0.75f, 0.75f, 0.4f};
    Color hrom = boja(0xd5dce6);
    Path cev;
    cev.moveTo(0.05f, -0.2f).lineTo(0.05f, 0.28f).quadTo(0.05f, 0.48f, -0.15f, 0.48f).quadTo(-0.32f, 0.48f, -0.32f, 0.3f);
    potez(sl, cev, kObrub, 0.17f);
    potez(sl, cev, hrom, 0.1f);
    oblik(sl, kutija(-0.4f, 0.2f, -0.24f, 0.3f, 0.03f), hrom, kObrub, 0.02f);
    oblik(sl, kutija(-0.1f, -0.3f, 0.2f, -0.12f, 0.05f), hrom, kObrub, 0.02f);
    oblik(sl, krug(-0.2f, 0.02f, 0.1f), boja(0xf26b6b), kObrub, 0.02f);
    oblik(sl, krug(0.3f, 0.02f, 0.1f), boja(0x5ca8f0), kObrub, 0.02f);
    potez(sl, linija({{-0.12f, 0.02f}, {0.22f, 0.02f}}), hrom, 0.05f);

    // The tub's front, in front of the cat, with its bubble heap, feet and a duck.
    auto& pr = s.deo("KadaPrednja", {0, 0, -0.5f}, kSlojIspred);
    Color zlato = boja(0xf0c058);
    Path stopala;
    for (float x : {-1.75f, 1.75f}) {
        stopala.addEllipse(x, -3.66f, 0.2f, 0.13f);
        stopala.addEllipse(x + (x < 0 ? -0.12f : 0.12f), -3.74f, 0.12f, 0.08f);
    }
    oblik(pr, stopala, uspravno(-3.85f, tamnije(zlato, 0.85f), -3.55f, svetlije(zlato, 0.2f)), tamnije(zlato, 0.55f), 0.025f);
    Path telo;
    telo.moveTo(-kKadaRx, kKadaY);
    telo.cubicTo(-kKadaRx + 0.05f, -3.2f, -2.0f, -3.62f, -1.6f, -3.62f);
    telo.lineTo(1.6f, -3.62f);
    telo.cubicTo(2.0f, -3.62f, kKadaRx - 0.05f, -3.2f, kKadaRx, kKadaY);
    telo.ellipseArc(0, kKadaY, kKadaRx, kKadaRy, 0, -kPi, true);
    telo.close();
    oblik(pr, telo, uspravno(-3.62f, boja(0xd6e6ee), kKadaY, boja(0xffffff)), boja(0x7a9aae), 0.035f);
    Path sjena;
    sjena.moveTo(-2.1f, -3.1f).quadTo(0, -3.45f, 2.1f, -3.1f);
    potez(pr, sjena, boja(0x9fbccc, 0.6f), 0.05f);
    Path rub;
    rub.ellipseArc(0, kKadaY, kKadaRx, kKadaRy, -0.08f, -kPi + 0.08f, true);
    potez(pr, rub, boja(0x7a9aae), 0.14f);
    potez(pr, rub, boja(0xffffff), 0.08f);
    Path pena;
    for (auto k : {std::array<float, 3>{-1.25f, -2.55f, 0.2f}, {-0.95f, -2.5f, 0.24f}, {-0.62f, -2.56f, 0.18f}, {-1.5f, -2.5f, 0.14f},
                   {0.7f, -2.56f, 0.2f}, {1.0f, -2.48f, 0.23f}, {1.3f, -2.53f, 0.16f}, {0.45f, -2.6f, 0.13f}, {-0.2f, -2.66f, 0.12f},
                   {0.15f, -2.66f, 0.12f}})
        pena.addCircle(k[0], k[1], k[2]);
    oblik(pr, pena, uspravno(-2.8f, boja(0xe8f6fb), -2.25f, boja(0xffffff)), boja(0x8fb8cc), 0.025f);
    mehurici(pr, {{{-0.8f, -2.18f, 0.07f}}, {{1.18f, -2.16f, 0.06f}}, {{-1.05f, -2.05f, 0.05f}}});
    Path patka;
    patka.addEllipse(1.72f, -2.56f, 0.22f, 0.13f);
    patka.addCircle(1.64f, -2.38f, 0.11f);
    oblik(pr, patka, sjaj(1.6f, -2.35f, 0.4f, boja(0xfff3a0), boja(0xffc51f)), kObrub, 0.025f);
    oblik(pr, elipsa(1.51f, -2.4f, 0.07f, 0.035f), boja(0xff8c2e), kObrub, 0.015f);
    ispuna(pr, krug(1.62f, -2.35f, 0.022f), kObrub);

    // The shower's wall rail (the shower hangs on it when let go) and its clamp.
    const engine::Vec3 tus{1.45f, 2.3f, kDubinaKupatila};
    auto& drzac = s.deo("TusDrzac", {tus.x, tus.y, 2.4f});
    Path uspon;
    uspon.moveTo(0.3f, -4.05f).lineTo(0.3f, 0.56f).lineTo(0.1f, 0.56f);
    potez(drzac, uspon, kObrub, 0.11f);
    potez(drzac, uspon, hrom, 0.06f);
    oblik(drzac, kutija(0.22f, 0.46f, 0.38f, 0.66f, 0.04f), hrom, kObrub, 0.02f);

    engine::Engine& e = s.engine();
    // The hand shower, seen from the side: a chrome bell with its blue face down (the water
    // leaves it there) and the handle up. Its origin is the middle of the face.
    engine::GameObject& tusO = object(e, "Tus", tus, &s.koren());
    tusO.setLayer(s.koren().layer());
    auto& tusCol = tusO.addComponent<engine::BoxCollider>();
    tusCol.center = {0, 0.3f, 0};
    tusCol.size = {0.7f, 1.1f, 0.4f};
    auto& tusSl = s.deo("Slika", {0, 0, 0}, kSlojIspred);
    tusSl.gameObject().setParent(&tusO, false);
    oblik(tusSl, kutija(-0.075f, 0.1f, 0.075f, 0.82f, 0.07f), vodoravno(-0.075f, tamnije(hrom, 0.8f), 0.075f, boja(0xffffff)),
          kObrub, 0.025f);
    oblik(tusSl, kutija(-0.11f, 0.08f, 0.11f, 0.17f, 0.03f), hrom, kObrub, 0.02f);
    // The clamp's ring round the handle, where the rail holds it.
    oblik(tusSl, kutija(-0.1f, 0.5f, 0.1f, 0.62f, 0.03f), tamnije(hrom, 0.9f), kObrub, 0.02f);
    Path zvono;
    zvono.moveTo(-0.32f, -0.12f).cubicTo(-0.3f, 0.02f, -0.16f, 0.12f, -0.09f, 0.13f).lineTo(0.09f, 0.13f)
        .cubicTo(0.16f, 0.12f, 0.3f, 0.02f, 0.32f, -0.12f).close();
    oblik(tusSl, zvono, uspravno(-0.12f, tamnije(hrom, 0.82f), 0.13f, boja(0xffffff)), kObrub, 0.03f);
    oblik(tusSl, elipsa(0, -0.13f, 0.32f, 0.075f), sjaj(-0.05f, -0.11f, 0.3f, boja(0x9fe6f8), boja(0x3fa6c4)), kObrub, 0.025f);
    Path rupe;
    for (int k = -2; k <= 2; ++k) rupe.addCircle(0.11f * float(k), -0.135f + 0.012f * float(k * k), 0.022f);
    ispuna(tusSl, rupe, boja(0x1f6c86));
    ispuna(tusSl, premesti(elipsa(0, 0, 0.09f, 0.035f), mesto(-0.14f, 0.04f) * okret(28)), boja(0xffffff, 0.85f));
    auto& tusAnim = tusO.addComponent<engine::Animation>();
    tusAnim.addClip(migoljenje("Tus", "Slika"));

    // The hose from the rail's top to the handle's end.
    auto& crevoO = object(e, "TusCrevo", {}, &s.koren());
    crevoO.setLayer(s.koren().layer());
    auto& crevo = crevoO.addComponent<Crevo>();
    crevo.pocetak = {tus.x + 0.3f, tus.y + 0.56f, kDubinaKupatila};
    crevo.tus = &tusO;
    crevo.kraj = {0, 0.8f, 0};
    const int redCreva = tusSl.sortingOrder - 1;
    for (auto [ime, sirina, c] : {std::tuple{"Ivica", 0.1f, kObrub}, std::tuple{"Hrom", 0.055f, boja(0xbfcbd6)}}) {
        auto& l = object(e, std::string("Crevo") + ime, {}, &crevoO).addComponent<engine::LineRenderer>();
        l.gameObject().setLayer(s.koren().layer());
        l.useWorldSpace = true;
        l.width = sirina;
        l.startColor = l.endColor = c;
        l.sortingLayer = kSlojIspred;
        l.sortingOrder = redCreva - (sirina > 0.08f ? 1 : 0);
        (sirina > 0.08f ? crevo.ivica : crevo.hrom) = &l;
    }
    crevo.lateUpdate();

    // The sponge on the rim's left. It rests turned as soaping turns it (see kNagibSundjera);
    // its picture, under "Ispravka", is drawn face-on for that turn.
    engine::GameObject& sunO = object(e, "Sundjer", {-1.5f, -2.2f, kDubinaKupatila}, &s.koren());
    sunO.setLayer(s.koren().layer());
    sunO.setLocalRotation(kNagibSundjera());
    auto& ispravka = object(e, "Ispravka", {}, &sunO);
    ispravka.setLayer(s.koren().layer());
    ispravka.setLocalRotation(kNagibSundjera().inverse());
    // Taps find it by a child facing the screen as the picture does.
    auto& sunKol = object(e, "SundjerKol", {}, &ispravka);
    sunKol.setLayer(s.koren().layer());
    sunKol.addComponent<engine::BoxCollider>().size = {0.75f, 0.55f, 0.4f};
    auto& sun = s.deo("Slika", {0, 0, 0}, kSlojIspred);
    sun.gameObject().setParent(&ispravka, false);
    Color zuta = boja(0xffd84d);
    oblik(sun, kutija(-0.32f, -0.2f, 0.32f, 0.12f, 0.1f), uspravno(-0.2f, tamnije(zuta, 0.9f), 0.12f, svetlije(zuta, 0.2f)),
          tamnije(zuta, 0.55f), 0.03f);
    oblik(sun, kutija(-0.32f, 0.08f, 0.32f, 0.22f, 0.07f, 0.07f, 0.02f, 0.02f), boja(0x7cc76a), tamnije(boja(0x7cc76a), 0.55f), 0.025f);
    Path pore;
    for (auto k : {std::array<float, 3>{-0.18f, -0.05f, 0.04f}, {0.02f, -0.1f, 0.035f}, {0.2f, -0.02f, 0.045f}, {-0.05f, 0.03f, 0.03f},
                   {0.15f, -0.13f, 0.025f}, {-0.24f, -0.14f, 0.025f}})
        pore.addCircle(k[0], k[1], k[2]);
    ispuna(sun, pore, boja(0xe0a82a));
    mehurici(sun, {{{0.3f, 0.3f, 0.07f}}, {{0.42f, 0.18f, 0.045f}}});
    // The hint wiggle; the bathroom plays it when the cat asks for a bath.
    sunO.addComponent<engine::Animation>().addClip(migoljenje("sundjer", "Ispravka/Slika"));
}

}  // namespace scenes
