#pragma once
// What the two potion video dialogs share: while one shows, the game stands still (time scale
// 0 freezes the needs and every timed wait) and the other screens know an overlay is up; the
// back key closes it; buttons act on release over the object pressed, picked through the
// interface camera.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace engine { class Camera; class Renderer; }
class ZvuciSve;

class VideoDijalog : public engine::Component {
public:
    // Scene-wired.
    engine::Ref<engine::Camera> HUDCamera;  // picks the dialog's buttons
    engine::Ref<ZvuciSve> pustiZvuk;        // the click

    // How far the dialog's picks reach.
    static constexpr float kDuzinaZraka = 30;

    void onEnable() override;
    void onDisable() override;
    void update() override;
    void lateUpdate() override;

    // Closes the dialog (its object goes inactive).
    void zatvori();
    // The name picked at the last press ("" for none).
    const std::string& rez() const { return rez_; }
    // 0 for a dialog opened alone; one more for each dialog it was opened over. Only the
    // dialog with the highest level takes taps and the back key.
    int nivo() const { return nivo_; }

protected:
    // A button released over the object it was pressed on.
    virtual void pusteno(const std::string& ime) = 0;
    void klik();

private:
    // A dialog opened over another is brought in front of it: nearer the camera, so its
    // colliders are hit first, and on a higher sorting layer, so it is drawn above.
    void podigni(int nivo);
    bool naVrhu() const;

    std::string rez_;
    int nivo_ = 0;
    float osnovniZ_ = 0;
    std::vector<std::pair<engine::Ref<engine::Renderer>, int>> osnovniSlojevi_;
    bool zatvoriNaKraju_ = false;  // the back key was released this frame
};
