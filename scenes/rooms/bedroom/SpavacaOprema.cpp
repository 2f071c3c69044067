#include "scenes/rooms/bedroom/Spavaca.h"

#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "game/pet/rooms/SpavaZZZ.h"
#include "game/pet/rooms/WatchVideoDijalog.h"
#include "game/pet/rooms/WatchedVideoDijalog.h"
#include "game/pet/rooms/spavacaSoba.h"
#include "game/start/ZvuciSve.h"

namespace scenes {

// Each helper wires inside a build scope of its own, so a component on an object that is
// already live wakes only once its fields are set.

spavacaSoba& opremiSpavacuSobu(engine::Engine& e, engine::GameObject& spavanjeRoom, engine::TextMesh* brojPotiona,
                               engine::GameObject* slovaZ) {
    auto scope = e.building();
    auto& soba = spavanjeRoom.addComponent<spavacaSoba>();
    soba.kolicinaPotionsTXT = brojPotiona;
    if (slovaZ) slovaZ->addComponent<SpavaZZZ>();
    return soba;
}

namespace {

template <class D>
D& opremi(engine::Engine& e, engine::GameObject& dijalog, engine::Camera* hud, ZvuciSve* zvuci) {
    auto scope = e.building();
    auto& d = dijalog.addComponent<D>();
    d.HUDCamera = hud;
    d.pustiZvuk = zvuci;
    return d;
}

}  // namespace

WatchVideoDijalog& opremiWatchVideoDijalog(engine::Engine& e, engine::GameObject& dijalog, engine::Camera* hud,
                                           ZvuciSve* zvuci) {
    return opremi<WatchVideoDijalog>(e, dijalog, hud, zvuci);
}

WatchedVideoDijalog& opremiWatchedVideoDijalog(engine::Engine& e, engine::GameObject& dijalog, engine::Camera* hud,
                                               ZvuciSve* zvuci) {
    return opremi<WatchedVideoDijalog>(e, dijalog, hud, zvuci);
}

}  // namespace scenes
