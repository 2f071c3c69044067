#pragma once
// The start scene's first microphone screen, shown before the phone asks for the microphone:
// its title says why the game would like it, and either of its buttons (OK, or the cross)
// starts the loading of the house and takes the screen down.
#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "game/start/MikrofonDugmici.h"

class xmlPrvaScena;

class MikrofonEkranPrvaScenaAndroid : public engine::Component {
public:
    engine::Ref<engine::Camera> hudCamera;
    engine::Ref<engine::GameObject> loader;
    engine::Ref<xmlPrvaScena> xmlParser;  // the start scene's text reader
    engine::Ref<engine::TextMesh> titleText;
    // How many letters a line of the title holds: the title is broken into lines that fit.
    int slovaURedu = 30;

    void onEnable() override;
    void update() override;

    // Fills the title in the stored language (entry 91 with the game's name, entry 59, in
    // place of "###").
    void postaviNaslov();

private:
    engine::Routine nastavi();
    MikrofonDugmici dugmici_;
};
