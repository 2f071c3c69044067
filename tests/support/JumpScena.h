#pragma once
// The real jump scene for the jump game's tests: loaded with its renderer's visibility pass (so
// pieces left below the camera go back to their pools), with helpers to clear the sky, put
// pieces and the cat where a test wants them, and run whole fixed steps.
#include <cmath>
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/backend/headless/Driver.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SceneRenderer.h"
#include "engine/storage/Preferences.h"
#include "game/minigames/jump/Bazen.h"
#include "game/minigames/jump/KontrolaPlatformi.h"
#include "game/minigames/jump/Pudla.h"
#include "game/start/Kljucevi.h"
#include "scenes/Scenes.h"

namespace jump_test {

struct Skok {
    engine::Engine& e;
    engine::Driver drive;
    std::unique_ptr<engine::SceneRenderer> vid;
    engine::GameObject* macka = nullptr;
    Pudla* pudla = nullptr;
    engine::Rigidbody2D* telo = nullptr;
    KontrolaPlatformi* kontrola = nullptr;

    // The scene as a later game opens it, or as the first one ever does (the tutorial).
    explicit Skok(engine::Engine& eng, bool prviPut = false) : e(eng), drive(eng) {
        scenes::registerAll(e);
        if (!prviPut) Kljuc::Tutorijal.mark(e.prefs());
        vid = std::make_unique<engine::SceneRenderer>(e);
        vid->attach();
        e.scenes().load("jump");
        macka = e.findAny("kobeGlavni");
        pudla = macka->getComponent<Pudla>();
        telo = macka->getComponent<engine::Rigidbody2D>();
        kontrola = e.findAny("KontrolaPlatformi")->getComponent<KontrolaPlatformi>();
        korak();  // started
    }

    // `n` fixed steps, one frame each.
    void korak(int n = 1) {
        for (int i = 0; i < n; ++i) e.step(engine::Time::fixedDeltaTime);
    }
    Bazen* bazen(const std::string& ime) const { return e.findAny(ime)->getComponent<Bazen>(); }

    // An empty sky: every piece back in its pool, and the ground, the bones and the magnet gone.
    void prazno() {
        for (Bazen* b : e.findObjectsOfType<Bazen>())
            for (engine::GameObject* c : b->gameObject().children()) c->setActive(false);
        for (const char* ime : {"Tlo", "SveKoske", "MagnetPocetni"})
            if (engine::GameObject* o = e.findAny(ime)) o->setActive(false);
        // Pieces taken away in view sound as if picked up: not a test's sounds.
        for (const char* ime : {"ZvukPokupljeno", "ZvukGazenje"})
            if (auto* z = e.findAny(ime)->getComponent<engine::AudioSource>()) z->stop();
        korak();
    }
    // A piece of pool `ime` at (x, y).
    engine::GameObject* postavi(const std::string& ime, float x, float y) { return bazen(ime)->namesti(x, y, 0); }
    // The cat at (x, y) with vertical speed `vy`.
    void stavi(float x, float y, float vy = 0) {
        macka->setPosition({x, y, 0});
        telo->velocity = {0, vy};
    }
    // The cat just bounced (its vertical speed is the bounce's).
    bool odskocio() const { return std::fabs(telo->velocity.y - Pudla::kBrzinaOdskoka) < 1e-4f; }
};

}  // namespace jump_test
