#pragma once
// A general text reader for screens with texts of their own: a list of entries, each a text
// object and its entry in "Lokalizacija/Interfejs/" + the language. The size each text had in
// the scene is captured on the first change and every later language multiplies that same
// base by its table's scale, so sizes never compound. Entries 104 to 111 (the pause, end and
// mode buttons) always show on one line.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vec.h"
#include "game/localization/IzgledJezika.h"
#include "game/localization/TekstTabela.h"

class uniqueLocalization : public engine::Component {
public:
    struct TekstUnos {
        engine::Ref<engine::GameObject> textTransform;  // the text's object; entries without one are skipped
        int xmlIndex = 0;
        float textScale = 1;
        engine::Vec3 basicScale{1, 1, 1};
        engine::Vec3 basicPos{0, 0, 0};
        std::string description;
    };
    // The entries shown on one line.
    static constexpr int kJedanRedOd = 104, kJedanRedDo = 111;

    std::vector<TekstUnos> texts;
    bool basicPosAndScalesSet = false;
    IzgledJezika fontovi;
    TekstTabela aset;  // the table last applied

    uniqueLocalization();
    void start() override;
    void onEnable() override;

    // Stores `language` (under "language" and "jezik") and applies it to every entry.
    void ChangeLanguage(const std::string& language);
    // Only logs the language last applied.
    void RefreshLanguage();
    // The scale of entry `index` of the last applied language's interface table.
    float VratiVelicinu(int index);
    // Only stores `index` under "setovan_indeks_jezik_a".
    void ChangeLanguageByIndex(int index);
};
