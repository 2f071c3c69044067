#pragma once
// Microphone capture: list devices, ask a device's frequency range, record into a clip of fixed
// length, and the runtime permission to record. Devices are named by the strings devices()
// returns; an empty name means the default (first) device.
//
// Permission: recording needs "android.permission.RECORD_AUDIO". Where the platform has no
// dialog (the desktop) the player's answer to a request is a setting, so both the granted and
// the refused path can be played. start() refuses to record without the permission.
//
// All calls are made on the game thread; update() is called once a frame and moves captured
// sound into the recording clips there.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class Microphone {
public:
    static constexpr std::string_view kRecordAudioPermission = "android.permission.RECORD_AUDIO";
    static constexpr int kMaxLengthSeconds = 3600;

    virtual ~Microphone() = default;

    virtual std::vector<std::string> devices() = 0;
    // The device's supported rates; 0 and 0 mean any rate. False (and 0, 0) for an unknown device.
    virtual bool frequencyCaps(const std::string& device, int& minFrequency, int& maxFrequency) = 0;
    // Starts recording mono sound at `frequency` into a new silent clip `lengthSeconds` long and
    // returns it. A looping recording wraps to the clip's start; one that does not loop stops
    // when the clip is full. Starting a device that is recording ends the old recording first.
    // Null with `error` set when the permission is missing, the device is unknown or cannot be
    // opened, or the length (1 to 3600 s) or the frequency (within the caps) is out of range.
    virtual std::shared_ptr<AudioClip> start(const std::string& device, bool loop, int lengthSeconds,
                                             int frequency, std::string* error = nullptr) = 0;
    virtual bool isRecording(const std::string& device) const = 0;
    // Frames written so far into the current (or last) recording's clip; wraps when looping.
    virtual int64_t position(const std::string& device) const = 0;
    // Stops recording; the clip keeps its full length and what was recorded.
    virtual void end(const std::string& device) = 0;
    virtual void update(double dt) = 0;

    bool hasPermission() const { return permissionGranted_; }
    // Asks for the permission (as the system's dialog would) and returns the answer, which on
    // the desktop is the setting below.
    bool requestPermission();
    int permissionRequests() const { return permissionRequests_; }
    // What a request answers.
    void setPermissionAnswer(bool grant) { permissionAnswer_ = grant; }
    // The permission as it stands now (granted earlier, or taken back in the system settings).
    void setPermissionGranted(bool granted) { permissionGranted_ = granted; }

protected:
    // The common argument checks of start(); false with `error` set.
    bool checkStart(int lengthSeconds, int frequency, int minFrequency, int maxFrequency,
                    std::string* error) const;

private:
    bool permissionGranted_ = false;
    bool permissionAnswer_ = true;
    int permissionRequests_ = 0;
};

}  // namespace engine
