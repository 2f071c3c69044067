// Image pixels and PNG in and out.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/render/Image.h"
#include "support/TempDir.h"

using namespace engine;

namespace {
// This run's own folder, removed when the run ends.
const std::filesystem::path& tempDir() {
    // Made on the first call and kept until the program exits, so the returned reference stays
    // valid for every test.
    static const support::TempDir dir("purr-image");
    return dir.path();
}
}  // namespace

TEST(ImagePixels, AccessOutsideIsHarmless) {
    Image img(3, 2, {1, 2, 3, 4});
    EXPECT_EQ(img.pixel(2, 1), (Rgba8{1, 2, 3, 4}));
    // x = 3 is one past the last column of a 3 pixel wide image. Reads outside give a default
    // pixel, and writes outside, as below, are dropped.
    EXPECT_EQ(img.pixel(3, 0), (Rgba8{}));
    EXPECT_EQ(img.pixel(-1, 0), (Rgba8{}));
    img.setPixel(5, 5, {9, 9, 9, 9});
    img.setPixel(0, 0, {9, 8, 7, 6});
    EXPECT_EQ(img.pixel(0, 0), (Rgba8{9, 8, 7, 6}));
    EXPECT_FALSE(img.isBlank());
    img.clear();
    EXPECT_TRUE(img.isBlank());
    // A negative side or one past kMaxSide yields an empty image.
    EXPECT_TRUE(Image(-4, 10).empty());
    EXPECT_TRUE(Image(Image::kMaxSide + 1, 1).empty());
}

TEST(ImagePng, RoundTripKeepsEveryPixel) {
    Image img(7, 5);
    // Every channel varies, alpha included, and nothing wraps: the last pixel (6, 4) is 216, 240,
    // 168, 71. Unequal sides would expose swapped rows and columns.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            img.setPixel(x, y, {uint8_t(x * 36), uint8_t(y * 60), uint8_t(x * y * 7), uint8_t(255 - x * 30 - y)});
    std::string err;
    auto path = tempDir() / "round.png";
    ASSERT_TRUE(img.savePng(path, &err)) << err;
    auto back = Image::loadPng(path, &err);
    ASSERT_TRUE(back) << err;
    EXPECT_EQ(*back, img);
    // And through memory.
    auto bytes = img.encodePng(&err);
    ASSERT_FALSE(bytes.empty()) << err;
    auto mem = Image::loadPng(std::span<const uint8_t>(bytes), &err);
    ASSERT_TRUE(mem);
    EXPECT_EQ(*mem, img);
    std::filesystem::remove_all(path.parent_path());
}

TEST(ImagePng, BadInputGivesAClearError) {
    std::string err;
    EXPECT_FALSE(Image::loadPng(std::filesystem::path("/nonexistent/dir/x.png"), &err));
    // The message has to name the file that could not be read.
    EXPECT_NE(err.find("/nonexistent/dir/x.png"), std::string::npos);

    const uint8_t junk[] = {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'};
    // Cleared before each attempt, so a message left from the previous one cannot satisfy the
    // check.
    err.clear();
    EXPECT_FALSE(Image::loadPng(std::span<const uint8_t>(junk), &err));
    EXPECT_FALSE(err.empty());

    // A truncated file fails instead of yielding a half image.
    auto bytes = Image(16, 16, {1, 2, 3, 255}).encodePng();
    // Half the data still starts with a valid PNG signature, so the failure has to come from later
    // in decoding, unlike the junk above.
    bytes.resize(bytes.size() / 2);
    err.clear();
    EXPECT_FALSE(Image::loadPng(std::span<const uint8_t>(bytes), &err));
    EXPECT_FALSE(err.empty());

    err.clear();
    EXPECT_FALSE(Image(2, 2).savePng("/nonexistent/dir/out.png", &err));
    EXPECT_NE(err.find("/nonexistent/dir/out.png"), std::string::npos);
    EXPECT_FALSE(Image().savePng(tempDir() / "empty.png", &err));
}
