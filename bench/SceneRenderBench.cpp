// The software renderer's cost for a busy frame: 500 vector shapes and 50 texts, 540 x 960,
// drawn through cameras and renderer components as the game draws.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TextMesh.h"

using namespace engine;

// The scene is built once and the engine is never stepped, so the timed loop measures rendering
// alone, into one reused image. The fixed seed gives every run the same layout.
static void BM_SceneRender500Shapes50Texts(benchmark::State& state) {
    Engine e;
    e.input().setScreenSize(540, 960);
    auto& c = e.createObject("Main Camera");
    c.setLocalPosition({0, 0, -10});
    c.addComponent<Camera>().orthographicSize = 5;
    Random r(3);
    for (int i = 0; i < 500; ++i) {
        auto& o = e.createObject("Oblik" + std::to_string(i));
        // Positions span 5.6 by 10 units, close to the picture's shape: 10 * 540 / 960 = 5.625.
        o.setLocalPosition({r.range(-2.8f, 2.8f), r.range(-5.0f, 5.0f), 0});
        o.setLocalEulerAngles({0, 0, r.range(0.0f, 360.0f)});
        auto& s = o.addComponent<ShapeRenderer>();
        Path p;
        // The shape cycles every three objects and the fill every two, so each shape comes in both
        // fills: ellipse 0 is flat, ellipse 3 has a gradient.
        if (i % 3 == 0) p.addEllipse(0, 0, 0.3f, 0.2f);
        else if (i % 3 == 1) p.addRoundedRect({-0.3f, -0.2f, 0.6f, 0.4f}, 0.08f);
        else p.addStar(0, 0, 5, 0.3f, 0.14f);
        Color col{r.value(), r.value(), r.value(), 1};
        if (i % 2) s.add(p, Paint::linear({0, -0.3f}, {0, 0.3f}, {{0, col}, {1, Color::white()}}), Paint(Color::black()), 0.03f);
        else s.add(p, Paint(col), Paint(Color::black()), 0.03f);
    }
    for (int i = 0; i < 50; ++i) {
        auto& o = e.createObject("Tekst" + std::to_string(i));
        // At z -0.1 the texts stand nearer the camera at z -10 than the shapes at 0.
        o.setLocalPosition({r.range(-2.0f, 2.0f), r.range(-4.5f, 4.5f), -0.1f});
        auto& t = o.addComponent<TextMesh>();
        // Half of the texts hold a letter outside ASCII.
        t.text = i % 2 ? "Mačka 100%" : "Purrhouse";
        t.lineHeight = 0.35f;
    }
    SceneRenderer renderer(e);
    Image img;
    renderer.render(img);  // glyph caches warm, as in a running game
    for (auto _ : state) {
        renderer.render(img);
        benchmark::DoNotOptimize(img.data());
    }
    state.counters["drawn"] = renderer.lastDrawCount();
}
BENCHMARK(BM_SceneRender500Shapes50Texts)->Unit(benchmark::kMillisecond);
