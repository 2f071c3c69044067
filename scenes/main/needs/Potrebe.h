#pragma once
// The needs bar: the five needs' badges across the top of the main scene, and the needs model
// wired to them.
#include <array>
#include <memory>

#include "engine/math/Vec.h"

namespace engine {
class Engine;
class GameObject;
class ShapeRenderer;
class TextMesh;
struct Material;
}  // namespace engine
class KontrolaEnergija;

namespace scenes {

// The five needs and their badges.
enum class Potreba { Spavanje, Igra, Oblacenje, Hrana, Cistoca };
struct IkonaPotrebe {
    engine::GameObject* koren = nullptr;
    // 0 shown when the need is fine, 1 when it is low (both start active; the needs model picks).
    std::array<engine::GameObject*, 2> ikone{};
    // The meter's material: "_Cutoff" 0 shows the badge full, 1 empty (it keeps the bottom part).
    std::shared_ptr<engine::Material> merac;
    engine::GameObject* meracObjekat = nullptr;
    // The percentage text slot under the badge (empty text; the needs model writes it).
    engine::TextMesh* procenat = nullptr;
};
// A round badge about 0.9 units across plus a 0.3 high text pill below it (1.2 in all), centred
// at `at`, on the interface layer, named "Potreba<Name>".
IkonaPotrebe napraviIkonuPotrebe(engine::Engine& e, Potreba p, engine::Vec3 at, engine::GameObject* parent);
// A need's icon in unit space (about radius 1, y up): `nisko` false = fine, true = low.
void nacrtajPotrebu(engine::ShapeRenderer& r, Potreba p, bool nisko);

// Seconds per tick of each need, down while it drains and up while the cat is cared for
// (main/needs/PotrebeScena.cpp says why these).
struct TickPeriods {
    float spavanjeDole = 43, spavanjeGore = 2;
    float igraDole = 31, igraGore = 2;
    float oblacenjeDole = 61, oblacenjeGore = 4;
    float hranaDole = 23, hranaGore = 2;
    float cistocaDole = 47, cistocaGore = 3;
};

// "Dugmici": the bar of badges with the needs model `KontrolaEnergija` wired to them, in the
// order sleep, play, dressing, food, cleanliness (their badges go to `badges`).
KontrolaEnergija& napraviPotrebe(engine::Engine& e, std::array<IkonaPotrebe, 5>& badges);

}  // namespace scenes
