#pragma once
// The start scene's text reader: fills the microphone screen's message, the continue button's
// label and the scene's other texts from "Lokalizacija/Interfejs/" + the stored language when it
// starts; the key Z steps to the next language for trying them out. It also serves the
// microphone screen's texts from the main table ("Lokalizacija/").
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/TextMesh.h"
#include "game/localization/IzgledJezika.h"
#include "game/localization/TekstTabela.h"

class xmlPrvaScena : public engine::Component {
public:
    // Scene-wired: TextMic shows entry 100 and TextContinue entry 225, each scaled by its entry;
    // otherTexts[i] shows entry indexes[i], unscaled.
    engine::Ref<engine::TextMesh> TextMic, TextContinue;
    std::vector<engine::Ref<engine::TextMesh>> otherTexts;
    std::vector<int> indexes;
    IzgledJezika fontovi;
    TekstTabela aset;  // the table last applied
    int brojPom = 0;   // the shortcut position; starts at 0 whatever language is stored

    xmlPrvaScena();
    void start() override;
    void update() override;

    void PromeniJezik();
    // Entry `indeks` of "Lokalizacija/" + the stored language, shaped for Arabic.
    std::string VratiMiTekst2(int indeks);
    // The same entry as written (not shaped), for a text made of several entries that is
    // shaped once it is whole.
    std::string VratiMiTekst(int indeks);
    // `tekst` shaped as one line: every line break becomes a space (the microphone screen's
    // title, which its box wraps, in Arabic).
    std::string OblikujUJedanRed(const std::string& tekst);
};
