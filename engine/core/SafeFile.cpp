/*
 * Wraps POSIX file calls so that a failure comes back as a return value plus a text. A write goes
 * to a temporary name in the target's folder and takes the real name only after its bytes are
 * synced and closed. Reads and appends open first and then check the type on the descriptor, so
 * the file checked is the file used. `fail` stores the text and `systemError` words the errno,
 * which must be read before a clean-up call can change it.
 */
#include "engine/core/SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace engine {

namespace fs = std::filesystem;

std::string systemError(int err) { return err == 0 ? std::string("unknown error") : std::string(std::strerror(err)); }

namespace {

// Returns false so that callers can report and leave in one statement; a null `error` drops the
// text.
bool fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

// Refuses what may not be replaced; absent is fine.
bool replaceable(const fs::path& target, Replace replace, std::string* error) {
    struct stat st {};
    // lstat sees the link itself, so a dangling link counts as present; errors other than ENOENT
    // refuse, since they do not prove the name is free.
    if (lstat(target.c_str(), &st) != 0) {
        if (errno == ENOENT) return true;
        return fail(error, "cannot write '" + target.string() + "': " + systemError(errno));
    }
    if (replace == Replace::Never) return fail(error, "cannot write '" + target.string() + "': it already exists");
    if (!S_ISREG(st.st_mode))
        return fail(error, "cannot write '" + target.string() + "': something other than a regular file is there (" +
                               (S_ISLNK(st.st_mode)   ? "a link"
                                : S_ISDIR(st.st_mode) ? "a folder"
                                : S_ISFIFO(st.st_mode) ? "a pipe"
                                : S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) ? "a device"
                                                                             : "a special file") +
                               "), and it is left as it is");
    return true;
}

}  // namespace

bool writeFileSafely(const fs::path& target, std::span<const uint8_t> bytes, Replace replace, unsigned mode,
                     std::string* error) {
    const std::string name = target.filename().string();
    if (name.empty() || name == "." || name == "..")
        return fail(error, "cannot write '" + target.string() + "': it does not name a file");
    if (!replaceable(target, replace, error)) return false;
    // The same folder, as rename and link do not work across file systems: out/a.png is written as
    // out/.a.png.part- plus six characters that mkostemp fills in.
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string tmp = (folder / ("." + name + ".part-XXXXXX")).string();
    const int fd = mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) return fail(error, "cannot write '" + target.string() + "': " + systemError(errno));
    // Does not close fd: callers close it first, after saving errno's text.
    const auto abandon = [&](const std::string& why) {
        unlink(tmp.c_str());
        return fail(error, "cannot write '" + target.string() + "': " + why);
    };
    size_t done = 0;
    while (done < bytes.size()) {
        // A write may take only part of the bytes: `done` moves on by what was taken, and a signal
        // before any byte just repeats the call.
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const std::string why = n < 0 ? systemError(errno) : "the system took no more bytes";
            close(fd);
            return abandon(why);
        }
        done += size_t(n);
    }
    // mkostemp creates the file with mode 0600; fchmod sets the wanted bits whatever the umask.
    if (fchmod(fd, mode) != 0 || fsync(fd) != 0) {
        const std::string why = systemError(errno);
        close(fd);
        return abandon(why);
    }
    // close can report a failure of its own, and fd is not closed again after it.
    if (close(fd) != 0) return abandon(systemError(errno));
    // Looked at again just before the name is taken: something may have appeared meanwhile.
    std::string why;
    if (!replaceable(target, replace, &why)) {
        unlink(tmp.c_str());
        return fail(error, why);
    }
    if (replace == Replace::Never) {
        // A hard link never replaces what is there.
        if (link(tmp.c_str(), target.c_str()) != 0) return abandon(systemError(errno));
        // The data now has two names; dropping the temporary one leaves the target.
        unlink(tmp.c_str());
        return true;
    }
    // One atomic step: a reader opening the name gets the old file or the whole new one.
    if (rename(tmp.c_str(), target.c_str()) != 0) return abandon(systemError(errno));
    return true;
}

bool readRegularFile(const fs::path& file, std::uintmax_t maxBytes, std::string& out, std::string* error,
                     bool followLinks) {
    // Non-blocking only so that a pipe with no writer is refused instead of waited for.
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | (followLinks ? 0 : O_NOFOLLOW));
    if (fd < 0) return fail(error, errno == ELOOP && !followLinks ? "it is a link" : systemError(errno));
    const auto refuse = [&](std::string why) {
        close(fd);
        return fail(error, std::move(why));
    };
    struct stat st {};
    if (fstat(fd, &st) != 0) return refuse(systemError(errno));
    if (!S_ISREG(st.st_mode)) return refuse("it is not a regular file");
    const std::string tooLarge = "it is larger than " + std::to_string(maxBytes) + " bytes";
    // A first check on the size at opening; exactly maxBytes still passes.
    if (std::uintmax_t(st.st_size) > maxBytes) return refuse(tooLarge);
    // `out` is untouched by the refusals above; a failure past here leaves in it what was read so
    // far.
    out.clear();
    out.reserve(size_t(st.st_size));
    char buf[65536];
    for (;;) {
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return refuse(systemError(errno));
        if (n == 0) break;
        out.append(buf, size_t(n));
        if (out.size() > maxBytes) return refuse(tooLarge);  // it grew while being read
    }
    close(fd);
    return true;
}

fs::path resolveInside(const fs::path& file, const fs::path& folder, std::string* error) {
    std::error_code ec;
    const fs::path base = fs::canonical(folder, ec);
    if (ec) {
        fail(error, "the folder '" + folder.string() + "' cannot be resolved: " + ec.message());
        return {};
    }
    const fs::path real = fs::canonical(file, ec);
    if (ec) {
        fail(error, "'" + file.string() + "' cannot be resolved: " + ec.message());
        return {};
    }
    auto b = base.begin();
    auto r = real.begin();
    // Compared part by part, not as text: with base /a/b, /a/bc/x fails at bc, while /a/b/x
    // matches and leaves x over.
    for (; b != base.end(); ++b, ++r)
        if (r == real.end() || *r != *b) {
            fail(error, "'" + file.string() + "' is not inside '" + folder.string() + "'");
            return {};
        }
    if (r == real.end()) {
        fail(error, "'" + file.string() + "' is the folder itself");
        return {};
    }
    return real;
}

int openForAppend(const fs::path& file, std::string* error) {
    const int fd = open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0644);
    if (fd < 0) {
        fail(error, errno == ELOOP ? std::string("it is a link, which is not followed") : systemError(errno));
        return -1;
    }
    struct stat st {};
    if (fstat(fd, &st) != 0 || !(S_ISREG(st.st_mode) || S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode))) {
        close(fd);
        fail(error, "it is not a regular file, a pipe or a terminal");
        return -1;
    }
    // Non-blocking only so that opening a pipe with no reader fails instead of hanging.
    const int flags = fcntl(fd, F_GETFL);
    // Cleared so that later writes to a full pipe wait instead of failing with EAGAIN.
    if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        const std::string why = systemError(errno);
        close(fd);
        fail(error, why);
        return -1;
    }
    return fd;
}

}  // namespace engine
