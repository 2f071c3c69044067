/*
 * Shows the loader object once a touch is released on the OK button.
 */
#include "game/start/mikrofonEkran.h"

#include "engine/core/Engine.h"

void mikrofonEkran::update() {
    if (dodir_.procitaj(engine(), nullptr, 30).pusteno != "OKDugme") return;
    log().info("kliknuo ok");
    if (auto* l = loader.get()) l->setActive(true);
}
