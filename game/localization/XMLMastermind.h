#pragma once
// The Code Breaker mini-game's text reader: its menu, how-to pages, panels and buttons, from
// "LokIksOksMasterMind/" + language.
#include <array>

#include "game/localization/CitacMiniIgre.h"

class XMLMastermind : public CitacMiniIgre {
public:
    static constexpr std::array<int, 28> kUnosi{77, 77, 77, 78, 78, 79, 81, 82, 84, 85, 86, 87, 88, 89,
                                                  90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 110};
    static constexpr int kOblikovanih = 28;
    XMLMastermind();
};
