#pragma once
// Packaged resources, addressed as the game names them: a relative path without extension
// ("Lokalizacija/Engleski", "Odela/Textura3") under the asset root.
//
// Paths come from game data (a language name read from the preferences ends up in one), so a
// path is accepted only as plain names joined by '/': no empty, "." or ".." part, no leading '/',
// no '\\', no NUL. Anything else is refused (nullopt, a warning in the log when one is set) and
// nothing is touched on disk. The check is on the text of the path; links placed inside the
// asset folder are followed as the packager laid them out.
//
// Nothing is cached: every call reads the file again, so an edited asset shows at once.
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Service.h"

namespace engine {

class Log;

// Also one of the engine's services (Engine::resources()).
class Resources : public Service {
public:
    explicit Resources(std::filesystem::path root = defaultRoot());

    // The folder the program was built with (PURR_ASSETS_DIR), or the PURR_ASSETS environment
    // variable when it is set and not empty.
    static std::filesystem::path defaultRoot();

    void setRoot(std::filesystem::path root) { root_ = std::move(root); }
    const std::filesystem::path& root() const { return root_; }

    // Where refusals and read errors are reported; not owned, may be null (the default).
    void setLog(Log* log) { log_ = log; }

    // Text asset: tries <root>/<path>.xml, then .txt, then the exact name. nullopt if absent.
    // The bytes are returned as stored (a byte-order mark is left for the reader to handle).
    std::optional<std::string> loadText(std::string_view path) const;

    // Raw bytes of <root>/<path><ext> for the first extension, in the order given, that names a
    // file. An extension is written with or without its dot (".png" or "png"); "" means the exact
    // name.
    std::optional<std::vector<unsigned char>> loadBytes(
        std::string_view path, std::initializer_list<std::string_view> extensions) const;

    // True when some asset answers to `path`: a file with exactly that name, or with that name
    // followed by one extension (so "Odela/Textura3" finds "Odela/Textura3.png").
    bool exists(std::string_view path) const;

    // The path rule above, for callers that build paths themselves.
    static bool isSafePath(std::string_view path);

private:
    // The first candidate file that exists, or nullopt (after logging a refused path).
    std::optional<std::filesystem::path> find(
        std::string_view path, std::initializer_list<std::string_view> extensions) const;
    bool checkPath(std::string_view path) const;
    void logError(const std::filesystem::path& file) const;

    std::filesystem::path root_;
    Log* log_ = nullptr;
};

}  // namespace engine
