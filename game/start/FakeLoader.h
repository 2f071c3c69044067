#pragma once
// The start scene's first loader: a bar that fills for a moment, then a continue button whose
// press asks for the entry ad and starts the real loader.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include "game/start/DodirEkrana.h"

class Komunikacija;

class FakeLoader : public engine::Component {
public:
    engine::Ref<engine::Camera> HudCamera;
    engine::Ref<engine::GameObject> buttonObject;
    engine::Ref<engine::GameObject> loaderObject;
    engine::Ref<engine::GameObject> loaderBar;
    engine::Ref<engine::GameObject> mikrofonEkran;
    engine::Ref<engine::AudioSource> dugme;
    engine::Ref<Komunikacija> komunikacija;
    engine::Ref<engine::GameObject> loaderPravi;

    FakeLoader();
    void start() override;
    void update() override;
    void AdsChecked(const std::string& param);

private:
    engine::Routine punjenje();
    engine::Routine nastavi();
    void trazeReklamu();
    DodirEkrana dodir_;
};
