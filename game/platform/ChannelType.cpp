/*
 * Translates channels to names and back by searching one shared table, so both directions agree.
 */
#include "game/platform/ChannelType.h"

#include <array>
#include <utility>

namespace {
// A new enumerator needs a row here and a larger count; without them channelName() would print it
// as "APK" and channelFromName() would not find it.
constexpr std::array<std::pair<ChannelType, const char*>, 7> kNames{{
    {ChannelType::APK, "APK"},
    {ChannelType::VIVO, "VIVO"},
    {ChannelType::OPPO, "OPPO"},
    {ChannelType::XIAOMI, "XIAOMI"},
    {ChannelType::RONGYAO, "RONGYAO"},
    {ChannelType::HUAWEI, "HUAWEI"},
    {ChannelType::testmode, "testmode"},
}};
}  // namespace

const char* channelName(ChannelType c) {
    for (const auto& [k, n] : kNames)
        if (k == c) return n;
    return "APK";
}

std::optional<ChannelType> channelFromName(std::string_view name) {
    for (const auto& [k, n] : kNames)
        if (name == n) return k;
    return std::nullopt;
}
