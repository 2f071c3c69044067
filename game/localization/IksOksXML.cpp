/*
 * With an empty suffix, the table's path is just folder plus language.
 */
#include "game/localization/IksOksXML.h"

IksOksXML::IksOksXML() : CitacMiniIgre(kIksOksMasterMind, "", kUnosi, kOblikovanih) {}
