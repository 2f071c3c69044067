/*
 * Shows the chest when the host's flag and channel allow it, and tells holiday time from working
 * time by the clock. start hides the chest, then tries to show it unless the static s_hasShownBox
 * says this process has already done so. IsNative_2 fills the date sets on its first call and
 * compares today's date with them as text.
 */
#include "game/platform/_GameStart.h"

#include <cstdio>

#include "engine/core/Engine.h"
#include "game/platform/AdManager.h"

namespace {

const char* tf(bool b) { return b ? "True" : "False"; }

// Zero padding makes equal dates equal text, so 4 April ends in 04-04 both in the sets and in
// today's key.
std::string datum(int year, int month, int day) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", year, month, day);
    return buf;
}

constexpr const char* kDani[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

}  // namespace

void _GameStart::start() {
    if (auto* b = 宝箱.get()) b->setActive(false);
    log().info(std::string("[_GameStart] Start flag=") + tf(AdManager::RuntimeAndroidFlag) +
               ", channel=" + channelName(AdManager::RuntimeChannel) + ", shown=" + tf(s_hasShownBox));
    if (!s_hasShownBox) TryShowBoxFromAndroid();
}

void _GameStart::TryShowBoxFromAndroid() {
    if (s_hasShownBox) return;
    const ChannelType c = AdManager::RuntimeChannel;
    if (AdManager::RuntimeAndroidFlag && (c == ChannelType::VIVO || c == ChannelType::OPPO)) {
        log().info("[_GameStart] 满足条件，显示宝箱。");
        if (auto* b = 宝箱.get()) b->setActive(true);
        // Set only when the conditions hold, so a refused attempt can be repeated later.
        s_hasShownBox = true;
    } else {
        log().info("[_GameStart] 条件不满足或非安卓环境。");
    }
}

void _GameStart::initTime() {
    const int y = time().now().year();
    log().info("哈希表初始化-当前是：" + std::to_string(y) + "年");
    static constexpr int kPraznici[][2] = {
        {1, 1},  {1, 28},  {1, 29},  {1, 31},  {2, 1},  {2, 2},  {2, 3},  {2, 4},  {4, 4},
        {4, 5},  {4, 6},   {5, 1},   {5, 2},   {5, 3},  {5, 4},  {5, 5},  {5, 31}, {6, 1},
        {6, 2},  {10, 1},  {10, 2},  {10, 3},  {10, 4}, {10, 5}, {10, 6}, {10, 7},
    };
    for (const auto& d : kPraznici) holidays.insert(datum(y, d[0], d[1]));
    for (const auto& d : {std::pair{4, 27}, std::pair{9, 28}, std::pair{10, 11}})
        vacations.insert(datum(y, d.first, d.second));
    napunjeno_ = true;
}

bool _GameStart::IsNative_2() {
    if (!napunjeno_) initTime();
    const engine::DateTime now = time().now();
    const int dan = now.dayOfWeek();
    log().info(std::string("星期：") + kDani[dan]);
    const std::string danas = datum(now.year(), now.month(), now.day());
    const bool radniDan = dan >= 1 && dan <= 5;
    // A make-up day counts as work at any hour, even on a Sunday. Otherwise a Wednesday that is
    // not a listed holiday is work at 18:59, where the hour is 18, and free at 19:00.
    if (vacations.count(danas) || (radniDan && now.hour() <= 18 && !holidays.count(danas))) {
        log().info("当前工作日");
        return false;
    }
    log().info("当前属于节假日");
    return true;
}
