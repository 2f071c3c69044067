#pragma once
// The real flying scene for the flying game's tests: loaded and started, with the pieces a test
// looks at found by name, taps on the open sky, and the cat put where a test wants it.
#include <string>

#include "engine/backend/headless/Driver.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/minigames/flappy/CollTrigger.h"
#include "game/minigames/flappy/Kontrola.h"
#include "scenes/Scenes.h"

namespace flappy_test {

struct Let {
    engine::Engine& e;
    engine::Driver drive;
    Kontrola* k = nullptr;
    engine::GameObject* macka = nullptr;
    engine::Rigidbody* telo = nullptr;

    explicit Let(engine::Engine& eng) : e(eng), drive(eng) {
        scenes::registerAll(e);
        e.scenes().load("flappy");
        k = e.findAny("Kontrola")->getComponent<Kontrola>();
        macka = e.findAny("Ptica");
        telo = macka->getComponent<engine::Rigidbody>();
        drive.frames(1);  // started
    }

    // A press and a release on the open sky at the left of the screen, away from the HUD.
    void tap() {
        drive.press({60, 480});
        drive.release();
    }
    // The pole's gap trigger, and pole i itself.
    engine::GameObject& bandera(int i) const { return *k->Bandere[size_t(i)].get(); }
    CollTrigger& otvor(int i) const { return *bandera(i).findChild("Otvor")->getComponent<CollTrigger>(); }
    // The cat flying at (x, y) with velocity v, gravity off so a test can aim it.
    void leti(engine::Vec3 at, engine::Vec3 v) {
        telo->isKinematic = false;
        telo->useGravity = false;
        macka->setPosition(at);
        telo->velocity = v;
    }
    bool aktivan(const std::string& ime) const {
        const engine::GameObject* o = e.findAny(ime);
        return o && o->activeInHierarchy();
    }
};

}  // namespace flappy_test
