#pragma once
// The text of a host answer. Hosts send text, but a message injected from a script arrives as
// a number when it reads as one ("0", "1"): it is turned back into the same text here, so
// "SetAndroidFlag 0" means "0" whichever way it came.
#include <string>

#include "engine/core/Value.h"

std::string hostTekst(const engine::Value& v);
