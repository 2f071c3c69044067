#pragma once
// The main scene's round buttons and their icons (the icons also serve the need badges, the
// gift box, the chest and the potion dialogs).
#include <string>

#include "engine/math/Vec.h"
#include "engine/render/Color.h"

namespace engine {
class Engine;
class GameObject;
class ShapeRenderer;
class TextMesh;
}  // namespace engine

namespace scenes {

// Button icons.
enum class Ikona {
    SobaIgra,        // a ball: the play room
    Garderober,      // a shirt on a hanger: the dressing room
    Kuhinja,         // a fish on a bowl: the kitchen
    Kupatilo,        // a rubber duck: the bathroom
    Spavaca,         // a moon and stars: the bedroom
    MiniIgre,        // a gamepad
    Podesavanja,     // a gear
    Pesme,           // a music note
    Klavir,          // piano keys
    Poljubac,        // a heart: the kiss
    Poklon,          // a gift box
    Igra,            // a toy mouse
    Klupko,          // a ball of yarn
    Kovceg,          // a treasure chest
    Napitak,         // a bottle with a star: the sleep potion
    SvetloUpaljeno,  // a lit bulb
    SvetloUgaseno,   // an unlit bulb
    Zatvori,         // x
    Nazad,           // an arrow back
    Snimanje,        // a microphone
    Naocare,         // glasses: the next glasses
    Odelo,           // a shirt with a turning arrow: the next outfit
};
inline constexpr int kBrojIkona = int(Ikona::Odelo) + 1;

// The sorting orders of a button's face and icon (a badge on it goes above both).
inline constexpr int kRedDugme = 10;

// A round glossy button named `name` at `at` (local to `parent`), `size` units across, on the
// interface layer: a BoxCollider of its size, an Animation with "click_Button" and
// "click_Button1", and the icon on a child "Ikona". The highlighted variant (the twin shown over
// the current room's button) is a little bigger, raised and ringed with a warm glow.
engine::GameObject& dugme(engine::Engine& e, const std::string& name, Ikona icon, engine::Vec3 at,
                          engine::GameObject* parent, float size = 0.9f);
engine::GameObject& istaknutoDugme(engine::Engine& e, const std::string& name, Ikona icon, engine::Vec3 at,
                                   engine::GameObject* parent, float size = 0.9f);
// A wide green pill button named `ime`, `sirina` x 0.82 units, with the label `tekst` (the
// returned text, drawn above the face at order 30); it squashes when pressed ("click_Button").
// Its label has sirinaNatpisa(sirina) across, clear of the rounded ends.
inline constexpr float kSirinaSirokogDugmeta = 2.7f;
constexpr float sirinaNatpisa(float sirina = kSirinaSirokogDugmeta) { return sirina - 0.3f; }
engine::TextMesh& sirokoDugme(engine::Engine& e, const std::string& ime, const std::string& tekst, engine::GameObject& parent,
                              engine::Vec3 at, float sirina = kSirinaSirokogDugmeta);
// Just the icon, about 2 * `radius` across, on a new object on its parent's layer (no
// collider): for pictures that switch inside a button.
engine::GameObject& ikona(engine::Engine& e, const std::string& name, Ikona icon, engine::Vec3 at,
                          engine::GameObject* parent, float radius);

// Icon art in unit space (about radius 1, y up), and the face colour of its button.
void nacrtajIkonu(engine::ShapeRenderer& r, Ikona i);
engine::Color bojaDugmeta(Ikona i);

}  // namespace scenes
