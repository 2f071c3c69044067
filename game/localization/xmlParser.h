#pragma once
// The main scene's text reader: fills the scene's texts from "Lokalizacija/" + the stored
// language ("jezik") with their sizes, fonts and, for Arabic, their shaped form. Runs when it
// becomes active and whenever the settings screen changes the language; the keys Z and X step
// through the languages (next and previous) for trying them out.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/TextMesh.h"
#include "game/localization/IzgledJezika.h"
#include "game/localization/TekstTabela.h"

class xmlParser : public engine::Component {
public:
    // Slot i shows entry brojkeZaTekstove[i]; some entries feed two slots.
    static constexpr std::array<int, 74> brojkeZaTekstove{
        19, 20, 22, 23, 34, 35, 24, 25, 27, 26, 36, 29, 31, 0,  2,  7,  3,  13, 3,  4,  5,  37, 6,  7,  11,
        9,  10, 12, 8,  38, 14, 16, 18, 17, 39, 40, 41, 42, 43, 32, 74, 45, 46, 73, 48, 49, 51, 52, 53, 54,
        55, 62, 56, 57, 30, 58, 5,  60, 61, 63, 64, 64, 66, 65, 67, 68, 69, 70, 71, 75, 76, 86, 92, 85};

    // Scene-wired: the 74 slots' texts (an empty slot is skipped), and the scene's other texts
    // from the same table, text i showing entry dodatniBrojevi[i], filled the same way.
    std::vector<engine::Ref<engine::TextMesh>> Tekstovi;
    std::vector<engine::Ref<engine::TextMesh>> dodatniTekstovi;
    std::vector<int> dodatniBrojevi;
    IzgledJezika fontovi;
    TekstTabela aset;  // the table last applied
    int brojPom = 0;   // the shortcut position; starts at 0 whatever language is stored

    xmlParser();
    void onEnable() override;
    void update() override;

    // Applies the stored language to every text.
    void PromeniJezik();
    void PromeniJezikeSve();
    // The game's name: entry 59 of the stored language's table.
    std::string VratiTekst();
};
