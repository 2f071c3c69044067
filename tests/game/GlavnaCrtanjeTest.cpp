// The main scene drawn at the sizes windows and phones give it, every room.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SceneRenderer.h"
#include "game/ui/glavniEkran.h"
#include "scenes/Scenes.h"
#include "support/GameStatics.h"

using namespace engine;

TEST(GlavnaCrtanje, EveryRoomDrawsAtEveryScreenSize) {
    struct Size { int w, h; };
    for (auto size : {Size{540, 960}, Size{720, 1280}, Size{1080, 1920}, Size{1280, 720}, Size{333, 601}}) {
        support::GameStatics statike;
        Engine e;
        e.input().setScreenSize(size.w, size.h);
        SceneRenderer renderer(e);
        renderer.attach();
        scenes::registerAll(e);
        e.scenes().load("glavna");
        e.run(0.5, 1.0f / 60);
        auto* glavni = e.findObjectOfType<glavniEkran>();
        ASSERT_NE(glavni, nullptr);
        for (int soba : {0, 1, 2, 3, 4, 6, 7}) {
            glavni->UkljuciSobu(soba);
            e.run(0.2, 1.0f / 60);
            Image img;
            renderer.render(img);
            ASSERT_EQ(img.width(), size.w);
            std::set<uint32_t> colours;
            for (int y = 0; y < img.height(); y += 9)
                for (int x = 0; x < img.width(); x += 9) {
                    auto p = img.pixel(x, y);
                    colours.insert(uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | p.b);
                }
            EXPECT_GT(colours.size(), 40u) << size.w << "x" << size.h << " room " << soba;
        }
    }
}

namespace {

// The largest difference of any channel between two pictures of one size.
int largestDifference(const Image& a, const Image& b) {
    int most = 0;
    for (size_t i = 0, n = size_t(a.stride()) * size_t(a.height()); i < n; ++i)
        most = std::max(most, std::abs(int(a.data()[i]) - int(b.data()[i])));
    return most;
}

}  // namespace

// The picture kept from frame to frame (redrawn only where something changed, the still
// background copied) against the whole frame drawn afresh: every room, at every size, through
// the room switch, the background settling into the kept image and the cat's own motion.
TEST(GlavnaCrtanje, TheKeptPictureMatchesAWholeRedrawInEveryRoomAtEverySize) {
    struct Size { int w, h; };
    for (auto size : {Size{540, 960}, Size{720, 1280}, Size{1080, 1920}, Size{1280, 720}, Size{333, 601}}) {
        support::GameStatics statike;
        Engine e;
        e.input().setScreenSize(size.w, size.h);
        SceneRenderer kept(e), whole(e);
        kept.attach();
        whole.setRetained(false);
        scenes::registerAll(e);
        e.scenes().load("glavna");
        e.run(0.5, 1.0f / 60);
        auto* glavni = e.findObjectOfType<glavniEkran>();
        ASSERT_NE(glavni, nullptr);
        Image a, b;
        int redrawnWhenSettled = -1;
        for (int soba : {0, 1, 2, 3, 4, 6, 7}) {
            glavni->UkljuciSobu(soba);
            for (int frame = 0; frame < SceneRenderer::kStillFrames + 6; ++frame) {
                e.step(1.0f / 60);
                kept.render(a);
                if (frame % 4 != 1 && frame != SceneRenderer::kStillFrames + 5) continue;
                whole.render(b);
                ASSERT_LE(largestDifference(a, b), 1) << size.w << "x" << size.h << " room " << soba << " frame " << frame;
            }
            if (soba == 0) redrawnWhenSettled = kept.lastRedrawCount();
            EXPECT_LT(kept.lastRedrawCount(), kept.lastDrawCount()) << "room " << soba;
        }
        EXPECT_LT(redrawnWhenSettled, whole.lastDrawCount() / 2);
    }
}
