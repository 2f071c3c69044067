#pragma once
// The statistics display (on "Start"): the eighteen counters in six rows of three (X wins,
// O wins, draws), and the two resets, of the one-player rows and of the two-player row.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/TextMesh.h"

class StartScript : public engine::Component {
public:
    // Scene-wired: each row's three texts.
    std::vector<engine::Ref<engine::TextMesh>> Total, Easy, Medium, Hard, Expert, TwoPlayers;
    engine::Ref<engine::GameObject> Statistika;  // the statistics panel

    StartScript();
    void PrikaziStatistiku();
    void ResetujStatistiku1();
    void ResetujStatistiku2();

private:
    // The rows in the counters' mode order (total, the four levels, two players).
    std::vector<engine::Ref<engine::TextMesh>>* red(int mod);
    void ponisti(int od, int do_);
};
