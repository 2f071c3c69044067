#pragma once
// One process at a time per data folder: an advisory lock on a small file in the folder, held
// while the object lives and released by the system when the process ends, however it ends.
#include <filesystem>
#include <string>

namespace engine {

class FolderLock {
public:
    enum class Result {
        Held,        // the lock is ours
        Taken,       // another process holds it
        NoLockFile,  // the folder cannot hold a lock file (read-only): nothing is locked
    };

    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Takes the lock on `dir` through the file `dir/name` (created if missing; a link at that
    // name is never followed). `why` says what went wrong for Taken and NoLockFile.
    Result acquire(const std::filesystem::path& dir, const std::string& name, std::string* why);
    void release();
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace engine
