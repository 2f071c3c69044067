#include "game/helpers/Tekst.h"

#include <cstdio>

namespace Tekst {

std::string broj(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", double(v));
    return buf;
}

std::string broj(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}

}  // namespace Tekst
