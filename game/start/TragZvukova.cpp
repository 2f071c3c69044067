/*
 * Writes one log line per reported sound start or stop, and nothing while the static flag is off.
 */
#include "game/start/TragZvukova.h"

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

bool TragZvukova::ukljucen = false;

void TragZvukova::zapisi(engine::Component& plejer, std::string_view sta, int broj) {
    if (!ukljucen) return;
    plejer.log().info("Zvuk: " + plejer.gameObject().name() + " " + std::string(sta) + " " + std::to_string(broj));
}
