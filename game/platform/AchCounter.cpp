/*
 * Maps five named messages to one shared routine that loads, raises and stores a per-game count.
 * The counts live in memory after a single load, and each increase is written back at once. The
 * enum value serves as table index, array index and the number sent to "GooglePlay".
 */
#include "game/platform/AchCounter.h"

#include "engine/core/Engine.h"
#include "game/start/Kljucevi.h"

namespace {
struct Brojac {
    const IntPref& kljuc;
    const char* log;
};
// Rows must stay in the order of Igra, because povecaj picks them by its value.
const std::array<Brojac, AchCounter::kIgara> kBrojaci{{{Kljuc::brojTicTac, "brojPaljenjaxo "},
                                                      {Kljuc::brojJump, "brojPaljenjajump "},
                                                      {Kljuc::brojSpikes, "brojPaljenjaspikes "},
                                                      {Kljuc::brojFlappy, "brojPaljenjaflappy "},
                                                      {Kljuc::brojFood, "brojPaljenjafood "}}};
}  // namespace

AchCounter::AchCounter() {
    on("PovecajTicTac", &AchCounter::PovecajTicTac);
    on("PovecajJump", &AchCounter::PovecajJump);
    on("PovecajSpikes", &AchCounter::PovecajSpikes);
    on("PovecajFlappy", &AchCounter::PovecajFlappy);
    on("PovecajFood", &AchCounter::PovecajFood);
}

void AchCounter::start() { ucitaj(); }

void AchCounter::ucitaj() {
    if (ucitano_) return;
    ucitano_ = true;
    for (size_t i = 0; i < kBrojaci.size(); ++i) brojevi_[i] = kBrojaci[i].kljuc.get(prefs(), 0);
}

void AchCounter::povecaj(Igra i) {
    ucitaj();  // a count that comes before the first frame still starts from the stored one
    const Brojac& b = kBrojaci[size_t(i)];
    const int n = ++brojevi_[size_t(i)];
    log().info(b.log + std::to_string(n));
    b.kljuc.set(prefs(), n);
    // Equality rather than a minimum: 49 to 50 sends the message, 50 to 51 does not.
    if (n == kZaDostignuce) send("GooglePlay", "OtkljucajAch", engine::Value(int(i)));
}
