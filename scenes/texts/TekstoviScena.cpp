// A scene of sample lines in every script the game's languages use, to see that each one
// renders: accented Latin, Cyrillic, Greek, Thai in its own font, and shaped Arabic.
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/text/ArabicShaper.h"
#include "scenes/draw/SceneKit.h"
#include "scenes/Scenes.h"

namespace scenes {

void buildTekstovi(engine::Engine& e) {
    using namespace engine;
    mainCamera(e, 5.0f, Color::hex(0xfff4e0));
    struct Line { const char* label; std::string text; const char* font; };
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
    float y = 4.1f;
    for (const auto& l : lines) {
        std::string name = *l.label ? l.label : "Arabic";
        auto& row = object(e, "Red " + name, {0, y, 0});
        auto& band = row.addComponent<ShapeRenderer>();
        Path p;
        p.addRoundedRect({-2.65f, -0.4f, 5.3f, 0.8f}, 0.15f);
        band.add(p, Paint(Color::hex(0xffffff)), Paint(Color::hex(0xe0b98a)), 0.03f);
        band.sortingOrder = 0;

        auto& label = object(e, "Oznaka " + name, {-2.5f, 0.2f, -0.01f}, &row);
        auto& lt = label.addComponent<TextMesh>();
        lt.text = *l.label ? l.label : ArabicShaper::shape("العربية");
        lt.font = "normal";
        lt.lineHeight = 0.22f;
        lt.anchor = TextMesh::Anchor::MiddleLeft;
        lt.alignment = HAlign::Left;
        lt.color = Color::hex(0x9a6b3c);
        lt.sortingOrder = 1;

        auto& text = object(e, "Tekst " + name, {0, -0.07f, -0.01f}, &row);
        auto& tm = text.addComponent<TextMesh>();
        tm.text = l.text;
        tm.font = l.font;
        tm.lineHeight = 0.36f;
        tm.color = Color::hex(0x3b2a1a);
        tm.sortingOrder = 1;
        y -= 1.0f;
    }
}

}  // namespace scenes
