#pragma once
// The tic-tac-toe mini-game's text reader: the levels, the two result messages of each board,
// and the statistics title, from "LokIksOksMasterMind/" + language.
#include <array>

#include "game/localization/CitacMiniIgre.h"

class IksOksXML : public CitacMiniIgre {
public:
    static constexpr std::array<int, 9> kUnosi{103, 104, 105, 106, 107, 107, 108, 108, 109};
    static constexpr int kOblikovanih = 9;
    IksOksXML();
};
