#include "game/helpers/UgasiGameObjekatNaVreme.h"

#include "engine/core/Engine.h"

namespace {
// sekundi is a copy, so changing vreme during a wait affects only later showings.
engine::Routine ugasiPosle(engine::GameObject& o, float sekundi) {
    co_await engine::wait(sekundi);
    o.setActive(false);
}
}  // namespace

void UgasiGameObjekatNaVreme::onEnable() { startRoutine("ugasi", ugasiPosle(gameObject(), vreme)); }
