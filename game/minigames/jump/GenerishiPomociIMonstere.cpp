/*
 * Decides by random draw which item, if any, stands on a platform, then has that item's pool place
 * it. Both draws run over a range that widens with height while the winning numbers stay fixed,
 * which is what makes items rarer. PostaviNesto shares one draw among five kinds,
 * PostaviTacnoProcenat tests a single given kind, and both end in stavi, which lifts the item
 * above the platform and does nothing without a pool.
 */
#include "game/minigames/jump/GenerishiPomociIMonstere.h"

#include "engine/core/Engine.h"
#include "game/minigames/jump/DupliPoeniSve.h"
#include "game/minigames/jump/EliseSve.h"
#include "game/minigames/jump/FederiSve.h"
#include "game/minigames/jump/MonsteriSve.h"
#include "game/minigames/jump/RaketeSve.h"
#include "game/minigames/jump/StitoviSve.h"
#include "game/minigames/jump/TrampolineSve.h"

namespace {
template <class Pool>
void stavi(const engine::Ref<Pool>& pool, engine::Vec2 p, float iznad) {
    if (Pool* b = pool.get()) b->NamestiNaPoziciji(p.x, p.y + iznad, 0);
}
}  // namespace

// A rocket wins on 0 to 4, so its chance is 5/10 below height 100 and 5/80 from 1100 up.
int GenerishiPomociIMonstere::granicaProcenta(float y) {
    if (y < 100) return 10;
    if (y < 200) return 15;
    if (y < 400) return 20;
    if (y < 600) return 30;
    if (y < 800) return 40;
    if (y < 1000) return 50;
    if (y < 1100) return 60;
    return 80;
}

// The smallest range must stay above 60, the highest winning number in PostaviNesto. Its 31
// winning numbers give 31/200, about 15%, below height 100 and 31/1300, about 2%, from 1500 up.
int GenerishiPomociIMonstere::granicaNecega(float y) {
    if (y < 100) return 200;
    if (y < 200) return 250;
    if (y < 400) return 300;
    if (y < 600) return 450;
    if (y < 800) return 600;
    if (y < 1000) return 750;
    if (y < 1100) return 850;
    if (y < 1300) return 900;
    if (y < 1500) return 1000;
    return 1300;
}

void GenerishiPomociIMonstere::PostaviNesto(engine::Vec2 p) {
    const int r = random().range(0, granicaNecega(p.y));
    if (r >= 30 && r <= 39) PostaviFeder(p);
    else if (r >= 40 && r <= 47) PostaviElisu(p);
    else if (r >= 48 && r <= 51) PostaviTrampolinu(p);
    else if (r >= 52 && r <= 57) PostaviRaketu(p);
    else if (r >= 58 && r <= 60) PostaviDupli(p);
}

// Springs, shields and monsters win on 0 to 24, so they are certain below height 400, where the
// range is at most 20.
void GenerishiPomociIMonstere::PostaviTacnoProcenat(int k, engine::Vec2 p) {
    const int a = random().range(0, granicaProcenta(p.y));
    switch (k) {
    case 1: if (a <= 24) PostaviFeder(p); break;
    case 2: if (a <= 4) PostaviTrampolinu(p); break;
    case 3: if (a <= 2) PostaviElisu(p); break;
    case 5: if (a <= 4) PostaviRaketu(p); break;
    case 7: if (a <= 1) PostaviDupli(p); break;
    case 8: if (a <= 24) PostaviStit(p); break;
    case 9: if (a <= 24) PostaviMonstera(p); break;
    default: break;
    }
}

void GenerishiPomociIMonstere::PostaviFeder(engine::Vec2 p) { stavi(FederiHolder1, p, kFeder); }
void GenerishiPomociIMonstere::PostaviTrampolinu(engine::Vec2 p) { stavi(TrampolineHolder1, p, kTrambolina); }
void GenerishiPomociIMonstere::PostaviElisu(engine::Vec2 p) { stavi(EliseHolder1, p, kElisa); }
void GenerishiPomociIMonstere::PostaviRaketu(engine::Vec2 p) { stavi(RaketeHolder1, p, kRaketa); }
void GenerishiPomociIMonstere::PostaviDupli(engine::Vec2 p) { stavi(DupliHolder1, p, kDupli); }
void GenerishiPomociIMonstere::PostaviStit(engine::Vec2 p) { stavi(StitoviHolder1, p, kStit); }
void GenerishiPomociIMonstere::PostaviMonstera(engine::Vec2 p) { stavi(MonsteriHolder1, p, kMonster); }
