// Draws docs/text-scripts.png: one line in every script the game shows, each labelled, to
// check by eye that marks sit on their letters and Thai and Arabic are not boxes.
// PURR_WRITE_DOCS=1 writes it into docs/; otherwise it goes to a temp folder and is checked
// for ink on every line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/render/Canvas.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TextRenderer.h"
#include "support/TempDir.h"

using namespace engine;

TEST(TextScriptsDoc, DrawsEveryScriptLabelled) {
    struct Line {
        const char* label;
        const char* text;
        const char* font;
    };
    const Line lines[] = {
        {"English", "The cat is hungry!", "normal"},
        {"Vietnamese", "Tiếng Việt có dấu", "normal"},
        {"Turkish", "Türkçe ğüşıöç İ", "normal"},
        {"Polish", "Zażółć gęślą jaźń", "normal"},
        {"Russian", "Привет, котик!", "normal"},
        {"Greek", "Γειά σου, γατούλα", "normal"},
        {"Thai", "สวัสดีแมวน้อย", "thai"},
        // "مرحبا يا قطة" shaped into presentation forms and laid out in visual order
        // (teh marbuta, tah, qaf | alef, yeh | alef, beh, hah, reh, meem).
        {"Arabic", "\uFE94\uFEC4\uFED7 \uFE8E\uFEF3 \uFE8E\uFE92\uFEA3\uFEAE\uFEE3", "normal"},
    };
    const int W = 540, H = 700, top = 64, rowH = 78;

    Log log;
    FontLibrary fonts(&log);
    ASSERT_TRUE(fonts.loadDefaults()) << (log.entries().empty() ? "" : log.entries().back().text);
    TextRenderer text(fonts);
    Image img(W, H);
    Canvas c(img);
    c.setTextRenderer(&text);

    c.fillRect({0, 0, float(W), float(H)},
               Paint::linear({0, 0}, {0, float(H)}, {{0, Color::hex(0xFFF4E0)}, {1, Color::hex(0xFFE2C2)}}));
    TextStyle title;
    title.font = "bold";
    title.size = 26;
    title.color = Color::hex(0x5A3A2A);
    title.align = HAlign::Center;
    c.drawText("Purrhouse speaks", {W / 2.f, 18}, title);

    for (size_t i = 0; i < std::size(lines); ++i) {
        float y = float(top + int(i) * rowH);
        Path card;
        card.addRoundedRect({16, y, float(W - 32), float(rowH - 10)}, 14);
        c.fill(card, Color::hex(0xFFFFFF, 0.85f));
        c.stroke(card, Color::hex(0xE0B890), 2);
        TextStyle label;
        label.size = 13;
        label.color = Color::hex(0x9A7A66);
        c.drawText(lines[i].label, {30, y + 6}, label);
        TextStyle sample;
        sample.font = lines[i].font;
        sample.size = 30;
        sample.color = Color::hex(0x2A2A3A);
        sample.valign = VAlign::Baseline;
        c.drawText(lines[i].text, {30, y + 56}, sample);
    }

    // Every card holds ink of the sample text (dark pixels) below its label.
    for (size_t i = 0; i < std::size(lines); ++i) {
        int y0 = top + int(i) * rowH + 24, y1 = y0 + 42, dark = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 24; x < W - 24; ++x) dark += img.pixel(x, y).r < 90;
        EXPECT_GT(dark, 150) << lines[i].label;
    }

    const support::TempDir folder("purr-text-scripts");
    std::filesystem::path out = folder / "text-scripts.png";
    const char* write = std::getenv("PURR_WRITE_DOCS");
    if (write && std::string(write) == "1")
        out = std::filesystem::path(PURR_TEST_DATA_DIR).parent_path().parent_path() / "docs" / "text-scripts.png";
    std::string err;
    ASSERT_TRUE(img.savePng(out, &err)) << err;
    auto back = Image::loadPng(out, &err);
    ASSERT_TRUE(back) << err;
    EXPECT_FALSE(back->isBlank());
}
