#pragma once
// The record button while it records: a red ring pulses round it and the seconds recorded so
// far count up beside it; both go when the recording ends.
#include "engine/core/Component.h"

class MicrophoneRecord;
namespace engine { class TextMesh; }

namespace scenes {

class SnimanjeTraje : public engine::Component {
public:
    engine::Ref<MicrophoneRecord> snimac;
    engine::Ref<engine::GameObject> prsten;   // the ring
    engine::Ref<engine::TextMesh> sekunde;    // "0:03"

    void lateUpdate() override;

private:
    bool snima_ = false;
    double pocetak_ = 0;
};

}  // namespace scenes
