#pragma once
// The Food Drop mini-game's text reader: game over, score, best, paused, and the instruction,
// from "MiniGames/" + language + "Interfejs".
#include <array>

#include "game/localization/CitacMiniIgre.h"

class XMLFood : public CitacMiniIgre {
public:
    static constexpr std::array<int, 5> kUnosi{39, 35, 36, 37, 54};
    static constexpr int kOblikovanih = 5;
    XMLFood();
};
