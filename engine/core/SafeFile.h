#pragma once
// Writing the files the program makes (screenshots, recordings, the log) without being turned
// against other files: a link planted at a name is never followed, nothing but a regular file is
// ever replaced, and every write, sync and close is checked, so a failure is reported (with the
// system's reason) instead of leaving half a file or a false success behind.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace engine {

enum class Replace { Allowed, Never };

// Writes `bytes` to `target` through a new temporary file beside it (a unique name, created
// exclusively, so no link or other file is ever opened for it), synced and closed before it
// takes the target's name. With Replace::Allowed an existing regular file at `target` is
// replaced; anything else there (a link, a folder, a pipe, a device) is refused and left as it
// is. With Replace::Never an existing `target` of any kind is refused. `mode` is the new file's
// permission bits. On failure nothing is left behind and `error` says why.
bool writeFileSafely(const std::filesystem::path& target, std::span<const uint8_t> bytes, Replace replace,
                     unsigned mode, std::string* error);

// Opens `file` for appending, creating it (mode 0644) when missing. A link at that name is
// refused, as is anything but a regular file, a pipe or a character device (a terminal, the null
// device). Returns the descriptor, or -1 with `error` set.
int openForAppend(const std::filesystem::path& file, std::string* error);

// Reads the regular file `file`, of at most `maxBytes`, into `out`. Anything else (a folder, a
// pipe, a device: never waited for) is refused, and so is a link at the last component unless
// `followLinks`. False with `error` set on refusal or failure.
bool readRegularFile(const std::filesystem::path& file, std::uintmax_t maxBytes, std::string& out,
                     std::string* error, bool followLinks = true);

// The real path of `file` (every link resolved) when it lies inside the real path of `folder`;
// empty, with `error` set, when it does not or either cannot be resolved.
std::filesystem::path resolveInside(const std::filesystem::path& file, const std::filesystem::path& folder,
                                    std::string* error);

// The system's text for the error `err` (never "Success": 0 reads as "unknown error").
std::string systemError(int err);

}  // namespace engine
