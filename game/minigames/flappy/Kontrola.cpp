#include "game/minigames/flappy/Kontrola.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/storage/Preferences.h"
#include "game/pet/KontrolaMacke.h"
#include "game/platform/Komunikacija.h"
#include "game/start/Kljucevi.h"
#include "game/start/Physics.h"

namespace {
constexpr int kSlojDefault = 1 << 0;  // taps pick only what is on the "Default" layer
}

Kontrola::Kontrola() {
    on("PovecajBroj", &Kontrola::PovecajBroj);
    on("KrajIgre", &Kontrola::KrajIgre);
}

bool Kontrola::aktivan(const engine::Ref<engine::GameObject>& o) {
    const engine::GameObject* g = o.get();
    return g && g->activeSelf();
}

void Kontrola::prikazi(const engine::Ref<engine::GameObject>& o, bool active) {
    if (auto* g = o.get()) g->setActive(active);
}

void Kontrola::pusti(const engine::Ref<engine::AudioSource>& s) {
    if (auto* z = s.get()) z->play();
}

void Kontrola::postaviBanderu(engine::GameObject& b, float x) {
    b.setPosition({x, random().range(kNajnize, kNajvise), 0});
}

void Kontrola::start() {
    engine().physics().gravity = {0, -kGravitacija, 0};
    auto& p = prefs();
    High = Kljuc::HighScoreFlappy.exists(p) ? Kljuc::HighScoreFlappy.get(p) : 0;
    // The game only ever runs in portrait here, so there is no orientation to force.
    for (auto& b : Bandere)
        if (auto* o = b.get()) postaviBanderu(*o, o->position().x);
    KontrolaMacke::UsaoUMiniIgricu = true;
    if (find("brojacAchivement")) send("brojacAchivement", "PovecajFlappy");
}

void Kontrola::pauziraj() {
    time().setTimeScale(0);
    prikazi(HUD, false);
    prikazi(PauzaMeni, true);
}

void Kontrola::update() {
    if (Komunikacija::Chartboost) return;
    auto& in = input();
    if (in.backReleased() && !aktivan(PauzaMeni) && !aktivan(KrajEkran)) pauziraj();

    if (auto* b = Ptica.get(); b && b->velocity.y > MaxSpeed) b->velocity = {b->velocity.x, MaxSpeed, 0};

    if (in.getMouseButtonDown(0)) {
        std::string ime;
        if (auto* cam = engine::Camera::main(engine())) {
            const engine::Ray ray = cam->screenPointToRay(in.mousePosition());
            engine::RaycastHit hit;
            if (Physics::Raycast(engine(), ray.origin, ray.direction, hit, kDomet, kSlojDefault) && hit.gameObject) {
                ime = hit.gameObject->name();
                log().info(ime);
            }
        }
        // A tap on the open sky (nothing hit) flies as a tap on the background does.
        if (ime == "PauzaDugme") pauziraj();
        else if (ime != "GameMask") tap();
    }

    // The keyboard's tap: A as the game has always had it, and Space, which a desktop player
    // reaches for first. Neither acts while paused or after the crash.
    if ((in.getKeyDown(engine::Key::A) || in.getKeyDown(engine::Key::Space)) && !Umro && !aktivan(PauzaMeni)) {
        if (in.getKeyDown(engine::Key::Space)) {
            tap();
        } else if (PoceoIgru) {
            NaGore();
        } else {
            PoceoIgru = true;
            Pocni();
        }
    }
}

void Kontrola::tap() {
    if (PoceoIgru || aktivan(PauzaMeni)) {
        if (!Umro && !aktivan(PauzaMeni)) {
            NaGore();
            pusti(KlikZvuk);
        }
        return;
    }
    PoceoIgru = true;
    Pocni();
    KontrolaMacke::PoceoDaIgraMiniIgricu = true;
    pusti(KlikZvuk);
}

void Kontrola::onApplicationPause(bool paused) {
    if (paused && !aktivan(PauzaMeni) && !aktivan(KrajEkran)) pauziraj();
}

void Kontrola::Pocni() {
    prikazi(Objashnjenje, false);
    auto* b = Ptica.get();
    if (b) {
        b->isKinematic = false;
        b->velocity = {kBrzinaLeta, 0, 0};
    }
    prikazi(voda, true);
    if (b) b->addForce({0, kPocetniUdarac, 0}, engine::Rigidbody::ForceMode::Impulse);
}

void Kontrola::NaGore() {
    auto* b = Ptica.get();
    if (b && b->gameObject().position().y < kPlafon) b->addForce({0, kUdarac, 0}, engine::Rigidbody::ForceMode::Impulse);
}

void Kontrola::PovecajBroj() {
    // A gap entered in the very step of the crash does not change the score the end screen shows.
    if (Umro) return;
    ++Predjeni;
    pusti(BonusZvuk);
    if (auto* t = Broj.get()) t->text = std::to_string(Predjeni);
    if (Predjeni <= kBezRecikliranja) return;
    const size_t i = size_t(KojaBandera);
    if (auto* b = Bandere[i].get()) postaviBanderu(*b, b->position().x + kNapred);
    prikazi(Bombone[i], true);
    KojaBandera = (KojaBandera + 1) % kBandera;
}

void Kontrola::KrajIgre() {
    if (Kraj) return;
    Kraj = true;
    prikazi(voda, false);
    pusti(GameOverZvuk);
    prikazi(MajmunSlika, false);
    Umro = true;
    if (auto* c = MajmunCol.get()) c->setEnabled(false);
    if (Predjeni > High) {
        High = Predjeni;
        Kljuc::HighScoreFlappy.set(prefs(), High);
    }
    if (find("Komunikacija")) send("Komunikacija", "SkorZaFlappy", High);
    if (auto* t = Broj.get()) t->text.clear();
    if (auto* t = HighScoreText.get()) t->text = std::to_string(High);
    if (auto* t = ScoreText.get()) t->text = std::to_string(Predjeni);
    prikazi(HUD, false);
    prikazi(KrajEkran, true);
    startRoutine("Zaustavi", zaustavi());
}

engine::Routine Kontrola::zaustavi() {
    co_await engine::wait(kZaustavi);
    if (auto* b = Ptica.get()) {
        b->velocity = {};
        // Held where it stopped: left to gravity it would fall on for as long as the end
        // screen stays up, ever faster.
        b->isKinematic = true;
    }
    if (auto* a = Pozadina.get()) a->speed = 0;
    if (auto* a = Pozadina2.get()) a->speed = 0;
}
