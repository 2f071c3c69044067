#pragma once
// The jump game's level: a dense start field of ordinary platforms, then one pattern of
// platforms each time the cat has climbed five more units, built 15 units above the previous
// height mark. A height band and a draw pick the family; higher bands open more families and
// rarer, harder members. While the cat is carried by a launch or revives, only a bare flight
// pattern is built.
#include <array>
#include <vector>

#include "engine/core/Component.h"

namespace engine { class Random; }
class HolderObicnePlatforme;
class HolderLaznePlatforme;
class HolderPrekidaciPlatforme;
class HolderGoreDolePlatforme;
class HolderLevoDesnoPlatforme;
class HolderLevoDesno2Platforme;
class HolderLazne2;
class Pudla;

class KontrolaPlatformi : public engine::Component {
public:
    PURR_CLONEABLE(KontrolaPlatformi)
    // The six horizontal slots, 0.93706 apart and symmetric about x = 0.
    static constexpr std::array<float, 6> Pozicije16_9{-2.342651f, -1.405591f, -0.468530f, 0.468530f, 1.405591f, 2.342651f};
    std::array<float, 6> PozicijeX{};

    // --- Scene-wired ---
    engine::Ref<HolderObicnePlatforme> Obicne;
    engine::Ref<HolderLaznePlatforme> Lazne;
    engine::Ref<HolderPrekidaciPlatforme> Prekidaci;
    engine::Ref<HolderGoreDolePlatforme> GoreDole;
    engine::Ref<HolderLevoDesnoPlatforme> LevoDesno;
    engine::Ref<HolderLevoDesno2Platforme> LevoDesno2;
    engine::Ref<HolderLazne2> Lazne2;
    engine::Ref<engine::GameObject> Tutorijal;
    engine::Ref<Pudla> PudlicaSkripta;

    double vreme = -1e9;  // game time of the last pattern (none yet)
    int FederSkela = 0;   // 1 while the spring scaffold's second half is due

    // The choice of a step, k (see izaberiK), or one of these for the patterns no draw picks.
    static constexpr int kLet = -1, kDrugaPolaSkele = -2;
    struct Korak {
        float oznaka;  // the cat's height mark the step was asked with
        int k;
    };

    void start() override;
    // The cat rose more than five units above `pocetna`, its previous mark: the next pattern.
    void Presao5Metra(float pocetna);
    // Every step built so far, in order.
    const std::vector<Korak>& koraci() const { return koraci_; }

    // The band's draw of the family number k at mark m, re-mapped as the level does (0, 5, 7,
    // 8, 9 ordinary; 1 fake; 2 switch; 3 up-and-down; 4 left-and-right of either kind; 6, 13
    // second left-and-right; 10 right-edge column; 11 spring scaffold; 12 left-and-right).
    static int izaberiK(float m, engine::Random& r);

    // --- Families and their members, each built at base height b ---
    void GenerishiObicne(float b);
    void GenerishiGusteObicne(float b);
    void GenerishiNormalObicne(float b);
    void GenerishiHardObicne(float b);
    void GenerishiUltraObicne(float b);
    void GenerishiSpecijalkeObicne(float b);
    void ObicneKvadrat(float b);
    void ObicneSrce(float b);
    void ObicneX(float b);
    void ObicneShiljak(float b);
    void ObicneKvadrat2(float b);
    void ObicneKvadrat3(float b);
    void ObicneKvadrat4(float b);
    void ObicneKvadrat5(float b);
    void ObicneKvadrat6(float b);
    void GenerishiLazne(float b);
    void GenerisiLazneSpec1(float b);
    void GenerisiLazneSpec3(float b);
    void GenerisiLazneSpec4(float b);
    void GenerishiPrekidaci(float b);
    void GenerishiPrekidaciRandom(float b);
    void GenerishiPrekidaciSpec1(float b);
    void GenerishiPrekidaciSpec2(float b);
    void GenerishiGoreDole(float b);
    void GenerishiGoreDoleRandom(float b);
    void GenerishiGoreDoleSpec1(float b);
    void GenerishiGoreDoleSpec2(float b);
    void GenerishiGoreDoleSpec3(float b);
    void GenerishiGoreDoleSpec4(float b);
    void GenerishiGoreDoleSpec5(float b);
    void GenerishiGoreDoleSpec6(float b);
    void GenerishiGoreDoleSpec7(float b);
    void GenerishiGoreDoleSpec8(float b);
    void GenerishiLevoDesno(float b);
    void GenerishiLevoDesnoObicne(float b);
    void GenerishiLevoDesnoSpec1(float b);
    void GenerishiLevoDesnoSpec2(float b);
    void GenerishiLevoDesnoSpec3(float b);
    void GenerishiLevoDesno2(float b);
    void GenerishiObicnePoslePomeranje(float b);
    void GenerishiFederSkela(float b);
    void GenerishiFederSkelaDrugaPola(float b);
    void GenerishiLet(float b);
    // The start field: 24 rows 0.8 apart from -4.2 up to 14.2, one bare platform on each half.
    void GenerishiPocetne();

private:
    float slot(int i) const { return PozicijeX[size_t(i)]; }
    float slot(int a, int b);  // a random slot from a to b - 1
    void O(float x, float y, int kod);
    void F(float x, float y);
    void S(float x, float y);
    void UD(float x, float y);
    void LR(float x, float y);
    void LR2(float x, float y);
    void F2(float x, float y);
    void napravi(int k, float b);

    std::vector<Korak> koraci_;
};
