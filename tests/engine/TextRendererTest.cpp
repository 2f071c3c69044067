// Text: fonts found, every script draws, measuring, marks on their bases, alignment, errors.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/render/Canvas.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TextRenderer.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// The box around the drawn pixels of an image. The tests draw text onto an empty Image through a
// Canvas, take this box with inkOf and compare it with where the text was placed or with a second
// rendering, so no stored pictures are needed. TextTest supplies the fonts and the renderer,
// shared by the whole suite; tests about missing or broken fonts build their own library or
// renderer with their own log.
struct Ink {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // inclusive
    bool any() const { return x1 >= 0; }
};

// Starts from an inside-out box, so the first inked pixel sets all four edges and a blank image
// leaves x1 at -1, which any() reports as no ink. It looks at alpha only, so the image must have a
// transparent background. The threshold leaves out the faintest edge pixels.
Ink inkOf(const Image& img, int threshold = 40) {
    Ink k{img.width(), img.height(), -1, -1};
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y).a > threshold) {
                k.x0 = std::min(k.x0, x);
                k.y0 = std::min(k.y0, y);
                k.x1 = std::max(k.x1, x);
                k.y1 = std::max(k.y1, y);
            }
    return k;
}

class TextTest : public ::testing::Test {
protected:
    // Runs once for the suite, so the fonts are loaded a single time. Each object uses the one
    // made before it, which is why the teardown deletes them in reverse.
    static void SetUpTestSuite() {
        log_ = new Log();
        fonts_ = new FontLibrary(log_);
        // Remembered and not asserted here: one test requires the fonts, another skips itself
        // without them.
        loaded_ = fonts_->loadDefaults();
        text_ = new TextRenderer(*fonts_);
    }
    static void TearDownTestSuite() {
        delete text_;
        delete fonts_;
        delete log_;
    }
    Image render(std::string_view s, TextStyle st = {}, int w = 400, int h = 80) {
        Image img(w, h);
        Canvas c(img);
        c.setTextRenderer(text_);
        // Checked here, so a text that cannot be drawn fails in each test that uses the helper.
        EXPECT_TRUE(c.drawText(s, {10, 10}, st));
        return img;
    }
    static inline Log* log_ = nullptr;
    static inline FontLibrary* fonts_ = nullptr;
    static inline TextRenderer* text_ = nullptr;
    static inline bool loaded_ = false;
};

}  // namespace

TEST_F(TextTest, StandardFontsAreInstalledAndDistinct) {
    // Shows the last log entry on failure. The check for an empty log matters because back() on an
    // empty container is undefined.
    ASSERT_TRUE(loaded_) << (log_->entries().empty() ? "" : log_->entries().back().text);
    for (const char* name : {"normal", "bold", "thai", "arabic", "cjk"}) EXPECT_TRUE(fonts_->has(name)) << name;
    // Shows that "thai" has a file of its own and is not the normal face under a second name.
    EXPECT_NE(fonts_->source("thai"), fonts_->source("normal"));
    // Per-glyph fallback: Thai letters asked of the normal font come from the Thai face.
    EXPECT_EQ(fonts_->resolve("normal", U'\u0E2A'), "thai");
    EXPECT_EQ(fonts_->resolve("normal", U'A'), "normal");
    EXPECT_EQ(fonts_->resolve("normal", U'\uFEE3'), "normal");  // Arabic presentation form
    EXPECT_EQ(fonts_->resolve("normal", U'\u6574'), "cjk");     // a Chinese character
}

TEST_F(TextTest, EveryScriptDrawsAndWidthGrowsWithLength) {
    struct Case {
        const char* script;
        const char* font;
        const char* shortText;
        const char* longText;
    };
    // The Chinese row asks for "normal", so it takes the per-glyph fallback through drawing and
    // measuring as well.
    const Case cases[] = {
        {"English", "normal", "Cat", "Cat house"},
        {"Vietnamese", "normal", "Tiếng", "Tiếng Việt có dấu"},
        {"Turkish", "normal", "Türkçe", "Türkçe ğüşıöç İ"},
        {"Polish", "normal", "Zażółć", "Zażółć gęślą jaźń"},
        {"Cyrillic", "normal", "Привет", "Привет, котик!"},
        {"Greek", "normal", "Γειά", "Γειά σου, γατούλα"},
        {"Thai", "thai", "สวัสดี", "สวัสดีแมวน้อย"},
        {"Arabic", "normal", "\uFE94\uFEC4\uFED7", "\uFE94\uFEC4\uFED7 \uFE8E\uFEF3"},
        {"Bold", "bold", "Cat", "Cat house"},
        {"Chinese", "normal", "刷新", "整体食物刷新: 12s"},
    };
    for (const Case& k : cases) {
        TextStyle st;
        st.font = k.font;
        st.size = 24;
        Image img = render(k.longText, st);
        EXPECT_TRUE(inkOf(img).any()) << k.script;
        float a = text_->measure(k.shortText, st).width, b = text_->measure(k.longText, st).width;
        EXPECT_GT(a, 0.f) << k.script;
        EXPECT_GT(b, a) << k.script;
    }
}

TEST_F(TextTest, CombiningMarksSitOnTheirBase) {
    TextStyle st;
    st.size = 40;
    // A decomposed accent adds no width and draws above the letter, not beside it.
    EXPECT_EQ(text_->measure("e\u0301", st).width, text_->measure("e", st).width);
    Ink plain = inkOf(render("e", st)), marked = inkOf(render("e\u0301", st));
    // Rows count downwards, so a smaller y0 is higher: the accent must rise more than 4 px above
    // the bare letter.
    EXPECT_LT(marked.y0, plain.y0 - 4);
    // Lets the accent overhang by 3 px; drawn beside the letter it would reach much further.
    EXPECT_LE(marked.x1, plain.x1 + 3);
    // Thai: the tone mark over a consonant adds no width.
    st.font = "thai";
    EXPECT_EQ(text_->measure("\u0E19\u0E49", st).width, text_->measure("\u0E19", st).width);
}

TEST_F(TextTest, LinesAndAlignment) {
    TextStyle st;
    st.size = 20;
    TextMetrics one = text_->measure("Meow", st), two = text_->measure("Meow\nMeow meow", st);
    EXPECT_EQ(one.lines, 1);
    EXPECT_EQ(two.lines, 2);
    EXPECT_NEAR(two.height - one.height, one.lineHeight, 0.01);
    // The width of a text is that of its widest line, here the second.
    EXPECT_EQ(two.width, two.lineWidths[1]);

    // Right-aligned at x = 390 ends near 390; centred at 200 straddles it.
    auto inkAt = [&](HAlign h, VAlign v, Point at) {
        TextStyle s = st;
        s.align = h;
        s.valign = v;
        Image img(400, 100);
        Canvas c(img);
        c.setTextRenderer(text_);
        c.drawText("Meow", at, s);
        return inkOf(img);
    };
    Ink right = inkAt(HAlign::Right, VAlign::Top, {390, 10});
    // The last inked column is inclusive, so text that ends at 390 has its ink end at 389.
    EXPECT_NEAR(right.x1, 389, 3);
    Ink centre = inkAt(HAlign::Center, VAlign::Middle, {200, 50});
    EXPECT_NEAR((centre.x0 + centre.x1) / 2.0, 200, 3);
    // Looser than the horizontal check: the line is centred as a whole, and "Meow" has no
    // descenders to balance its ink.
    EXPECT_NEAR((centre.y0 + centre.y1) / 2.0, 50, 6);
    Ink bottom = inkAt(HAlign::Left, VAlign::Baseline, {10, 60});
    EXPECT_NEAR(bottom.y1, 59, 2);  // no descenders in "Meow": ink ends on the baseline
}

TEST_F(TextTest, ScaledCanvasRendersTextAtTargetSize) {
    TextStyle st;
    st.size = 12;
    Image small = render("Purr", st);
    Image big(400, 80);
    Canvas c(big);
    c.setTextRenderer(text_);
    c.scale(3);
    // The position is scaled too, so 10 / 3 lands on pixel 10, where render() puts the small text.
    c.drawText("Purr", {10.f / 3.f, 10.f / 3.f}, st);
    Ink a = inkOf(small), b = inkOf(big);
    // Size 12 at scale 3 should be three times as wide; 6 px allow for the rounding of edges.
    EXPECT_NEAR(b.x1 - b.x0, 3 * (a.x1 - a.x0), 6);
    // Sharp, not blown up: most inked pixels are fully covered.
    int solid = 0, inked = 0;
    for (int y = 0; y < big.height(); ++y)
        for (int x = 0; x < big.width(); ++x) {
            int al = big.pixel(x, y).a;
            inked += al > 0;
            solid += al > 240;
        }
    EXPECT_GT(solid * 2, inked);

    // Beyond the largest rasterized size text is scaled up, not drawn too small.
    st.size = 2.5f * TextRenderer::kMaxPixelSize;
    Image huge(2400, 1300);
    Canvas h(huge);
    h.setTextRenderer(text_);
    h.drawText("Hi", {20, 20}, st);
    TextStyle ref = st;
    // A small size serves as the measure: the huge ink width must be its width times the ratio of
    // the sizes, within 5% of the font size.
    ref.size = 40;
    Ink k = inkOf(huge), r = inkOf(render("Hi", ref));
    EXPECT_NEAR(k.x1 - k.x0, (r.x1 - r.x0) * st.size / ref.size, st.size * 0.05f);
}

TEST_F(TextTest, OutlineSurroundsTheGlyphs) {
    TextStyle st;
    st.size = 30;
    st.color = Color::white();
    st.outlineWidth = 3;
    st.outlineColor = Color::hex(0xFF0000);
    Image img = render("O", st);
    // Both are drawn at the same point, so their edges compare directly: a 3 px outline pushes
    // each side out by 3.
    Ink plain = inkOf(render("O", TextStyle{.size = 30})), outlined = inkOf(img);
    EXPECT_NEAR(outlined.x0, plain.x0 - 3, 1);
    EXPECT_NEAR(outlined.x1, plain.x1 + 3, 1);
    // The rim is red, the stroke of the letter white.
    Rgba8 rim = img.pixel(outlined.x0 + 1, (outlined.y0 + outlined.y1) / 2);
    EXPECT_GT(rim.r, 200);
    // Green tells the two apart: the white letter has it in full, the red outline has none.
    EXPECT_LT(rim.g, 60);
}

TEST_F(TextTest, MissingFontIsAClearErrorAndDrawsNothing) {
    Log log;
    // Given its own log, so the count below sees only what this renderer reports.
    TextRenderer tr(*fonts_, &log);
    Image img(100, 40);
    Canvas c(img);
    c.setTextRenderer(&tr);
    TextStyle st;
    st.font = "comic";
    EXPECT_FALSE(c.drawText("Meow", {0, 0}, st));
    // Drawn a second time on purpose, since the message must not be repeated for the same font.
    EXPECT_FALSE(c.drawText("Meow", {0, 0}, st));
    EXPECT_EQ(log.count("font 'comic' is not loaded"), 1u);  // once, not every frame
    EXPECT_EQ(tr.measure("Meow", st).width, 0.f);
    EXPECT_TRUE(img.isBlank());
}

TEST_F(TextTest, NoFontsInstalledLogsWhatWasLookedFor) {
    const support::TempDir empty("purr-no-fonts");
    Log log;
    {
        FontLibrary lib(&log);
        // Looks only in the empty directory, so fonts installed on the machine cannot make the
        // test pass or fail.
        EXPECT_FALSE(lib.loadDefaults({empty.path()}));
        EXPECT_FALSE(lib.has("normal"));
        EXPECT_TRUE(log.contains("DejaVuSans.ttf"));
        EXPECT_TRUE(log.contains("Garuda.ttf"));
        // Bytes handed over directly are judged at once, and the given file name is what appears
        // in the message.
        EXPECT_FALSE(lib.addFont("broken", std::vector<uint8_t>{1, 2, 3}, "junk.ttf"));
        EXPECT_TRUE(log.contains("junk.ttf is not a usable font"));
        TextRenderer tr(lib);
        Image img(50, 20);
        Canvas c(img);
        c.setTextRenderer(&tr);
        EXPECT_FALSE(c.drawText("Meow", {0, 0}, TextStyle{}));
        EXPECT_TRUE(img.isBlank());
    }
}

// The standard faces are read when a text first needs them: a file that turns out broken or
// gone by then is reported once, and its texts draw nothing, as a face that was never found.
TEST_F(TextTest, AFaceReadOnFirstUseThatIsBrokenOrGoneIsReportedAndDrawsNothing) {
    const support::TempDir dir("purr-late-fonts");
    {
        // The temporary stream closes at the end of the statement, so the file is complete on disk
        // before the library looks for it.
        std::ofstream(dir.path() / "DejaVuSans.ttf") << "not a font";
        std::ofstream(dir.path() / "DejaVuSans-Bold.ttf") << "soon gone";
    }
    Log log;
    FontLibrary lib(&log);
    lib.loadDefaults({dir.path()});
    // has() is true for a face whose file was merely found; at this point neither file has been
    // opened as a font.
    ASSERT_TRUE(lib.has("normal"));
    ASSERT_TRUE(lib.has("bold"));
    EXPECT_FALSE(log.contains("is not a usable font"));  // nothing read yet
    // Removed after it was found and before its first use, the gap in which a file can vanish.
    std::filesystem::remove(dir.path() / "DejaVuSans-Bold.ttf");
    TextRenderer tr(lib);
    Image img(80, 30);
    Canvas c(img);
    c.setTextRenderer(&tr);
    for (const char* font : {"normal", "bold"}) {
        TextStyle st;
        st.font = font;
        // Asking for a glyph already needs the face, so this is where the read fails. The two
        // draws after it must not report the failure again.
        EXPECT_FALSE(lib.provides(lib.find(font), U'M')) << font;
        c.drawText("Meow", {0, 0}, st);
        c.drawText("Meow", {0, 0}, st);
    }
    EXPECT_TRUE(img.isBlank());
    // The bold file's name does not contain "DejaVuSans.ttf", so this counts the broken normal
    // face alone.
    EXPECT_EQ(log.count("DejaVuSans.ttf is not a usable font"), 1u);
    EXPECT_EQ(log.count("cannot read font file"), 1u);
    EXPECT_TRUE(log.contains("DejaVuSans-Bold.ttf"));
}

// A face read later draws the same text as one read at once.
TEST_F(TextTest, AFaceReadOnFirstUseDrawsAsOneReadAtOnce) {
    if (!loaded_) GTEST_SKIP() << "the standard fonts are not installed";
    const std::string file = fonts_->source("normal");
    FontLibrary now, later;
    // The explicit path picks the overload that reads a file, where a byte vector would pick the
    // one used for "broken" fonts.
    ASSERT_TRUE(now.addFont("normal", std::filesystem::path(file)));
    // Only notes the file; the read waits until b draws its first text.
    later.addFontLater("normal", file);
    TextRenderer a(now), b(later);
    Image x(120, 40), y(120, 40);
    Canvas cx(x), cy(y);
    cx.setTextRenderer(&a);
    cy.setTextRenderer(&b);
    ASSERT_TRUE(cx.drawText("Purr", {4, 4}, TextStyle{}));
    ASSERT_TRUE(cy.drawText("Purr", {4, 4}, TextStyle{}));
    EXPECT_FALSE(x.isBlank());
    // Compares every byte of two images of equal size. The isBlank check before it rules out a
    // match between two empty pictures.
    EXPECT_EQ(std::memcmp(x.data(), y.data(), size_t(x.stride()) * size_t(x.height())), 0);
}

TEST_F(TextTest, MalformedUtf8StillDraws) {
    TextStyle st;
    // The bytes ff and fe never occur in valid UTF-8, and e2 82 begins a three-byte character that
    // the end of the string cuts off.
    Image img = render("ok \xff\xfe ok \xe2\x82", st);
    EXPECT_TRUE(inkOf(img).any());
    EXPECT_FALSE(Canvas(img).drawText("x", {0, 0}, st));  // no renderer attached
}
