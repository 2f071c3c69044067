/*
 * Binds the message name to its empty handler during construction.
 */
#include "game/minigames/jump/SveKoske.h"

SveKoske::SveKoske() { on("PovecajBrojKoski", &SveKoske::PovecajBrojKoski); }
