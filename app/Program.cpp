#include "app/Program.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/backend/headless/Driver.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SceneRenderer.h"
#include "engine/storage/Preferences.h"
#include "scenes/Scenes.h"

namespace app {

bool prepareEngine(engine::Engine& e, const Options& o, std::string& error) {
    if (o.seed) e.random().setSeed(*o.seed);
    if (o.logFile && !e.log().setFile(*o.logFile)) {
        error = "cannot open the log file '" + o.logFile->string() + "'";
        return false;
    }
    std::filesystem::path dir = dataDirectory(o);
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // The store reports its own trouble (and carries on in memory); the game goes on either way.
    e.setPrefs(std::make_unique<engine::Preferences>(dir / "prefs.sqlite", &e.log()));
    scenes::registerAll(e);
    return true;
}

namespace {

bool readFile(const std::filesystem::path& p, std::string& text) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    text = ss.str();
    return true;
}

int runHeadless(const Options& o, std::ostream& out, std::ostream& err) {
    engine::ScriptParse script;
    if (o.script) {
        std::string text;
        if (!readFile(*o.script, text)) {
            err << "purrhouse: cannot read the script '" << o.script->string() << "'\n";
            return 2;
        }
        script = engine::parseScript(text);
        if (!script.ok()) {
            err << "purrhouse: script " << o.script->string() << ": " << script.error << "\n";
            return 2;
        }
    }

    engine::Engine e;
    std::string error;
    if (!prepareEngine(e, o, error)) {
        err << "purrhouse: " << error << "\n";
        return 2;
    }
    std::string scene = o.scene.empty() ? scenes::kStartScene : o.scene;
    if (!e.scenes().has(scene)) {
        err << "purrhouse: there is no scene '" << scene << "'\n";
        return 2;
    }
    engine::SceneRenderer renderer(e);
    renderer.attach();
    e.scenes().load(scene);

    engine::Driver driver(e);
    driver.setScreenshotHook([&](const std::string& file, std::string& why) { return renderer.screenshot(file, why); });
    int code = 0;
    if (o.script && !driver.run(script, out)) {
        err << "purrhouse: script " << o.script->string() << ": " << driver.error() << "\n";
        code = 1;
    }
    if (code == 0) {
        if (o.frames) driver.frames(int(*o.frames));
        else if (o.seconds) driver.advance(*o.seconds);
        else if (!o.script) driver.advance(10.0);
    }
    if (code == 0 && o.screenshot && !driver.shot(o.screenshot->string())) {
        err << "purrhouse: " << driver.error() << "\n";
        code = 1;
    }
    e.quit();
    e.prefs().save();
    if (o.dumpPrefs) driver.dumpPrefs(out);
    return code;
}

}  // namespace

int run(const Options& o, std::ostream& out, std::ostream& err) {
    if (o.help) {
        out << usage();
        return 0;
    }
    if (!o.headless) {
        err << "purrhouse: this build has no window yet; running headless for "
            << (o.seconds ? *o.seconds : 10.0) << " s of game time\n";
    }
    return runHeadless(o, out, err);
}

}  // namespace app
