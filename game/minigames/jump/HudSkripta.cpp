/*
 * Reads touches through the HUD camera and forwards a released pause button to "kobeGlavni",
 * unless Pudla::Mrtav is set.
 */
#include "game/minigames/jump/HudSkripta.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "game/minigames/jump/Pudla.h"

void HudSkripta::update() {
    const auto d = dodir_.procitaj(engine(), HudCamera.get(), DodirEkrana::kBezGranice);
    if (d.pusteno == "PauzaDugme" && !Pudla::Mrtav) send("kobeGlavni", "Pauziraj");
}
