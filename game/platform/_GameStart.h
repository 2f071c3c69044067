#pragma once
// The chest some channels show once per run, when the host allows it; and the holiday test
// (holiday time or working time, by the local date and hour).
#include <set>
#include <string>

#include "engine/core/Component.h"

class _GameStart : public engine::Component {
public:
    static inline bool s_hasShownBox = false;  // the chest was shown in this process
    static void resetStatics() { s_hasShownBox = false; }

    engine::Ref<engine::GameObject> 宝箱;  // the chest (scene-wired)

    void start() override;
    // Shows the chest once per process, for the VIVO and OPPO host channels with the host's consent.
    void TryShowBoxFromAndroid();
    // True in holiday time: weekends, evenings after 18:59 and the listed holidays, except the
    // make-up working days.
    bool IsNative_2();

private:
    void initTime();
    bool napunjeno_ = false;
    std::set<std::string> holidays, vacations;  // "yyyy-MM-dd"
};
