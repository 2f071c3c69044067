#pragma once
// The two spike walls of Cat vs Spikes. When the cat leaves one wall for the other, that wall's
// spikes slide back in and, a moment later, a fresh random set slides out of the wall it is
// heading for. Each wall's spikes are shuffled into a shared index list; the first
// brojPrepreka... entries of it are the spikes that are out.
#include <array>
#include <vector>

#include "engine/core/Component.h"

class PreprekeLevoDesno : public engine::Component {
public:
    PURR_CLONEABLE(PreprekeLevoDesno)
    static constexpr int kNajvise = 12;           // the most spikes a wall may hold
    static constexpr float kKasnjenjeIzlaska = 0.15f;  // the old wall's spikes go in first

    static inline std::array<int, kNajvise> nizindekasaDesno{}, nizindekasaLevo{};
    static void resetStatics() { nizindekasaDesno = nizindekasaLevo = {}; }

    // Scene-wired: each spike carries the legacy clips "prepreka" / "preprekaNazad" (right
    // wall) or "preprekaLevo" / "preprekaLevoNazad" (left wall).
    std::vector<engine::Ref<engine::GameObject>> preprekeDesno, preprekeLevo;
    int brojPreprekaDesno = 0, brojPreprekaLevo = 0;

    PreprekeLevoDesno();
    void kolikoPreprekaDesno(int n);
    void kolikoPreprekaLevo(int n);

private:
    struct Zid {
        std::vector<engine::Ref<engine::GameObject>>& prepreke;
        std::array<int, kNajvise>& indeksi;
        int& broj;
        const char* napolje;  // the clip that slides one of its spikes out
        const char* unutra;   // and back in
    };
    Zid desni();
    Zid levi();
    // `novi` gets n spikes out, after `stari` has taken its own in.
    void promeni(Zid novi, Zid stari, int n);
    void promesaj(Zid z);
    static void pusti(Zid z, int koliko, const char* klip);
    engine::Routine izvuci(bool desno, int n);
};
