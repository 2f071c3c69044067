/*
 * Its last slot reuses entry 54, which XMLFood also shows.
 */
#include "game/localization/XMLWatchOut.h"

XMLWatchOut::XMLWatchOut() : CitacMiniIgre(kMiniIgre, kMiniIgreNastavak, kUnosi, kOblikovanih) {}
