#pragma once
// What the two potion video dialogs share: while one shows, the game stands still (time scale
// 0 freezes the needs and every timed wait) and the other screens know an overlay is up; the
// back key closes it; buttons act on release over the object pressed, picked through the
// interface camera.
#include <string>

#include "engine/core/Component.h"

namespace engine { class Camera; }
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

protected:
    // A button released over the object it was pressed on.
    virtual void pusteno(const std::string& ime) = 0;
    void klik();

private:
    std::string rez_;
    bool zatvoriNaKraju_ = false;  // the back key was released this frame
};
