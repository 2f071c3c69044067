#pragma once
// The food-drop game's instruction screen: the first tap on it runs the 3-2-1-0 countdown, then
// the game starts. The pause button and the back key pause from here too.
#include "engine/core/Component.h"
#include "game/start/DodirEkrana.h"

namespace engine {
class AudioSource;
class Camera;
class TextMesh;
}  // namespace engine

class UputstvoDrop : public engine::Component {
public:
    PURR_CLONEABLE(UputstvoDrop)
    static constexpr float kDomet = 30;
    static constexpr float kKorakOdbrojavanja = 0.7333f;  // seconds each number stays

    bool moze = true;  // the countdown may start
    int FoodStart = 0;
    engine::Ref<engine::AudioSource> SecZvuk;
    engine::Ref<engine::TextMesh> Odbrojavanje;  // plays "ScaleCount" with every number
    engine::Ref<engine::GameObject> ObjasnjenjeSve, KontrolaGame, kontrola;
    engine::Ref<engine::Camera> HudCamera;

    void start() override;
    void update() override;

private:
    void pauza();
    engine::Routine odbrojavanje();
    DodirEkrana dodir_;
};
