#pragma once
// The start scene's builder pieces.
namespace engine {
class Camera;
class Engine;
class GameObject;
class TextMesh;
}  // namespace engine
class xmlPrvaScena;

namespace scenes::pocetna {

// The microphone screens: the first (why the game would like the microphone), the second (it
// was refused: open the settings) and the older one with a single OK. Each starts hidden,
// wired to `loader`; their texts go to the scene's reader.
struct MikrofonEkrani {
    engine::GameObject* prvi = nullptr;
    engine::GameObject* drugi = nullptr;
    engine::GameObject* stari = nullptr;
};
MikrofonEkrani mikrofonEkrani(engine::Engine& e, engine::Camera& hud, engine::GameObject& loader, xmlPrvaScena& jezik);

}  // namespace scenes::pocetna
