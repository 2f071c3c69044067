#pragma once
// The player's voice, repeated by the cat: the record button starts a recording through the
// engine's microphone (the cat listens) and its release plays it back at a raised pitch (the
// cat talks). The host's recording path ends here too (GetAudioClip).
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

class glavniEkran;

class MicrophoneRecord : public engine::Component {
public:
    engine::Ref<engine::AudioSource> audioSource;
    std::string selectedDevice;
    bool isRecording = false;
    int sampleRate = 44100;
    bool hasRequestedMicPermission = false;
    engine::Ref<glavniEkran> glavni;

    MicrophoneRecord();
    void start() override;
    void update() override;

    void StartRecording();
    void StopRecording();
    void GetAudioClip();
    void ResetRecordVisualState();

    // The pitch a release at `secondsSinceStart` plays at: 1.5 + p, p = 0.5 - |f - 0.5| for the
    // fractional second f, so it sweeps 1.5 -> 2.0 -> 1.5 once a second.
    static float visinaZa(double secondsSinceStart);
    // The rate a recording asks for on a device with these capabilities (0, 0: any rate).
    static int frekvencijaZa(int zeljena, int minFrequency, int maxFrequency);

private:
    void StartSlushaAnim();
    void StartSpeak();
    bool pricaPonavljanje_ = false;  // our playback is running: the cat rests when it ends
};
