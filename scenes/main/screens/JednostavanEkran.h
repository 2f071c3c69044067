#pragma once
// A simple overlay screen of the main scene, for the screens whose own menus are still to
// come: while it shows it raises the flag the rest of the game reads for that kind of screen
// (so the back key does not quit and the cat does not sulk under it), and its close button or
// the back key takes it down. Also used, with no button, to flag the songs room open.
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include "game/start/DodirEkrana.h"

class ZvuciSve;

namespace scenes {

class JednostavanEkran : public engine::Component {
public:
    enum class Vrsta {
        Podesavanja,  // the settings: closed by the main screen ("DuugmmeClose", the back key)
        Dodatni,      // any other full screen or dialog
        Muzika,       // the songs room
    };
    Vrsta vrsta = Vrsta::Dodatni;
    engine::Ref<engine::Camera> HudCamera;
    engine::Ref<ZvuciSve> kontrolaZvuka;
    std::string zatvori;  // the close button's name; empty: no button of its own
    int naEkran = 0;      // the screen its closing shows; 0 just hides this one
    bool zatvaraNazad = false;  // the back key closes it too

    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    void zatvoriSe();
    bool& zastavica() const;
    DodirEkrana dodir_;
};

}  // namespace scenes
