// Purrhouse: a cat in a house of rooms.
#include <iostream>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/Program.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::Options options;
    std::string error;
    if (!app::parseOptions(args, options, error)) {
        std::cerr << "purrhouse: " << error << "\n" << app::usage();
        return 2;
    }
    return app::run(options, std::cout, std::cerr);
}
