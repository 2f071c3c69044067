// Software drawing cost of a busy game frame: 500 vector shapes and 50 texts on a portrait
// 540x960 canvas, and the parts of it alone.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Canvas.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TextRenderer.h"

using namespace engine;

namespace {

constexpr int kW = 540, kH = 960;

// A fixed pseudo-random sequence, so every run draws the same frame.
struct Lcg {
    uint32_t s = 12345;
    float next() {
        // The multiplication is meant to wrap modulo 2^32, which is well defined for unsigned
        // numbers.
        s = s * 1664525u + 1013904223u;
        // The upper 24 bits fit a float exactly, so the largest result is 16777215 / 16777216 and
        // next() stays below 1.
        return float(s >> 8) / float(1u << 24);
    }
    float range(float a, float b) { return a + (b - a) * next(); }
};

// The path is built around the origin and at puts it on the canvas. The width counts only when
// stroke is set.
struct Shape {
    Path path;
    Paint paint;
    bool stroke = false;
    float width = 0;
    Affine at;
};

// Each call starts a new Lcg, so fixtures get identical lists. The shapes share one sequence, and
// a curve takes an extra number for its width, so adding or removing a draw changes the shapes
// after it.
std::vector<Shape> makeShapes(int count) {
    Lcg r;
    std::vector<Shape> out;
    for (int i = 0; i < count; ++i) {
        Shape s;
        float size = r.range(16, 110);
        switch (i % 5) {
        case 0: s.path.addCircle(0, 0, size * 0.5f); break;
        case 1: s.path.addRoundedRect({-size * 0.6f, -size * 0.4f, size * 1.2f, size * 0.8f}, size * 0.15f); break;
        case 2: s.path.addStar(0, 0, 5, size * 0.5f, size * 0.22f); break;
        case 3: s.path.addEllipse(0, 0, size * 0.6f, size * 0.35f); break;
        case 4:  // a whisker-like curve
            s.path.moveTo(-size * 0.5f, 0).cubicTo(-size * 0.2f, -size * 0.3f, size * 0.2f, size * 0.3f, size * 0.5f, 0);
            s.stroke = true;
            s.width = r.range(1.5f, 5);
            break;
        }
        // Braces evaluate their items from left to right, which fixes which random number goes to
        // which component.
        Color c{r.next(), r.next(), r.next(), r.range(0.6f, 1)};
        // With 500 shapes, 71 get the linear gradient and 39 the radial one. Six more, such as 38,
        // match both tests and go to the linear branch; the other 390 are plain. As 5, 7 and 11
        // share no factor, the gradients spread over all five kinds of shape.
        if (i % 7 == 3)
            s.paint = Paint::linear({-size * 0.5f, 0}, {size * 0.5f, 0}, {{0, c}, {1, Color::white()}});
        else if (i % 11 == 5)
            s.paint = Paint::radial({0, 0}, size * 0.5f, {{0, Color::white()}, {1, c}});
        else
            s.paint = Paint(c);
        s.at = Affine::translation(r.range(0, kW), r.range(0, kH)) * Affine::rotation(r.range(0, 6.28f));
        out.push_back(std::move(s));
    }
    return out;
}

// drawTexts relies on the twelve entries and on the Thai text being at index 9.
const char* kTexts[] = {"Play", "Bedroom", "Kitchen", "Bathroom", "Tiếng Việt", "Türkçe",
                        "Zażółć", "Привет, котик!", "Γειά σου", "สวัสดี", "Score: 1234", "Best: 99"};

// The order of the members matters: fonts keeps to the log above it and canvas is built on the
// image above it. The canvas also gets a bare pointer to text, which is declared earlier and so
// destroyed later.
struct Fixture {
    Log log;
    FontLibrary fonts{&log};
    std::unique_ptr<TextRenderer> text;
    Image image{kW, kH};
    Canvas canvas{image};
    std::vector<Shape> shapes = makeShapes(500);
    Fixture() {
        fonts.loadDefaults();
        text = std::make_unique<TextRenderer>(fonts);
        canvas.setTextRenderer(text.get());
    }
    void drawShapes() {
        for (const Shape& s : shapes) {
            // Without the save and restore pair the transforms would pile up from shape to shape.
            canvas.save();
            canvas.concat(s.at);
            if (s.stroke) canvas.stroke(s.path, s.paint, s.width, LineJoin::Round, LineCap::Round);
            else canvas.fill(s.path, s.paint);
            canvas.restore();
        }
    }
    void drawTexts() {
        for (int i = 0; i < 50; ++i) {
            TextStyle st;
            // Thai is tested first because 45 satisfies both conditions: 45 % 12 is 9 and 45 % 5
            // is 0.
            st.font = (i % 12 == 9) ? "thai" : (i % 5 == 0 ? "bold" : "normal");
            st.size = float(14 + (i % 4) * 6);
            st.color = Color::hex(0x202040);
            st.align = HAlign::Center;
            if (i % 10 == 0) {
                st.outlineWidth = 2;
                st.outlineColor = Color::white();
            }
            // Five columns from x 60 to 480 and ten rows from y 20 to 848; i / 5 is a whole-number
            // division that gives the row.
            canvas.drawText(kTexts[i % 12], {float(60 + (i % 5) * 105), float(20 + (i / 5) * 92)}, st);
        }
    }
};

void BM_Frame_500Shapes50Texts(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) {
        f.canvas.clear(Color::hex(0xFFF0DD));
        f.drawShapes();
        f.drawTexts();
        benchmark::DoNotOptimize(f.image.data());
    }
    // One item is one frame, so the reported item rate reads as frames per second.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Frame_500Shapes50Texts)->Unit(benchmark::kMillisecond);

void BM_500Shapes(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) {
        f.canvas.clear(Color::hex(0xFFF0DD));
        f.drawShapes();
        benchmark::DoNotOptimize(f.image.data());
    }
}
BENCHMARK(BM_500Shapes)->Unit(benchmark::kMillisecond);

// The fixture is new for each call of this function, so the first pass starts with a fresh text
// renderer and later passes can reuse its cache.
void BM_50Texts_Cached(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) {
        f.canvas.clear(Color::hex(0xFFF0DD));
        f.drawTexts();
        benchmark::DoNotOptimize(f.image.data());
    }
}
BENCHMARK(BM_50Texts_Cached)->Unit(benchmark::kMillisecond);

// First-time cost of texts: shaping and rasterizing every run.
void BM_50Texts_Uncached(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) {
        // Clearing happens inside the timed loop, so its own cost is part of the result.
        f.text->clearCache();
        f.canvas.clear(Color::hex(0xFFF0DD));
        f.drawTexts();
        benchmark::DoNotOptimize(f.image.data());
    }
}
BENCHMARK(BM_50Texts_Uncached)->Unit(benchmark::kMillisecond);

// A full-screen background image, scaled and rotated slightly (the bilinear path) or
// pixel-aligned (the copy path).
void BM_FullScreenImage(benchmark::State& state) {
    Fixture f;
    Image bg(kW, kH, {120, 160, 200, 255});
    bool aligned = state.range(0) != 0;
    for (auto _ : state) {
        // No clear is needed, as the opaque background covers the whole canvas in both cases.
        // Scaled by 1.1 its half width is 297, and a canvas corner turned by 0.05 radians reaches
        // about 294, so the corners stay covered.
        if (aligned) f.canvas.drawImage(bg, Affine::identity());
        else f.canvas.drawImage(bg, Affine::translation(kW / 2.f, kH / 2.f) * Affine::rotation(0.05f) *
                                        Affine::scaling(1.1f, 1.1f) * Affine::translation(-kW / 2.f, -kH / 2.f));
        benchmark::DoNotOptimize(f.image.data());
    }
}
BENCHMARK(BM_FullScreenImage)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
