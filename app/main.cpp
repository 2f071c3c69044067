// Purrhouse: a cat in a house of rooms.
#include <cerrno>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/Program.h"
#include "engine/core/Log.h"
#include "engine/core/SafeFile.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::Options options;
    std::string error;
    if (!app::parseOptions(args, options, error)) {
        std::cerr << "purrhouse: " << engine::printable(error) << "\n" << app::usage();
        return 2;
    }
    int code = app::run(options, std::cout, std::cerr);
    // What was printed (a prefs dump) must have reached its destination: a full disk or a closed
    // pipe is a failed run, not a quiet success.
    errno = 0;
    std::cout.flush();
    if (std::fflush(stdout) != 0 || std::ferror(stdout) || !std::cout) {
        std::cerr << "purrhouse: writing to standard output failed: " << engine::systemError(errno) << "\n";
        if (code == 0) code = 2;
    }
    return code;
}
