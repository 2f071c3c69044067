#pragma once
// The Cat vs Dog mini-game's text reader: game over, score, best, paused, and the four
// tutorial panels, from "MiniGames/" + language + "Interfejs".
#include <array>

#include "game/localization/CitacMiniIgre.h"

class XMLWatchOut : public CitacMiniIgre {
public:
    static constexpr std::array<int, 8> kUnosi{39, 35, 36, 37, 57, 58, 59, 54};
    static constexpr int kOblikovanih = 8;
    XMLWatchOut();
};
