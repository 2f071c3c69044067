#pragma once
// The bedroom's wiring and its two potion dialogs, for the main scene builder.
#include <string>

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

// What a potion dialog says; read from the text table by the caller. Lines split at '\n'.
struct TekstoviDijaloga {
    std::string naslov;  // the title
    std::string poruka;  // the message under it
    std::string dugme;   // the wide button's label
};

// The two dialogs' looks, on the interface layer in front of everything (their backdrop
// "blokadaDijalog" catches every tap around the panel), created inactive. The offer has
// "WatchDuggme" and "WatchVideoCloseDuggme"; the thanks has "OKDuggme" and "WatchVideoCloseDuggme".
engine::GameObject& napraviWatchVideoDijalog(engine::Engine& e, const TekstoviDijaloga& t, engine::GameObject* parent);
engine::GameObject& napraviWatchedVideoDijalog(engine::Engine& e, const TekstoviDijaloga& t, engine::GameObject* parent);

// Puts the dialog component on a dialog object (leave it inactive: showing it stops the game).
// `hud` picks its buttons, `zvuci` plays their click.
WatchVideoDijalog& opremiWatchVideoDijalog(engine::Engine& e, engine::GameObject& dijalog, engine::Camera* hud,
                                           ZvuciSve* zvuci);
WatchedVideoDijalog& opremiWatchedVideoDijalog(engine::Engine& e, engine::GameObject& dijalog, engine::Camera* hud,
                                               ZvuciSve* zvuci);

}  // namespace scenes
