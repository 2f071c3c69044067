#pragma once
// The bathroom (room 4). Its background's pieces "Tus" (the shower), "Sundjer" (the sponge,
// picked by its child "SundjerKol") and "Slavina" (the tap) are what the game picks and drags.
// Its moving pieces: the foam the sponge leaves on the cat, the bubbles that rise now and then,
// the water the shower pours and the splashes where it lands, the water from the tap and the
// shower's hose.
//
// The sponge and the foam turn in depth while soaping (the bath's own target rotations); their
// pictures sit under a child that undoes the middle of those turns (kNagibSundjera), so they
// stay drawn face-on with a slight lean to one side or the other.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
class Engine;
class GameObject;
class LineRenderer;
class ParticleSystem;
class AudioSource;
struct Material;
}  // namespace engine
class Kupatilo;
class KontrolaMacke;
class ZvuciSve;

namespace scenes {

// Depth at which the bathroom's sponge and shower are dragged (in front of the cat).
inline constexpr float kDubinaKupatila = -2.176179f;

// Object layer of what the water hits (foam, tub, floor): the one taps do not pick.
inline constexpr int kSlojVode = engine::PhysicsWorld::kIgnoreRaycastLayer;

// The rotation the sponge rests in: halfway between its two soaping turns.
engine::Quat kNagibSundjera();

// The foam template "Pena": a picture of a heap of soap bubbles about 3.2 units across, tagged
// "penatag", with a sphere collider on kSlojVode and the component that lets water wash it off.
// Inactive.
engine::GameObject& penaSablon(engine::Engine& e, engine::GameObject* parent);
// The bubbles template "Mehurici": five bubbles that rise, sway and pop, removing themselves
// after `vreme` seconds. Inactive.
engine::GameObject& mehuriciSablon(engine::Engine& e, engine::GameObject* parent, float vreme = 1.3f);
// The splash template "Prsak": a ring and three drops that leap and fade in `vreme`. Inactive.
engine::GameObject& prsakSablon(engine::Engine& e, engine::GameObject* parent, float vreme = 0.35f);
// The shower's water "VodaTus", a child of the shower pouring down from its face; not playing.
engine::ParticleSystem& vodaTusa(engine::Engine& e, engine::GameObject& tus);
// A surface the water lands on: a thin box `sirina` wide at `at` that splashes with `prsak`.
engine::GameObject& povrsinaVode(engine::Engine& e, const std::string& name, engine::Vec3 at, float sirina,
                                 engine::GameObject& prsak, engine::GameObject* parent);

// The hose from the wall to the shower's handle: two lines (edge and chrome) that sag less the
// further the shower is pulled.
class Crevo : public engine::Component {
public:
    engine::Vec3 pocetak;                    // where it leaves the wall (world)
    engine::Ref<engine::GameObject> tus;     // the shower
    engine::Vec3 kraj;                       // where it meets the handle (the shower's local units)
    engine::Ref<engine::LineRenderer> ivica, hrom;
    void lateUpdate() override;
};

// What the bathroom is fitted into.
struct KupatiloVeze {
    engine::GameObject* pozadina = nullptr;  // the room's background: "Tus", "Sundjer", "Slavina", the tub
    engine::GameObject* stanje = nullptr;    // shown exactly while the room is open; gets the room's logic
    engine::GameObject* celaMacka = nullptr; // the cat's root, which the foam sticks to
    KontrolaMacke* macka = nullptr;
    ZvuciSve* zvuci = nullptr;
    engine::GameObject* muve = nullptr;      // the flies round a dirty cat (with MuveLete)
    std::shared_ptr<engine::Material> prljavstina;  // the dirt on the cat
    std::vector<engine::GameObject*> saveti; // hints: two at the sponge, one at the shower
};
// Fits the bathroom: its water, foam, bubbles, splashes and tap, its logic on `stanje` and the
// flies' logic on `muve`. The background's pieces must exist.
Kupatilo& opremiKupatilo(engine::Engine& e, const KupatiloVeze& v);

// Water runs from the tap's spout while its sound plays.
class SlavinaTece : public engine::Component {
public:
    engine::Ref<engine::AudioSource> zvuk;
    engine::Ref<engine::ParticleSystem> mlaz;
    void update() override;
};

}  // namespace scenes
