/*
 * Chooses the conversion by the value's type; a value that is neither text nor number gives an
 * empty string.
 */
#include "game/platform/HostTekst.h"

#include <charconv>

std::string hostTekst(const engine::Value& v) {
    if (v.isString()) return v.asString();
    if (v.isInt()) return std::to_string(v.asInt());
    if (v.isFloat()) {
        char buf[32];
        // This writes the shortest text that reads back exactly: 1.0 gives "1".
        auto r = std::to_chars(buf, buf + sizeof buf, v.asFloat());
        return std::string(buf, r.ptr);
    }
    return {};
}
