/*
 * Polls the two buttons and runs one closing routine at a time, its argument telling OK from the
 * cross.
 */
#include "game/start/MikrofonEkranPrvaScenaAndroid2.h"

#include "engine/core/Engine.h"

void MikrofonEkranPrvaScenaAndroid2::update() {
    const std::string s = dugmici_.procitaj(engine(), hudCamera.get());
    // Tested after procitaj, so a release during the routine is still consumed and the held button
    // let go.
    if (routineRunning("Nastavi")) return;
    if (s == MikrofonDugmici::kOk) startRoutine("Nastavi", nastavi(true));
    else if (s == MikrofonDugmici::kX) startRoutine("Nastavi", nastavi(false));
}

engine::Routine MikrofonEkranPrvaScenaAndroid2::nastavi(bool podesavanja) {
    if (podesavanja && find("Komunikacija")) send("Komunikacija", "GoToSettingsMicrophone");
    co_await engine::wait(0.1);
    // OK waits 0.1 + 0.5 = 0.6 in all, the cross only 0.1.
    if (podesavanja) co_await engine::wait(0.5);
    log().info("***************** PALIM LOADER IZ mic 2***************");
    if (auto* l = loader.get()) l->setActive(true);
    gameObject().setActive(false);
}
