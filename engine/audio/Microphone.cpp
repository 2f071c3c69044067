/*
 * Settles whether recording may begin: requestPermission() turns the configured answer into a
 * grant, and checkStart() tests that grant before the length and the rate.
 */
#include "engine/audio/Microphone.h"

namespace engine {

bool Microphone::requestPermission() {
    ++permissionRequests_;
    // A refusing answer does not take back a permission granted earlier.
    if (permissionAnswer_) permissionGranted_ = true;
    return permissionGranted_;
}

bool Microphone::checkStart(int lengthSeconds, int frequency, int minFrequency, int maxFrequency,
                            std::string* error) const {
    auto fail = [error](std::string message) {
        if (error) *error = std::move(message);
        return false;
    };
    if (!permissionGranted_)
        return fail("microphone permission " + std::string(kRecordAudioPermission) + " not granted");
    if (lengthSeconds < 1 || lengthSeconds > kMaxLengthSeconds)
        return fail("recording length " + std::to_string(lengthSeconds) + " s is outside 1 to " +
                    std::to_string(kMaxLengthSeconds) + " s");
    if (frequency <= 0) return fail("recording frequency " + std::to_string(frequency) + " Hz is not positive");
    // A maximum of 0 skips the range, minimum included. With caps of 8000 to 16000, a request for
    // 44100 fails here.
    if (maxFrequency > 0 && (frequency < minFrequency || frequency > maxFrequency))
        return fail("recording frequency " + std::to_string(frequency) + " Hz is outside the device's " +
                    std::to_string(minFrequency) + " to " + std::to_string(maxFrequency) + " Hz");
    return true;
}

}  // namespace engine
