/*
 * Reads the suffixless table; repeated entries fill several slots alike.
 */
#include "game/localization/XMLMastermind.h"

XMLMastermind::XMLMastermind() : CitacMiniIgre(kIksOksMasterMind, "", kUnosi, kOblikovanih) {}
