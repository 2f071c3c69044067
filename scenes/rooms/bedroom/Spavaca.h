#pragma once
// The bedroom (room 1): its extras (the light switch, the potion button, the dark overlay, the Z
// letters, the potion stars, the cat asleep on the bed), its two potion dialogs and its wiring.
#include <array>
#include <memory>
#include <string>

#include "engine/core/Engine.h"

namespace engine {
class Camera;
class TextMesh;
struct Material;
}  // namespace engine
class spavacaSoba;
class WatchVideoDijalog;
class WatchedVideoDijalog;
class ZvuciSve;

namespace scenes {

// Where the bedroom's bed is, for the sleeping figure and its Z letters (world units, with the
// background at the origin).
inline constexpr engine::Vec3 kKrevetSpavac{-0.45f, -0.95f, 0.5f};
inline constexpr engine::Vec3 kKrevetSlovaZ{-0.7f, -0.3f, 0.4f};

struct PrekidacSvetla {
    engine::GameObject* dugme = nullptr;                 // "DugmeSpavanje"
    std::array<engine::GameObject*, 2> ikone{};          // 0 light on, 1 light off
};
// The light switch: a button whose icon is one of two children (both start active).
PrekidacSvetla prekidacSvetla(engine::Engine& e, engine::Vec3 at, engine::GameObject* parent, float size = 0.9f);
struct DugmeSaBrojem {
    engine::GameObject* dugme = nullptr;
    engine::TextMesh* broj = nullptr;  // a count on a small badge at the button's top right
};
// The potion button "DugmePotion" with its count badge.
DugmeSaBrojem dugmePotion(engine::Engine& e, engine::Vec3 at, engine::GameObject* parent, float size = 0.9f);
// A translucent navy rectangle over the whole world (not the interface), named "TamnaSoba".
engine::GameObject& tamnaSoba(engine::Engine& e, engine::GameObject* parent);
// Three Z letters that rise and fade in a loop (component LebdeciZ), named `name`.
engine::GameObject& slovaZ(engine::Engine& e, engine::Vec3 at, engine::GameObject* parent,
                           const std::string& name = "Z");
// A burst of little stars that plays each time the object is shown and then hides it
// (component ZvezdicePraska), named `name`.
engine::GameObject& zvezdicePotion(engine::Engine& e, engine::Vec3 at, engine::GameObject* parent,
                                   const std::string& name = "ZvezdicePotion");
// A ginger tabby curled up asleep, about 2 units wide, meant to lie on the bed (kKrevetSpavac)
// in place of the standing cat; with the cat's outfit material it wears the outfit too.
engine::GameObject& macaSpava(engine::Engine& e, engine::Vec3 at, engine::GameObject* parent,
                              const std::string& name = "SpavanjeGame", std::shared_ptr<engine::Material> odelo = nullptr);

// Puts the bedroom component on "SpavanjeRoom" (the bedroom's state object, active exactly
// while the bedroom is open) with the potion count text, and the sleep letters' touch block on
// the Z letters when given.
spavacaSoba& opremiSpavacuSobu(engine::Engine& e, engine::GameObject& spavanjeRoom, engine::TextMesh* brojPotiona,
                               engine::GameObject* slovaZ);

// What a potion dialog says: entries of the main scene's text table ("Lokalizacija/" + the
// stored language), by position. Lines split at '\n'. -1 leaves a text empty.
struct TekstoviDijaloga {
    int naslov = -1;  // the title
    int poruka = -1;  // the message under it
    int dugme = -1;   // the wide button's label
};

// The room the dialogs' texts have: the title between the header's ends (clear of the close
// button) and the message, in two lines at most, across the panel; in the panel's units.
inline constexpr float kSirinaNaslovaDijaloga = 3.6f, kSirinaPorukeDijaloga = 4.5f;

// A dialog as built, with its three texts (for the language reader to refill).
struct Dijalog {
    engine::GameObject* koren = nullptr;
    engine::TextMesh* naslov = nullptr;
    engine::TextMesh* poruka = nullptr;
    engine::TextMesh* dugme = nullptr;
};

// The two dialogs' looks, on the interface layer in front of everything (their backdrop
// "blokadaDijalog" catches every tap around the panel), created inactive, named
// "WatchVideoDijalog" and "WatchedVideoDijalog". The offer has "WatchDuggme" and
// "WatchVideoCloseDuggme"; the thanks has "OKDuggme" and "WatchVideoCloseDuggme".
Dijalog napraviWatchVideoDijalog(engine::Engine& e, const TekstoviDijaloga& t, engine::GameObject* parent);
Dijalog napraviWatchedVideoDijalog(engine::Engine& e, const TekstoviDijaloga& t, engine::GameObject* parent);

// Puts the dialog component on a dialog object (leave it inactive: showing it stops the game).
// `hud` picks its buttons, `zvuci` plays their click.
WatchVideoDijalog& opremiWatchVideoDijalog(engine::Engine& e, engine::GameObject& dijalog, engine::Camera* hud,
                                           ZvuciSve* zvuci);
WatchedVideoDijalog& opremiWatchedVideoDijalog(engine::Engine& e, engine::GameObject& dijalog, engine::Camera* hud,
                                               ZvuciSve* zvuci);

}  // namespace scenes
