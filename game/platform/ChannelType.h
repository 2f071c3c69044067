#pragma once
// The distribution channels a build or a host can belong to (stored as 32-bit values).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class ChannelType : int32_t {
    APK = 0,
    VIVO = 1,
    OPPO = 2,
    XIAOMI = 3,
    RONGYAO = 4,
    HUAWEI = 5,
    testmode = 6,
};

// The enumerator's own name ("APK", "VIVO", ..., "testmode"), as the logs print it.
const char* channelName(ChannelType c);
// The channel whose enumerator name is exactly `name`; nothing for any other text.
std::optional<ChannelType> channelFromName(std::string_view name);
