#pragma once
// The build channel: which distribution a build was made for. It is a setting of the run, not
// compiled in: the environment variable PURR_BUILD_CHANNEL holds an enumerator name of
// ChannelType ("APK", "VIVO", "OPPO", "XIAOMI", "RONGYAO", "HUAWEI", "testmode"). It is read
// afresh on every call; when it is unset or holds any other text, the build is an APK build.
#include "game/platform/ChannelType.h"

class ChannelRuntime {
public:
    static constexpr const char* kVariable = "PURR_BUILD_CHANNEL";
    static ChannelType Value();
};
