/*
 * Reads the environment and leaves the matching to channelFromName(), which is case-sensitive.
 */
#include "game/platform/ChannelRuntime.h"

#include <cstdlib>

ChannelType ChannelRuntime::Value() {
    const char* text = std::getenv(kVariable);
    if (!text) return ChannelType::APK;
    return channelFromName(text).value_or(ChannelType::APK);
}
