#pragma once
// The Jump mini-game's text reader: game over, score, best, paused, and the four tutorial hints,
// from "MiniGames/" + language + "Interfejs".
#include <array>

#include "game/localization/CitacMiniIgre.h"

class XMLJump : public CitacMiniIgre {
public:
    static constexpr std::array<int, 8> kUnosi{39, 35, 36, 37, 61, 96, 97, 98};
    static constexpr int kOblikovanih = 8;
    XMLJump();
};
