#include "game/start/xDugme.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "game/start/DodirEkrana.h"

void xDugme::update() {
    if (!input().getMouseButtonUp(0) || DodirEkrana::pogodi(engine(), nullptr, 30) != "xDugme") return;
    // Until the flying game is in the build there is nothing to open.
    if (engine().scenes().has("flappy")) engine().scenes().load("flappy");
    else log().warning("xDugme: the flying game is not in this build yet");
}
