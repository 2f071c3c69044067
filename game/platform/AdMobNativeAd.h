#pragma once
// The native-ad loader: it would fetch an ad whose headline, call-to-action, description, icon
// and large image the game lays out itself. No ad network is wired to it, so a request does
// nothing and the ad stays empty; the screens that show one close at once. Kept across scene
// loads.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine { class Image; }

class AdMobNativeAd : public engine::Component {
public:
    using Slika = std::shared_ptr<const engine::Image>;
    static inline engine::Ref<AdMobNativeAd> _instanca;
    static void resetStatics() { _instanca = nullptr; }

    bool unifiedNativeAdLoaded = false;
    bool unifiedNativeAdFullyLoaded = false;
    std::vector<Slika> slike;  // the large images
    Slika icon;
    std::array<engine::Ref<engine::GameObject>, 4> dugmad;  // the ad's own buttons while registered
    // The ad network's ids for this app and its native placement.
    std::string appId = "purrhouse-native-app-0001";
    std::string nativeAdUnitId = "purrhouse-native-unit-0001";

    AdMobNativeAd();
    void awake() override;
    void start() override;
    void update() override;

    void RequestNativeAd() {}
    // Drops the ad a second later, so the next screen asks for a fresh one.
    void UcitajPonovoNativeAd();
    Slika ReturnBigImage() const { return slike.empty() ? nullptr : slike.front(); }
    Slika ReturnIconImage() const { return icon; }
    void UnRegistrujObjekte();

private:
    void ZakasaniPaUcitajPonovo();
};
