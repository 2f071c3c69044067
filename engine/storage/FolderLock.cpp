/*
 * Takes an exclusive flock on a file in the folder and keeps its descriptor open for as long as
 * the lock is wanted. The lock lives on that descriptor, so releasing is just closing it, and the
 * file itself stays on disk.
 */
#include "engine/storage/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "engine/core/SafeFile.h"

namespace engine {

FolderLock::~FolderLock() { release(); }

void FolderLock::release() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
}

FolderLock::Result FolderLock::acquire(const std::filesystem::path& dir, const std::string& name, std::string* whyOut) {
    std::string unused;
    std::string& why = whyOut ? *whyOut : unused;
    // An flock belongs to one open of the file, so a lock still held here would make the second
    // open below report Taken.
    release();
    const std::string file = (dir / name).string();
    // O_NONBLOCK keeps a FIFO at this name from stalling the open before the file type is checked.
    int fd = open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0644);
    if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM))
        fd = open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);  // flock needs no write access
    if (fd < 0) {
        why = "cannot open the lock file '" + file + "': " + systemError(errno);
        return Result::NoLockFile;
    }
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        why = "the lock file '" + file + "' is not a regular file";
        return Result::NoLockFile;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, since pread and close may overwrite errno.
        const int err = errno;
        char pid[32] = {};
        const ssize_t n = pread(fd, pid, sizeof pid - 1, 0);
        close(fd);
        if (err != EWOULDBLOCK) {
            why = "cannot lock '" + file + "': " + systemError(err);
            return Result::NoLockFile;
        }
        std::string holder = n > 0 ? std::string(pid, size_t(n)) : std::string();
        while (!holder.empty() && (holder.back() == '\n' || holder.back() == ' ')) holder.pop_back();
        // The holder is named only if the text is all digits: "4711\n" gives " (4711)".
        why = "another process" + (holder.empty() || holder.find_first_not_of("0123456789") != std::string::npos
                                       ? std::string()
                                       : " (" + holder + ")") +
              " holds '" + file + "'";
        return Result::Taken;
    }
    // Who holds it, for the message another instance shows; the lock does not depend on it.
    const std::string me = std::to_string(getpid()) + "\n";
    // Without truncating, "4711\n" written over "123456\n" would leave "4711\n6\n".
    if (ftruncate(fd, 0) == 0) {
        const ssize_t written = pwrite(fd, me.data(), me.size(), 0);
        (void)written;  // only informative; a lock file we may only read locks as well
    }
    fd_ = fd;
    return Result::Held;
}

}  // namespace engine
