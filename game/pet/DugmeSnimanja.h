#pragma once
// The record button: pressing it starts a recording, letting go (anywhere) stops it and the
// cat repeats what it heard.
#include "engine/core/Component.h"
#include "engine/render/Camera.h"

class MicrophoneRecord;

class DugmeSnimanja : public engine::Component {
public:
    engine::Ref<engine::Camera> hudCamera;  // the camera the button is drawn by
    engine::Ref<MicrophoneRecord> snimac;

    void update() override;
};
