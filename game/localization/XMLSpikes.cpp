/*
 * Entry 37 comes last here, after 81, unlike its siblings.
 */
#include "game/localization/XMLSpikes.h"

XMLSpikes::XMLSpikes() : CitacMiniIgre(kMiniIgre, kMiniIgreNastavak, kUnosi, kOblikovanih) {}
