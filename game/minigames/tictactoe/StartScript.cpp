/*
 * Fills the statistics table from the store and zeroes parts of it on request. Rows are addressed
 * by mode index, the same index that selects the keys, so both resets are one routine over
 * different ranges. The boards hold their own copies of the counters and see a reset only when
 * they next load.
 */
#include "game/minigames/tictactoe/StartScript.h"

#include <array>

#include "engine/core/Engine.h"
#include "game/minigames/tictactoe/Brojaci.h"

using namespace iksoks;

StartScript::StartScript() {
    on("PrikaziStatistiku", &StartScript::PrikaziStatistiku);
    on("ResetujStatistiku1", &StartScript::ResetujStatistiku1);
    on("ResetujStatistiku2", &StartScript::ResetujStatistiku2);
}

std::vector<engine::Ref<engine::TextMesh>>* StartScript::red(int mod) {
    // The order must match kModovi, or a row would show another mode's numbers.
    const std::array<std::vector<engine::Ref<engine::TextMesh>>*, kModovi.size()> redovi{&Total, &Easy, &Medium,
                                                                                         &Hard, &Expert, &TwoPlayers};
    return redovi[size_t(mod)];
}

namespace {
void upisi(std::vector<engine::Ref<engine::TextMesh>>& red, const Rezultat& r) {
    const int v[3] = {r.x, r.o, r.nereseno};
    for (size_t i = 0; i < 3 && i < red.size(); ++i)
        if (auto* t = red[i].get()) t->text = std::to_string(v[i]);
}
}  // namespace

void StartScript::PrikaziStatistiku() {
    for (int m = 0; m < int(kModovi.size()); ++m) upisi(*red(m), ucitaj(prefs(), m));
    if (auto* s = Statistika.get()) s->setActive(true);
}

void StartScript::ponisti(int od, int do_) {
    std::array<Rezultat, kModovi.size()> nule{};
    // The range is inclusive: 0 to 4 takes five zero rows, 5 to 5 takes one.
    sacuvaj(prefs(), od, std::span(nule).first(size_t(do_ - od + 1)));
    for (int m = od; m <= do_; ++m) upisi(*red(m), {});
}

void StartScript::ResetujStatistiku1() { ponisti(kJedanIgracOd, kJedanIgracDo); }
void StartScript::ResetujStatistiku2() { ponisti(kMulti, kMulti); }
