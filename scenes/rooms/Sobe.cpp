// Room backgrounds: one root per room, the pieces painted by the room painters.
#include "engine/core/Log.h"
#include "scenes/draw/SceneKit.h"
#include "scenes/draw/Crtez.h"

namespace scenes {

engine::GameObject& pozadinaSobe(engine::Engine& e, int soba, engine::GameObject* parent) {
    engine::GameObject& koren = object(e, crtez::imeSaBrojem("PozadinaSoba", soba), {}, parent);
    crtez::Soba s(e, koren);
    switch (soba) {
    case 0: crtez::sobaIgra(s); break;
    case 1: crtez::sobaSpavaca(s); break;
    case 2: crtez::sobaGarderober(s); break;
    case 3: crtez::sobaKuhinja(s); break;
    case 4: crtez::sobaKupatilo(s); break;
    case 6: crtez::sobaPesme(s); break;
    case 7: crtez::sobaKlavir(s); break;
    default: e.log().warning(crtez::imeSaBrojem("There is no art for room ", soba) + "; its background stays empty"); break;
    }
    return koren;
}

}  // namespace scenes
