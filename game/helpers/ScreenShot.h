#pragma once
// A development aid: the S key saves a picture of the screen at three times its size, as
// "Screen" and the local time ".png", in the folder "Screen" beside the stored state, and logs
// where. One is kept across scene loads; another arriving with a scene destroys itself.
#include <filesystem>

#include "engine/core/Component.h"

class ScreenShot : public engine::Component {
public:
    static constexpr int kUvecanje = 3;
    static inline engine::Ref<ScreenShot> prvi;
    static void resetStatics() { prvi = nullptr; }

    void awake() override;
    void start() override;
    void update() override;
    // Saves a picture now; the file's path, or empty when none could be saved (logged).
    std::filesystem::path Slikaj();
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    bool zadrzan_ = false;
};
