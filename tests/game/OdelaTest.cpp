// The packaged outfits: eleven pictures, loaded by their game path, still what the painter
// makes (run build/purr-odela after changing it), and each one looking unlike the others.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/storage/Resources.h"
#include "game/pet/Odela.h"
#include "scenes/main/cat/OdelaSlike.h"

namespace {

// A coarse colour histogram (4 levels a channel) as fractions of the picture.
std::array<double, 64> histogram(const engine::Image& img) {
    std::array<double, 64> h{};
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            auto p = img.pixel(x, y);
            h[size_t((p.r >> 6) * 16 + (p.g >> 6) * 4 + (p.b >> 6))] += 1.0;
        }
    for (auto& v : h) v /= double(img.width() * img.height());
    return h;
}

// How much of one picture's colour would have to change to make the other's (0 same, 1 disjoint).
double razlika(const std::array<double, 64>& a, const std::array<double, 64>& b) {
    double d = 0;
    for (size_t i = 0; i < a.size(); ++i) d += std::fabs(a[i] - b[i]);
    return d / 2;
}

}  // namespace

TEST(Odela, ElevenPackagedOutfitsLoadByTheirPathAndAreWhatThePainterMakes) {
    engine::Resources res;  // the packaged assets
    engine::Log log;
    EXPECT_EQ(Odela::put(3), "Odela/Textura3");
    for (int i = 0; i < Odela::kBroj; ++i) {
        SCOPED_TRACE(i);
        auto tekstura = Odela::ucitaj(res, log, i);
        ASSERT_TRUE(tekstura) << "missing " << Odela::put(i) << ".png";
        EXPECT_EQ(tekstura->width(), scenes::odela::kVelicina);
        EXPECT_TRUE(*tekstura == scenes::odela::slika(i)) << "assets/Odela is out of date: run build/purr-odela";
    }
    EXPECT_EQ(Odela::ucitaj(res, log, Odela::kBroj), nullptr);
    EXPECT_TRUE(scenes::odela::slika(Odela::kBroj).empty());
    EXPECT_TRUE(log.entries().empty());
}

TEST(Odela, EveryOutfitLooksClearlyUnlikeEveryOther) {
    std::vector<std::array<double, 64>> h;
    for (int i = 0; i < scenes::odela::kBroj; ++i) {
        auto img = scenes::odela::slika(i);
        ASSERT_FALSE(img.empty());
        for (int y = 0; y < img.height(); y += 17)
            for (int x = 0; x < img.width(); x += 17) ASSERT_EQ(img.pixel(x, y).a, 255) << "an outfit covers the shirt";
        h.push_back(histogram(img));
    }
    for (size_t a = 0; a < h.size(); ++a)
        for (size_t b = a + 1; b < h.size(); ++b)
            EXPECT_GT(razlika(h[a], h[b]), 0.6) << scenes::odela::ime(int(a)) << " and " << scenes::odela::ime(int(b));
}
