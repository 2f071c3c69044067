#pragma once
// The start scene's second microphone screen, shown when the player said no to the microphone
// before: its OK opens the app's page of the phone's settings, and either button then starts
// the loading of the house and takes the screen down.
#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include "game/start/MikrofonDugmici.h"

class MikrofonEkranPrvaScenaAndroid2 : public engine::Component {
public:
    engine::Ref<engine::Camera> hudCamera;
    engine::Ref<engine::GameObject> loader;

    void update() override;

private:
    engine::Routine nastavi(bool podesavanja);
    MikrofonDugmici dugmici_;
};
