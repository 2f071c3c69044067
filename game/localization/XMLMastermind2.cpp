/*
 * Entries 35 and 36 each fill two neighbouring slots.
 */
#include "game/localization/XMLMastermind2.h"

XMLMastermind2::XMLMastermind2() : CitacMiniIgre(kMiniIgre, kMiniIgreNastavak, kUnosi, kOblikovanih) {}
