/*
 * Raises its object to kIspod below the camera and does not lower it; x and z are held at 0.
 */
#include "game/minigames/jump/PratiKameruEnd.h"

#include "engine/core/GameObject.h"
#include "game/minigames/jump/Pudla.h"

void PratiKameruEnd::update() {
    if (Pudla::Mrtav) return;
    engine::GameObject* k = Kamera.get();
    if (!k) return;
    const float y = k->position().y - kIspod;
    if (gameObject().position().y < y) gameObject().setPosition({0, y, 0});
}
