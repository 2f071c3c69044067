/*
 * Places a platform and, for item code 1 only, messages its first grandchild; a used-up pool gives
 * null and ends the call early.
 */
#include "game/minigames/jump/HolderNestajajuceplatforme.h"

#include "engine/core/GameObject.h"

void HolderNestajajuceplatforme::NamestiNaPoziciji(float x, float y, float z, int pomoc) {
    engine::GameObject* p = namesti(x, y, z);
    if (!p || pomoc != 1) return;
    engine::GameObject* dete = p->child(0);
    if (engine::GameObject* unuk = dete ? dete->child(0) : nullptr) unuk->sendMessage("PotvrdiGashenje");
}
