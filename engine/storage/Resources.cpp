/*
 * Turns a relative asset name into a file under the root folder and reads that file whole. The
 * loaders go through find, which vets the name, tries the extensions in order and returns the
 * first regular file; readAll then fetches its bytes. The exists query vets the name in the same
 * way but searches the folder itself, because it accepts any extension. An absent asset gives
 * nullopt silently, while a file that is found but cannot be read is also logged.
 */
#include "engine/storage/Resources.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

// The engine's accessor lives with the service, so core names no storage type.
Resources& Engine::resources() { return resources_ ? *resources_ : install(resources_, std::make_unique<Resources>()); }

namespace fs = std::filesystem;

namespace {

// The error_code overload keeps a missing file or a refused folder from throwing; both simply
// count as "not a file".
bool isRegularFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// Reads the whole file into `out`; false on any read error.
template <typename Bytes>
bool readAll(const fs::path& file, Bytes& out) {
    // Binary mode keeps the byte count equal to the size measured below, even where text mode
    // would translate line ends.
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    // tellg gives -1 when the position cannot be told, which must not reach the cast to size_t.
    if (size < 0) return false;
    in.seekg(0, std::ios::beg);
    out.resize(static_cast<size_t>(size));
    if (size > 0) in.read(reinterpret_cast<char*>(out.data()), size);
    // An empty file passes as 0 == 0; a file that shrank after it was measured gives a short count
    // and fails.
    return in.gcount() == size;
}

}  // namespace

Resources::Resources(fs::path root) : root_(std::move(root)) {}

fs::path Resources::defaultRoot() {
    const char* env = std::getenv("PURR_ASSETS");
    if (env && *env) return fs::path(env);
    return fs::path(PURR_ASSETS_DIR);
}

bool Resources::isSafePath(std::string_view path) {
    if (path.empty()) return false;
    size_t start = 0;
    while (true) {
        // Each turn checks one part: "a/b" gives "a" and "b", while "/a", "a//b" and "a/" each
        // produce an empty part and are refused.
        const size_t slash = path.find('/', start);
        const std::string_view part =
            path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        for (char c : part)
            if (c == '\0' || c == '\\') return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    // On systems with drive letters "C:x" is not relative; ask the library rather than guess.
    return !fs::path(path).has_root_path();
}

bool Resources::checkPath(std::string_view path) const {
    if (isSafePath(path)) return true;
    if (log_) log_->warning("Resources: refused asset path \"" + printable(path) + "\"");
    return false;
}

void Resources::logError(const fs::path& file) const {
    if (log_) log_->error("Resources: cannot read " + file.string());
}

std::optional<fs::path> Resources::find(std::string_view path,
                                        std::initializer_list<std::string_view> extensions) const {
    if (!checkPath(path)) return std::nullopt;
    for (std::string_view ext : extensions) {
        std::string name(path);
        // "png" and ".png" both turn "Odela/Textura3" into "Odela/Textura3.png"; "" leaves the
        // name as it is.
        if (!ext.empty() && ext.front() != '.') name += '.';
        name += ext;
        if (!checkPath(name)) continue;  // an extension must not smuggle in a '/'
        fs::path file = root_ / name;
        if (isRegularFile(file)) return file;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::loadText(std::string_view path) const {
    const auto file = find(path, {".xml", ".txt", ""});
    if (!file) return std::nullopt;
    std::string text;
    if (!readAll(*file, text)) {
        logError(*file);
        return std::nullopt;
    }
    return text;
}

std::optional<std::vector<unsigned char>> Resources::loadBytes(
    std::string_view path, std::initializer_list<std::string_view> extensions) const {
    const auto file = find(path, extensions);
    if (!file) return std::nullopt;
    std::vector<unsigned char> bytes;
    if (!readAll(*file, bytes)) {
        logError(*file);
        return std::nullopt;
    }
    return bytes;
}

bool Resources::exists(std::string_view path) const {
    if (!checkPath(path)) return false;
    const fs::path file = root_ / std::string(path);
    if (isRegularFile(file)) return true;
    const fs::path wanted = file.filename();
    std::error_code ec;
    // A missing folder sets ec, so the loop never starts and the answer is false.
    for (fs::directory_iterator it(file.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path name = it->path().filename();
        // stem drops only the last extension: "Textura3.png" answers to "Textura3", but
        // "Textura3.a.png" does not.
        if (name.stem() == wanted && name.has_extension() && isRegularFile(it->path())) return true;
    }
    return false;
}

}  // namespace engine
