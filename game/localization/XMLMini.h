#pragma once
// The Flying Cat mini-game's text reader: game over, score, best, paused, and the instruction,
// from "MiniGames/" + language + "Interfejs".
#include <array>

#include "game/localization/CitacMiniIgre.h"

class XMLMini : public CitacMiniIgre {
public:
    static constexpr std::array<int, 5> kUnosi{39, 35, 36, 37, 53};
    static constexpr int kOblikovanih = 5;
    XMLMini();
};
