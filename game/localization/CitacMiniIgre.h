#pragma once
// What every mini-game's text reader does when it is created: switch its texts' fonts for the
// stored language, load its table, give each text its fixed entry and, for Arabic, shape the
// first few. No scale is applied. Each mini-game's reader names its table, entries and how
// many texts are shaped.
#include <span>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/TextMesh.h"
#include "game/localization/IzgledJezika.h"
#include "game/localization/TekstTabela.h"

class CitacMiniIgre : public engine::Component {
public:
    std::vector<engine::Ref<engine::TextMesh>> Tekstovi;  // scene-wired, slot i shows entries()[i]
    IzgledJezika fontovi;
    TekstTabela aset;  // the table last applied

    void awake() override;
    void PromeniJezik();

    // Each slot's entry, and how many of the first slots are shaped for Arabic.
    std::span<const int> unosi() const { return unosi_; }
    int oblikovanih() const { return oblikovanih_; }

protected:
    // The table is `folder` + the language + `nastavak`.
    CitacMiniIgre(std::string folder, std::string nastavak, std::span<const int> unosi, int oblikovanih);

private:
    std::string folder_, nastavak_;
    std::span<const int> unosi_;
    int oblikovanih_;
};

// The tables the mini-game readers read.
inline constexpr const char* kMiniIgre = "MiniGames/";
inline constexpr const char* kMiniIgreNastavak = "Interfejs";
inline constexpr const char* kIksOksMasterMind = "LokIksOksMasterMind/";
