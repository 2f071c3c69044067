#pragma once
// The bedroom's wiring and its two potion dialogs, for the main scene builder.
#include "engine/core/Engine.h"

namespace engine {
class Camera;
class TextMesh;
}  // namespace engine
class spavacaSoba;
class WatchVideoDijalog;
class WatchedVideoDijalog;
class ZvuciSve;

namespace scenes {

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
