/*
 * Turns the current animation number into a drawn cat on each update. osvezi reads the animator,
 * asks pozaZa for a pose, blends it with the pose shown when the number last changed, adds a
 * blink, and hands the result to primeni, which places the joints and passes the pose on to the
 * eyes, tail, mouth and props. Lids, tail and mouth are rebuilt as vector paths only when a
 * rounded key of their inputs changes. The outfit is handled apart from the pose: odelo compares
 * the shared outfit material with what it last applied and refits the picture to shirt and
 * sleeves. The parts arrive through povezi, and null ones are skipped.
 */
#include "scenes/main/cat/MackaPoza.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "scenes/draw/Crtez.h"
#include "scenes/main/cat/MackaBoje.h"
#include "scenes/main/cat/MackaMere.h"

namespace scenes {

using engine::GameObject;
using engine::ShapeRenderer;
using engine::Vec3;
using namespace crtez;
using namespace paleta;
using namespace mere;

namespace {

// Keeps the part's own local z, so the depth it was built with survives every pose; only x, y, the
// turn about z and the flat scale are written.
void postavi(const MackaPoza::Obj& o, float x, float y, float rot = 0, float sx = 1, float sy = 1) {
    GameObject* g = o.get();
    if (!g) return;
    g->setLocalPosition({x, y, g->localPosition().z});
    g->setLocalEulerAngles({0, 0, rot});
    g->setLocalScale({sx, sy, 1});
}

// Calls setActive only on a real change, since this runs for every prop on every update.
void vidljiv(const MackaPoza::Obj& o, bool da) {
    if (GameObject* g = o.get(); g && g->activeSelf() != da) g->setActive(da);
}

// Writes the renderer's own colour and not the shared material, so one heart or note can fade
// without fading the whole cat.
void providnost(GameObject* o, float a) {
    if (!o) return;
    if (auto* r = o->getComponent<engine::Renderer>()) r->color.a = std::clamp(a, 0.0f, 1.0f);
}

void ukljuci(const MackaPoza::Shape& r, bool da) {
    if (auto* s = r.get(); s && s->enabled() != da) s->setEnabled(da);
}

// Rounds to the nearest multiple of korak, which must not be 0: kvant(0.237, 0.01) gives 0.24.
// Keys built from such values stay equal through tiny changes, which spares a redraw.
float kvant(float v, float korak) { return std::round(v / korak) * korak; }

float glatko01(float x) {
    x = std::clamp(x, 0.0f, 1.0f);
    return x * x * (3 - 2 * x);
}

// Positive degrees turn counterclockwise, as y points up.
Point okreni(Point p, Point oko, float deg) {
    float a = radijani(deg), c = std::cos(a), s = std::sin(a);
    Point d = p - oko;
    return {oko.x + d.x * c - d.y * s, oko.y + d.x * s + d.y * c};
}

Point bezier(const Point (&p)[4], float t) {
    float u = 1 - t;
    return p[0] * (u * u * u) + p[1] * (3 * u * u * t) + p[2] * (3 * u * t * t) + p[3] * (t * t * t);
}

// Unit direction of the curve at t. Where control points coincide the derivative can vanish, and
// the fallback to the x axis avoids dividing by zero.
Point tangenta(const Point (&p)[4], float t) {
    float u = 1 - t;
    Point d = (p[1] - p[0]) * (3 * u * u) + (p[2] - p[1]) * (6 * u * t) + (p[3] - p[2]) * (3 * t * t);
    float l = d.length();
    return l > 1e-6f ? d * (1 / l) : Point{1, 0};
}

}  // namespace

void MackaPoza::povezi(Delovi d) { d_ = std::move(d); }

// -1 means no glasses, and an index outside the list is treated the same way, so at most one style
// is active.
void MackaPoza::postaviNaocare(int stil) {
    if (stil < -1 || stil >= int(d_.naocare.size())) stil = -1;
    naocare_ = stil;
    for (size_t i = 0; i < d_.naocare.size(); ++i) vidljiv(d_.naocare[i], int(i) == stil);
}

// The colour goes back to white so that a tint left by an earlier plain outfit doesn't stain the
// picture.
void MackaPoza::postaviOdelo(std::shared_ptr<const engine::Image> tekstura) {
    if (!d_.odeloMaterijal) return;
    d_.odeloMaterijal->mainTexture = std::move(tekstura);
    d_.odeloMaterijal->color = Color::white();
    odelo();
}

void MackaPoza::postaviOdelo(Color boja) {
    if (!d_.odeloMaterijal) return;
    d_.odeloMaterijal->mainTexture = nullptr;
    d_.odeloMaterijal->color = boja;
    odelo();
}

// Clears the texture as well as the alpha, and needs both: odelo() turns an invisible colour back
// to white while a texture is set.
void MackaPoza::skiniOdelo() { postaviOdelo(Color::white().withAlpha(0)); }

void MackaPoza::postaviRedosled(int sortingLayer, int osnova) {
    // Remembered because primeni recomputes the orders of the arms and the tail from it on every
    // update; without it they would fall back to the old base.
    osnova_ = osnova;
    for (auto& [r, red] : d_.redosled)
        if (auto* x = r.get()) {
            x->sortingLayer = sortingLayer;
            x->sortingOrder = osnova + red;
        }
}

void MackaPoza::lateUpdate() {
    // With its state machine switched off the cat holds the pose it has (the piano room does
    // that between notes).
    if (auto* a = d_.animator.get(); a && !a->enabled()) return;
    osvezi(time().deltaTime());
}

// Without an animator the cat plays animation 1 with no eating. The first update after a change of
// number only starts the blend; its dt is not added.
void MackaPoza::osvezi(float dt) {
    engine::Animator* a = d_.animator.get();
    int broj = a ? a->getInteger("MackaAnimacija") : 1;
    float jede = a ? a->getFloat("JedeFloat") : 0;
    if (!std::isfinite(jede)) jede = 0;
    if (broj != broj_) {
        // Leaving or entering sleep takes longer, so the cat settles instead of snapping.
        bool spavao = broj_ == 42 || broj_ == 7;
        // The first match wins: 1 to 42 takes 0.6 s, 42 to 7 takes 0.45 s because leaving sleep is
        // tested before entering 7, 1 to 7 takes 0.25 s, and 5 to 1 takes 0.3 s.
        trajanjePrelaza_ = broj == 42 ? 0.6f : (spavao ? 0.45f : (broj == 7 ? 0.25f : (broj == 1 ? 0.3f : 0.2f)));
        // A negative broj_ means no animation has been shown yet, so there is no earlier pose to
        // blend from.
        if (broj_ < 0) trajanjePrelaza_ = 0;
        // Starts from the pose last computed, even halfway through another blend, so an
        // interrupted reaction doesn't jump.
        od_ = trenutna_;
        broj_ = broj;
        vreme_ = 0;
    } else if (std::isfinite(dt) && dt > 0) {
        vreme_ += dt;
    }
    Poza p = pozaZa(broj_, vreme_, jede);
    // A zero duration never enters this branch, which also keeps the division valid. In a 0.3 s
    // blend, 0.075 s gives u = 0.25 and a weight of about 0.16.
    if (vreme_ < trajanjePrelaza_) {
        float u = vreme_ / trajanjePrelaza_;
        p = pomesaj(od_, p, u * u * (3 - 2 * u));
    }
    // Stored before the blink is added; otherwise a half-shut lid could be carried into the next
    // blend as part of its starting pose.
    trenutna_ = p;

    // The idle blink closes open eyes for a moment every few seconds.
    float tr = treptaj(std::isfinite(dt) ? std::max(0.0f, dt) : 0);
    // The larger value wins, so a blink can close a lid further but never open one the pose holds
    // shut. The blink timer above runs on even in poses that don't blink.
    if (p.trepce) {
        p.kapakL = std::max(p.kapakL, tr);
        p.kapakD = std::max(p.kapakD, tr);
    }
    primeni(p, vreme_);
    // Run on every update so that changes made directly to the outfit material are picked up too;
    // it returns at once when nothing differs.
    odelo();
}

// Returns how shut the lids are, 0 to 1. treptajVreme_ is the time into a blink, or negative while
// doTreptaja_ counts down to the next one.
float MackaPoza::treptaj(float dt) {
    const float trajanje = 0.17f;
    if (treptajVreme_ >= 0) {
        treptajVreme_ += dt;
        if (treptajVreme_ >= trajanje) {
            treptajVreme_ = -1;
            // A linear congruential step, cheap and repeatable from the same seed. The low bits of
            // such a generator are the weakest, hence the shift by 8 below. An r of 0.1 gives a
            // wait of 0.25 s, and 0.5 gives 3.6 s.
            seme_ = seme_ * 1664525u + 1013904223u;
            float r = float(seme_ >> 8) / float(1u << 24);
            // Now and then a quick double blink.
            doTreptaja_ = r < 0.15f ? 0.25f : 2.2f + 2.8f * r;
        }
    } else {
        doTreptaja_ -= dt;
        if (doTreptaja_ <= 0) treptajVreme_ = 0;
    }
    if (treptajVreme_ < 0) return 0;
    float u = treptajVreme_ / trajanje;
    // A triangle over the blink, overshooting so that the eye stays fully shut for a moment: 0 at
    // u = 0 and u = 1, and 1.15, clamped to 1, at u = 0.5. The lids are completely closed for
    // about 0.02 s.
    return glatko01(1 - std::fabs(2 * u - 1) * 1.15f + 0.15f);
}

void MackaPoza::primeni(const Poza& p, float t) {
    // Shadow shrinks as the cat leaves the floor.
    float visina = std::clamp(p.y, 0.0f, 1.2f);
    // The absolute value and the floor of 0.3 keep the shadow from mirroring or vanishing when sx
    // is negative or near zero. At a height of 1.2 or more the shadow is 0.58 of its width.
    float senka = (1 - 0.35f * visina) * std::max(0.3f, std::fabs(p.sx)) * (1 + 0.12f * p.nogeUvucene);
    postavi(d_.senka, p.x, 0.03f, 0, senka, 1 - 0.2f * visina);

    postavi(d_.kostur, p.x, p.y, p.rot, p.sx, p.sy);
    postavi(d_.telo, 0, kKukY + p.teloY, p.teloRot);
    // The stretch goes to the body's drawing alone; the neck and shoulder positions are multiplied
    // by it separately. With teloSy at 1.1 the neck moves from 1.2 to 1.32.
    postavi(d_.teloCrtez, 0, 0, 0, p.teloSx, p.teloSy);
    // Head and arms sit where the scaled body puts the neck and the shoulders, unscaled.
    postavi(d_.glava, p.glavaX, kVratY * p.teloSy + p.glavaY, p.glavaRot, p.glavaSx, p.glavaSy);
    // A head turn is faked by parallax: the face slides up to 0.2 towards the turn and narrows to
    // 0.92, while the ears shift 0.05 the other way.
    float okret = std::clamp(p.okret, -1.0f, 1.0f);
    postavi(d_.lice, 0.2f * okret, p.liceY, 0, 1 - 0.08f * std::fabs(okret), 1);
    postavi(d_.uvoL, -kUvoX - 0.05f * okret, kUvoY, p.uvoL, 1, p.uvoSy);
    postavi(d_.uvoD, kUvoX - 0.05f * okret, kUvoY, -p.uvoD, 1, p.uvoSy);

    // The angles have opposite signs on the two sides, so equal values of rukaL and rukaD give a
    // symmetrical pose.
    postavi(d_.rukaL, -kRameX * p.teloSx, kRameY * p.teloSy, -p.rukaL);
    postavi(d_.rukaD, kRameX * p.teloSx, kRameY * p.teloSy, p.rukaD);
    // Draw order and touch depth have to change together, or a tap would land on a part hidden
    // behind the arm. Adding the index keeps the pieces of one arm in their own order.
    auto redRuke = [&](std::vector<Shape>& delovi, std::vector<Obj>& kolajderi, bool napred) {
        int baza = osnova_ + (napred ? kRedRukeNapred : kRedRuke);
        for (size_t i = 0; i < delovi.size(); ++i)
            if (auto* r = delovi[i].get()) r->sortingOrder = baza + int(i);
        for (auto& o : kolajderi)
            if (auto* g = o.get())
                for (auto* b : g->getComponents<engine::BoxCollider>()) b->center.z = napred ? kDubinaRukeNapred : kDubinaRuke;
    };
    // Order can't be blended, so an arm switches between behind and in front when its blended
    // value passes one half.
    redRuke(d_.rukaCrtezL, d_.rukaKolL, p.rukaLNapred > 0.5f);
    redRuke(d_.rukaCrtezD, d_.rukaKolD, p.rukaDNapred > 0.5f);

    // Tucking lifts the legs by 0.18 and draws them 0.05 towards the middle.
    float uvuci = std::clamp(p.nogeUvucene, 0.0f, 1.0f);
    postavi(d_.nogaL, -kNogaX + 0.05f * uvuci, kKukY + 0.18f * uvuci + p.nogaL);
    postavi(d_.nogaD, kNogaX - 0.05f * uvuci, kKukY + 0.18f * uvuci + p.nogaD);
        // Tucked feet shrink away under the body.
    const float stopalo = 1 - glatko01(uvuci);
    postavi(d_.stopaloL, -0.03f, -0.31f, 0, stopalo, stopalo);
    postavi(d_.stopaloD, 0.03f, -0.31f, 0, stopalo, stopalo);

    postavi(d_.rep, kRepX, kRepY + p.teloY * 0.6f);
    // Set here and not in crtajRep, which returns early when the curve is unchanged, while the
    // order may still need restoring after postaviRedosled.
    if (auto* r = d_.repCrtez.get()) r->sortingOrder = osnova_ + (p.repOmotan > 0.5f ? kRedRepNapred : kRedRep);
    crtajRep(p);

    oci(p);
    postavi(d_.obrvaL, -kOkoX, kObrvaY + p.obrvaY, -p.obrva);
    postavi(d_.obrvaD, kOkoX, kObrvaY + p.obrvaY, p.obrva);
    // Height follows only 60% of the change in width: a njuska of 1.5 makes the muzzle 1.5 wide
    // and 1.3 tall.
    postavi(d_.njuska, 0, -0.42f, 0, p.njuska, 1 + (p.njuska - 1) * 0.6f);
    float rumen = std::clamp(p.obrazi, 0.0f, 1.0f);
    postavi(d_.obrazL, -0.74f * (0.96f + 0.04f * p.njuska), -0.24f, 0, 0.85f + 0.35f * rumen, 0.85f + 0.35f * rumen);
    postavi(d_.obrazD, 0.74f * (0.96f + 0.04f * p.njuska), -0.24f, 0, 0.85f + 0.35f * rumen, 0.85f + 0.35f * rumen);
    for (auto* r : {d_.obrazCrtezL.get(), d_.obrazCrtezD.get()})
        if (r) r->color.a = 0.2f + 0.55f * rumen;
    postavi(d_.brkoviL, -0.52f, -0.36f, p.brkovi);
    postavi(d_.brkoviD, 0.52f, -0.36f, -p.brkovi);
    crtajUsta(p.usta, p.ustaOtvor, p.ustaSirina);
    rekvizite(p, t);
}

// The references in each row let one loop serve both eyes and write the lid keys back to the
// members. An eye shows either its open parts or its closed drawing, not both.
void MackaPoza::oci(const Poza& p) {
    struct Strana {
        Obj& oko;
        Obj& zenica;
        Shape& belo;
        Shape& iris;
        Shape& kapak;
        Shape& zatvoreno;
        Zatvoreno z;
        float zatvoren;
        Kljuc& kljuc;
        bool levo;
    };
    Strana strane[2] = {
        {d_.okoL, d_.zenicaL, d_.beloL, d_.zenicaCrtezL, d_.kapakL, d_.zatvorenoL, p.zatvorenoL, p.kapakL, kapakLKljuc_, true},
        {d_.okoD, d_.zenicaD, d_.beloD, d_.zenicaCrtezD, d_.kapakD, d_.zatvorenoD, p.zatvorenoD, p.kapakD, kapakDKljuc_, false},
    };
    float gx = p.gledaX, gy = p.gledaY, gl = std::sqrt(gx * gx + gy * gy);
    // Limits the gaze to a unit circle, so a diagonal look of (1, 1) becomes about (0.71, 0.71)
    // and goes no further than a sideways one.
    if (gl > 1) { gx /= gl; gy /= gl; }
    for (auto& s : strane) {
        bool otvoreno = s.z == Zatvoreno::Ne;
        postavi(s.oko, (s.levo ? -kOkoX : kOkoX), kOkoY, 0, p.okoSx, p.okoSy);
        ukljuci(s.belo, otvoreno);
        ukljuci(s.iris, otvoreno);
        ukljuci(s.kapak, otvoreno);
        ukljuci(s.zatvoreno, !otvoreno);
        // The closed-eye renderer must hold its layers in SlojZatvorenog order, as the iris
        // renderer below must follow SlojZenice; they are picked by index.
        if (auto* z = s.zatvoreno.get()) {
            z->layers[kZatvorenoSrecno].visible = s.z == Zatvoreno::Srecno;
            z->layers[kZatvorenoStisnuto].visible = s.z == Zatvoreno::Stisnuto;
        }
        // A closed eye keeps its last lid drawing and key, so on reopening the lid is rebuilt only
        // if its values differ.
        if (!otvoreno) continue;
        postavi(s.zenica, 0.04f * gx, 0.035f * gy);
        if (auto* z = s.iris.get()) {
            auto& L = z->layers;
            bool ljuta = p.zenica == Zenica::Ljuta, velika = p.zenica == Zenica::Velika, srce = p.zenica == Zenica::Srce;
            L[kIrisObican].visible = !ljuta;
            L[kIrisSvetao].visible = !ljuta;
            L[kIrisLjut].visible = ljuta;
            L[kZenicaObicna].visible = p.zenica == Zenica::Obicna;
            L[kZenicaVelika].visible = velika;
            L[kZenicaProrez].visible = ljuta;
            L[kZenicaSrce].visible = srce;
            L[kOdsjajVeliki].visible = !ljuta;
            L[kOdsjajMali].visible = true;
            L[kOdsjajSuza].visible = velika;
        }
        Kljuc k{kvant(std::clamp(s.zatvoren, 0.0f, 1.0f), 0.01f), kvant(p.kapakNagib, 0.02f),
                kvant(std::clamp(p.donjiKapak, 0.0f, 0.6f), 0.01f), 0, 0};
        // The lid is drawn from the rounded key values, so the same key gives the same shape.
        if (auto* r = s.kapak.get(); r && !(k == s.kljuc)) {
            s.kljuc = k;
            crtajKapak(*r, k.a, k.b, k.c, s.levo);
        }
    }
}

void MackaPoza::crtajKapak(ShapeRenderer& r, float zatvoren, float nagib, float donji, bool levo) {
    r.layers.clear();
    // The lid is fur over the eye: the part of a slightly larger ellipse (so it also hides
    // the eye's outline) above a line that drops as the eye closes, with a lash line on its edge.
    const float e = 0.035f;
    const float rx = kOkoRx + e, ry = kOkoRy + e;
    const int n = 25;
    // Points the slant at the nose for both eyes: +x leads to the nose in the left eye and -x in
    // the right, so a positive nagib lowers the inner end of both lids.
    const float kaNosu = levo ? 1.0f : -1.0f;
    // Half the height of the enlarged ellipse at x. The max guards the square root against a
    // slightly negative value from rounding at the rim.
    auto vrh = [&](float x) { return ry * std::sqrt(std::max(0.0f, 1 - (x / rx) * (x / rx))); };
    // Closed, both lids meet on a line a little below the middle that sags like a smile
    // turned over; the lower lid only comes up at the very end.
    auto sastav = [&](float u) { return -0.3f * kOkoRy - 0.05f * (1 - std::min(1.0f, u * u)); };
    // The lower lid stays down until the eye is 0.55 shut, is halfway at 0.775 and meets the upper
    // lid at 1.
    const float dole = glatko01((zatvoren - 0.55f) / 0.45f);
    if (zatvoren > 0.005f || std::fabs(nagib) > 0.01f) {
        std::vector<Point> kapak, ivica, donja;
        for (int i = 0; i < n; ++i) {
            float x = -rx + 2 * rx * float(i) / float(n - 1);
            float u = x / kOkoRx;
            float top = vrh(x);
            // Slides the edge from the rim towards the meeting line, then tilts it. In the middle
            // of a level, half-shut lid: 0.36 + (-0.1475 - 0.36) * 0.5, about 0.106.
            float h = top + (sastav(u) - top) * zatvoren - nagib * 0.14f * u * kaNosu;
            h = std::clamp(h, -top, top);
            kapak.push_back({x, top});
            donja.push_back({x, h});
            // The lash line takes only points where the lid has left the rim; elsewhere it would
            // trace the edge of the eye.
            if (h < top - 0.004f) ivica.push_back({x, h});
        }
        // The lower edge is added backwards so that the outline runs round the lid without
        // crossing itself.
        for (auto it = donja.rbegin(); it != donja.rend(); ++it) kapak.push_back(*it);
        ispuna(r, poligon(kapak), kKrzno);
        if (dole > 0.001f) {
            std::vector<Point> d;
            for (int i = 0; i < n; ++i) {
                float x = -rx + 2 * rx * float(i) / float(n - 1);
                float top = vrh(x);
                d.push_back({x, -top});
            }
            for (int i = n - 1; i >= 0; --i) {
                float x = -rx + 2 * rx * float(i) / float(n - 1);
                float top = vrh(x);
                // The extra 0.004 makes the two lids overlap slightly, so no sliver of eye shows
                // along the seam. The max keeps the edge from dropping below the rim near the
                // corners.
                d.push_back({x, -top + (std::max(-top, sastav(x / kOkoRx)) + top) * dole + 0.004f});
            }
            ispuna(r, poligon(d), kKrzno);
        }
        if (ivica.size() >= 2) potez(r, poligon(ivica, false), kObris, 0.048f);
    }
    if (donji > 0.005f) {
        // A smiling squint: the lower lid rises, higher in the middle.
        std::vector<Point> kapak, ivica, gornja;
        for (int i = 0; i < n; ++i) {
            float x = -rx + 2 * rx * float(i) / float(n - 1);
            float u = x / kOkoRx;
            float dno = -vrh(x);
            // At the limit of 0.6 the lid reaches about -0.07 in the middle and -0.11 at the sides
            // of the eye, a little below its centre line.
            float h = -kOkoRy + donji * kOkoRy * 1.1f + 0.07f * donji * (1 - std::min(1.0f, u * u));
            h = std::clamp(h, dno, -dno);
            kapak.push_back({x, dno});
            gornja.push_back({x, h});
            if (h > dno + 0.004f) ivica.push_back({x, h});
        }
        for (auto it = gornja.rbegin(); it != gornja.rend(); ++it) kapak.push_back(*it);
        ispuna(r, poligon(kapak), kKrzno);
        if (ivica.size() >= 2) potez(r, poligon(ivica, false), kObris, 0.04f);
    }
}

// Rebuilds curve, touch circles and markings together. The circles depend on the same rounded
// values as the drawing, so the early return leaves them matching it.
void MackaPoza::crtajRep(const Poza& p) {
    Kljuc k{kvant(p.rep, 0.25f), kvant(p.repVrh, 0.25f), kvant(p.repOmotan, 0.01f), kvant(p.repDebljina, 0.01f), 0};
    ShapeRenderer* r = d_.repCrtez.get();
    if (!r || k == repKljuc_) return;
    repKljuc_ = k;
    // Curled up behind the body at rest; wrapped round the feet when asleep.
    const Point gore[4] = {{0, 0}, {0.62f, -0.06f}, {1.0f, 0.5f}, {0.74f, 1.04f}};
    const Point omotan[4] = {{0, 0}, {0.55f, -0.42f}, {0.1f, -0.62f}, {-0.62f, -0.44f}};
    const float w = std::clamp(k.c, 0.0f, 1.0f);
    Point c[4];
    for (int i = 0; i < 4; ++i) c[i] = gore[i] + (omotan[i] - gore[i]) * w;
    // The sway fades out as the tail wraps round the feet; the bend of the tip from repVrh stays.
    const float njihaj = k.a * (1 - w);
    for (int i = 1; i < 4; ++i) c[i] = okreni(c[i], c[0], njihaj);
    // The tip turns about c[2] before c[2] itself moves, and is not carried along by the second
    // turn. Swapping these two lines changes the curve.
    c[3] = okreni(c[3], c[2], k.b);
    c[2] = okreni(c[2], c[1], k.b * 0.4f);

    const float deb = 0.22f * std::max(0.5f, k.d);
    Path kriva;
    kriva.moveTo(c[0].x, c[0].y).cubicTo(c[1].x, c[1].y, c[2].x, c[2].y, c[3].x, c[3].y);
    r->layers.clear();
    // The wider dark stroke lies under the fur stroke, leaving an outline of kDebljinaObrisa on
    // both sides.
    potez(*r, kriva, kObris, deb + 2 * kDebljinaObrisa);
    potez(*r, kriva, kKrzno, deb);
    // The tail's touch circles, evenly along it, as thick as it is drawn.
    const int n = int(d_.repKol.size());
    const float z = k.c > 0.5f ? kDubinaRepNapred : kDubinaRepIza;
    for (int i = 0; i < n; ++i) {
        auto* kol = d_.repKol[size_t(i)].get();
        if (!kol) continue;
        // Five circles sit at t = 0, 0.25, 0.5, 0.75 and 1. A single one goes to the middle, which
        // also avoids dividing by zero.
        const Point m = bezier(c, n > 1 ? float(i) / float(n - 1) : 0.5f);
        kol->center = {m.x, m.y, z};
        kol->radius = deb / 2 + kDebljinaObrisa;
    }
    // Stripes across it, and a dark tip.
    for (float t : {0.3f, 0.48f, 0.64f}) {
        Point m = bezier(c, t), tg = tangenta(c, t);
        Point nrm{-tg.y, tg.x};
        Path s;
        s.moveTo(m.x - nrm.x * deb * 0.46f, m.y - nrm.y * deb * 0.46f);
        s.lineTo(m.x + nrm.x * deb * 0.46f, m.y + nrm.y * deb * 0.46f);
        // With a flat cap and 0.46 of the thickness to either side, the stripe ends just inside
        // the fur and leaves the outline clear.
        potez(*r, s, kKrznoTamno, 0.07f).cap = engine::LineCap::Butt;
    }
    {
        // De Casteljau's construction splits off the last 17% of the curve as a cubic of its own,
        // so the dark tip follows the tail exactly.
        const float t0 = 0.83f;
        Point a = c[0] + (c[1] - c[0]) * t0, b = c[1] + (c[2] - c[1]) * t0, cc = c[2] + (c[3] - c[2]) * t0;
        Point ab = a + (b - a) * t0, bc = b + (cc - b) * t0;
        Point m = ab + (bc - ab) * t0;
        Path vrhRepa;
        vrhRepa.moveTo(m.x, m.y).cubicTo(bc.x, bc.y, cc.x, cc.y, c[3].x, c[3].y);
        potez(*r, vrhRepa, kKrznoTamno, deb);
    }
}

void MackaPoza::crtajUsta(Usta u, float otvor, float sirina) {
    otvor = std::clamp(otvor, 0.0f, 1.0f);
    Kljuc k{kvant(otvor, 0.01f), kvant(sirina, 0.01f), 0, 0, int(u)};
    ShapeRenderer* r = d_.ustaCrtez.get();
    if (!r || k == ustaKljuc_) return;
    ustaKljuc_ = k;
    r->layers.clear();
    const float s = std::clamp(sirina, 0.5f, 2.0f);
    const float lw = 0.038f;
    Path filtrum;
    filtrum.moveTo(0, 0.05f).lineTo(0, -0.035f);
    Path omega;
    omega.moveTo(-0.17f * s, 0.0f)
        .cubicTo(-0.16f * s, -0.085f, -0.04f * s, -0.1f, 0, -0.035f)
        .cubicTo(0.04f * s, -0.1f, 0.16f * s, -0.085f, 0.17f * s, 0.0f);
    auto jezik = [&](float cy, float jrx, float jry) { ispuna(*r, elipsa(0, cy, jrx, jry), kJezik); };

    // Cases that break get the usual lip line and the line under the nose drawn over them at the
    // end; cases that return draw their own lines instead. Mirna is just those two lines.
    switch (u) {
        case Usta::Mirna:
            break;
        case Usta::Osmeh: {
            // An open smile hanging under the cat's lip.
            float a = (0.1f + 0.045f * otvor) * s, top = -0.075f, h = 0.05f + 0.17f * otvor;
            Path d;
            d.moveTo(-a, top).quadTo(-a * 0.4f, -0.02f, 0, -0.035f).quadTo(a * 0.4f, -0.02f, a, top);
            // A cubic reaches three quarters of the way to its two middle control points, so
            // placing them 1.33 h down makes the mouth about h deep.
            d.cubicTo(a * 0.95f, top - 1.33f * h, -a * 0.95f, top - 1.33f * h, -a, top);
            d.close();
            ispuna(*r, d, kUstaUnutra);
            jezik(top - 0.7f * h, 0.48f * a, 0.27f * h);
            potez(*r, d, kObris, lw);
            break;
        }
        case Usta::O: {
            // The centre moves down with the radius, so the top edge stays at -0.045 and the mouth
            // opens downwards: fully open, ry is 0.19 and cy is -0.235.
            float rx = (0.065f + 0.06f * otvor) * s, ry = 0.04f + 0.15f * otvor, cy = -0.045f - ry;
            ispuna(*r, elipsa(0, cy, rx, ry), kUstaUnutra);
            if (otvor > 0.3f) jezik(cy - ry * 0.55f, rx * 0.6f, ry * 0.32f);
            potez(*r, elipsa(0, cy, rx, ry), kObris, lw);
            potez(*r, filtrum, kObris, lw);
            return;
        }
        case Usta::Sikce: {
            float a = (0.16f + 0.06f * otvor) * s, top = -0.05f, h = 0.06f + 0.2f * otvor;
            Path d;
            d.moveTo(-a, top).lineTo(a, top);
            d.cubicTo(a * 1.05f, top - 1.25f * h, -a * 1.05f, top - 1.25f * h, -a, top);
            d.close();
            ispuna(*r, d, kUstaUnutra);
            jezik(top - 0.72f * h, 0.45f * a, 0.25f * h);
            for (float z : {-1.0f, 1.0f}) {
                Point tp[3] = {{z * 0.155f * s, top + 0.005f}, {z * 0.08f * s, top + 0.005f}, {z * 0.12f * s, top - 0.1f - 0.03f * otvor}};
                oblik(*r, poligon(tp), Color::white(), kObris, 0.02f);
            }
            // Stroked after the tongue and the fangs, so the mouth's outline covers their edges.
            potez(*r, d, kObris, lw);
            break;
        }
        case Usta::Poljubac: {
            potez(*r, filtrum, kObris, lw);
            Path usne;
            usne.addEllipse(0, -0.095f, 0.065f, 0.055f);
            oblik(*r, usne, kNos, kObris, 0.032f);
            Path brazda;
            brazda.moveTo(-0.035f, -0.095f).lineTo(0.035f, -0.095f);
            potez(*r, brazda, kObris, 0.025f);
            return;
        }
        case Usta::Duri: {
            Path f = filtrum;
            f.lineTo(0, -0.055f);
            potez(*r, f, kObris, lw);
            Path d;
            d.moveTo(-0.1f * s, -0.115f).quadTo(0, -0.02f, 0.1f * s, -0.115f);
            potez(*r, d, kObris, lw + 0.005f);
            return;
        }
        case Usta::Talas: {
            Path f = filtrum;
            f.lineTo(0, -0.06f);
            potez(*r, f, kObris, lw);
            std::vector<Point> t;
            for (int i = 0; i <= 8; ++i) {
                float x = (-0.16f + 0.04f * float(i)) * s;
                // Nine points alternate between -0.103 and -0.063, and smoothing turns the zigzag
                // into a wave.
                t.push_back({x, -0.085f + ((i % 2) ? 0.022f : -0.018f)});
            }
            potez(*r, glatko(t, false), kObris, lw);
            return;
        }
    }
    potez(*r, omega, kObris, lw);
    potez(*r, filtrum, kObris, lw);
}

// Most props use their pose value both as a switch, off at 0.01 or below, and as a size, so
// blending between poses makes them grow and shrink. t is the time since the animation number
// changed, so the loops start afresh with each reaction.
void MackaPoza::rekvizite(const Poza& p, float t) {
    // Fur on end grows out from behind the body; the anger mark throbs.
    float lj = std::clamp(p.ljutnja, 0.0f, 1.0f);
    vidljiv(d_.krznoTelo, lj > 0.01f);
    vidljiv(d_.krznoGlava, lj > 0.01f);
    if (lj > 0.01f) {
        float k = 0.86f + 0.14f * lj;
        // Scales about y = 0.49, the middle of the body between kTeloDno and kTeloVrh, so the
        // raised fur grows out evenly on all sides.
        postavi(d_.krznoTelo, 0, 0.49f * (1 - k), 0, k, k);
        postavi(d_.krznoGlava, 0, 0, 0, k, k);
    }
    vidljiv(d_.ljutnjaZnak, lj > 0.01f);
    if (lj > 0.01f) {
        // Throbs four times a second by 14% either way.
        float k = lj * (1 + 0.14f * std::sin(2 * kPi * 4 * t));
        postavi(d_.ljutnjaZnak, 0.8f, 0.8f, 0, k, k);
    }

    vidljiv(d_.mrgud, p.mrgud > 0.01f);
    if (p.mrgud > 0.01f) postavi(d_.mrgud, 0.1f, 1.45f, 5 * std::sin(2 * kPi * 6 * t), 1.25f * p.mrgud, 1.25f * p.mrgud);

    vidljiv(d_.poklon, p.poklon > 0.01f);
    if (p.poklon > 0.01f) {
        postavi(d_.poklon, 0, 0.38f + 0.14f * p.poklon, 0, p.poklon, p.poklon);
        float o = std::clamp(p.poklonOtvoren, 0.0f, 1.0f);
        postavi(d_.poklonPoklopac, 0.18f * o, 0.2f + 0.5f * o - 0.15f * o * o, 28 * o);
    }

    vidljiv(d_.klupko, p.klupko > 0.01f);
    // Rolling to the right turns the ball clockwise, 160 degrees per unit, with a slow steady spin
    // on top.
    if (p.klupko > 0.01f) postavi(d_.klupko, p.klupkoX, p.klupkoY, -p.klupkoX * 160 + t * 60, p.klupko, p.klupko);

    // Switches the parent of the first piece, so all pieces of a group must hang from the same
    // parent.
    auto grupa = [](const std::vector<Obj>& delovi, bool da) {
        if (!delovi.empty() && delovi[0].get()) vidljiv(delovi[0]->parent(), da);
    };
    grupa(d_.srca, p.srca > 0.01f);
    if (p.srca > 0.01f) {
        for (size_t i = 0; i < d_.srca.size(); ++i) {
            // Each heart loops in about 1.8 s, a third of a cycle after its neighbour. It starts
            // at half size, is full grown at u = 0.2 and fades from u = 0.6 to nothing, which
            // hides its jump back to the start.
            float u = std::fmod(t * 0.55f + float(i) / 3.0f, 1.0f);
            const float bx[3] = {-0.85f, 0.8f, 0.0f}, by[3] = {-0.1f, 0.1f, 0.4f};
            float k = p.srca * (0.5f + 0.5f * glatko01(u / 0.2f));
            postavi(d_.srca[i], bx[i % 3] + 0.18f * std::sin(2 * kPi * (u + 0.3f * float(i))), by[i % 3] + 1.0f * u - 0.3f,
                    12 * std::sin(2 * kPi * u), k, k);
            providnost(d_.srca[i].get(), p.srca * (1 - glatko01((u - 0.6f) / 0.4f)));
        }
    }
    grupa(d_.zzz, p.zzz > 0.01f);
    if (p.zzz > 0.01f) {
        for (size_t i = 0; i < d_.zzz.size(); ++i) {
            float u = std::fmod(t * 0.3f + float(i) / 3.0f, 1.0f);
            float k = p.zzz * (0.55f + 0.7f * u);
            postavi(d_.zzz[i], 0.45f * u + 0.06f * std::sin(2 * kPi * u * 1.5f), 0.9f * u, -10 + 20 * u, k, k);
            // The sine is zero at both ends of the loop, so the letter is invisible when it jumps
            // back to its start.
            providnost(d_.zzz[i].get(), p.zzz * std::sin(kPi * u));
        }
    }
    grupa(d_.note, p.note > 0.01f);
    if (p.note > 0.01f) {
        const float bx[2] = {-1.25f, 1.25f}, by[2] = {-0.2f, 0.0f};
        for (size_t i = 0; i < d_.note.size(); ++i) {
            float u = std::fmod(t * 0.5f + float(i) * 0.5f, 1.0f);
            float k = p.note * (0.7f + 0.3f * glatko01(u / 0.2f));
            postavi(d_.note[i], bx[i % 2] + 0.15f * std::sin(2 * kPi * u * 1.5f), by[i % 2] + 0.8f * u - 0.3f,
                    15 * std::sin(2 * kPi * (u + 0.25f)), k, k);
            providnost(d_.note[i].get(), p.note * std::sin(kPi * u));
        }
    }
    // Unlike the other amounts, kapi is the progress of one splash: the drops exist only between
    // its ends and aren't scaled up by it.
    grupa(d_.kapi, p.kapi > 0.01f && p.kapi < 0.99f);
    if (p.kapi > 0.01f && p.kapi < 0.99f) {
        for (size_t i = 0; i < d_.kapi.size(); ++i) {
            float a = (float(i) / float(d_.kapi.size()) + 0.06f) * 2 * kPi;
            float rr = 0.9f + 1.2f * p.kapi;
            Point dir{std::cos(a) * 1.1f, std::sin(a) * 0.85f};
            float k = 1 - 0.4f * p.kapi;
            // The squared term makes the drops fall faster as they fly out: at kapi 0.5 they are
            // 0.275 lower. Subtracting 90 degrees points each drop's own up axis outwards.
            postavi(d_.kapi[i], dir.x * rr, dir.y * rr - 1.1f * p.kapi * p.kapi, std::atan2(dir.y, dir.x) * 180 / kPi - 90, k, k);
            providnost(d_.kapi[i].get(), 1 - p.kapi * p.kapi);
        }
    }
    grupa(d_.mehurici, p.mehurici > 0.01f);
    if (p.mehurici > 0.01f) {
        const float bx[4] = {-0.55f, -0.15f, 0.3f, 0.66f}, by[4] = {0.02f, 0.17f, 0.1f, -0.04f};
        for (size_t i = 0; i < d_.mehurici.size(); ++i) {
            float k = p.mehurici * (1 + 0.07f * std::sin(2 * kPi * (t * 1.3f + float(i) * 0.3f)));
            postavi(d_.mehurici[i], bx[i % 4], by[i % 4] + 0.03f * std::sin(2 * kPi * (t * 0.8f + float(i) * 0.25f)), 0, k, k);
        }
    }
    grupa(d_.zvezdice, p.zvezdice > 0.01f);
    if (p.zvezdice > 0.01f) {
        const float bx[5] = {-1.45f, 1.4f, -1.25f, 1.3f, 0.35f}, by[5] = {0.7f, 1.0f, -0.75f, -0.45f, 1.95f};
        for (size_t i = 0; i < d_.zvezdice.size(); ++i) {
            // The absolute sine makes each star twinkle between half and full size, out of step
            // with the others.
            float k = p.zvezdice * (0.5f + 0.5f * std::fabs(std::sin(2 * kPi * (t * 0.9f + float(i) * 0.23f))));
            postavi(d_.zvezdice[i], bx[i % 5], by[i % 5], t * 40 + float(i) * 20, k, k);
        }
    }
}

void MackaPoza::odelo() {
    auto* m = d_.odeloMaterijal.get();
    if (!m) return;
    // Compares with the last applied values and not with a flag, because the material is shared
    // and can be changed without going through postaviOdelo.
    if (m->mainTexture == odeloTekstura_ && m->color == odeloBoja_) return;
    // A texture needs a visible colour to show through.
    if (m->mainTexture && m->color.a <= 0) m->color = Color::white();
    odeloTekstura_ = m->mainTexture;
    odeloBoja_ = m->color;
    const engine::Image* slika = odeloTekstura_.get();
    const bool tekstura = slika && !slika->empty();
    ShapeRenderer* kosulja = d_.odelo.get();
    if (!kosulja || kosulja->layers.empty()) return;
    // The picture is stretched over the shirt, its top at the shirt's top.
    const engine::RectF b = kosulja->layers[0].path.bounds();
    // Units per picture pixel, separately for each axis: a shirt 1.2 wide with a 240 pixel picture
    // gives 0.005.
    const float sx = tekstura ? b.w / float(slika->width()) : 1, sy = tekstura ? b.h / float(slika->height()) : 1;
    auto obuci = [&](ShapeRenderer& r, engine::Affine m) {
        if (r.layers.empty()) return;
        // Without a picture the fill is plain white, leaving the outfit's colour to the material's
        // tint.
        r.layers[0].fill = tekstura ? engine::Paint::pattern(odeloTekstura_, m, true) : engine::Paint(Color::white());
    };
    // Picture rows run downwards while y points up, hence the negative scale and the origin at the
    // shirt's top left corner.
    obuci(*kosulja, engine::Affine(sx, 0, 0, -sy, b.x, b.y + b.h));
    // Each sleeve shows the pattern at the shirt's scale, as the cloth at the shirt's side would
    // continue into it (emblems sit in the middle of the chest, so a sleeve shows plain cloth).
    for (size_t i = 0; i < d_.rukavi.size(); ++i) {
        ShapeRenderer* r = d_.rukavi[i].get();
        if (!r || r->layers.empty()) continue;
        const engine::RectF rb = r->layers[0].path.bounds();
        const float strana = i == 0 ? -1.0f : 1.0f;  // the left sleeve first
        // The point of the shirt that the sleeve's middle will show: 0.3 of the shirt's width from
        // its centre, at 45% of its height.
        const float x = strana * 0.6f * b.w / 2 + (b.x + b.w / 2), y = b.y + 0.45f * b.h;
        const float cx = rb.x + rb.w / 2, cy = rb.y + rb.h / 2;
        // The same mapping as the shirt's, shifted by (cx - x, cy - y) so that the chosen point
        // falls on the middle of the sleeve.
        obuci(*r, engine::Affine(sx, 0, 0, -sy, cx - x + b.x, cy - y + b.y + b.h));
    }
}

}  // namespace scenes
