#pragma once
// The Code Breaker mini-game's text reader: score and best on the win and the loss
// panel, and paused, from "MiniGames/" + language + "Interfejs".
#include <array>

#include "game/localization/CitacMiniIgre.h"

class XMLMastermind2 : public CitacMiniIgre {
public:
    static constexpr std::array<int, 5> kUnosi{35, 35, 36, 36, 37};
    static constexpr int kOblikovanih = 5;
    XMLMastermind2();
};
