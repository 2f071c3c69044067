/*
 * Runs the game from messages and per-frame polling. start draws the first turn, update turns taps
 * into jumps and moves the carriers, and "KrajJedne" waits, clears the jump counts and draws the
 * next turn. The point is timed apart from that, by a routine begun at the turn's first jump. Kraj
 * is the shared stop: once "Poginuo" sets it, jumps, points, new turns and position resets are
 * refused, and both turn routines check it again after their wait because a hit may land in
 * between.
 */
#include "game/minigames/watchout/KontrolaWatchOut.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/helpers/Tekst.h"
#include "game/pet/KontrolaMacke.h"
#include "game/platform/Komunikacija.h"
#include "game/start/DodirEkrana.h"
#include "game/start/Kljucevi.h"

namespace {
constexpr float kDaleko = 1000;        // where the carriers run to
constexpr float kDoPoena = 1;          // seconds from a turn's first jump to its point
constexpr float kPosleSmrti = 1;       // seconds from the hit to the end screen
// Added to Brzina, which Mnozi multiplies: from 3 units a second at the start, nine points add
// 0.027 and the tenth 0.002, giving 0.089 * 50 = 4.45.
constexpr float kUbrzanjeDo10 = 0.003f, kUbrzanjePosle = 0.002f;

bool aktivan(const engine::Ref<engine::GameObject>& o) { return o.get() && o->activeSelf(); }
void prikazi(const engine::Ref<engine::GameObject>& o, bool da) {
    if (auto* g = o.get()) g->setActive(da);
}
void zvuk(const engine::Ref<engine::AudioSource>& s) {
    if (auto* a = s.get()) a->play();
}
}  // namespace

// Other objects reach these methods by string: the trigger scripts send "Poginuo" and "KrajJedne"
// to "Kontrola", so a renamed message must change on both sides.
KontrolaWatchOut::KontrolaWatchOut() {
    on("Poginuo", &KontrolaWatchOut::Poginuo);
    on("KrajJedne", &KontrolaWatchOut::KrajJedne);
    on("PAUSE", &KontrolaWatchOut::PAUSE);
    on("palimPauzu", &KontrolaWatchOut::palimPauzu);
    on("KlikLevo", &KontrolaWatchOut::KlikLevo);
    on("KlikDesno", &KontrolaWatchOut::KlikDesno);
    on("PustiLevoVeliki", &KontrolaWatchOut::PustiLevoVeliki);
    on("PustiDesnoVeliki", &KontrolaWatchOut::PustiDesnoVeliki);
    on("VratiPozicije", &KontrolaWatchOut::VratiPozicije);
    on("PromeniBoju", &KontrolaWatchOut::PromeniBoju);
}

// Score 4 still waits 0.5 s, 5 waits 0.4, 10 waits 0.3, and from 20 on it stays at 0.2.
float KontrolaWatchOut::pauzaPosle(int broj) {
    return broj < 5 ? 0.5f : broj < 10 ? 0.4f : broj < 20 ? 0.3f : 0.2f;
}

bool KontrolaWatchOut::pauzirano() const { return aktivan(PauzaEkran); }

void KontrolaWatchOut::start() {
    const int r = random().range(0, 100);
    postaviTuru(r < 50);
    // Read by KontrolaEnergija::nadoknadiIgru: entering alone is worth 30 points of play, a game
    // played to its hit 100.
    KontrolaMacke::UsaoUMiniIgricu = true;
}

void KontrolaWatchOut::update() {
    if (Komunikacija::Chartboost) return;
    auto& in = input();
    // Comes before the tap and the movement, so a pause begun here already blocks both in this
    // frame.
    if (in.backReleased() && !pauzirano() && !aktivan(KrajEkran)) palimPauzu();
    if (in.getMouseButtonDown(0) && !Kraj && !pauzirano()) {
        const std::string ime = DodirEkrana::pogodi(engine(), HudCamera.get(), DodirEkrana::kBezGranice);
        if (ime == "PauzaDugme") {
            log().info("pauza");
            PAUSE();
        } else if (auto* cam = engine::Camera::main(engine())) {
            // The pause button was tested first, so a tap on it makes no jump; other taps go by
            // their world x, below 0 being left.
            const engine::Vec2 m = in.mousePosition();
            klik(cam->screenToWorldPoint({m.x, m.y, 10}).x < 0);
        }
    }
    if (pauzirano()) return;

    const float korak = Brzina * float(time().deltaTime()) * Mnozi;
    if (!Kraj) {
        pomeri(Levo.get(), kDaleko, korak);
        pomeri(Desno.get(), -kDaleko, korak);
    } else {
        // After the hit only the dog's carrier keeps running; the cat's stays where it was caught.
        pomeri(LevoVeliki ? Levo.get() : Desno.get(), LevoVeliki ? kDaleko : -kDaleko, korak);
    }
}

void KontrolaWatchOut::pomeri(engine::GameObject* nosac, float cilj, float korak) {
    if (!nosac) return;
    engine::Vec3 p = nosac->position();
    const float dx = cilj - p.x;
    // The last step lands exactly on the target instead of passing it and swinging back.
    p.x = std::fabs(dx) <= korak ? cilj : p.x + std::copysign(korak, dx);
    p.z = 0;
    nosac->setPosition(p);
}

void KontrolaWatchOut::onApplicationPause(bool paused) {
    if (!paused || Kraj || pauzirano()) return;
    log().info("pauza");
    PAUSE();
}

void KontrolaWatchOut::PAUSE() {
    time().setTimeScale(0);
    prikazi(PauzaEkran, true);
    prikazi(HUD, false);
}

void KontrolaWatchOut::palimPauzu() { PAUSE(); }

void KontrolaWatchOut::KlikLevo() { klik(true); }
void KontrolaWatchOut::KlikDesno() { klik(false); }

void KontrolaWatchOut::klik(bool levo) {
    if (Kraj) return;
    int& skokova = levo ? BrojKlikaLevo : BrojKlikaDesno;
    if (skokova > 0) return;
    zvuk(Jump);
    const Deo ko = levo ? (LevoVeliki ? LeviVeliki : LeviMali) : (LevoVeliki ? DesniMali : DesniVeliki);
    if (levo) log().info("KlikLevo");
    if (engine::GameObject* o = Delovi[ko].get())
        if (auto* a = o->getComponent<engine::Animation>()) a->play(kSkok);
    ++skokova;
    // The sum is 1 only after the turn's first jump, so the other side's jump starts no second
    // point.
    if (BrojKlikaLevo + BrojKlikaDesno == 1) startRoutine("ProveriSkok", proveriSkok());
}

engine::Routine KontrolaWatchOut::proveriSkok() {
    co_await engine::wait(kDoPoena);
    if (Kraj) co_return;
    ++broj;
    if (broj % kPoenaZaBoju == 0) PromeniBoju();
    Brzina += broj <= 9 ? kUbrzanjeDo10 : kUbrzanjePosle;
    zvuk(Poen);
    if (auto* t = Brojka.get()) t->text = Tekst::broj(broj);
}

void KontrolaWatchOut::KrajJedne() {
    // More than one sender may report the same turn's end; stopping the earlier wait leaves one
    // next turn, counted from the last report.
    stopRoutine("Nova");
    if (!Kraj) startRoutine("Nova", nova());
}

engine::Routine KontrolaWatchOut::nova() {
    co_await engine::wait(pauzaPosle(broj));
    if (Kraj) co_return;
    BrojKlikaLevo = BrojKlikaDesno = 0;
    postaviTuru(random().range(0, 100) < 50);
}

void KontrolaWatchOut::PustiLevoVeliki() { postaviTuru(true); }
void KontrolaWatchOut::PustiDesnoVeliki() { postaviTuru(false); }

void KontrolaWatchOut::postaviTuru(bool levoVeliki) {
    LevoVeliki = levoVeliki;
    VratiPozicije();
    for (int i = 0; i < 4; ++i) {
        const bool veliki = i == LeviVeliki || i == DesniVeliki;
        const bool levi = i == LeviVeliki || i == LeviMali;
        // With the dog on the left, LeviVeliki is true == true and shown, LeviMali false == true
        // and hidden, DesniVeliki true == false and hidden, DesniMali false == false and shown.
        prikazi(Delovi[size_t(i)], veliki == (levi == levoVeliki));
    }
}

void KontrolaWatchOut::VratiPozicije() {
    if (Kraj) return;
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* o = Delovi[size_t(i)].get();
        if (!o) continue;
        // A jump still in the air from the turn before lands with the reset.
        if (auto* a = o->getComponent<engine::Animation>()) a->stop();
        // Relies on the order of Deo: the first two entries are the left runners.
        o->setLocalPosition({i < 2 ? -kPocetakX : kPocetakX, 0, 0});
    }
    for (auto* nosac : {Levo.get(), Desno.get()})
        if (nosac) nosac->setPosition(kNosac);
}

void KontrolaWatchOut::PromeniBoju() {
    // Steps 0 to 7 and wraps; eight changes at five points each swap the background every 40
    // points.
    BojaPoRedu = (BojaPoRedu + 1) % kBoja;
    for (auto* s : {Belo.get(), Sivo.get(), Belo2.get(), Sivo2.get()})
        if (s) s->color = Boje[size_t(BojaPoRedu)];
    if (BojaPoRedu != 0) return;
    prva = !prva;
    prikazi(PrvaPozadina, prva);
    prikazi(DrugaPozadina, !prva);
}

void KontrolaWatchOut::Poginuo() {
    if (Kraj) return;  // one hit ends the game once
    log().info("Kraj");
    zvuk(GameOver);
    Kraj = true;
    if (auto* t = ScoreText.get()) t->text = Tekst::broj(broj);
    auto& p = prefs();
    int najbolji = broj;
    // The better of old and new is shown and sent: with 12 stored, a 9 shows 12, while a 15 is
    // stored and shown. A first game stores even a 0.
    if (Kljuc::HighScoreWatch.exists(p) && Kljuc::HighScoreWatch.get(p) >= broj) najbolji = Kljuc::HighScoreWatch.get(p);
    else Kljuc::HighScoreWatch.set(p, broj);
    if (auto* t = HighscoreText.get()) t->text = Tekst::broj(najbolji);
    if (find("Komunikacija")) send("Komunikacija", "WatchOutScore", najbolji);
    startRoutine("KrajEkran", pokaziKraj());
    KontrolaMacke::PoceoDaIgraMiniIgricu = true;
}

engine::Routine KontrolaWatchOut::pokaziKraj() {
    co_await engine::wait(kPosleSmrti);
    prikazi(KrajEkran, true);
}
