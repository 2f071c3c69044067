/*
 * Relays "Hop" as "KrajJedne", the message the end line also sends.
 */
#include "game/minigames/watchout/ZavrshioSkok.h"

ZavrshioSkok::ZavrshioSkok() { on("Hop", &ZavrshioSkok::Hop); }

void ZavrshioSkok::Hop() { send("Kontrola", "KrajJedne"); }
