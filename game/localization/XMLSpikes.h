#pragma once
// The Cat vs Spikes mini-game's text reader: game over, score, best, the instruction, and paused,
// from "MiniGames/" + language + "Interfejs".
#include <array>

#include "game/localization/CitacMiniIgre.h"

class XMLSpikes : public CitacMiniIgre {
public:
    static constexpr std::array<int, 5> kUnosi{39, 35, 36, 81, 37};
    static constexpr int kOblikovanih = 5;
    XMLSpikes();
};
