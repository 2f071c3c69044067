// Writes the cat's outfits as the packaged textures Odela/Textura0.png ... Textura10.png.
//   build/purr-odela [ASSETS_DIR]     (default: the source tree's assets/)
#include <filesystem>
#include <iostream>
#include <string>

#include "scenes/main/cat/OdelaSlike.h"

// Exit status is 0 on success or for a lone help flag, 1 when the folder or a texture cannot be
// written, and 2 for too many arguments.
int main(int argc, char** argv) {
    if (argc > 2 || (argc == 2 && (std::string(argv[1]) == "-h" || std::string(argv[1]) == "--help"))) {
        std::cerr << "usage: purr-odela [ASSETS_DIR]\n";
        return argc > 2 ? 2 : 0;
    }
    const std::filesystem::path koren = argc == 2 ? std::filesystem::path(argv[1]) : std::filesystem::path(PURR_ASSETS_DIR);
    const std::filesystem::path folder = koren / "Odela";
    std::error_code ec;
    // Passing ec makes failure come back as a code instead of an exception; a folder that already
    // exists leaves ec clear, so reruns work.
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        std::cerr << "purr-odela: cannot make " << folder << ": " << ec.message() << "\n";
        return 1;
    }
    // The same index picks the picture, its file name and its printed label, so reordering outfits
    // renumbers the files.
    for (int i = 0; i < scenes::odela::kBroj; ++i) {
        const auto file = folder / ("Textura" + std::to_string(i) + ".png");
        std::string greska;
        // The first failure ends the run, and textures saved in earlier passes stay on disk.
        if (!scenes::odela::slika(i).savePng(file, &greska)) {
            std::cerr << "purr-odela: " << file << ": " << greska << "\n";
            return 1;
        }
        std::cout << file.string() << "  " << scenes::odela::ime(i) << "\n";
    }
    return 0;
}
