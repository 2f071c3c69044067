#pragma once
// Shows one overlay screen of the main scene at a time, by screen index, on "KontrolaEkrana":
// 1 what the how-to-play and share screens close to, 2 how to play, 3 share and contact,
// 4 mini-games, 5 no overlay (the play room's own screen), 6 and 8 the two rating screens,
// 7 settings, 9 credits.
#include <vector>

#include "engine/core/Component.h"

class kontrolaEkrana : public engine::Component {
public:
    // The screens by index. 6 and 8 are asked for by no one: the rating screens sit there.
    struct Ekran {
        static constexpr int Pocetni = 1, KakoSeIgra = 2, Deli = 3, MiniIgre = 4, SobaIgra = 5, Ocena = 6,
                             Podesavanja = 7, Ocena2 = 8, Krediti = 9;
    };

    // The main scene was entered from a mini-game (it then reopens the mini-games screen).
    static inline bool izIgrica = false;
    // Back to the value at process start (tests).
    static void resetStatics() { izIgrica = false; }

    // Scene-wired: the screens by index - 1 (an index with no screen may be left empty).
    std::vector<engine::Ref<engine::GameObject>> ekrani;
    // The dialog that thanks the player for a watched video.
    engine::Ref<engine::GameObject> odgledaoVideo;

    kontrolaEkrana();

    // Hides every screen and shows screen `i` (the mini-games screen when coming back from a
    // mini-game, whatever `i` is).
    void UpaliEkran(int i);
    void UpaliOdgledaoVideo();
};
