// The program in a real window, under a virtual display.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "engine/render/Image.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

TEST(Window, OpensRunsAndShowsTheGame) {
    // The shell returns non-zero when the command is not on the path; the test is then skipped,
    // not failed.
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    const support::TempDir folder("purr-window");
    const fs::path& dir = folder.path();
    fs::path shot = dir / "window.png";
    // The dummy driver needs no sound device, and -a picks a free display number. The quotes keep
    // paths with spaces whole.
    std::string cmd = "SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 720x1280x24' '" + std::string(PURR_BINARY_DIR) +
                      "/purrhouse' --data-dir '" + dir.string() + "' --scene tekstovi --seconds 1 --screenshot '" +
                      shot.string() + "' --log '" + (dir / "log.txt").string() + "' >'" + (dir / "out.txt").string() +
                      "' 2>&1";
    // Stops here on failure, because the checks below read files this run leaves behind.
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    std::ifstream log(dir / "log.txt");
    std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("window: first frame shown"), std::string::npos) << text;
    std::string error;
    auto img = engine::Image::loadPng(shot, &error);
    ASSERT_TRUE(img) << error;
    EXPECT_GT(img->width(), 100);
    EXPECT_GT(img->height(), img->width());  // portrait
    std::set<uint32_t> colours;
    // Every seventh pixel each way is enough: a 720x1280 image gives 103 x 183 = 18849 samples.
    for (int y = 0; y < img->height(); y += 7)
        for (int x = 0; x < img->width(); x += 7) {
            auto p = img->pixel(x, y);
            // Packs red, green and blue into one number, so the set counts distinct colours and
            // ignores alpha.
            colours.insert(uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | p.b);
        }
    EXPECT_GT(colours.size(), 10u);  // not blank: the scene's colours and its text
}
