// The start scene: the bridge to the host, created first at every launch.
#include "game/platform/Komunikacija.h"
#include "game/start/prvaScena.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"

namespace scenes {

void buildPrvaScena(engine::Engine& e) {
    mainCamera(e, 5.0f, engine::Color::hex(0xf6d7a7));

    engine::GameObject& kom = object(e, "Komunikacija");
    auto& start = kom.addComponent<prvaScena>();
    auto& bridge = kom.addComponent<Komunikacija>();
    bridge.prvascena = &start;
}

}  // namespace scenes
