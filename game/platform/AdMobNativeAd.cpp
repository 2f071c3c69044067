/*
 * Two flags form a hand-over: once unifiedNativeAdLoaded is set, the next update() turns it into
 * unifiedNativeAdFullyLoaded and the shared Komunikacija::imaNativeAd. UcitajPonovoNativeAd() goes
 * the other way through the message name registered in the constructor, and a second later all
 * three are cleared.
 */
#include "game/platform/AdMobNativeAd.h"

#include "engine/core/Engine.h"
#include "game/platform/Komunikacija.h"

AdMobNativeAd::AdMobNativeAd() { on("ZakasaniPaUcitajPonovo", &AdMobNativeAd::ZakasaniPaUcitajPonovo); }

void AdMobNativeAd::awake() { _instanca = this; }

void AdMobNativeAd::start() {
    engine().dontDestroyOnLoad(gameObject());
    log().info("InitAdMobNativeAd: ");
    unifiedNativeAdLoaded = unifiedNativeAdFullyLoaded = false;
}

void AdMobNativeAd::update() {
    if (!unifiedNativeAdLoaded) return;
    log().info("UCITAN Native OGLAS UPDATE");
    // Cleared at once, so one arrival is handled in a single frame.
    unifiedNativeAdLoaded = false;
    unifiedNativeAdFullyLoaded = true;
    Komunikacija::imaNativeAd = true;
}

void AdMobNativeAd::UcitajPonovoNativeAd() { invoke("ZakasaniPaUcitajPonovo", 1.0f); }

void AdMobNativeAd::ZakasaniPaUcitajPonovo() {
    log().info("ZakasaniPaUcitajPonovo Nativead");
    unifiedNativeAdLoaded = unifiedNativeAdFullyLoaded = false;
    Komunikacija::imaNativeAd = false;
}

void AdMobNativeAd::UnRegistrujObjekte() {
    for (auto& d : dugmad) d = nullptr;
}
