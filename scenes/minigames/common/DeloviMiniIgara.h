#pragma once
// Pieces every mini-game scene builds with: pictures drawn once at the games' density, a picture
// object, the round pause button and the HUD's score panel, and a gentle float.
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/math/Vec.h"
#include "scenes/draw/GotovaSlika.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace scenes::miniigre {

using crtez::GotovaSlika;

// Pixels a unit the games' pictures are drawn at (the screen shows 96).
inline constexpr float kTacaka = 128;

// The picture of the box x0..x1, y0..y1 that `f` draws, made once.
template <class F>
GotovaSlika jednom(float x0, float y0, float x1, float y1, F&& f, float tacaka = kTacaka) {
    return crtez::nacrtajJednom(x0, y0, x1, y1, tacaka, std::forward<F>(f));
}

// A picture object `ime` under `parent` showing `s` (on the parent's object layer).
engine::GameObject& slika(engine::Engine& e, const std::string& ime, engine::GameObject* parent, engine::Vec3 at,
                          const GotovaSlika& s, int sortingLayer, int sortingOrder);

// The round orange pause button, 0.84 across.
const GotovaSlika& dugmePauza();
// The cream panel a HUD shows a number on, 2.1 by 0.68.
const GotovaSlika& tablaHuda();

// A phase in [0, 1) from where a piece stands: pieces side by side move out of step, and a
// game's own draws from the random source stay the game's alone.
float fazaPoMestu(const engine::GameObject& o);

// A picture that floats gently up and down about where it was put.
class Lebdenje : public engine::Component {
public:
    float visina = 0.05f, brzina = 3;
    void start() override;
    void update() override;

private:
    float osnova_ = 0, faza_ = 0;
};

}  // namespace scenes::miniigre
