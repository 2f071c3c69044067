/*
 * Differs from XMLFood only in its last entry, 53.
 */
#include "game/localization/XMLMini.h"

XMLMini::XMLMini() : CitacMiniIgre(kMiniIgre, kMiniIgreNastavak, kUnosi, kOblikovanih) {}
