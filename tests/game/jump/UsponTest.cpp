// A long seeded climb through the real scene: no pool ever runs dry, the same seed builds the
// same level, and the families built follow the height bands' table (a chi-square test).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>

#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "support/GameStatics.h"
#include "support/JumpScena.h"

using namespace engine;

namespace {

constexpr int kK = 14;  // family numbers 0 to 13
using Raspodela = std::array<double, kK>;

// The chance of each family number at mark m, as the band table and its re-map give it.
Raspodela ocekivano(float m) {
    Raspodela p{};
    auto jednako = [&](int n) {
        for (int k = 0; k < n; ++k) p[size_t(k)] = 1.0 / n;
    };
    if (m < 75) p[0] = 1;
    else if (m < 125) jednako(2);
    else if (m < 166) jednako(3);
    else if (m < 200) jednako(5);
    else if (m < 270) jednako(7);
    else if (m < 350) jednako(8);
    else if (m < 400) jednako(10);
    else if (m < 450) jednako(11);
    else if (m < 550) jednako(12);
    else if (m < 570) p[13] = 1;
    else jednako(14);
    // The re-maps draw r from 0 to 99: 0..32 (33 values), 33..65 (33), 66..99 (34). A 0 is
    // re-mapped only above mark 300, a 1 at any height.
    auto preslikaj = [&](int od, int u) {
        const double q = p[size_t(od)];
        p[size_t(od)] = q * 0.34;
        p[9] += q * 0.33;
        p[size_t(u)] += q * 0.33;
    };
    if (m > 300) preslikaj(0, 11);
    preslikaj(1, 12);
    return p;
}

// Pearson's statistic over bins whose expected count is at least 5 (the rest pooled into one),
// and the number of bins.
std::pair<double, int> hiKvadrat(const std::array<double, kK>& o, const Raspodela& e) {
    double x = 0, malaO = 0, malaE = 0;
    int korpi = 0;
    for (int k = 0; k < kK; ++k) {
        if (e[size_t(k)] < 5) {
            malaO += o[size_t(k)];
            malaE += e[size_t(k)];
            continue;
        }
        x += (o[size_t(k)] - e[size_t(k)]) * (o[size_t(k)] - e[size_t(k)]) / e[size_t(k)];
        ++korpi;
    }
    if (malaE >= 5) {
        x += (malaO - malaE) * (malaO - malaE) / malaE;
        ++korpi;
    }
    return {x, korpi};
}

// The chi-square distribution's 0.999 quantile for `df` degrees of freedom (Wilson and
// Hilferty's cube-root approximation, within a few tenths of a percent from 3 degrees on).
double granica999(int df) {
    const double z = 3.0902, d = 2.0 / (9.0 * df);
    return df * std::pow(1 - d + z * std::sqrt(d), 3);
}

struct Uspon {
    std::vector<KontrolaPlatformi::Korak> koraci;
    std::map<std::string, int> najvise;  // the most pieces a pool had out at once
    std::map<std::string, int> velicine;
    size_t prazni = 0;
};

// The cat carried up at 25 units a second (a rocket's speed, the hardest for the recyclers)
// touching nothing, from the start field to height `do_`.
Uspon popni(uint64_t seme, float do_) {
    support::GameStatics statike;
    Engine e;
    e.random().setSeed(seme);
    jump_test::Skok s{e};
    s.telo->bodyType = Rigidbody2D::BodyType::Kinematic;
    s.telo->velocity = {0, 25};
    s.macka->getComponent<BoxCollider2D>()->setEnabled(false);
    Uspon u;
    std::vector<Bazen*> bazeni = e.findObjectsOfType<Bazen>();
    for (Bazen* b : bazeni) u.velicine[b->gameObject().name()] = b->velicina();
    while (s.macka->position().y < do_) {
        e.step(1.0f / 60);
        for (Bazen* b : bazeni) u.najvise[b->gameObject().name()] = std::max(u.najvise[b->gameObject().name()], b->zauzetih());
    }
    u.koraci = s.kontrola->koraci();
    u.prazni = e.log().count(" je prazan");
    return u;
}

}  // namespace

TEST(Uspon, TwoThousandUnitsNeverEmptyAPoolAndFollowTheBandTable) {
    const Uspon u = popni(20260601, 2000);
    EXPECT_EQ(u.prazni, 0u);
    ASSERT_EQ(u.najvise.size(), 14u);
    for (auto& [ime, n] : u.najvise) EXPECT_LT(n, u.velicine.at(ime)) << ime;
    // A step each time the cat is more than five units above the last mark (at most half a
    // unit more, a fixed step's climb); none came sooner than a tenth of a second after another.
    EXPECT_GE(u.koraci.size(), size_t(2000 / 5.5));
    std::array<double, kK> vidjeno{};
    Raspodela sumaOcekivanog{};
    int vucenih = 0;
    for (const auto& k : u.koraci) {
        if (k.k < 0) continue;  // the scaffold's second halves
        ++vucenih;
        vidjeno[size_t(k.k)] += 1;
        const Raspodela p = ocekivano(k.oznaka);
        for (int j = 0; j < kK; ++j) sumaOcekivanog[size_t(j)] += p[size_t(j)];
        // A draw the table cannot make would be a fault on its own.
        EXPECT_GT(p[size_t(k.k)], 0) << "k " << k.k << " at mark " << k.oznaka;
    }
    const auto [x, korpi] = hiKvadrat(vidjeno, sumaOcekivanog);
    // Fails only when a climb this far from the table would happen less than once in a thousand.
    EXPECT_LT(x, granica999(korpi - 1)) << vucenih << " draws in " << korpi << " bins";
}

TEST(Uspon, TheSameSeedBuildsTheSameLevel) {
    const Uspon a = popni(7, 300), b = popni(7, 300), c = popni(8, 300);
    auto niz = [](const Uspon& u) {
        std::vector<int> v;
        for (const auto& k : u.koraci) v.push_back(k.k);
        return v;
    };
    EXPECT_EQ(niz(a), niz(b));
    EXPECT_NE(niz(a), niz(c));
}

TEST(Uspon, TheBandDrawsMatchTheTableInEveryBand) {
    Random r(99);
    for (float m : {100.0f, 150.0f, 180.0f, 250.0f, 290.0f, 320.0f, 375.0f, 425.0f, 500.0f, 560.0f, 800.0f}) {
        constexpr int n = 20000;
        std::array<double, kK> vidjeno{};
        for (int i = 0; i < n; ++i) vidjeno[size_t(KontrolaPlatformi::izaberiK(m, r))] += 1;
        Raspodela e = ocekivano(m);
        for (double& x : e) x *= n;
        for (int k = 0; k < kK; ++k)
            if (e[size_t(k)] == 0) {
                EXPECT_EQ(vidjeno[size_t(k)], 0) << "k " << k << " at " << m;
            }
        const auto [x, korpi] = hiKvadrat(vidjeno, e);
        if (korpi > 1) {
            EXPECT_LT(x, granica999(korpi - 1)) << "mark " << m;
        }
    }
}
