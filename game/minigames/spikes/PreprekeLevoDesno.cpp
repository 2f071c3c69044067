/*
 * Receives the spike count by message, one handler for each wall, and both go through promeni with
 * the walls in opposite roles. It shuffles the new wall's index list, plays the slide-in clip on
 * the old wall's spikes, and leaves the slide-out to a delayed routine. Zid holds references, so
 * changes made through a copy reach the real lists and counts.
 */
#include "game/minigames/spikes/PreprekeLevoDesno.h"

#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"

PreprekeLevoDesno::PreprekeLevoDesno() {
    on("kolikoPreprekaDesno", &PreprekeLevoDesno::kolikoPreprekaDesno);
    on("kolikoPreprekaLevo", &PreprekeLevoDesno::kolikoPreprekaLevo);
}

PreprekeLevoDesno::Zid PreprekeLevoDesno::desni() {
    return {preprekeDesno, nizindekasaDesno, brojPreprekaDesno, "prepreka", "preprekaNazad"};
}
PreprekeLevoDesno::Zid PreprekeLevoDesno::levi() {
    return {preprekeLevo, nizindekasaLevo, brojPreprekaLevo, "preprekaLevo", "preprekaLevoNazad"};
}

void PreprekeLevoDesno::kolikoPreprekaDesno(int n) { promeni(desni(), levi(), n); }
void PreprekeLevoDesno::kolikoPreprekaLevo(int n) { promeni(levi(), desni(), n); }

void PreprekeLevoDesno::promeni(Zid novi, Zid stari, int n) {
    // A wall cannot put out more spikes than it has (nor more than its index list holds).
    const int ima = int(std::min<size_t>(novi.prepreke.size(), kNajvise));
    novi.broj = std::clamp(n, 0, ima);
    promesaj(novi);
    // The old wall's count and list still describe what it last put out, so exactly those spikes
    // go in. Before its first turn the count is 0 and nothing plays.
    pusti(stari, stari.broj, stari.unutra);
    // The address of the count tells which wall `novi` is; the routine gets only that answer and
    // builds its Zid again after the wait.
    startRoutine(izvuci(&novi.broj == &brojPreprekaDesno, novi.broj));
}

// A uniform shuffle: the indexes in order, then a randomly chosen remaining one moved to the
// shuffled list again and again.
void PreprekeLevoDesno::promesaj(Zid z) {
    const int ima = int(std::min<size_t>(z.prepreke.size(), kNajvise));
    std::vector<int> ostalo(static_cast<size_t>(ima));
    for (int i = 0; i < ima; ++i) ostalo[size_t(i)] = i;
    for (int i = 0; i < ima; ++i) {
        // The upper bound is excluded, so k is always a valid place in what remains. Erasing the
        // pick keeps an index from appearing twice.
        const int k = random().range(0, int(ostalo.size()));
        z.indeksi[size_t(i)] = ostalo[size_t(k)];
        ostalo.erase(ostalo.begin() + k);
    }
}

void PreprekeLevoDesno::pusti(Zid z, int koliko, const char* klip) {
    const int ima = int(std::min<size_t>(z.prepreke.size(), kNajvise));
    for (int i = 0; i < std::min(koliko, ima); ++i) {
        const int k = z.indeksi[size_t(i)];
        if (k < 0 || k >= ima) continue;
        if (auto* o = z.prepreke[size_t(k)].get())
            if (auto* a = o->getComponent<engine::Animation>()) a->play(klip);
    }
}

engine::Routine PreprekeLevoDesno::izvuci(bool desno, int n) {
    co_await engine::wait(kKasnjenjeIzlaska);
    Zid z = desno ? desni() : levi();
    pusti(z, n, z.napolje);
}
