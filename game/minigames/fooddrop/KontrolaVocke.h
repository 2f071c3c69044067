#pragma once
// The food-drop game's controller, on "KontrolaGame" (active once the countdown is over): it
// drops good and rotten items from the idle pools at shorter and shorter intervals as real time
// passes, moves the catcher to the pointer, and pauses the game on the pause button, the back
// key or the app going to the background.
#include "engine/core/Component.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

class KontrolaVocke : public engine::Component {
public:
    PURR_CLONEABLE(KontrolaVocke)
    static constexpr float kDomet = 30;       // how far a pick reaches
    static constexpr float kPrviPad = 1;      // seconds from the start to the first drop
    static constexpr int kPokvarenihOd100 = 30;  // the chance of a rotten item, in percent

    float PocetnoVreme = 0;  // real time since start-up when the controller started
    engine::Ref<engine::GameObject> Majmun, Hud, PauseMeni, KrajEkranGame;
    // Idle good and rotten items, and the holders of falling ones ("OkVocke2" holds the good).
    engine::Ref<engine::GameObject> OkVockeHolder, PokvareneVockeHolder, OkVockeHolder2, PokvareneVockeHolder2;
    engine::Ref<engine::Camera> HudCamera;  // the pause button is seen through it (the main camera when empty)

    // The wait before the next drop, by the real seconds `t` since the start.
    static float interval(double t);

    KontrolaVocke();
    void start() override;
    void update() override;
    void onApplicationPause(bool paused) override;

    void palimPauzu();
    // One drop: a rotten item three times in ten, otherwise a good one.
    void PustiVocku();
    // A random idle item of that kind starts falling; none when its pool is empty. Returns it.
    engine::GameObject* pusti(bool pokvarena);

private:
    engine::Routine padanje();
    bool aktivan(const engine::Ref<engine::GameObject>& o) const;
};
