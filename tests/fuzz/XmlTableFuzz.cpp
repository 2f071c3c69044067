// A text table from any bytes: parsing and every way of reading an entry never fail inside,
// and what reads as a number is a finite one.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/text/XmlTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const engine::XmlTable table = engine::XmlTable::parse(text, &error);
    if (!table.ok() && (table.size() != 0 || error.empty())) std::abort();
    for (size_t i = 0; i <= table.size(); ++i) {
        (void)table.text(i);
        (void)table.attribute(i, "id");
        if (auto s = table.scale(i); s && !std::isfinite(*s)) std::abort();
    }
    if (auto n = engine::XmlTable::parseNumber(text.substr(0, 64)); n && !std::isfinite(*n)) std::abort();
    (void)table.rootName();
    return 0;
}
