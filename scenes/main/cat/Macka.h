#pragma once
// The cat: a ginger tabby kitten built as a hierarchy of vector parts that MackaPoza moves.
//
// The root ("Macka") stands with its feet on its local origin; at scale 1 the cat is about
// 3.9 units tall (ear tips) and 2.6 wide (whiskers). The root carries the Animator (integer
// "MackaAnimacija", float "JedeFloat") and the poser. Taps land on five colliders that follow
// the drawn parts: "GlavaKol" (head), "StomakKol" (belly), "LevaRukaKol" (the paw on the
// screen's left), "DesnaRukaKol" (the paw on the right) and "NogaKol" (the feet).
//
// Every part of the cat's body draws with one shared material (`material`): tinting its colour
// tints the whole cat, fur, eyes and props alike. The outfit has a material of its own
// (`odelo`), and so has the dirt on a cat that needs a bath (`prljavstina`, whose colour alpha
// is how dirty the cat looks; 0 when clean).
//
// Drawing order: sorting layer 0, orders 100 to 150 (see MackaPoza::postaviRedosled to move it).
#include <memory>
#include <vector>

#include "engine/math/Vec.h"

namespace engine {
class Animator;
class Engine;
class GameObject;
struct Material;
}  // namespace engine

namespace scenes {

class MackaPoza;

struct MackaDelovi {
    engine::GameObject* koren = nullptr;
    engine::Animator* animator = nullptr;
    MackaPoza* poza = nullptr;
    std::shared_ptr<engine::Material> material;
    std::shared_ptr<engine::Material> odelo;
    std::shared_ptr<engine::Material> prljavstina;
    // A point at the mouth (where food is brought), moving with the head.
    engine::GameObject* ustaTacka = nullptr;
    // The glasses styles, in cycle order; all inactive at first (MackaPoza::postaviNaocare).
    std::vector<engine::GameObject*> naocare;
    // Length in seconds of each reaction by animation number (102 entries).
    std::vector<float> duzine;
};

MackaDelovi napraviMacku(engine::Engine& e, engine::GameObject* parent, engine::Vec3 at, float scale = 1);

}  // namespace scenes
