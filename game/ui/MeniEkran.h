#pragma once
// What the main scene's menu screens share: each reads taps on its own buttons through the HUD
// camera (a press remembers the button, the lift acts only on the same one), plays the click on
// its sound player, and while it shows raises the pet controller's flag for its kind of screen,
// so the back key and touches on the cat know a menu is open.
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include "game/start/DodirEkrana.h"

class ZvuciSve;

class MeniEkran : public engine::Component {
public:
    engine::Ref<engine::Camera> HudCamera;
    engine::Ref<ZvuciSve> kontrolaZvuka;

    void onEnable() override;
    void onDisable() override;

    // The name picked when the pointer went down ("" after the lift).
    const std::string& rez() const { return dodir_.zapamceno(); }

protected:
    static constexpr float kDomet = 30;
    // The flag this screen raises while it shows (null: another component of the screen
    // keeps it).
    virtual bool* zastavica() const;
    // This frame's touch; the pressed button plays its press clip.
    DodirEkrana::Dogadjaj dodir();
    void klik();
    // Shows screen `i` through the screen switcher (which hides this one).
    void ekran(int i);
    // A request to "Komunikacija", when it is there.
    void mostu(const char* poruka, const engine::Value& arg = {});

private:
    DodirEkrana dodir_;
};
