#pragma once
// The mini-games screen: a list that scrolls under the finger, with the seven games and the
// rows of the house's other apps. A quick tap (a lift on the same button within 0.15 s) opens a
// game; a longer press or a drag only scrolls. A game whose scene is not in this build yet
// shows that it is coming and does nothing. Shown, it asks the bridge about the internet and
// makes the one automatic game-service sign-in of an installation; its close button and the
// back key go back to the room, or to the how-to screen it was opened from.
#include <array>
#include <string>
#include <vector>

#include "game/ui/MeniEkran.h"

class Komunikacija;

class miniGamesEkran : public MeniEkran {
public:
    static constexpr float kTap = 0.15f;     // seconds of real time a tap may last
    static constexpr float kKorak = 0.4f;    // the most the list moves in a frame
    static constexpr float kPomak = 0.15f;   // a finger that moved this far (world units) drags
    static inline float GranicaGore = 6.64f;  // the list's highest height (scrolled to its end)
    float granicaDole = 0.1f;                 // its lowest (at its start)

    struct Igra {
        const char* dugme;
        const char* dogadjaj;  // the analytics event
        const char* log;       // "" for none
        const char* scena;
    };
    static const std::array<Igra, 7>& igre();
    // A promotion row: its button and its analytics event ("OstaleIgre: " + the app's name).
    struct Red {
        std::string dugme, dogadjaj;
    };
    std::vector<Red> ostaleIgre;

    engine::Ref<engine::GameObject> HolderSlider;
    float Vreme = 0;          // real time of the press
    float PocetnaMis = 0;     // the pointer's height in world units at the press
    float PocetnaSlider = 0;  // the list's height at the press
    bool PoceoScroll = false;
    engine::Ref<Komunikacija> kom;
    // The list's rows: each shows while some of it is inside the window between `vrhProzora`
    // and `dnoProzora` and none of it past the frame's outer edges `vrhOkvira` and `dnoOkvira`
    // (the frame covers what lies between), in the screen's own units. A row reaches from its
    // middle half its collider's height, or `polaReda` without one.
    std::vector<engine::Ref<engine::GameObject>> redovi;
    float vrhProzora = 0, dnoProzora = 0, vrhOkvira = 0, dnoOkvira = 0, polaReda = 0.5f;

    void onEnable() override;
    void onDisable() override;
    void update() override;

    // Whether game `dugme`'s scene is in this build.
    bool ima(const Igra& igra) const;

protected:
    bool* zastavica() const override;

private:
    void skroluj();
    void tap(const std::string& dugme);
    void nazad();
    void prikaziRedove();
    // Marks the games whose scenes are missing as coming ("Uskoro" on the button shows).
    void oznaciIgre();
    bool vukao_ = false;  // the finger moved since the press: a drag, never a tap
};
