/*
 * Turns touches and letter keys into piano notes, and hides the main screen's buttons while the
 * room is enabled. Each frame update casts a ray for touches that begin or move, stores the key
 * under each finger and calls SvirajTipku when that key is newly reached. It then sets the key
 * pictures from svetli, and oslobodi lets go of the keys of lifted fingers. prstTipka_ and zauzet_
 * are indexed by finger id, dodirPrst_ by touch index. The cat is held still by disabling its
 * animator, and the routines that do so share the name kPoza, so that one can replace the other.
 */
#include "game/pet/rooms/SviranjeSoba.h"

#include <charconv>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/pet/KontrolaMacke.h"
#include "game/start/DodirEkrana.h"
#include "game/start/Physics.h"

namespace {

constexpr float kDometPika = 30;
constexpr float kSirinaPremaVisini = 0.5625f;  // 9:16, the aspect the keyboard is drawn for
constexpr const char* kPoza = "Poza";
constexpr const char* kParametar = "MackaAnimacija";
// Finger ids start at 0 and key numbers at 1, so the negative markers cannot be mistaken for
// either.
constexpr int kNema = -1, kNemaDodira = -2, kSlobodan = -3, kZauzet = 11;

// A touch that ends or is cancelled is still in the list for that frame, but no longer counts as
// holding its key.
bool koristiSe(const engine::Touch& t) {
    return t.phase != engine::TouchPhase::Ended && t.phase != engine::TouchPhase::Canceled;
}

}  // namespace

const std::vector<SviranjeSoba::TasterTipka>& SviranjeSoba::tasteri() {
    using K = engine::Key;
    static const std::vector<TasterTipka> t = {
        {K::Q, 1},  {K::A, 2},  {K::W, 3},  {K::S, 4},  {K::E, 5},  {K::D, 6},  {K::F, 7},
        {K::T, 8},  {K::G, 9},  {K::Y, 10}, {K::H, 11}, {K::U, 12}, {K::J, 13}, {K::K, 14},
        {K::O, 15}, {K::L, 16}, {K::P, 17}, {K::Semicolon, 18}, {K::Apostrophe, 19}};
    return t;
}

int SviranjeSoba::broj() const { return int(Note.size()); }

void SviranjeSoba::start() {
    const int w = input().screenWidth(), h = input().screenHeight();
    if (auto* k = HolderPiano.get(); k && w > 0 && h > 0) {
        // Both axes get the same factor, so the keys keep their shape: 1080 by 1920 gives 1, while
        // 1536 by 2048 gives 0.75 / 0.5625, about 1.33.
        const float r = (float(w) / float(h)) / kSirinaPremaVisini;
        k->setLocalScale({r, r, 1});
    }
    // The arrays begin as zeros, and 0 is a real finger id, so the markers have to be written
    // before the first use.
    prstTipka_.fill(kNema);
    dodirPrst_.fill(kNemaDodira);
    zauzet_.fill(kSlobodan);
}

void SviranjeSoba::onEnable() {
    log().info("*Palim sviranje sobu");
    KontrolaMacke::klavirSoba = true;
    if (auto* m = celaMacka.get()) m->setLocalPosition({0, 0, 2});
    if (auto* s = Slushanje.get()) s->setActive(false);
    if (auto* k = kontrolaMacke.get()) k->setActive(false);
    prikazi(DugmiciGlavni, false);
    prikazi(DugmiciGlavniIznad, false);
    // Chosen once per opening; update writes the same value to the animator every frame.
    anim_ = random().range(0, 2) == 0 ? 101 : 100;
    log().info("aniamcija je " + std::to_string(anim_));
    if (auto* a = KucheAnim.get()) a->setInteger(kParametar, anim_);
    // The cat takes its pose and holds it until a note is played.
    stopRoutine(kPoza);
    startRoutine(kPoza, zaustaviPozu());
}

void SviranjeSoba::onDisable() {
    if (auto* m = celaMacka.get()) m->setLocalPosition({0, 0, 0});
    // The pose routines may have left the animator off, and the cat would stay frozen outside this
    // room.
    if (auto* a = KucheAnim.get()) a->setEnabled(true);
    prikazi(DugmiciGlavni, true);
    prikazi(DugmiciGlavniIznad, true);
    if (auto* k = kontrolaMacke.get()) k->setActive(true);
}

void SviranjeSoba::prikazi(const Objekti& lista, bool da) {
    for (auto& o : lista)
        if (auto* x = o.get()) x->setActive(da);
}

engine::GameObject* SviranjeSoba::pogodi(engine::Vec2 tacka) const {
    auto* cam = HudCamera.get() ? HudCamera.get() : engine::Camera::main(engine());
    if (!cam) return nullptr;
    engine::RaycastHit hit;
    if (!Physics::Raycast(engine(), cam->screenPointToRay(tacka), hit, kDometPika)) return nullptr;
    return hit.gameObject;
}

// The whole rest of the name must be a number of at least 1: "Nota7" gives 7, while "Nota",
// "Nota0" and "Nota7b" give -1.
int SviranjeSoba::brojTipke(const engine::GameObject* o) {
    if (!o) return kNema;
    const std::string& ime = o->name();
    if (ime.find("Nota") == std::string::npos || ime.size() <= 4) return kNema;
    // The key number is the name from its fifth character on.
    int n = 0;
    const char* kraj = ime.data() + ime.size();
    auto [p, ec] = std::from_chars(ime.data() + 4, kraj, n);
    if (ec != std::errc() || p != kraj || n < 1) return kNema;
    return n;
}

void SviranjeSoba::update() {
    if (auto* a = KucheAnim.get()) a->setInteger(kParametar, anim_);

    auto& in = input();
    const auto& dodiri = in.touches();
    for (size_t i = 0; i < dodiri.size() && i < size_t(kPrstiju); ++i) {
        const engine::Touch& t = dodiri[i];
        // The finger id indexes the arrays below, so one outside 0 to 9 is skipped.
        if (t.fingerId < 0 || t.fingerId >= kPrstiju) continue;
        dodirPrst_[i] = t.fingerId;
        // A resting finger needs no new ray, as its key stays in prstTipka_.
        if (t.phase != engine::TouchPhase::Began && t.phase != engine::TouchPhase::Moved) continue;
        engine::GameObject* pogodjen = pogodi(t.position);
        const int n = brojTipke(pogodjen);
        int& drzi = prstTipka_[size_t(t.fingerId)];
        // A finger that slides off the keys keeps its last one: from key 5 to a gap and back to 5
        // makes no new sound, but going on to 6 does.
        if (n > 0) {
            // A finger that lands on a key, or slides onto another one, plays it.
            if (t.phase == engine::TouchPhase::Began || n != drzi) {
                drzi = n;
                SvirajTipku(n);
            }
        } else if (pogodjen && t.phase == engine::TouchPhase::Began) {
            AnimacijaDugmeta::pritisniDuggme(pogodjen);
            if (pogodjen->name() == kZatvori) {
                log().info("klik na close");
                send("Glavni", "UkljuciPrethodnu");
                if (!gameObject().activeInHierarchy()) return;  // the room has closed
            }
        }
    }
    if (dodiri.empty()) {
        prstTipka_.fill(kNema);
        dodirPrst_.fill(kNemaDodira);
        zauzet_.fill(kSlobodan);
    }

    for (const auto& [taster, tipka] : tasteri())
        if (in.getKeyDown(taster)) SvirajTipku(tipka);

    // This runs before oslobodi, so when one of several fingers lifts, its key still shows as
    // pressed in this frame and goes dark in the next.
    for (int n = 1; n <= broj(); ++n) {
        const bool pritisnuta = svetli(n);
        const size_t i = size_t(n - 1);
        if (i < NoteAktivne.size())
            if (auto* a = NoteAktivne[i].get()) a->setActive(pritisnuta);
        if (i < NoteNeaktivne.size())
            if (auto* a = NoteNeaktivne[i].get()) a->setActive(!pritisnuta);
    }

    oslobodi();
}

// A key is let go as soon as the finger that holds it lifts.
void SviranjeSoba::oslobodi() {
    const auto& dodiri = input().touches();
    for (size_t i = dodiri.size(); i < size_t(kPrstiju); ++i) dodirPrst_[i] = kNemaDodira;
    // Use is worked out afresh each frame: all ids start free, those with a live touch are marked,
    // and the unmarked ones lose their key. An id missing from the list is thus released too.
    zauzet_.fill(kSlobodan);
    for (size_t i = 0; i < dodiri.size() && i < size_t(kPrstiju); ++i) {
        const engine::Touch& t = dodiri[i];
        if (t.fingerId >= 0 && t.fingerId < kPrstiju && koristiSe(t)) zauzet_[size_t(t.fingerId)] = kZauzet;
    }
    for (size_t f = 0; f < size_t(kPrstiju); ++f)
        if (zauzet_[f] != kZauzet) prstTipka_[f] = kNema;
}

// Letter keys are polled here because they are not entered in prstTipka_. A key held by two
// fingers stays lit until both have let go.
bool SviranjeSoba::svetli(int n) const {
    for (int t : prstTipka_)
        if (t == n) return true;
    auto& in = input();
    for (const auto& [taster, tipka] : tasteri())
        if (tipka == n && in.getKey(taster)) return true;
    return false;
}

void SviranjeSoba::SvirajTipku(int n) {
    // The letter table goes up to 19, so with fewer notes wired the extra letters do nothing.
    if (n < 1 || n > broj()) return;
    if (auto* s = Note[size_t(n - 1)].get()) {
        s->stop();
        s->play();
    }
    // The earlier countdown must go first. With notes at 0 and 0.3 seconds, the old routine would
    // freeze the cat at 0.461, though the second note should keep it moving until 0.761.
    stopRoutine(kPoza);
    startRoutine(kPoza, kratkaPoza());
    auto& r = random();
    for (auto* p : {parLevo.get(), parDesno.get()}) {
        if (!p) continue;
        p->startColor = gradientPar.evaluate(r.range(0.0f, 1.0f));
        p->emit(1);
    }
}

engine::Routine SviranjeSoba::kratkaPoza() {
    if (auto* a = KucheAnim.get()) a->setEnabled(true);
    co_await engine::wait(kTrajanjePoze);
    if (auto* a = KucheAnim.get()) a->setEnabled(false);
}

// Runs under the same name as kratkaPoza, so a note played within the first 0.1 seconds cancels
// this freeze.
engine::Routine SviranjeSoba::zaustaviPozu() {
    co_await engine::wait(0.1f);
    if (auto* a = KucheAnim.get()) a->setEnabled(false);
}
