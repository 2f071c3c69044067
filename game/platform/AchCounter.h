#pragma once
// Counts how often each mini-game was opened (on "brojacAchivement"); the fiftieth opening of
// a game unlocks its achievement through "GooglePlay".
#include <array>

#include "engine/core/Component.h"

class AchCounter : public engine::Component {
public:
    static constexpr int kZaDostignuce = 50;
    // The counters' order is the achievements' order: tic-tac-toe, jump, spikes, flappy, food.
    enum Igra { TicTac, Jump, Spikes, Flappy, Food, kIgara };

    AchCounter();
    void start() override;

    void PovecajTicTac() { povecaj(TicTac); }
    void PovecajJump() { povecaj(Jump); }
    void PovecajSpikes() { povecaj(Spikes); }
    void PovecajFlappy() { povecaj(Flappy); }
    void PovecajFood() { povecaj(Food); }

    int broj(Igra i) const { return brojevi_[size_t(i)]; }

private:
    void ucitaj();
    void povecaj(Igra i);
    std::array<int, kIgara> brojevi_{};
    bool ucitano_ = false;
};
