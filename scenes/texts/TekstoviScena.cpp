// A scene of sample lines in every script the game's languages use, to see that each one
// renders: accented Latin, Cyrillic, Greek, Thai in its own font, and shaped Arabic.
#include "engine/text/ArabicShaper.h"
#include "scenes/Scenes.h"
#include "scenes/draw/Crtez.h"

namespace scenes {

using namespace crtez;

// Builds one card per sample line, stacked from the top of the view down, each with a small
// caption and the sample itself in the font its entry names. Arabic goes through ArabicShaper
// before it reaches a text object, the caption included.
void buildTekstovi(engine::Engine& e) {
    using engine::ArabicShaper;
    using engine::HAlign;
    using engine::TextMesh;
    mainCamera(e, 5.0f, boja(0xfff4e0));
    struct Line { const char* label; std::string text; const char* font; };
    // An empty label marks the Arabic row: its objects are then named "Arabic" and its caption is
    // shaped below.
    const Line lines[] = {
        {"English", "The cat is hungry!", "normal"},
        {"Tiếng Việt", "Con mèo đói bụng rồi!", "normal"},
        {"Türkçe", "Kedi çok acıktı, ğüşıöç İ", "normal"},
        {"Polski", "Zażółć gęślą jaźń, kotku", "normal"},
        {"Русский", "Котик хочет есть!", "normal"},
        {"Ελληνικά", "Η γάτα πεινάει!", "normal"},
        {"ไทย", "แมวหิวแล้ว", "thai"},
        {"", ArabicShaper::shape("القطة جائعة! 123"), "normal"},
        {"Mixed", ArabicShaper::shape("Level 5 مستوى"), "normal"},
    };
    // Nine rows one unit apart run from 4.1 to -3.9; cards 0.8 tall leave gaps of 0.2.
    float y = 4.1f;
    for (const auto& l : lines) {
        std::string name = *l.label ? l.label : "Arabic";
        auto& row = object(e, "Red " + name, {0, y, 0});
        oblik(crtezNa(row, 0, 0), kutija(-2.65f, -0.4f, 2.65f, 0.4f, 0.15f), boja(0xffffff), boja(0xe0b98a), 0.03f);

        auto& lt = natpis(e, "Oznaka " + name, &row, {-2.5f, 0.2f, -0.01f}, *l.label ? l.label : ArabicShaper::shape("العربية"),
                          0.22f, boja(0x9a6b3c), "normal", 0, 1);
        // Anchored left, captions of different lengths all start at x -2.5, 0.15 inside the card's
        // edge.
        lt.anchor = TextMesh::Anchor::MiddleLeft;
        lt.alignment = HAlign::Left;

        natpis(e, "Tekst " + name, &row, {0, -0.07f, -0.01f}, l.text, 0.36f, boja(0x3b2a1a), l.font, 0, 1);
        y -= 1.0f;
    }
}

}  // namespace scenes
