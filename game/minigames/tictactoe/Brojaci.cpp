/*
 * Moves the result counters between Rezultat values and the preferences, with each key built from
 * the mode's suffix in kModovi. Seeding goes through sacuvaj too, whose writes all run inside one
 * transaction.
 */
#include "game/minigames/tictactoe/Brojaci.h"

#include "engine/storage/Preferences.h"
#include "game/start/Kljucevi.h"

namespace iksoks {

Rezultat ucitaj(const engine::Preferences& p, int mod) {
    const std::string m = kModovi[size_t(mod)];
    return {p.getInt(Kljuc::brojPobedaX(m), 0), p.getInt(Kljuc::brojPobedaO(m), 0), p.getInt(Kljuc::brojNereseno(m), 0)};
}

void sacuvaj(engine::Preferences& p, int od, std::span<const Rezultat> r) {
    p.transaction([&] {
        for (int mod = od; mod < od + int(r.size()); ++mod) {
            const std::string m = kModovi[size_t(mod)];
            const Rezultat& v = r[size_t(mod - od)];
            p.setInt(Kljuc::brojPobedaX(m), v.x);
            p.setInt(Kljuc::brojPobedaO(m), v.o);
            p.setInt(Kljuc::brojNereseno(m), v.nereseno);
        }
    });
}

void zapocni(engine::Preferences& p, int od, int do_) {
    // The first mode's X key stands for the whole range: once it exists nothing is written, even
    // if other keys are missing.
    if (p.hasKey(Kljuc::brojPobedaX(kModovi[size_t(od)]))) return;
    const std::array<Rezultat, kModovi.size()> nule{};
    sacuvaj(p, od, std::span(nule).first(size_t(do_ - od + 1)));
}

}  // namespace iksoks
