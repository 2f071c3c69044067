// Every pose and motion of the cat, one function per animation number. Motions are written as
// eased keyframes, springs and waves of the time since the number was set, so each reads
// like a small animation clip.
#include "scenes/main/cat/MackaPoze.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "scenes/draw/Crtez.h"
#include "scenes/main/cat/Krive.h"

namespace scenes {

using crtez::kPi;

namespace {


using krive::glatko;
using krive::izlaz;
using krive::ogranici;
using krive::preko;

float sinus(float t, float perioda, float faza = 0) { return std::sin(2 * kPi * (t / perioda + faza)); }

struct K {
    float t, v;
};
// Eased keyframes; before the first and after the last the end values hold.
float kf(float t, std::initializer_list<K> k) {
    const K* a = k.begin();
    if (t <= a->t) return a->v;
    for (const K* b = a + 1; b != k.end(); ++a, ++b)
        if (t <= b->t) return a->v + (b->v - a->v) * glatko((t - a->t) / (b->t - a->t));
    return (k.end() - 1)->v;
}
// 0 outside [od, do_], rising to 1 and back with eased edges of `ivica` seconds.
float prozor(float t, float od, float do_, float ivica = 0.15f) {
    if (t <= od || t >= do_) return 0;
    return std::min(glatko((t - od) / ivica), glatko((do_ - t) / ivica));
}
// A hop: 0 at both ends, `h` at the middle.
float skok(float t, float od, float trajanje, float h) {
    float u = (t - od) / trajanje;
    if (u <= 0 || u >= 1) return 0;
    return 4 * h * u * (1 - u);
}
// A knock that swings back and settles: out to `amp` in a tenth of a second, then a damped
// swing round the rest position.
float opruga(float t, float od, float amp, float frekv = 2.4f, float gusenje = 5.5f) {
    if (t < od) return 0;
    float u = t - od;
    const float udar = 0.1f;
    if (u < udar) return amp * izlaz(u / udar);
    u -= udar;
    return amp * std::exp(-gusenje * u) * std::cos(2 * kPi * frekv * u);
}
// A spin as seen from the front: the width follows the cosine but never quite vanishes.
float okretX(float faza) {
    float c = std::cos(2 * kPi * faza);
    return (c < 0 ? -1.0f : 1.0f) * std::max(0.14f, std::fabs(c));
}
bool izmedju(float t, float od, float do_) { return t >= od && t < do_; }

// --- The poses ---

// Rest: breathing, a slow tail, small glances and an ear twitch now and then.
Poza odmor(float t) {
    Poza p;
    float dah = sinus(t, 2.8f);
    p.teloSy = 1 + 0.018f * dah;
    p.teloSx = 1 - 0.008f * dah;
    p.glavaY = 0.012f * dah;
    p.glavaRot = 2.5f * sinus(t, 5.3f, 0.1f);
    p.rep = 10 * sinus(t, 3.2f);
    p.repVrh = 14 * sinus(t, 3.2f, -0.15f);
    p.rukaL = 11 + 2 * dah;
    p.rukaD = 11 + 2 * dah;
    float c = std::fmod(t, 7.0f);
    p.gledaX = kf(c, {{1.6f, 0}, {2.0f, 0.7f}, {3.4f, 0.7f}, {3.8f, -0.55f}, {5.0f, -0.55f}, {5.4f, 0}});
    p.gledaY = kf(c, {{3.4f, 0}, {3.8f, 0.3f}, {5.0f, 0.3f}, {5.4f, 0}});
    float tr = std::fmod(t, 6.5f);
    p.uvoD = 16 * prozor(tr, 4.6f, 4.95f, 0.08f);
    p.obrazi = 0.35f;
    return p;
}

// Listening: ears up, head tilted, a paw cupped by the cheek, eyes up and to the side.
Poza slusa(float t) {
    Poza p = odmor(t);
    float u = glatko(t / 0.35f);
    p.uvoSy = 1 + 0.16f * u;
    p.uvoL = p.uvoD = -7 * u + 3 * sinus(t, 1.7f);
    p.glavaRot = -13 * u + 3 * sinus(t, 2.4f);
    p.okret = 0.18f * u;
    p.rukaD = 8 + 138 * u;
    p.rukaDNapred = 1;
    p.gledaX = 0.6f * u;
    p.gledaY = 0.55f * u;
    p.obrva = -6 * u;
    p.obrvaY = 0.04f * u;
    p.usta = Usta::O;
    p.ustaOtvor = 0.12f;
    return p;
}

// Sleepy: heavy lids, a big yawn with a stretch, then nodding off.
Poza pospana(float t) {
    Poza p = odmor(t * 0.6f);
    float zev = prozor(t, 0.45f, 1.7f, 0.3f);
    p.kapakL = p.kapakD = kf(t, {{0, 0}, {0.4f, 0.5f}, {1.7f, 0.5f}, {2.3f, 0.85f}, {2.55f, 0.85f}, {2.7f, 0.35f}, {3.0f, 0.55f}});
    p.usta = zev > 0.02f ? Usta::O : Usta::Mirna;
    p.ustaOtvor = zev;
    if (zev > 0.4f) p.zatvorenoL = p.zatvorenoD = Zatvoreno::Stisnuto;
    p.rukaL = p.rukaD = 8 + 140 * zev;
    p.sy = 1 + 0.05f * zev;
    p.liceY = 0.05f * zev;
    p.glavaRot = 6 * zev + kf(t, {{1.7f, 0}, {2.3f, 9}, {2.55f, 9}, {2.7f, 0}});
    p.glavaY = -0.07f * kf(t, {{1.7f, 0}, {2.3f, 1}, {2.55f, 1}, {2.7f, 0}});
    p.uvoL = p.uvoD = 16 * (1 - zev);
    p.obrva = -8;
    p.rep = -14 + 4 * sinus(t, 3.0f);
    return p;
}

// Asleep: the loaf, paws tucked under the chin, tail round the feet, slow deep breaths.
Poza spava(float t) {
    Poza p;
    float dah = sinus(t, 3.6f);
    p.nogeUvucene = 1;
    p.teloSx = 1.28f - 0.012f * dah;
    p.teloSy = 0.74f + 0.025f * dah;
    p.teloY = -0.2f;
    p.glavaY = -0.36f + 0.02f * dah;
    p.glavaRot = 8 + 1.5f * dah;
    p.rukaL = p.rukaD = -34;
    p.repOmotan = 1;
    p.repVrh = 8 * sinus(t, 5.0f);
    p.kapakL = p.kapakD = 1;
    p.trepce = false;
    p.uvoL = p.uvoD = 12;
    p.obrazi = 0.55f;
    p.zzz = 1;
    return p;
}

// Lying down: the rest pose sinking into the loaf as the eyes close.
Poza lezeDole(float t) {
    float u = glatko(t / 0.72f);
    Poza p = pomesaj(odmor(t), spava(0), u);
    p.zzz = 0;
    p.kapakL = p.kapakD = kf(t, {{0, 0.3f}, {0.6f, 1}});
    p.trepce = false;
    return p;
}

// Woken while tired: rubs an eye, frowns, a grumble cloud, looks away.
Poza mrzovoljna(float t) {
    Poza p = odmor(t);
    float trlja = prozor(t, 0.1f, 1.35f, 0.25f);
    p.rukaL = 8 + 132 * trlja + 8 * trlja * sinus(t, 0.25f);
    p.rukaLNapred = 1;
    p.kapakL = std::max(0.5f, trlja);
    p.kapakD = 0.5f;
    p.kapakNagib = 0.35f;
    if (trlja > 0.6f) p.zatvorenoL = Zatvoreno::Stisnuto;
    p.obrva = 14;
    p.usta = Usta::Duri;
    p.uvoL = p.uvoD = 24;
    float okret = kf(t, {{1.3f, 0}, {1.6f, -0.45f}});
    p.okret = okret;
    p.glavaRot = 6 * okret / -0.45f;
    p.mrgud = prozor(t, 0.5f, 2.4f, 0.25f);
    p.rep = 18 * sinus(t, 0.6f);
    p.obrazi = 0;
    return p;
}

// Refuses food: nose up, face turned away, eyes shut, a paw up to say no.
Poza odbijaHranu(float t) {
    Poza p = odmor(t);
    float u = izlaz(t / 0.3f);
    p.okret = 0.65f * u;
    p.glavaRot = -12 * u + 6 * prozor(t, 0.55f, 1.35f, 0.1f) * sinus(t, 0.32f);
    p.liceY = 0.05f * u;
    p.kapakL = p.kapakD = u;
    p.trepce = false;
    p.usta = Usta::Duri;
    p.obrva = 8;
    p.rukaL = 8 + 100 * preko(t / 0.35f);
    p.rukaLNapred = 1;
    p.uvoL = p.uvoD = 10;
    p.rep = -10 + 15 * sinus(t, 0.5f);
    return p;
}

// Won't play: arms crossed, cheeks puffed, chin up, turned away.
Poza neceDaSeIgra(float t) {
    Poza p = odmor(t);
    float u = glatko(t / 0.3f);
    p.rukaL = p.rukaD = 8 - 82 * u;
    p.okret = -0.6f * u;
    p.glavaRot = 9 * u + 3 * sinus(t, 1.1f);
    p.liceY = 0.04f * u;
    p.kapakL = p.kapakD = 0.5f * u;
    p.kapakNagib = 0.2f;
    p.obrva = 12 * u;
    p.usta = Usta::Duri;
    p.njuska = 1 + 0.07f * u;
    p.obrazi = 0.7f;
    p.y = skok(t, 0.3f, 0.22f, 0.07f);
    p.rep = 12 * sinus(t, 0.45f);
    p.uvoL = p.uvoD = 14;
    return p;
}

// Hungry: a paw rubbing the belly, big sad eyes, drooping ears, a rumble.
Poza gladna(float t) {
    Poza p = odmor(t);
    float u = glatko(t / 0.35f);
    p.rukaL = 8 - 50 * u + 9 * u * sinus(t, 0.5f);
    p.rukaD = 8 + 4 * u;
    p.zenica = Zenica::Velika;
    p.kapakL = p.kapakD = 0.18f;
    p.kapakNagib = -0.6f;
    p.obrva = -16 * u;
    p.obrvaY = 0.03f * u;
    p.usta = Usta::Duri;
    p.uvoL = p.uvoD = 24 * u;
    p.glavaRot = 7 * u;
    p.liceY = -0.03f * u;
    p.gledaY = 0.35f;
    p.gledaX = 0;
    p.teloSy -= 0.03f * u;
    float krci = prozor(t, 0.8f, 1.3f, 0.1f);
    p.teloSx += 0.03f * krci * sinus(t, 0.08f);
    p.rep = -18;
    p.obrazi = 0.1f;
    return p;
}

// Wants a bath: scratches behind the ear, sniffs under the arm, recoils.
Poza hoceKupanje(float t) {
    Poza p = odmor(t);
    float cese = prozor(t, 0.05f, 1.35f, 0.2f);
    float njusi = prozor(t, 1.3f, 2.45f, 0.2f);
    p.rukaD = 8 + 140 * cese + 10 * cese * sinus(t, 0.14f) + 62 * njusi;
    p.rukaDNapred = cese > 0.3f ? 1.0f : 0.0f;
    p.glavaRot = -10 * cese - 14 * njusi + kf(t, {{1.8f, 0}, {1.95f, 22}, {2.4f, 0}}) * njusi;
    p.okret = 0.6f * njusi * (t < 1.85f ? 1.0f : -0.3f);
    if (cese > 0.3f) p.zatvorenoD = Zatvoreno::Stisnuto;
    if (t > 1.85f && njusi > 0.3f) p.zatvorenoL = p.zatvorenoD = Zatvoreno::Stisnuto;
    p.usta = Usta::Talas;
    p.uvoL = p.uvoD = 10 + 18 * njusi;
    p.brkovi = 8 * sinus(t, 0.2f) * njusi;
    p.obrva = -10;
    p.obrazi = 0;
    return p;
}

// Being washed: eyes squeezed, ears flat, shoulders up, a shiver, soap on the head.
Poza kupaSe(float t) {
    Poza p = odmor(t);
    float u = glatko(t / 0.25f);
    p.zatvorenoL = p.zatvorenoD = Zatvoreno::Stisnuto;
    p.usta = Usta::Talas;
    p.uvoL = p.uvoD = 34 * u;
    p.uvoSy = 1 - 0.14f * u;
    p.glavaY = -0.07f * u;
    p.rukaL = p.rukaD = 8 - 26 * u;
    p.x = 0.012f * sinus(t, 0.11f) * u;
    p.mehurici = u;
    p.rep = -22 * u;
    p.repVrh = -12 * u;
    p.obrva = -14 * u;
    p.obrazi = 0.3f;
    return p;
}

// After the shower: a wet shake that throws drops, then a happy ta-da.
Poza posleTusa(float t) {
    Poza p = odmor(t);
    float tres = prozor(t, 0.0f, 0.95f, 0.12f) * std::exp(-1.2f * t);
    p.rot = 10 * tres * sinus(t, 0.16f);
    p.glavaRot = -20 * tres * sinus(t, 0.16f);
    p.uvoL = 25 * tres * sinus(t, 0.16f, 0.25f) + 10;
    p.uvoD = -25 * tres * sinus(t, 0.16f, 0.25f) + 10;
    p.rep = 30 * tres * sinus(t, 0.12f);
    p.kapi = t < 1.2f ? ogranici((t - 0.05f) / 1.0f) : 0;
    float srecna = glatko((t - 0.95f) / 0.25f);
    if (t < 0.95f) p.zatvorenoL = p.zatvorenoD = Zatvoreno::Stisnuto;
    else p.zatvorenoL = p.zatvorenoD = Zatvoreno::Srecno;
    p.usta = t < 0.95f ? Usta::Talas : Usta::Osmeh;
    p.ustaOtvor = 0.6f * srecna;
    p.rukaL = p.rukaD = 8 + 125 * preko((t - 0.95f) / 0.35f);
    p.y = skok(t, 1.0f, 0.4f, 0.22f);
    p.zvezdice = srecna;
    p.obrazi = 0.7f * srecna;
    return p;
}

// New outfit: a twirl, then a pose with a wink and a raised paw.
Poza novoOdelo(float t) {
    Poza p = odmor(t);
    float v = glatko(t / 0.75f);
    p.sx = okretX(v);
    p.y = skok(t, 0.0f, 0.75f, 0.18f);
    float poza = glatko((t - 0.7f) / 0.3f);
    p.rukaD = 8 + 145 * poza + 14 * poza * sinus(t, 0.4f);
    p.rukaDNapred = 1;
    p.rukaL = 8 + 22 * poza;
    p.rot = -4 * poza;
    p.glavaRot = -9 * poza;
    if (poza > 0.5f) p.zatvorenoL = Zatvoreno::Srecno;
    p.donjiKapak = 0.3f * poza;
    p.usta = Usta::Osmeh;
    p.ustaOtvor = 0.5f * poza;
    p.zvezdice = poza;
    p.obrazi = 0.7f;
    p.rep = 20 * sinus(t, 0.8f);
    return p;
}

// Purring: eyes shut in bliss, a slow happy sway and a faint rumble.
Poza prede(float t) {
    Poza p = odmor(t);
    float u = glatko(t / 0.4f);
    p.zatvorenoL = p.zatvorenoD = Zatvoreno::Srecno;
    p.rot = 3 * sinus(t, 2.2f) * u;
    p.glavaRot = 7 * sinus(t, 2.2f, 0.1f) * u;
    p.teloSx += 0.005f * sinus(t, 0.11f);
    p.glavaX = 0.004f * sinus(t, 0.09f);
    p.obrazi = 0.95f;
    p.uvoL = p.uvoD = 9 * u;
    p.rukaL = p.rukaD = 8 - 14 * u;
    p.rep = 18 * sinus(t, 2.6f);
    p.repVrh = 20 * sinus(t, 2.6f, -0.2f);
    p.brkovi = 3 * sinus(t, 1.1f);
    return p;
}

// Swipe past: ducks, spins round once, lands dizzy with rolling eyes.
Poza vrti(float t) {
    Poza p = odmor(t);
    float sagni = prozor(t, 0.0f, 0.3f, 0.12f);
    p.sy = 1 - 0.14f * sagni;
    p.sx = 1 + 0.1f * sagni;
    float v = glatko((t - 0.15f) / 0.65f);
    if (izmedju(t, 0.15f, 0.8f)) p.sx = okretX(v);
    p.y = skok(t, 0.18f, 0.62f, 0.28f);
    p.rukaL = p.rukaD = 8 + 60 * prozor(t, 0.15f, 0.85f, 0.15f);
    p.uvoL = p.uvoD = 30 * sagni;
    if (t < 0.8f) p.zatvorenoL = p.zatvorenoD = Zatvoreno::Stisnuto;
    float vrtoglav = prozor(t, 0.8f, 1.25f, 0.1f);
    p.rot = opruga(t, 0.8f, 6, 2.0f, 3.5f);
    p.glavaRot = opruga(t, 0.8f, -9, 2.0f, 3.5f);
    p.gledaX = 0.8f * std::cos(2 * kPi * t * 2.2f) * vrtoglav;
    p.gledaY = 0.8f * std::sin(2 * kPi * t * 2.2f) * vrtoglav;
    p.usta = Usta::Talas;
    return p;
}

// A belly tap: giggles, holding the tummy, bouncing with each laugh.
Poza kikot(float t) {
    Poza p = odmor(t);
    float u = glatko(t / 0.15f) * (1 - glatko((t - 1.15f) / 0.25f));
    p.zatvorenoL = p.zatvorenoD = Zatvoreno::Srecno;
    p.usta = Usta::Osmeh;
    p.ustaOtvor = 0.45f + 0.35f * std::fabs(sinus(t, 0.5f)) * u;
    p.rukaL = p.rukaD = 8 - 40 * u;
    p.y = 0.045f * std::fabs(sinus(t, 0.5f)) * u;
    p.sy = 1 - 0.025f * std::fabs(sinus(t, 0.5f, 0.25f)) * u;
    p.rot = 2.5f * sinus(t, 0.5f) * u;
    p.liceY = 0.03f * u;
    p.glavaRot = 5 * sinus(t, 0.5f, 0.1f) * u;
    p.obrazi = 0.85f;
    p.rep = 22 * sinus(t, 0.4f);
    return p;
}

// Tickled: squirming, kicking, paws flailing, laughing with eyes squeezed.
Poza golica(float t) {
    Poza p = odmor(t);
    float u = glatko(t / 0.15f) * (1 - glatko((t - 1.3f) / 0.3f));
    float w = sinus(t, 0.34f);
    p.teloRot = 10 * w * u;
    p.rot = -4 * w * u;
    p.glavaRot = -8 * w * u;
    p.nogaL = 0.13f * std::max(0.0f, w) * u;
    p.nogaD = 0.13f * std::max(0.0f, -w) * u;
    p.rukaL = 8 + (95 + 35 * w) * u;
    p.rukaD = 8 + (95 - 35 * w) * u;
    p.zatvorenoL = p.zatvorenoD = Zatvoreno::Stisnuto;
    p.usta = Usta::Osmeh;
    p.ustaOtvor = 0.8f + 0.2f * std::fabs(w);
    p.obrazi = 1;
    p.uvoL = 14 * w * u;
    p.uvoD = -14 * w * u;
    p.rep = 30 * sinus(t, 0.25f);
    p.y = 0.03f * std::fabs(w) * u;
    return p;
}

// Vertical swipe: crouch, a big stretched jump, squash on landing.
Poza skace(float t) {
    Poza p = odmor(t);
    float cucni = prozor(t, 0.0f, 0.24f, 0.1f);
    float sleti = prozor(t, 0.74f, 1.05f, 0.1f);
    p.y = skok(t, 0.2f, 0.56f, 0.95f);
    float let = prozor(t, 0.2f, 0.76f, 0.12f);
    p.sy = 1 - 0.2f * cucni - 0.18f * sleti + 0.12f * let * (1 - glatko((t - 0.25f) / 0.3f));
    p.sx = 1 + 0.12f * cucni + 0.14f * sleti;
    p.rukaL = p.rukaD = 8 - 25 * cucni + 145 * let;
    p.okoSx = p.okoSy = 1 + 0.12f * let;
    p.zenica = Zenica::Velika;
    p.usta = let > 0.1f ? Usta::O : Usta::Mirna;
    p.ustaOtvor = 0.55f * let;
    p.uvoSy = 1 + 0.12f * let;
    p.uvoL = p.uvoD = 20 * sleti;
    p.rep = -30 * let;
    p.nogaL = p.nogaD = 0.04f * let;
    return p;
}

// Angry: fur on end, hiss with fangs, slit red eyes, ears flat, a furious shake.
Poza ljuta(float t) {
    Poza p = odmor(t);
    float u = izlaz(t / 0.18f) * (1 - glatko((t - 1.7f) / 0.3f));
    p.ljutnja = u;
    p.usta = Usta::Sikce;
    p.ustaOtvor = u;
    p.zenica = Zenica::Ljuta;
    p.kapakL = p.kapakD = 0.28f * u;
    p.kapakNagib = 0.9f;
    p.obrva = 26 * u;
    p.obrvaY = -0.03f * u;
    p.uvoL = p.uvoD = 42 * u;
    p.uvoSy = 1 - 0.15f * u;
    p.x = 0.035f * sinus(t, 0.085f) * prozor(t, 0.15f, 1.45f, 0.1f);
    p.rukaL = p.rukaD = 8 + 52 * u;
    p.repDebljina = 1 + 0.7f * u;
    p.rep = 22 * u;
    p.repVrh = -25 * u;
    p.teloSy = 1 + 0.05f * u;
    p.glavaSx = 1 + 0.04f * u;
    p.glavaY = -0.04f * u;
    p.obrazi = 0;
    p.trepce = false;
    return p;
}

// Head swiped: knocked that way, springs back, a little dazed.
Poza udarenaGlava(float t, float smer) {
    Poza p = odmor(t);
    p.glavaRot = opruga(t, 0.0f, 26 * smer, 2.2f, 5.0f);
    p.glavaX = opruga(t, 0.0f, -0.13f * smer, 2.2f, 5.0f);
    p.rot = opruga(t, 0.03f, -4 * smer, 2.0f, 5.0f);
    p.uvoL = 8 + opruga(t, 0.02f, -22 * smer, 2.6f, 4.0f);
    p.uvoD = 8 + opruga(t, 0.02f, 22 * smer, 2.6f, 4.0f);
    p.okret = opruga(t, 0.0f, -0.5f * smer, 2.2f, 5.0f);
    if (izmedju(t, 0.03f, 0.45f)) p.zatvorenoL = p.zatvorenoD = Zatvoreno::Stisnuto;
    float omamljen = prozor(t, 0.45f, 0.95f, 0.1f);
    p.gledaX = 0.7f * std::cos(2 * kPi * t * 2.0f) * omamljen;
    p.gledaY = 0.7f * std::sin(2 * kPi * t * 2.0f) * omamljen;
    p.usta = t < 0.5f ? Usta::O : Usta::Talas;
    p.ustaOtvor = 0.3f;
    p.rep = opruga(t, 0.05f, 25 * smer, 1.6f, 3.0f);
    p.obrazi = 0.1f;
    return p;
}

// Head tap: the head squashes down, eyes squeeze, ears flatten, a few stars.
Poza tapGlava(float t) {
    Poza p = odmor(t);
    float udar = opruga(t, 0.0f, 1, 2.6f, 5.5f);
    p.glavaSy = 1 - 0.14f * udar;
    p.glavaSx = 1 + 0.07f * udar;
    p.glavaY = -0.07f * udar;
    p.uvoL = p.uvoD = 8 + 30 * std::max(0.0f, udar);
    p.uvoSy = 1 - 0.12f * std::max(0.0f, udar);
    if (izmedju(t, 0.03f, 0.5f)) p.zatvorenoL = p.zatvorenoD = Zatvoreno::Stisnuto;
    p.usta = t < 0.55f ? Usta::Talas : Usta::Mirna;
    p.zvezdice = 0.7f * prozor(t, 0.05f, 0.8f, 0.1f);
    p.sy = 1 - 0.03f * std::max(0.0f, udar);
    p.obrva = -8 * prozor(t, 0.0f, 0.6f, 0.1f);
    return p;
}

// A hand tapped: that paw waves hello, with a smiley squint and a head tilt.
Poza mase(float t, bool leva) {
    Poza p = odmor(t);
    float u = preko(t / 0.3f) * (1 - glatko((t - 1.2f) / 0.3f));
    float ruka = 8 + 140 * u + 24 * u * sinus(t, 0.38f);
    (leva ? p.rukaL : p.rukaD) = ruka;
    (leva ? p.rukaLNapred : p.rukaDNapred) = 1;
    float s = leva ? 1.0f : -1.0f;
    p.glavaRot = 9 * s * glatko(t / 0.3f);
    p.rot = 2 * s * glatko(t / 0.3f);
    p.donjiKapak = 0.38f;
    p.usta = Usta::Osmeh;
    p.ustaOtvor = 0.6f;
    p.obrazi = 0.7f;
    p.rep = 24 * sinus(t, 0.5f);
    return p;
}

// Foot tapped: holds the sore foot up and hops on the other, arms out for balance.
Poza skakuce(float t) {
    Poza p = odmor(t);
    float u = glatko(t / 0.15f) * (1 - glatko((t - 1.25f) / 0.25f));
    p.nogaL = 0.24f * u;
    float h = 0;
    for (int i = 0; i < 3; ++i) h += skok(t, 0.2f + i * 0.36f, 0.34f, 0.13f);
    p.y = h;
    p.nogaL += h * 0.3f;
    p.rot = -5 * u + 3 * sinus(t, 0.36f) * u;
    p.rukaL = 8 + 68 * u + 12 * sinus(t, 0.36f) * u;
    p.rukaD = 8 + 68 * u - 12 * sinus(t, 0.36f) * u;
    p.zatvorenoL = u > 0.3f ? Zatvoreno::Stisnuto : Zatvoreno::Ne;
    p.okoSx = p.okoSy = 1 + 0.1f * u;
    p.usta = Usta::O;
    p.ustaOtvor = 0.45f * u;
    p.uvoL = p.uvoD = 10 * u;
    return p;
}

// A gift: a box pops up in the paws, the lid flies off, heart eyes.
Poza poklon(float t) {
    Poza p = odmor(t);
    float u = preko(t / 0.35f) * (1 - glatko((t - 2.2f) / 0.3f));
    p.poklon = u;
    p.poklonOtvoren = glatko((t - 0.8f) / 0.25f);
    p.rukaL = p.rukaD = 8 - 22 * glatko(t / 0.3f);
    p.zenica = t > 0.85f ? Zenica::Srce : Zenica::Velika;
    p.okoSx = p.okoSy = 1 + 0.1f * glatko((t - 0.8f) / 0.2f);
    p.usta = Usta::Osmeh;
    p.ustaOtvor = 0.45f + 0.45f * glatko((t - 0.8f) / 0.2f);
    p.obrazi = 1;
    p.y = skok(t, 0.85f, 0.4f, 0.18f);
    p.zvezdice = glatko((t - 0.8f) / 0.2f) * (1 - glatko((t - 2.2f) / 0.3f));
    p.uvoSy = 1.1f;
    p.rep = 26 * sinus(t, 0.5f);
    return p;
}

// A kiss: leans in, puckers up, blushes, hearts float up.
Poza poljubac(float t) {
    Poza p = odmor(t);
    float u = glatko(t / 0.35f) * (1 - glatko((t - 1.9f) / 0.3f));
    p.glavaSx = p.glavaSy = 1 + 0.08f * u;
    p.glavaY = -0.04f * u;
    p.sy = 1 + 0.025f * u;
    p.glavaRot = 10 * u + 4 * sinus(t, 1.4f) * u;
    p.zatvorenoL = p.zatvorenoD = Zatvoreno::Srecno;
    p.usta = Usta::Poljubac;
    p.obrazi = 1;
    p.rukaL = p.rukaD = 8 - 58 * u;
    p.srca = glatko(t / 0.3f) * (1 - glatko((t - 1.9f) / 0.3f));
    p.rep = 16 * sinus(t, 1.1f);
    return p;
}

// Play: bounces about the room with paws in the air.
Poza igra(float t) {
    Poza p = odmor(t);
    float u = glatko(t / 0.2f) * (1 - glatko((t - 2.75f) / 0.25f));
    float h = 0, skupi = 0;
    for (int i = 0; i < 4; ++i) {
        h += skok(t, 0.1f + i * 0.68f, 0.56f, 0.42f);
        skupi += prozor(t, 0.02f + i * 0.68f, 0.16f + i * 0.68f, 0.05f);
    }
    p.y = h;
    p.sy = 1 - 0.13f * skupi + 0.06f * (h > 0.05f ? 1.0f : 0.0f);
    p.sx = 1 + 0.1f * skupi;
    p.x = 0.38f * sinus(t, 1.36f) * u;
    p.rot = -6 * std::cos(2 * kPi * t / 1.36f) * u;
    p.rukaL = 8 + (90 + 50 * sinus(t, 0.68f)) * u;
    p.rukaD = 8 + (90 - 50 * sinus(t, 0.68f)) * u;
    p.zenica = Zenica::Velika;
    p.okoSy = 1.06f;
    p.usta = Usta::Osmeh;
    p.ustaOtvor = 0.85f;
    p.uvoSy = 1.1f;
    p.rep = 30 * sinus(t, 0.68f);
    p.obrazi = 0.6f;
    return p;
}

// Ball of yarn: batted up between the paws, eyes locked on it.
Poza klupko(float t) {
    Poza p = odmor(t);
    float u = glatko(t / 0.25f) * (1 - glatko((t - 2.7f) / 0.3f));
    p.klupko = u;
    float bx = std::sin(2 * kPi * t / 1.1f);
    p.klupkoX = 0.5f * bx;
    p.klupkoY = 0.55f + 0.4f * std::fabs(std::cos(kPi * t / 0.55f));
    // The paw on the ball's side swats as it comes by.
    p.rukaL = 8 + (55 + 45 * std::max(0.0f, -bx)) * u;
    p.rukaD = 8 + (55 + 45 * std::max(0.0f, bx)) * u;
    p.gledaX = bx * u;
    p.gledaY = (p.klupkoY - 0.9f) * u;
    p.okret = 0.15f * bx * u;
    p.zenica = Zenica::Velika;
    p.usta = Usta::Osmeh;
    p.ustaOtvor = 0.35f;
    p.sy = 1 - 0.04f * u;
    p.rep = 10 * sinus(t, 0.9f);
    p.repVrh = 30 * sinus(t, 0.3f);
    p.uvoSy = 1.08f;
    return p;
}

// Mouth open for the food being brought; wider as it comes closer.
Poza otvaraUsta(float t, float jede) {
    Poza p = odmor(t);
    jede = ogranici(jede);
    p.usta = Usta::O;
    p.ustaOtvor = 0.25f + 0.75f * jede;
    p.ustaSirina = 1.1f + 0.4f * jede;
    p.zenica = Zenica::Velika;
    p.gledaY = -0.6f;
    p.donjiKapak = 0.15f;
    p.glavaSx = p.glavaSy = 1 + 0.05f * jede;
    p.liceY = -0.02f;
    p.glavaRot = 3 * sinus(t, 1.3f);
    p.uvoSy = 1.1f;
    p.rukaL = p.rukaD = 8 - 22 - 10 * jede;
    p.rep = 25 * sinus(t, 0.7f);
    p.obrazi = 0.5f;
    return p;
}

// Eating: happy chewing with puffed cheeks and a bobbing head.
Poza jede(float t) {
    Poza p = odmor(t);
    float zvace = std::max(0.0f, sinus(t, 0.34f));
    bool mmm = t > 1.25f;
    p.zatvorenoL = p.zatvorenoD = Zatvoreno::Srecno;
    p.usta = Usta::Osmeh;
    p.ustaOtvor = mmm ? 0.35f : 0.3f * zvace;
    p.njuska = 1.08f - 0.05f * zvace;
    p.glavaY = -0.02f * zvace;
    p.glavaRot = 4 * sinus(t, 0.68f);
    p.obrazi = 1;
    p.rukaL = p.rukaD = 8 - 30 * glatko(t / 0.3f);
    p.rep = 20 * sinus(t, 0.6f);
    p.uvoL = p.uvoD = -4 + 4 * zvace;
    return p;
}

// Talking: the mouth runs through syllables, brows and a paw join in.
Poza prica(float t) {
    Poza p = odmor(t);
    float slog = std::fabs(sinus(t, 0.36f)) * (0.55f + 0.45f * sinus(t, 1.3f, 0.2f));
    p.usta = Usta::O;
    p.ustaOtvor = 0.12f + 0.6f * slog;
    p.glavaY += 0.02f * slog;
    p.glavaRot = 5 * sinus(t, 1.6f);
    p.obrvaY = 0.035f * sinus(t, 0.9f);
    p.obrva = -5 * sinus(t, 1.8f);
    p.rukaD = 38 + 24 * sinus(t, 1.1f);
    p.okret = 0.1f * sinus(t, 2.3f);
    p.obrazi = 0.5f;
    return p;
}

// Dance one: side steps on the beat, arms up in turn, head bopping.
Poza ples1(float t) {
    Poza p;
    const float b = 0.5f;  // one beat
    float odskok = std::fabs(std::sin(kPi * t / b));
    float korak = std::sin(kPi * t / (2 * b));
    p.y = 0.09f * odskok;
    p.sy = 1 - 0.05f * (1 - odskok) + 0.02f;
    p.sx = 1 + 0.03f * (1 - odskok);
    p.x = 0.24f * korak;
    p.rot = -5 * korak;
    p.rukaL = 40 + 105 * std::max(0.0f, korak);
    p.rukaD = 40 + 105 * std::max(0.0f, -korak);
    p.rukaLNapred = korak > 0.3f ? 1.0f : 0.0f;
    p.rukaDNapred = korak < -0.3f ? 1.0f : 0.0f;
    p.glavaRot = 9 * std::sin(kPi * t / b);
    p.nogaL = 0.1f * std::max(0.0f, -korak) * odskok;
    p.nogaD = 0.1f * std::max(0.0f, korak) * odskok;
    p.donjiKapak = 0.35f;
    bool zatvori = std::fmod(t, 4 * b) > 2 * b;
    if (zatvori) p.zatvorenoL = p.zatvorenoD = Zatvoreno::Srecno;
    p.usta = Usta::Osmeh;
    p.ustaOtvor = 0.55f + 0.25f * odskok;
    p.obrazi = 0.7f;
    p.rep = 28 * korak;
    p.repVrh = 20 * std::sin(kPi * t / b);
    p.uvoL = 8 * std::sin(kPi * t / b);
    p.uvoD = -8 * std::sin(kPi * t / b);
    p.note = 1;
    return p;
}

// Dance two: a disco point, up on one side then the other, hips twisting.
Poza ples2(float t) {
    Poza p;
    const float b = 0.5f;
    float c = std::fmod(t, 8 * b);
    float gore = kf(c, {{0, 0}, {0.15f, 1}, {1.9f, 1}, {2.1f, 0}, {3.85f, 0}, {4.0f, 0}});  // right arm up, then left
    float drugi = 1 - gore;
    p.rukaD = 10 + 148 * gore - 30 * drugi * (1 - gore);
    p.rukaL = 10 + 148 * drugi;
    p.rukaDNapred = gore > 0.5f ? 1.0f : 0.0f;
    p.rukaLNapred = drugi > 0.5f ? 1.0f : 0.0f;
    float strana = gore - drugi;  // +1 pointing right, -1 left
    p.teloRot = 9 * std::sin(2 * kPi * t / (2 * b));
    p.rot = -5 * strana;
    p.x = 0.1f * strana;
    float odskok = std::fabs(std::sin(kPi * t / b));
    p.y = 0.05f * odskok;
    p.glavaY = 0.03f * odskok;
    p.glavaRot = -10 * strana + 4 * std::sin(kPi * t / b);
    p.okret = 0.25f * strana;
    p.gledaX = 0.8f * strana;
    p.gledaY = 0.5f;
    p.kapakL = p.kapakD = 0.3f;
    p.usta = std::fmod(t, 2 * b) < b ? Usta::O : Usta::Osmeh;
    p.ustaOtvor = 0.5f;
    p.rep = 30 * std::sin(2 * kPi * t / b);
    p.nogaL = 0.07f * std::max(0.0f, std::sin(kPi * t / b)) * (strana < 0 ? 1.0f : 0.0f);
    p.nogaD = 0.07f * std::max(0.0f, std::sin(kPi * t / b)) * (strana > 0 ? 1.0f : 0.0f);
    p.obrazi = 0.6f;
    p.note = 1;
    p.zvezdice = 0.5f;
    return p;
}

}  // namespace

Poza pomesaj(const Poza& a, const Poza& b, float t) {
    auto m = [t](float x, float y) { return x + (y - x) * t; };
    Poza r = b;
    r.x = m(a.x, b.x); r.y = m(a.y, b.y); r.rot = m(a.rot, b.rot); r.sx = m(a.sx, b.sx); r.sy = m(a.sy, b.sy);
    r.teloRot = m(a.teloRot, b.teloRot); r.teloY = m(a.teloY, b.teloY);
    r.teloSx = m(a.teloSx, b.teloSx); r.teloSy = m(a.teloSy, b.teloSy);
    r.glavaRot = m(a.glavaRot, b.glavaRot); r.glavaX = m(a.glavaX, b.glavaX); r.glavaY = m(a.glavaY, b.glavaY);
    r.glavaSx = m(a.glavaSx, b.glavaSx); r.glavaSy = m(a.glavaSy, b.glavaSy);
    r.okret = m(a.okret, b.okret); r.liceY = m(a.liceY, b.liceY);
    r.uvoL = m(a.uvoL, b.uvoL); r.uvoD = m(a.uvoD, b.uvoD); r.uvoSy = m(a.uvoSy, b.uvoSy);
    r.rukaL = m(a.rukaL, b.rukaL); r.rukaD = m(a.rukaD, b.rukaD);
    r.rukaLNapred = m(a.rukaLNapred, b.rukaLNapred); r.rukaDNapred = m(a.rukaDNapred, b.rukaDNapred);
    r.nogaL = m(a.nogaL, b.nogaL); r.nogaD = m(a.nogaD, b.nogaD); r.nogeUvucene = m(a.nogeUvucene, b.nogeUvucene);
    r.rep = m(a.rep, b.rep); r.repVrh = m(a.repVrh, b.repVrh); r.repOmotan = m(a.repOmotan, b.repOmotan);
    r.repDebljina = m(a.repDebljina, b.repDebljina);
    r.kapakL = m(a.kapakL, b.kapakL); r.kapakD = m(a.kapakD, b.kapakD);
    r.kapakNagib = m(a.kapakNagib, b.kapakNagib); r.donjiKapak = m(a.donjiKapak, b.donjiKapak);
    r.okoSx = m(a.okoSx, b.okoSx); r.okoSy = m(a.okoSy, b.okoSy);
    r.gledaX = m(a.gledaX, b.gledaX); r.gledaY = m(a.gledaY, b.gledaY);
    r.obrva = m(a.obrva, b.obrva); r.obrvaY = m(a.obrvaY, b.obrvaY);
    r.ustaOtvor = m(a.ustaOtvor, b.ustaOtvor); r.ustaSirina = m(a.ustaSirina, b.ustaSirina);
    r.obrazi = m(a.obrazi, b.obrazi); r.njuska = m(a.njuska, b.njuska); r.brkovi = m(a.brkovi, b.brkovi);
    r.ljutnja = m(a.ljutnja, b.ljutnja); r.zzz = m(a.zzz, b.zzz); r.srca = m(a.srca, b.srca);
    r.poklon = m(a.poklon, b.poklon); r.poklonOtvoren = m(a.poklonOtvoren, b.poklonOtvoren);
    r.klupko = m(a.klupko, b.klupko); r.klupkoX = m(a.klupkoX, b.klupkoX); r.klupkoY = m(a.klupkoY, b.klupkoY);
    r.kapi = m(a.kapi, b.kapi); r.mehurici = m(a.mehurici, b.mehurici); r.zvezdice = m(a.zvezdice, b.zvezdice);
    r.mrgud = m(a.mrgud, b.mrgud); r.note = m(a.note, b.note);
    return r;
}

namespace {

Poza izracunaj(int broj, float t, float jedeF) {
    switch (broj) {
        case 3: return slusa(t);
        case 6: return pospana(t);
        case 7: return lezeDole(t);
        case 8: return mrzovoljna(t);
        case 12: return odbijaHranu(t);
        case 13: return neceDaSeIgra(t);
        case 14: return gladna(t);
        case 15: return hoceKupanje(t);
        case 16: return kupaSe(t);
        case 17: return posleTusa(t);
        case 18: return novoOdelo(t);
        case 19: return prede(t);
        case 20: return vrti(t);
        case 21: return kikot(t);
        case 22: return golica(t);
        case 23: return skace(t);
        case 24: return ljuta(t);
        case 25: return udarenaGlava(t, 1);
        case 26: return udarenaGlava(t, -1);
        case 27: return tapGlava(t);
        case 28: return mase(t, true);
        case 29: return mase(t, false);
        case 30: return skakuce(t);
        case 31: return poklon(t);
        case 32: return poljubac(t);
        case 33: return igra(t);
        case 34: return klupko(t);
        case 36: return otvaraUsta(t, jedeF);
        case 40: return jede(t);
        case 41: return prica(t);
        case 42: return spava(t);
        case 100: return ples1(t);
        case 101: return ples2(t);
        default: return odmor(t);
    }
}

// Reactions that play once: over their last moments they settle back towards rest, so that
// the return to rest at the end of their length is already half done.
bool jednom(int broj) {
    return broj == 6 || broj == 8 || (broj >= 12 && broj <= 15) || broj == 17 || broj == 18 ||
           (broj >= 20 && broj <= 34) || broj == 40;
}

}  // namespace

Poza pozaZa(int broj, float t, float jedeF) {
    Poza p = izracunaj(broj, t, jedeF);
    if (jednom(broj)) {
        static const std::vector<float> duzine = duzineReakcija();
        const float kraj = duzine[size_t(broj)], smiri = 0.3f;
        if (t > kraj - smiri) {
            // Mixed from rest towards the reaction, so the face keeps the reaction's shapes.
            p = pomesaj(odmor(t), p, 1 - 0.5f * glatko((t - (kraj - smiri)) / smiri));
        }
    }
    return p;
}

std::vector<float> duzineReakcija() {
    std::vector<float> d(102, 1.0f);
    struct D { int broj; float s; };
    const D tabela[] = {
        {3, 3.0f},  {6, 3.0f},  {7, 1.0f},  {8, 2.5f},  {12, 1.8f}, {13, 2.0f}, {14, 2.5f}, {15, 2.5f},
        {16, 1.0f}, {17, 2.0f}, {18, 2.0f}, {19, 1.0f}, {20, 1.3f}, {21, 1.4f}, {22, 1.6f}, {23, 1.2f},
        {24, 2.0f}, {25, 1.0f}, {26, 1.0f}, {27, 1.0f}, {28, 1.5f}, {29, 1.5f}, {30, 1.5f}, {31, 2.5f},
        {32, 2.2f}, {33, 3.0f}, {34, 3.0f}, {36, 1.0f}, {40, 1.6f}, {41, 1.0f}, {42, 1.0f}, {100, 4.0f},
        {101, 4.0f},
    };
    for (auto [broj, s] : tabela) d[size_t(broj)] = s;
    return d;
}

}  // namespace scenes
