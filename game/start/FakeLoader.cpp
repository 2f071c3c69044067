/*
 * Runs a timed bar, swaps it for a button, and after a tap requests an ad and shows the next
 * loader. start launches punjenje, which ends by calling AdsChecked with "AdMob" to show the
 * button that update looks for. Any other value arriving as an "AdsChecked" message skips the
 * button, requests the ad and loads "glavna" directly.
 */
#include "game/start/FakeLoader.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "game/platform/Komunikacija.h"

FakeLoader::FakeLoader() { on("AdsChecked", &FakeLoader::AdsChecked); }

void FakeLoader::start() {
    if (mikrofonEkran) mikrofonEkran->setActive(false);
    startRoutine(punjenje());
}

engine::Routine FakeLoader::punjenje() {
    for (int i = 0; i < 272; ++i) {
        // The x scale runs from 0 to 0.047 * 271 = 12.737 on the last step.
        if (loaderBar) loaderBar->setLocalScale({0.047f * float(i), 1, 1});
        co_await engine::wait(0.01);
    }
    co_await engine::wait(0.4);
    // Which ad network is ready: this build always has the one that shows the button.
    AdsChecked("AdMob");
}

void FakeLoader::trazeReklamu() {
    Komunikacija* k = komunikacija.get();
    // A reloaded start scene's own bridge gave way to the first one.
    if (!k)
        if (engine::GameObject* o = find("Komunikacija")) k = o->getComponent<Komunikacija>();
    if (k) k->Reklame("ulaz");
}

void FakeLoader::AdsChecked(const std::string& param) {
    if (param == "AdMob") {
        if (buttonObject) buttonObject->setActive(true);
        if (loaderObject) loaderObject->setActive(false);
        return;
    }
    log().info("ovde zovi reklame nije admob");
    trazeReklamu();
    engine().scenes().load("glavna");
}

void FakeLoader::update() {
    auto d = dodir_.procitaj(engine(), HudCamera.get(), 30);
    // Without a completed tap the name is empty and cannot contain the text, so most frames leave
    // here.
    if (d.pusteno.find("ContinueButton") == std::string::npos) return;
    log().info("ovde zovi reklame admob");
    if (dugme) dugme->play();
    if (buttonObject) buttonObject->setActive(false);
    if (loaderObject) loaderObject->setActive(false);
    trazeReklamu();
    startRoutine(nastavi());
}

engine::Routine FakeLoader::nastavi() {
    co_await engine::wait(0.5);
    // An "AdMob" message during the wait would show the button again, so both objects are hidden
    // once more.
    if (buttonObject) buttonObject->setActive(false);
    if (loaderObject) loaderObject->setActive(false);
    if (loaderPravi) loaderPravi->setActive(true);
}
