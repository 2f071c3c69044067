#pragma once
// The tic-tac-toe scene's screen switcher (on "GLAVNI"): statistics (0), the game (1) and the
// board themes (2), one at a time. It counts the visit for the achievements when the scene starts.
#include <string>
#include <vector>

#include "engine/core/Component.h"

class GlavnaSve : public engine::Component {
public:
    static constexpr int kStatistika = 0, kIgra = 1, kTeme = 2;
    std::vector<engine::Ref<engine::GameObject>> Ekrani;  // scene-wired, by screen number

    GlavnaSve();
    void start() override;
    // Shows screen `pom` (its number as text) and hides the others; anything else is refused.
    void UkljuciEkran(const std::string& pom);
    int ekran() const { return ekran_; }

private:
    int ekran_ = -1;
};
