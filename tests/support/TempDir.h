#pragma once
// A folder of its own for a test: made fresh under the system's temporary folder with a name no
// other run shares (other test processes, other checkouts building at the same time), and
// removed with everything in it when the object goes.
#include <filesystem>
#include <string_view>

namespace support {

class TempDir {
public:
    // `tag` starts the folder's name, so a folder left by a crash says whose it was.
    explicit TempDir(std::string_view tag = "purr-test");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& relative) const { return path_ / relative; }

    // Writes `contents` to `relative` inside the folder (the folders on the way are made) and
    // returns its full path.
    std::filesystem::path write(const std::filesystem::path& relative, std::string_view contents) const;

private:
    std::filesystem::path path_;
};

}  // namespace support
