/*
 * Builds the level upwards, pattern by pattern. After the opening rows, each accepted Presao5Metra
 * call chooses a kind of pattern from the height and the cat's state, and builds it 15 units above
 * the mark. The kind leads to a family method, which draws one layout, and the layout places its
 * pieces through short helpers such as O and F that pass them to the pools. Kinds are chosen by
 * the mark itself but layouts by the base b, which is 15 higher. FederSkela carries a half-built
 * scaffold over to the next step.
 */
#include "game/minigames/jump/KontrolaPlatformi.h"

#include "engine/core/Engine.h"
#include "engine/storage/Preferences.h"
#include "game/minigames/jump/HolderGoreDolePlatforme.h"
#include "game/minigames/jump/HolderLazne2.h"
#include "game/minigames/jump/HolderLaznePlatforme.h"
#include "game/minigames/jump/HolderLevoDesno2Platforme.h"
#include "game/minigames/jump/HolderLevoDesnoPlatforme.h"
#include "game/minigames/jump/HolderObicnePlatforme.h"
#include "game/minigames/jump/HolderPrekidaciPlatforme.h"
#include "game/minigames/jump/Pudla.h"
#include "game/start/Kljucevi.h"

namespace {
constexpr float kIznadOznake = 15;  // a pattern's base above the previous mark
constexpr double kNajkraciRazmak = 0.1;  // seconds: a step sooner than this after the last builds nothing
}  // namespace

void KontrolaPlatformi::start() {
    PozicijeX = Pozicije16_9;
    auto& p = prefs();
    if (!Kljuc::Tutorijal.exists(p)) {
        // The first game ever: the tutorial brings its own platforms.
        Kljuc::Tutorijal.mark(p);
        if (auto* t = Tutorijal.get()) t->setActive(true);
        return;
    }
    GenerishiPocetne();
}

// Lays 24 rows 0.8 apart, from y = -4.2 to 14.2, each with one platform in slots 0 to 2 and one in
// slots 3 to 5. Item code 1 can only draw kind 0, so these rows carry no items.
void KontrolaPlatformi::GenerishiPocetne() {
    for (int i = 1; i <= 24; ++i) {
        const float y = -5 + 0.8f * float(i);
        O(slot(0, 3), y, 1);
        O(slot(3, 6), y, 1);
    }
}

// The upper bound b is left out: slot(0, 3) picks slot 0, 1 or 2.
float KontrolaPlatformi::slot(int a, int b) { return slot(random().range(a, b)); }

// This helper and the six after it skip the piece when their pool is not set, so layouts need no
// checks of their own.
void KontrolaPlatformi::O(float x, float y, int kod) {
    if (auto* h = Obicne.get()) h->NamestiNaPoziciji(x, y, 0, kod);
}
void KontrolaPlatformi::F(float x, float y) {
    if (auto* h = Lazne.get()) h->NamestiNaPoziciji(x, y, 0);
}
void KontrolaPlatformi::S(float x, float y) {
    if (auto* h = Prekidaci.get()) h->NamestiNaPoziciji(x, y, 0);
}
void KontrolaPlatformi::UD(float x, float y) {
    if (auto* h = GoreDole.get()) h->NamestiNaPoziciji(x, y, 0);
}
void KontrolaPlatformi::LR(float x, float y) {
    if (auto* h = LevoDesno.get()) h->NamestiNaPoziciji(x, y, 0);
}
void KontrolaPlatformi::LR2(float x, float y) {
    if (auto* h = LevoDesno2.get()) h->NamestiNaPoziciji(x, y, 0);
}
void KontrolaPlatformi::F2(float x, float y) {
    if (auto* h = Lazne2.get()) h->NamestiNaPoziciji(x, y, 0);
}

// ---------------------------------------------------------------- choosing

int KontrolaPlatformi::izaberiK(float m, engine::Random& r) {
    // The first draw opens more kinds with height; since the bound is left out, a mark of 100
    // gives only 0 or 1. From 550 to below 570 the kind is fixed at 13.
    int k;
    if (m < 75) k = 0;
    else if (m < 125) k = r.range(0, 2);
    else if (m < 166) k = r.range(0, 3);
    else if (m < 200) k = r.range(0, 5);
    else if (m < 270) k = r.range(0, 7);
    else if (m < 350) k = r.range(0, 8);
    else if (m < 400) k = r.range(0, 10);
    else if (m < 450) k = r.range(0, 11);
    else if (m < 550) k = r.range(0, 12);
    else if (m < 570) k = 13;
    else k = r.range(0, 14);
    // A second draw splits two common results. Above 300, kind 0 becomes 9 in 33 of 100 cases, 11
    // (the scaffold) in 33, and stays 0 in 34. Kind 1 splits the same way at any height, with 12
    // in place of 11.
    if (m > 300 && k == 0) {
        const int s = r.range(0, 100);
        if (s <= 32) k = 9;
        else if (s <= 65) k = 11;
    } else if (k == 1) {
        const int s = r.range(0, 100);
        if (s <= 32) k = 9;
        else if (s <= 65) k = 12;
    }
    return k;
}

void KontrolaPlatformi::Presao5Metra(float pocetna) {
    const double sada = time().time();
    // Returns before vreme is updated, so the gap is measured from the last step that built
    // something, not from the last call.
    if (sada - vreme <= kNajkraciRazmak) return;
    vreme = sada;
    const float b = pocetna + kIznadOznake;
    Pudla* cat = PudlicaSkripta.get();
    // An open scaffold comes before everything else, because its second half belongs right after
    // the first. The flag is cleared in both branches: if the cat is already flying by propeller,
    // bounce or rocket, the second half is dropped for good.
    if (FederSkela > 0) {
        FederSkela = 0;
        if (cat && (cat->ElisaUkljucena || cat->OdskocnaAktivna || cat->RaketaAktivna)) {
            koraci_.push_back({pocetna, kLet});
            GenerishiLet(b);
        } else {
            koraci_.push_back({pocetna, kDrugaPolaSkele});
            GenerishiFederSkelaDrugaPola(b);
        }
        return;
    }
    // While the cat is carried or being revived, no kind is drawn and the sparse flight pattern is
    // built.
    if (cat && (cat->nosen() || cat->Ozivljavanje)) {
        koraci_.push_back({pocetna, kLet});
        GenerishiLet(b);
        return;
    }
    const int k = izaberiK(pocetna, random());
    // Recorded before building, with the mark rather than the base, as in the branches above.
    koraci_.push_back({pocetna, k});
    napravi(k, b);
}

// Several kinds share a builder, so their numbers act as weights: 0, 5, 7, 8 and 9 all give the
// ordinary family. Kind 4 splits evenly between the two sliding families.
void KontrolaPlatformi::napravi(int k, float b) {
    switch (k) {
    case 0: case 5: case 7: case 8: case 9: GenerishiObicne(b); break;
    case 1: GenerishiLazne(b); break;
    case 2: GenerishiPrekidaci(b); break;
    case 3: GenerishiGoreDole(b); break;
    case 4:
        if (random().range(0, 100) <= 49) GenerishiLevoDesno(b);
        else GenerishiLevoDesno2(b);
        break;
    case 6: case 13: GenerishiLevoDesno2(b); break;
    case 10: GenerishiObicnePoslePomeranje(b); break;
    case 11: GenerishiFederSkela(b); break;
    case 12: GenerishiLevoDesno(b); break;
    default: break;
    }
}

// ---------------------------------------------------------------- launches and the scaffold

void KontrolaPlatformi::GenerishiLet(float b) {
    for (int i = 0; i < 3; ++i) O(slot(0, 6), b + 1.5f * float(i), 1);
}

// Places only the spring platform (code -2) at slot 0 and sets the flag that makes the next step
// add the rest.
void KontrolaPlatformi::GenerishiFederSkela(float b) {
    O(slot(0), b, -2);
    FederSkela = 1;
}

// Here b is the base of the following step, not that of the spring platform. Code -1 keeps both
// landings bare.
void KontrolaPlatformi::GenerishiFederSkelaDrugaPola(float b) {
    O(slot(5), b + 2, -1);
    O(0, b + 4, -1);
}

// Code 7 draws kinds 0 to 6, so springs, trampolines, propellers and rockets can appear, each
// still subject to its own chance.
void KontrolaPlatformi::GenerishiObicnePoslePomeranje(float b) {
    for (int i = 0; i < 3; ++i) O(slot(5), b + 1.5f * float(i), 7);
}

// ---------------------------------------------------------------- ordinary family

void KontrolaPlatformi::GenerishiObicne(float b) {
    log().info("Generishe obicne");
    int r;
    if (b < 100) r = random().range(0, 25);
    else if (b < 155) r = random().range(0, 75);
    else if (b < 250) r = random().range(25, 100);
    else if (b < 300) r = random().range(25, 150);
    else if (b < 350) r = random().range(50, 200);
    else r = random().range(50, 300);
    if (r <= 24) GenerishiGusteObicne(b);
    else if (r <= 49) GenerishiNormalObicne(b);
    else if (r <= 74) GenerishiHardObicne(b);
    else if (r <= 99) GenerishiUltraObicne(b);
    else GenerishiSpecijalkeObicne(b);
}

void KontrolaPlatformi::GenerishiGusteObicne(float b) {
    for (int i = 0; i < 5; ++i) {
        const float y = b + float(i);
        // The slot is drawn into a local first, because C++ does not fix the order in which
        // arguments are evaluated and both draws use the same generator.
        const float x0 = slot(0, 2);
        // The draw gives -1 or 0, so about half of the outer platforms try for a random item,
        // while the middle one stays bare.
        O(x0, y, random().range(-1, 1));
        O(slot(2, 4), y, -1);
        const float x2 = slot(4, 6);
        O(x2, y, random().range(-1, 1));
    }
}

void KontrolaPlatformi::GenerishiNormalObicne(float b) {
    for (int i = 0; i < 5; ++i) {
        const float y = b + float(i);
        // The code grows with the row: code 1 allows nothing, code 2 adds springs, and code 5 at
        // the top reaches trampolines and propellers.
        O(slot(0, 3), y, i + 1);
        O(slot(3, 6), y, i + 1);
    }
}

void KontrolaPlatformi::GenerishiHardObicne(float b) {
    for (int i = 0; i < 3; ++i) O(slot(0, 6), b + 1.5f * float(i), 7);
}

// One platform every 2 units. Code 1 leaves the first bare, 5 draws kinds 0 to 4, and 8 draws 0 to
// 7, which adds rockets and double points.
void KontrolaPlatformi::GenerishiUltraObicne(float b) {
    O(slot(0, 6), b, 1);
    O(slot(0, 6), b + 2, 5);
    O(slot(0, 6), b + 4, 8);
}

void KontrolaPlatformi::GenerishiSpecijalkeObicne(float b) {
    // The draw is 0 to 8, so default stands for 8 alone and each shape has a chance of 1 in 9.
    switch (random().range(0, 9)) {
    case 0: ObicneKvadrat(b); break;
    case 1: ObicneSrce(b); break;
    case 2: ObicneX(b); break;
    case 3: ObicneShiljak(b); break;
    case 4: ObicneKvadrat2(b); break;
    case 5: ObicneKvadrat3(b); break;
    case 6: ObicneKvadrat4(b); break;
    case 7: ObicneKvadrat5(b); break;
    default: ObicneKvadrat6(b); break;
    }
}

// A diamond whose side platforms sit at a third and two thirds of its height, giving steps of
// about 1.33.
void KontrolaPlatformi::ObicneKvadrat(float b) {
    O(0, b, 0);
    O(0, b + 4, 0);
    O(slot(0), b + 1.33f, 0);
    O(slot(5), b + 2.66f, 0);
}

void KontrolaPlatformi::ObicneSrce(float b) {
    // Codes 29 and 30 in these shapes mean kinds 8 and 9, a shield and a monster, here with the
    // shield below the monster.
    O(0, b, 29);
    O(-1, b + 1, 0);
    O(1, b + 1, 0);
    O(-1.6f, b + 2, 0);
    O(1.6f, b + 2, 0);
    O(-1, b + 2.8f, 30);
    O(1, b + 2.8f, 0);
    O(0, b + 2.2f, 0);
}

// Monster and shield swap sides between the bottom and the top row.
void KontrolaPlatformi::ObicneX(float b) {
    O(-2, b, 30);
    O(2, b, 29);
    O(-1, b + 1, 0);
    O(1, b + 1, 0);
    O(0, b + 2, 0);
    O(-1, b + 3, 0);
    O(1, b + 3, 0);
    O(-2, b + 4, 29);
    O(2, b + 4, 30);
}

// Runs across from slot 0 to slot 5 and back in half-unit steps, alternating real and fake. The
// real platforms alone are 1 unit apart, so the climb never depends on a fake one.
void KontrolaPlatformi::ObicneShiljak(float b) {
    O(slot(0), b, 29);
    F(slot(1), b + 0.5f);
    O(slot(2), b + 1, 1);
    F(slot(3), b + 1.5f);
    O(slot(4), b + 2, 1);
    F(slot(5), b + 2.5f);
    O(slot(4), b + 3, 1);
    F(slot(3), b + 3.5f);
    O(slot(2), b + 4, 1);
    F(slot(1), b + 4.5f);
}

// The diamond again, with a fake opposite each side platform at the same height, so one side of
// each middle row holds.
void KontrolaPlatformi::ObicneKvadrat2(float b) {
    O(0, b, 0);
    O(0, b + 4, 0);
    F(slot(0), b + 1.33f);
    F(slot(5), b + 2.66f);
    O(slot(5), b + 1.33f, 0);
    O(slot(0), b + 2.66f, 0);
}

// A slider at mid height links the two opposite corners.
void KontrolaPlatformi::ObicneKvadrat3(float b) {
    O(slot(0), b, 0);
    O(slot(5), b + 4, 0);
    LR(0, b + 2);
}

// In the middle row only the centre platform holds; both edges are fake.
void KontrolaPlatformi::ObicneKvadrat4(float b) {
    O(slot(0), b, 0);
    O(slot(5), b + 4, 0);
    O(0, b + 2, 0);
    F(slot(0), b + 2);
    F(slot(5), b + 2);
}

// Adds a second real platform to the top row and a fake to the bottom row, so of the lower two
// only the left one holds.
void KontrolaPlatformi::ObicneKvadrat5(float b) {
    O(slot(0), b, 0);
    O(slot(5), b + 4, 0);
    O(slot(0), b + 4, 0);
    O(0, b + 2, 0);
    F(slot(0), b + 2);
    F(slot(5), b + 2);
    F(slot(5), b);
}

void KontrolaPlatformi::ObicneKvadrat6(float b) {
    O(0, b + 4, 0);
    O(0, b + 2, 0);
    S(0, b);
}

// ---------------------------------------------------------------- fake family

void KontrolaPlatformi::GenerishiLazne(float b) {
    log().info("GenerishiLazne");
    const int r = random().range(0, 75);
    if (r <= 24) GenerisiLazneSpec1(b);
    else if (r <= 49) GenerisiLazneSpec4(b);
    else GenerisiLazneSpec3(b);
}

// Real platforms stand at 0, 2 and 4 with fakes between them, so the gap to cross without a fake
// is 2.
void KontrolaPlatformi::GenerisiLazneSpec1(float b) {
    O(slot(0, 6), b, 0);
    F(slot(0, 6), b + 1);
    O(slot(0, 6), b + 2, 0);
    F(slot(0, 6), b + 3);
    O(slot(0, 6), b + 4, 0);
}

// An X whose corners and centre are real and whose arms are fake. Code 21 gives kind 0, which
// means no item, and 30 puts monsters at two opposite corners.
void KontrolaPlatformi::GenerisiLazneSpec4(float b) {
    O(-2, b, 30);
    O(2, b, 21);
    F(-1, b + 1);
    F(1, b + 1);
    O(0, b + 2, 21);
    F(-1, b + 3);
    F(1, b + 3);
    O(-2, b + 4, 21);
    O(2, b + 4, 30);
}

// The heart outline of ObicneSrce with four of its eight platforms fake.
void KontrolaPlatformi::GenerisiLazneSpec3(float b) {
    O(0, b, 0);
    F(-1, b + 1);
    F(1, b + 1);
    O(-1.6f, b + 2, 30);
    O(1.6f, b + 2, 29);
    F(-1, b + 2.8f);
    O(1, b + 2.8f, 1);
    F(0, b + 2.2f);
}

// ---------------------------------------------------------------- switch family

void KontrolaPlatformi::GenerishiPrekidaci(float b) {
    log().info("GenerishiPrekidaci");
    if (b < 200) {
        GenerishiPrekidaciRandom(b);
        return;
    }
    // Below 350 the bound 2 leaves r at 0 or 1, so the last layout, which mixes in an up-and-down
    // platform, appears only from 350.
    const int r = random().range(0, b < 350 ? 2 : 3);
    if (r == 0) GenerishiPrekidaciRandom(b);
    else if (r == 1) GenerishiPrekidaciSpec1(b);
    else GenerishiPrekidaciSpec2(b);
}

void KontrolaPlatformi::GenerishiPrekidaciRandom(float b) {
    S(0, b);
    S(0, b + 1.5f);
    S(0, b + 3);
}

void KontrolaPlatformi::GenerishiPrekidaciSpec1(float b) {
    S(-2, b);
    S(2, b + 1);
    S(0, b + 2);
    S(-2, b + 3);
    S(2, b + 4);
}

void KontrolaPlatformi::GenerishiPrekidaciSpec2(float b) {
    S(-2, b);
    UD(0, b + 2);
    S(2, b + 4);
}

// ---------------------------------------------------------------- up-and-down family

void KontrolaPlatformi::GenerishiGoreDole(float b) {
    log().info("GenerishiGoreDole");
    int gornja;
    if (b < 275) gornja = 50;
    else if (b < 315) gornja = 75;
    else if (b < 350) gornja = 100;
    else if (b < 400) gornja = 250;
    else if (b < 450) gornja = 350;
    else gornja = 500;
    const int r = random().range(0, gornja);
    if (r < 50) GenerishiGoreDoleRandom(b);
    else if (r < 100) GenerishiGoreDoleSpec1(b);
    else if (r < 200) GenerishiGoreDoleSpec2(b);
    else if (r < 250) GenerishiGoreDoleSpec3(b);
    else if (r < 300) GenerishiGoreDoleSpec4(b);
    else if (r < 350) GenerishiGoreDoleSpec5(b);
    else if (r < 400) GenerishiGoreDoleSpec6(b);
    else if (r < 450) GenerishiGoreDoleSpec7(b);
    else GenerishiGoreDoleSpec8(b);
}

void KontrolaPlatformi::GenerishiGoreDoleRandom(float b) {
    UD(slot(0, 6), b + 0.5f);
    UD(slot(0, 6), b + 2.5f);
}

// Two full rows of three, 2 units apart.
void KontrolaPlatformi::GenerishiGoreDoleSpec1(float b) {
    for (float dy : {0.0f, 2.0f})
        for (float x : {0.0f, -2.0f, 2.0f}) UD(x, b + dy);
}

void KontrolaPlatformi::GenerishiGoreDoleSpec2(float b) {
    LR(0, b);
    UD(slot(0), b + 2.5f);
    UD(slot(5), b + 2.5f);
}

// One platform every half unit, switching between the middle and the sides.
void KontrolaPlatformi::GenerishiGoreDoleSpec3(float b) {
    UD(0, b);
    UD(-2, b + 0.5f);
    UD(2, b + 1);
    UD(-1, b + 1.5f);
    UD(1, b + 2);
    UD(0, b + 2.5f);
    UD(-2, b + 3);
    UD(2, b + 3.5f);
}

// The X of ObicneX with rows 0.75 apart instead of 1.
void KontrolaPlatformi::GenerishiGoreDoleSpec4(float b) {
    UD(-2, b);
    UD(2, b);
    UD(-1, b + 0.75f);
    UD(1, b + 0.75f);
    UD(0, b + 1.5f);
    UD(-1, b + 2.25f);
    UD(1, b + 2.25f);
    UD(-2, b + 3);
    UD(2, b + 3);
}

// The same outline as ObicneSrce, made of up-and-down platforms.
void KontrolaPlatformi::GenerishiGoreDoleSpec5(float b) {
    UD(0, b);
    UD(-1, b + 1);
    UD(1, b + 1);
    UD(-1.6f, b + 2);
    UD(1.6f, b + 2);
    UD(-1, b + 2.8f);
    UD(1, b + 2.8f);
    UD(0, b + 2.2f);
}

void KontrolaPlatformi::GenerishiGoreDoleSpec6(float b) {
    UD(0, b);
    UD(-2, b);
    UD(2, b);
    UD(-2, b + 1);
    UD(0, b + 2);
    UD(-2, b + 2);
    UD(2, b + 2);
}

// A closed ring round an empty centre; Spec6 is this ring without its right middle platform, and
// Spec8 keeps just the bottom row and the left side.
void KontrolaPlatformi::GenerishiGoreDoleSpec7(float b) {
    UD(0, b);
    UD(-2, b);
    UD(2, b);
    UD(-2, b + 1);
    UD(2, b + 1);
    UD(0, b + 2);
    UD(-2, b + 2);
    UD(2, b + 2);
}

void KontrolaPlatformi::GenerishiGoreDoleSpec8(float b) {
    UD(0, b);
    UD(-2, b);
    UD(2, b);
    UD(-2, b + 1);
    UD(-2, b + 2);
}

// ---------------------------------------------------------------- left-and-right families

void KontrolaPlatformi::GenerishiLevoDesno(float b) {
    log().info("GenerishiLevoDesno");
    int r;
    if (b < 175) r = random().range(0, 25);
    else if (b < 215) r = random().range(10, 50);
    else r = random().range(40, 100);
    if (r <= 24) GenerishiLevoDesnoObicne(b);
    else if (r <= 49) GenerishiLevoDesnoSpec1(b);
    else if (r <= 74) GenerishiLevoDesnoSpec2(b);
    else GenerishiLevoDesnoSpec3(b);
}

// Slots 1 to 4 only, leaving out the outermost slots.
void KontrolaPlatformi::GenerishiLevoDesnoObicne(float b) {
    LR(slot(1, 5), b);
    LR(slot(1, 5), b + 2.5f);
}

void KontrolaPlatformi::GenerishiLevoDesnoSpec1(float b) {
    // Each pair is a slot and a rise above b. The rows widen from slots 2 and 3 to slots 0 and 5
    // at rise 2, then narrow again, forming a ring.
    const int red[10][2] = {{2, 0}, {3, 0}, {1, 1}, {4, 1}, {0, 2}, {5, 2}, {1, 3}, {4, 3}, {2, 4}, {3, 4}};
    for (auto& [s, dy] : red) LR(slot(s), b + float(dy));
}

void KontrolaPlatformi::GenerishiLevoDesnoSpec2(float b) {
    // The ring of Spec1 without its widest row, which leaves a gap of 2 between rises 1 and 3.
    const int red[8][2] = {{2, 0}, {3, 0}, {1, 1}, {4, 1}, {1, 3}, {4, 3}, {2, 4}, {3, 4}};
    for (auto& [s, dy] : red) LR(slot(s), b + float(dy));
}

void KontrolaPlatformi::GenerishiLevoDesnoSpec3(float b) {
    LR(0, b);
    LR(0, b + 2);
    LR(0, b + 4);
}

void KontrolaPlatformi::GenerishiLevoDesno2(float b) {
    // True for 50 to 99, so half of these columns get fakes at rises 1 and 3, between the real
    // platforms at 0, 2 and 4.
    const bool saLaznim = random().range(0, 100) >= 50;
    LR2(0, b);
    LR2(0, b + 2);
    LR2(0, b + 4);
    if (saLaznim) {
        F2(0, b + 1);
        F2(0, b + 3);
    }
}
