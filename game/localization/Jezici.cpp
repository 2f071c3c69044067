/*
 * Looks up languages by name and steps through the shortcut order, storing the name it lands on.
 */
#include "game/localization/Jezici.h"

#include "game/start/Kljucevi.h"

namespace jezici {

int indeks(std::string_view ime) {
    for (size_t i = 0; i < kSvi.size(); ++i)
        if (ime == kSvi[i].ime) return int(i);
    return -1;
}

const char* precica(int pozicija) {
    const int n = int(kRedPrecica.size());
    // The double modulo brings negatives into range: -1 gives 18, whose entry 15 is "Grcki".
    return kSvi[size_t(kRedPrecica[size_t(((pozicija % n) + n) % n)])].ime;
}

void sledecaPrecica(engine::Preferences& p, int& pozicija, int korak) {
    const int n = int(kRedPrecica.size());
    pozicija = (((pozicija + korak) % n) + n) % n;
    Kljuc::jezik.set(p, precica(pozicija));
}

}  // namespace jezici
