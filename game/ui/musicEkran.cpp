/*
 * Keeps one shared flag true exactly between enabling and disabling.
 */
#include "game/ui/musicEkran.h"

#include "game/pet/KontrolaMacke.h"

void musicEkran::onEnable() { KontrolaMacke::MuzickaSoba = true; }

void musicEkran::onDisable() { KontrolaMacke::MuzickaSoba = false; }
