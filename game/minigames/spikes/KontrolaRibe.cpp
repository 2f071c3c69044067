/*
 * Drives one game from two sides: update turns presses into taps, pauses and restarts, while
 * physics contacts award points or end the game. A wall touch bounces the cat, picks the spikes
 * and speed for the next wall, and starts a delayed sweet. The static KrajIgre is the common stop:
 * once set, taps, pauses, points and new sweets are refused. Timed steps run as routines, which
 * look their objects up again after a wait because these may have gone meanwhile.
 */
#include "game/minigames/spikes/KontrolaRibe.h"

#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/storage/Preferences.h"
#include "game/pet/KontrolaMacke.h"
#include "game/platform/Komunikacija.h"
#include "game/start/DestroyEffect.h"
#include "game/start/Kljucevi.h"

namespace {
constexpr const char* kBombona = "Pomoc(Clone)";
constexpr const char* kTekst = "Tekst(Clone)";
constexpr float kBrzinaAnimacije = 0.8f;
// The trail: three bubbles a tenth of a second apart, each bigger, each pushed this hard.
constexpr float kRazmakMehurica = 0.1f, kGuranjeMehurica = 3;
constexpr float kVelicineMehurica[] = {0.6f, 0.9f, 1.2f};
}  // namespace

engine::Rigidbody* KontrolaRibe::telo() const { return gameObject().getComponent<engine::Rigidbody>(); }

void KontrolaRibe::prikazi(const engine::Ref<engine::GameObject>& o, bool active) {
    if (auto* g = o.get()) g->setActive(active);
}

void KontrolaRibe::pusti(const engine::Ref<engine::AudioSource>& s) const {
    if (auto* z = s.get()) z->play();
}

// Goes by parts of the name: "" and "dole" are taps, and so is "Quad1", but a "Quad" name that
// also holds "PauseEkran" is not. "PauzaDugme" matches none of these, so pressing the pause button
// does not kick the cat.
bool KontrolaRibe::jeTap(const std::string& ime) {
    auto ima = [&](const char* deo) { return ime.find(deo) != std::string::npos; };
    return ime.empty() || ima("dole") || (ima("Quad") && !ima("PauseEkran"));
}

void KontrolaRibe::awake() {
    engine().physics().gravity = {0, -kGravitacija, 0};
    // With fewer than three entries kojiMehuric keeps what it had; if that is empty, trag ends
    // without making a bubble.
    if (mehurici.size() >= 3) kojiMehuric = mehurici[2];
}

void KontrolaRibe::start() {
    KrajIgre = false;
    progress = 0;
    if (auto* t = ProgressTxt.get()) t->text = "0";
    brzXosa = kPocetnaBrzina;
    brzYosa = kUdarac;
    // The body stays kinematic, so gravity does not pull the cat down before the first tap;
    // zapocni releases it.
    if (auto* b = telo()) b->isKinematic = true;
    if (auto* a = anim.get()) a->setBool("Idle", true);
    KontrolaMacke::UsaoUMiniIgricu = true;
    if (find("brojacAchivement")) send("brojacAchivement", "PovecajSpikes");
}

void KontrolaRibe::update() {
    if (Komunikacija::Chartboost) return;
    auto& in = input();
    const auto d = dodir_.procitaj(engine(), HudCamera.get(), DodirEkrana::kBezGranice);
    // Space is the desktop's tap; it waits while the game is paused, as a finger would be
    // stopped by the pause screen.
    const bool razmak = in.getKeyDown(engine::Key::Space) && !pauzaBila_ && time().timeScale() > 0;
    if (((in.getMouseButtonDown(0) && jeTap(d.pritisnuto)) || razmak) && !KrajIgre) tap();
    if (d.pusteno == "PauzaDugme" && !KrajIgre) pauziraj();
    if (d.nazad) {
        if (!find("KrajEkran")) {
            // A back key that the open pause screen took (to resume) does not pause again, and
            // the game does not pause once it is over.
            if (!pauzaBila_ && !KrajIgre) pauziraj();
        } else if (find("Komunikacija")) {
            send("Komunikacija", "SkloniChartboost");
        }
    }
    if (in.getKeyDown(engine::Key::R)) engine().scenes().load("glavna");
}

// Notes the pause screen's state after this frame's updates, for the next update to read. That
// update then knows whether the screen was up before anything in its own frame could close it.
void KontrolaRibe::lateUpdate() {
    const engine::GameObject* p = pauzaGame.get();
    pauzaBila_ = p && p->activeInHierarchy();
}

void KontrolaRibe::pauziraj() {
    prikazi(HUD, false);
    prikazi(pauzaGame, true);
    time().setTimeScale(0);
}

void KontrolaRibe::tap() {
    // The first tap only starts the flight and hides the explanation; it gives no upward kick.
    if (!pocniIgru) {
        zapocni();
        prikazi(Objashnjenje, false);
        return;
    }
    pusti(TapZvuk);
    if (auto* a = anim.get()) a->setBool("Idle", false);
    if (auto* b = telo()) {
        // Clearing the vertical speed first makes every kick equal: a cat falling at 6 and one
        // rising at 2 both leave with the same upward speed.
        b->velocity.y = 0;
        b->addForce({0, brzYosa, 0}, engine::Rigidbody::ForceMode::Impulse);
    }
    if (DestroyEffect::emituj) startRoutine(trag());
}

void KontrolaRibe::zapocni() {
    prikazi(progres, true);
    pocniIgru = true;
    if (auto* b = telo()) {
        b->isKinematic = false;
        b->velocity = {brzXosa, 0, 0};
    }
    if (auto* a = anim.get()) {
        a->speed = kBrzinaAnimacije;
        a->setBool("pticaLevo", true);
    }
    startRoutine(trag());
}

// Bubbles come at 0, 0.1 and 0.2 seconds, scaled to 0.6, 0.9 and 1.2 of the template. Each starts
// where rep is at that moment, so the trail follows the cat's path. If the template or rep is
// gone, the rest are dropped.
engine::Routine KontrolaRibe::trag() {
    for (size_t i = 0; i < std::size(kVelicineMehurica); ++i) {
        if (i > 0) co_await engine::wait(kRazmakMehurica);
        const engine::GameObject* sablon = kojiMehuric.get();
        const engine::GameObject* r = rep.get();
        if (!sablon || !r) co_return;
        engine::GameObject& m = engine().instantiate(*sablon);
        m.setPosition(r->position());
        m.setLocalScale(sablon->localScale() * kVelicineMehurica[i]);
        m.setActive(true);
        if (auto* b = m.getComponent<engine::Rigidbody>())
            b->addForce(m.transformDirection({0, 0, 1}) * kGuranjeMehurica);
    }
}

// Prepares the wall the cat is now flying to; `desno` means the right one. brzXosa takes the sign
// of the flight, and the next bounce negates it. At 12 points heading right it becomes 3 with 4
// spikes put out, and the right wall then sends the cat off at -3.
void KontrolaRibe::izaberi(bool desno) {
    const Izbor iz = izborZaSkor(progress, [this] { return random().range(5, 7); });
    brzXosa = desno ? iz.brzina : -iz.brzina;
    if (auto* p = Prepreke.get()) p->sendMessage(desno ? "kolikoPreprekaDesno" : "kolikoPreprekaLevo", iz.prepreka);
}

void KontrolaRibe::poen() {
    if (auto* t = ProgressTxt.get()) t->text = std::to_string(progress);
    // Both callers add the point first, so progress is at least 1 here and the colour changes at
    // 5, 10, 15 and so on.
    if (progress % kBojaSvakih == 0)
        if (auto* k = glavnaKamera.get()) k->sendMessage("PromeniBojuPozadine", progress);
}

void KontrolaRibe::onCollisionEnter(const engine::Collision& c) {
    if (!c.gameObject) return;
    engine::GameObject& o = *c.gameObject;
    engine::Rigidbody* b = telo();
    const std::string& ime = o.name();
    if (ime == "levo" || ime == "desno") {
        const bool levo = ime == "levo";
        if (KrajIgre) {
            // Bodies are not pushed apart, so a dead cat is stopped at a wall here.
            if (b) b->velocity.x = levo ? std::max(b->velocity.x, 0.0f) : std::min(b->velocity.x, 0.0f);
            return;
        }
        pusti(ZidZvuk);
        // The two increments sit on either side of izaberi on purpose. From 5 points, a right wall
        // chooses on 6 and gets 3 spikes, while a left wall chooses on 5 and gets 2.
        if (!levo) ++progress;
        if (auto* a = anim.get()) a->setBool("pticaLevo", levo);
        // Must run before izaberi, which overwrites brzXosa: this bounce uses the speed chosen at
        // the previous wall, or the starting 3.
        if (b) b->velocity = {-brzXosa, kOdskokGore, 0};
        // From the left wall the choice is made on the score before its point; from the right
        // wall on the score with it.
        izaberi(levo);
        startRoutine(postaviBombonu(levo));
        if (levo) ++progress;
        poen();
    } else if (o.compareTag("prepreka")) {
        // brzXosa points the way the cat flies, so the negative factor throws it back: flying
        // right at 3 gives a sideways impulse of -6.
        if (b) b->addForce({-2 * brzXosa, brzYosa, 0}, engine::Rigidbody::ForceMode::Impulse);
        Krajigre();
    } else if (o.compareTag("gore")) {
        if (b) b->velocity.y = std::min(b->velocity.y, 0.0f);  // the ceiling stops the rise
        Krajigre();
    } else if (o.compareTag("dole")) {
        Krajigre();
        if (b) {
            // The floor stops the fall, then throws the cat up and back: it bounces.
            b->velocity.y = std::max(b->velocity.y, 0.0f);
            b->addForce({-2 * brzXosa, 1.4f * brzYosa, 0}, engine::Rigidbody::ForceMode::Impulse);
        }
    }
}

engine::Routine KontrolaRibe::postaviBombonu(bool desno) {
    co_await engine::wait(kPosleZida);
    if (find(kBombona) || KrajIgre) co_return;
    const engine::GameObject* sablon = pomoc.get();
    if (!sablon) co_return;
    auto& rnd = random();
    const float x = desno ? rnd.range(kBombonaXOd, kBombonaXDo) : rnd.range(-kBombonaXDo, -kBombonaXOd);
    const float y = rnd.range(kBombonaYOd, kBombonaYDo);
    engine::GameObject& m = engine().instantiate(*sablon);
    m.setPosition({x, y, 0});
    m.setActive(true);
    // Kept because the text appears here after the sweet itself has been destroyed.
    zadnjaPozNovcica = m.position();
}

void KontrolaRibe::onTriggerEnter(engine::Collider& other) {
    engine::GameObject& o = other.gameObject();
    if (!o.compareTag("pomoc") || !uzmiNovcic || KrajIgre) return;
    pusti(BombonicaZvuk);
    // Closed until pojedenaBombona ends, 0.2 + 1 seconds later, so the fading sweet cannot score
    // twice. Any sweet touched in that time gives no point.
    uzmiNovcic = false;
    if (auto* a = o.getComponent<engine::Animation>()) a->play("novcicFadeout");
    ++progress;
    poen();
    startRoutine(pojedenaBombona());
}

engine::Routine KontrolaRibe::pojedenaBombona() {
    co_await engine::wait(kNestajanjeBombone);
    // Looked up by name after the wait, since Krajigre may already have removed it.
    if (engine::GameObject* s = find(kBombona)) engine().destroy(s);
    if (const engine::GameObject* t = tekstposleSkupljenogNovcica.get()) {
        engine::GameObject& m = engine().instantiate(*t);
        m.setPosition(zadnjaPozNovcica);
        m.setActive(true);
    }
    co_await engine::wait(kTrajanjeTeksta);
    if (engine::GameObject* t = find(kTekst)) engine().destroy(t);
    uzmiNovcic = true;
}

// Spikes, ceiling and floor all lead here and the cat can hit several while falling; the first
// call alone saves the score and starts the end screen.
void KontrolaRibe::Krajigre() {
    if (KrajIgre) return;
    pusti(GameOverZvuk);
    if (engine::GameObject* s = find(kBombona)) engine().destroy(s);
    KrajIgre = true;
    if (auto* a = anim.get()) a->setBool("smrt", true);
    sacuvajSkor();
    startRoutine(posleKraja());
}

engine::Routine KontrolaRibe::posleKraja() {
    co_await engine::wait(kDoKrajEkrana);
    if (auto* k = gameObject().getComponent<engine::CapsuleCollider>()) k->setEnabled(false);  // it falls away
    prikazi(KrajEkran, true);
    KontrolaMacke::PoceoDaIgraMiniIgricu = true;
}

// Stores this game's score and raises the best only when beaten. With a best of 12, a game of 9
// stores 9 as the current score and shows and sends 12; a game of 15 makes all of them 15.
void KontrolaRibe::sacuvajSkor() {
    auto& p = prefs();
    int prikazan = progress;
    p.transaction([&] {
        const int najbolji = Kljuc::score.get(p);
        Kljuc::trenutniSkor.set(p, progress);
        if (najbolji < progress) Kljuc::score.set(p, progress);
        else prikazan = najbolji;
    });
    if (auto* t = Score.get()) t->text = std::to_string(progress);
    if (auto* t = HighScore.get()) t->text = std::to_string(prikazan);
    if (find("Komunikacija")) send("Komunikacija", "ScorezaCatSpikes", prikazan);
}
