/*
 * Asks the subclass for layer name and order anew at each call.
 */
#include "game/helpers/NaSloju.h"

#include "game/helpers/NaSloj.h"

void NaSloju::postavi() { naSloj(*this, imeSloja(), red()); }
