#include "engine/core/Log.h"

namespace engine {

namespace {
const char* prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Warning: return "W: ";
    case LogLevel::Error: return "E: ";
    default: return "";
    }
}
}  // namespace

Log::~Log() {
    if (file_) std::fclose(file_);
}

void Log::add(LogLevel level, std::string text) {
    if (file_) {
        std::fprintf(file_, "%s%s\n", prefix(level), text.c_str());
        std::fflush(file_);
    }
    if (echo_) std::fprintf(stderr, "%s%s\n", prefix(level), text.c_str());
    entries_.push_back({level, std::move(text)});
}

size_t Log::count(std::string_view part) const {
    size_t n = 0;
    for (const auto& e : entries_)
        if (e.text.find(part) != std::string::npos) ++n;
    return n;
}

std::vector<std::string> Log::matching(std::string_view part) const {
    std::vector<std::string> out;
    for (const auto& e : entries_)
        if (e.text.find(part) != std::string::npos) out.push_back(e.text);
    return out;
}

bool Log::setFile(const std::filesystem::path& file) {
    if (file_) std::fclose(file_);
    file_ = std::fopen(file.c_str(), "a");
    return file_ != nullptr;
}

}  // namespace engine
