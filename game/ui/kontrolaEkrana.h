#pragma once
// Shows one overlay screen of the main scene at a time, by screen index, on "KontrolaEkrana".
// Only the process-wide flag lives here so far; the screen switcher comes with the main screen.
#include "engine/core/Component.h"

class kontrolaEkrana : public engine::Component {
public:
    // The main scene was entered from a mini-game (it then reopens the mini-games screen).
    static inline bool izIgrica = false;
};
