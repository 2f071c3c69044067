#pragma once
// The real Cat vs Spikes scene for its tests, with handles on the cat, its body, the spike walls
// and the colour cycle, whole fixed steps, taps at the middle of the screen, and touches of a
// named wall, spike, ceiling or floor delivered as the physics would deliver them.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/backend/headless/Driver.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/minigames/spikes/KontrolaRibe.h"
#include "game/minigames/spikes/PreprekeLevoDesno.h"
#include "game/minigames/spikes/menjanjePozadineKamere.h"
#include "scenes/Scenes.h"
#include "scenes/minigames/spikes/Spikes.h"

namespace spikes_test {

struct Spikes {
    engine::Engine& e;
    engine::Driver drive;
    engine::GameObject* macka = nullptr;
    KontrolaRibe* riba = nullptr;
    engine::Rigidbody* telo = nullptr;
    engine::Animator* anim = nullptr;
    PreprekeLevoDesno* prepreke = nullptr;
    menjanjePozadineKamere* nebo = nullptr;
    engine::Camera* kamera = nullptr;

    explicit Spikes(engine::Engine& eng) : e(eng), drive(eng) {
        scenes::registerAll(e);
        e.scenes().load("CatSpikes");
        macka = e.findAny("Macka");
        riba = macka->getComponent<KontrolaRibe>();
        telo = macka->getComponent<engine::Rigidbody>();
        anim = macka->getComponent<engine::Animator>();
        prepreke = e.findAny("Prepreke")->getComponent<PreprekeLevoDesno>();
        kamera = engine::Camera::main(e);
        nebo = kamera->gameObject().getComponent<menjanjePozadineKamere>();
        korak();  // started
    }

    // `n` fixed steps, one frame each.
    void korak(int n = 1) {
        for (int i = 0; i < n; ++i) e.step(engine::Time::fixedDeltaTime);
    }
    void sekunde(double s) { korak(int(s / engine::Time::fixedDeltaTime + 0.5)); }
    // A finger down and up at the middle of the screen (on the playing field).
    void tap() {
        drive.press({kamera->pixelWidth() / 2, kamera->pixelHeight() / 2});
        korak();
        drive.release();
        korak();
    }
    // The cat touches the object named `ime` (a wall, a spike, the ceiling, the floor).
    void dodir(const std::string& ime) {
        engine::GameObject* o = e.findAny(ime);
        riba->onCollisionEnter(engine::Collision{o->getComponent<engine::Collider>(), o});
    }
    // The game under way, its score set to `skor`, the cat held between the walls (the test
    // delivers the touches).
    void uIgri(int skor = 0) {
        tap();
        riba->progress = skor;
        telo->isKinematic = true;
    }
    // The spikes of a wall that are out now (their x at the wall's face).
    int vani(bool desno) const {
        int n = 0;
        for (auto& r : desno ? prepreke->preprekeDesno : prepreke->preprekeLevo)
            if (std::abs(std::abs(r->localPosition().x) - scenes::spikes::kZid) < 1e-3f) ++n;
        return n;
    }
};

}  // namespace spikes_test
