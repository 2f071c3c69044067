/*
 * Places an ordinary platform, then lets its item code choose the call on the item placer; without
 * a free piece or a placer the code has no effect.
 */
#include "game/minigames/jump/HolderObicnePlatforme.h"

#include "engine/core/Engine.h"
#include "game/minigames/jump/GenerishiPomociIMonstere.h"

void HolderObicnePlatforme::NamestiNaPoziciji(float x, float y, float z, int pomoc) {
    engine::GameObject* p = namesti(x, y, z);
    GenerishiPomociIMonstere* g = PomociIMonsteriHolder.get();
    if (!p || !g) return;
    const engine::Vec2 mesto{x, y};
    // The draw leaves out its upper bound: code 1 can give only kind 0, which is nothing, while
    // code 7 gives 0 to 6. From 21 the kind is exact, so 29 means kind 8.
    if (pomoc == -2) g->PostaviFeder(mesto);
    else if (pomoc == -1) log().info("nista");
    else if (pomoc == 0) g->PostaviNesto(mesto);
    else if (pomoc >= 1 && pomoc <= 20) g->PostaviTacnoProcenat(random().range(0, pomoc), mesto);
    else if (pomoc >= 21) g->PostaviTacnoProcenat(pomoc - 21, mesto);
}
