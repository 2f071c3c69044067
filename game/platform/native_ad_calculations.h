#pragma once
// The full-screen native ad (the bridge's `nativeAdReklama`): shown, it mutes the game, covers
// it, fills in the ad and lays out its large image; hidden, it gives the game back. With no
// ad loaded it hides itself in the frame it is shown, and everything it took is given back
// in that same frame.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Camera;
class SpriteRenderer;
class TextMesh;
}  // namespace engine

// A box of the ad's layout, in the ad canvas's units.
struct NativeAdOkvir {
    float sirina = 0, visina = 0;
    float levo = 0, desno = 0;  // margins
    float vrh = 0;              // offset of the top edge
};

class native_ad_calculations : public engine::Component {
public:
    static constexpr float kDijalogNajvise = 500;  // the dialog's tallest image
    static constexpr float kEkranDeo = 40;         // percent of the canvas height the full-screen image may take
    static constexpr float kDomet = 30;            // pick distance

    bool nativeDialog = false;
    NativeAdOkvir canvasRect;  // only its size is read
    engine::Ref<engine::SpriteRenderer> native_ad_largeImage_source, native_ad_largeImage;
    NativeAdOkvir largeImage;  // the large image's box, as laid out
    engine::Ref<engine::SpriteRenderer> native_ad_logoImage;
    NativeAdOkvir native_ad_contentWrapper;
    engine::Ref<engine::TextMesh> native_ad_headline, native_ad_description, native_ad_callToAction;
    float headlineSirina = 0;  // the headline's width, as laid out
    engine::Ref<engine::Camera> NativeAdCamera;
    float screenMaxHeight = 0;

    native_ad_calculations();
    void onEnable() override;
    void onDisable() override;
    void update() override;

    // Lays the ad out for a large image of w x h pixels on the canvas.
    void setNativeAdBounds(float w, float h);
    void OtvoriAdChoice(const std::string& arg);

private:
    void popuni();
    void rasporedi();
    void skloni();
    void otvoren();
    engine::Routine sakrijPosle(float sekundi);
    engine::GameObject* pogodi() const;
    std::string pritisnuto_;
};
