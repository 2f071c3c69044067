/*
 * Reads the shared mini-game table; all eight slots are shaped.
 */
#include "game/localization/XMLJump.h"

XMLJump::XMLJump() : CitacMiniIgre(kMiniIgre, kMiniIgreNastavak, kUnosi, kOblikovanih) {}
