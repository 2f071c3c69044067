/*
 * Hands out process-wide numbers for names from one locked table, built on first use; entries are
 * not removed, so an id stays valid.
 */
#include "engine/core/MethodName.h"

#include <mutex>
#include <string>
#include <unordered_map>

namespace engine {

namespace {

// Transparent, so a lookup by string_view builds no std::string.
struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

struct Table {
    std::mutex mutex;
    std::unordered_map<std::string, MethodId, NameHash, std::equal_to<>> ids;
};

Table& table() {
    static Table t;
    return t;
}

}  // namespace

MethodId internMethod(std::string_view name) {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    if (auto it = t.ids.find(name); it != t.ids.end()) return it->second;
    // Counts from 1, since 0 is kNoMethod.
    MethodId id = MethodId(t.ids.size() + 1);
    t.ids.emplace(std::string(name), id);
    return id;
}

MethodId findMethod(std::string_view name) {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    auto it = t.ids.find(name);
    return it == t.ids.end() ? kNoMethod : it->second;
}

}  // namespace engine
