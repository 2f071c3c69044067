/*
 * Saves pictures of the screen when S goes down. awake settles whether this instance stays, start
 * then prepares the folder, and Slikaj relies on that: an empty folder_ means that no picture can
 * be saved.
 */
#include "game/helpers/ScreenShot.h"

#include <cstdio>
#include <system_error>

#include "engine/storage/Preferences.h"
#include "game/helpers/JedanPrimerak.h"

void ScreenShot::awake() { zadrzan_ = zadrziJedan(*this, prvi); }

void ScreenShot::start() {
    if (!zadrzan_) return;
    const std::filesystem::path store = prefs().file();
    if (store.empty()) {
        log().warning("ScreenShot: the stored state is kept in memory, so there is no folder for pictures");
        return;
    }
    folder_ = store.parent_path() / "Screen";
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) {
        log().warning("ScreenShot: cannot make " + folder_.string() + ": " + ec.message());
        // Emptied again so that Slikaj returns at once instead of trying a folder that could not
        // be made.
        folder_.clear();
    }
}

void ScreenShot::update() {
    if (zadrzan_ && input().getKeyDown(engine::Key::S)) Slikaj();
}

std::filesystem::path ScreenShot::Slikaj() {
    if (folder_.empty()) return {};
    const engine::DateTime t = time().now();
    char ime[32];
    // Two digits each, so 9:05:07 gives Screen09-05-07.png and the names of one day sort by time.
    std::snprintf(ime, sizeof ime, "Screen%02d-%02d-%02d.png", t.hour(), t.minute(), t.second());
    const std::filesystem::path put = folder_ / ime;
    std::string why;
    if (!engine().captureScreen(put.string(), kUvecanje, &why)) {
        log().warning("ScreenShot: " + why);
        return {};
    }
    log().info(put.string());
    return put;
}
