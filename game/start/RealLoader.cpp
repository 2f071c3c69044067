#include "game/start/RealLoader.h"

#include "engine/core/Engine.h"
#include "game/helpers/Tekst.h"

void RealLoader::start() {
    if (Ugasi) Ugasi->setActive(false);
    ucitavanje_ = engine().scenes().loadAsync("glavna");
    startRoutine(cekajUcitavanje());
}

engine::Routine RealLoader::cekajUcitavanje() {
    auto op = ucitavanje_;
    // A frame at a time rather than waitUntil with a capturing lambda: GCC 12 destroys such a
    // temporary of a co_await expression twice, which freed the load while it was still held.
    while (!op->isDone()) co_await engine::nextFrame();
    log().info("Loading complete");
}

void RealLoader::update() {
    if (!ucitavanje_) return;
    procenat_ = ucitavanje_->progress();
    log().info("Procenat: " + Tekst::broj(procenat_));
    if (loader_bar) {
        engine::Vec3 s = loader_bar->localScale();
        loader_bar->setLocalScale({13 * procenat_, s.y, s.z});
    }
}
