#pragma once
// Runs a piece of a test in a child process: to kill it at a chosen moment, to race it against
// the parent, or to run it as a player without special rights. Root opens and writes every
// file whatever its mode bits say, so when the tests run as root the child drops to the
// unprivileged user "nobody" before `body` runs.
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace testsupport {

struct ChildResult {
    int status = -1;      // as waitpid reports it
    std::string stderrText;
    bool exitedWith(int code) const { return WIFEXITED(status) && WEXITSTATUS(status) == code; }
    bool killed() const { return WIFSIGNALED(status); }
};

// The uid and gid a child runs as with `asPlayer` (ours when we are not root).
inline uid_t playerUid() {
    if (geteuid() != 0) return geteuid();
    const passwd* pw = getpwnam("nobody");
    return pw ? pw->pw_uid : 65534;
}
inline gid_t playerGid() {
    if (geteuid() != 0) return getegid();
    const passwd* pw = getpwnam("nobody");
    return pw ? pw->pw_gid : 65534;
}

// Forks, runs `body` in the child (as the unprivileged player when `asPlayer`), and waits. The
// child's exit code is what `body` returns; its standard error is collected.
inline ChildResult runChild(const std::function<int()>& body, bool asPlayer = false) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) return {};
    if (child == 0) {
        close(fds[0]);
        dup2(fds[1], STDERR_FILENO);
        close(fds[1]);
        if (asPlayer && geteuid() == 0) {
            if (setgroups(0, nullptr) != 0 || setgid(playerGid()) != 0 || setuid(playerUid()) != 0) {
                std::perror("cannot drop to the unprivileged user");
                _exit(120);
            }
        }
        const int code = body();
        std::fflush(nullptr);
        _exit(code);
    }
    close(fds[1]);
    ChildResult r;
    char buf[4096];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) r.stderrText.append(buf, size_t(n));
    close(fds[0]);
    waitpid(child, &r.status, 0);
    return r;
}

// Forks `count` children that start `body(index)` at the same moment (each waits until all are
// forked), waits for all of them and returns their statuses as waitpid reports them.
inline std::vector<int> raceChildren(int count, const std::function<int(int)>& body) {
    int go[2];
    if (pipe(go) != 0) return {};
    std::fflush(nullptr);
    std::vector<pid_t> children;
    for (int i = 0; i < count; ++i) {
        const pid_t pid = fork();
        if (pid == 0) {
            close(go[1]);
            char c;
            if (read(go[0], &c, 1) != 0) _exit(121);  // released when the pipe closes
            const int code = body(i);
            std::fflush(nullptr);
            _exit(code);
        }
        if (pid > 0) children.push_back(pid);
    }
    close(go[0]);
    close(go[1]);
    std::vector<int> statuses;
    for (pid_t pid : children) {
        int status = -1;
        waitpid(pid, &status, 0);
        statuses.push_back(status);
    }
    return statuses;
}

inline bool exitedWith(int status, int code) { return WIFEXITED(status) && WEXITSTATUS(status) == code; }

}  // namespace testsupport
