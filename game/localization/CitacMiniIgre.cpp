/*
 * Refills the texts from the stored language on awake and on each PromeniJezik message.
 */
#include "game/localization/CitacMiniIgre.h"

#include "engine/core/Engine.h"
#include "game/start/Kljucevi.h"

// unosi_ only views the caller's array, which must outlive this reader; the static kUnosi arrays
// do.
CitacMiniIgre::CitacMiniIgre(std::string folder, std::string nastavak, std::span<const int> unosi, int oblikovanih)
    : folder_(std::move(folder)), nastavak_(std::move(nastavak)), unosi_(unosi), oblikovanih_(oblikovanih) {
    on("PromeniJezik", &CitacMiniIgre::PromeniJezik);
}

void CitacMiniIgre::awake() { PromeniJezik(); }

void CitacMiniIgre::PromeniJezik() {
    const std::string jezik = Kljuc::jezik.get(prefs());
    // Fonts switch for every wired text, even those past the end of unosi_ that get no entry
    // below.
    for (auto& r : Tekstovi)
        if (auto* t = r.get()) fontovi.primeni(*t, jezik);
    aset = TekstTabela::ucitaj(engine(), folder_, jezik, nastavak_);
    for (size_t i = 0; i < unosi_.size() && i < Tekstovi.size(); ++i) {
        auto* t = Tekstovi[i].get();
        if (!t) continue;
        // Only the first slots are shaped; the rest keep the logical order.
        IzgledJezika::popuni(*t, aset, unosi_[i], int(i) < oblikovanih_ ? std::string_view(jezik) : std::string_view(),
                             false);
    }
}
