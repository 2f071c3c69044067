/*
 * All five slots are shaped, as kOblikovanih matches kUnosi's length.
 */
#include "game/localization/XMLFood.h"

XMLFood::XMLFood() : CitacMiniIgre(kMiniIgre, kMiniIgreNastavak, kUnosi, kOblikovanih) {}
