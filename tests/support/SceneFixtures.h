#pragma once
// Pieces of a small scene that many game tests build the same way: the cameras, the sound
// player, a stand-in that notes the messages it is sent, a screen that notes its taps, a wall
// clock a test moves, the needs as a save left them, the needs model, and the store of a later
// launch.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/Value.h"
#include "game/start/DodirEkrana.h"

namespace engine {
class Camera;
class Engine;
class Preferences;
}  // namespace engine
class KontrolaEnergija;
class ZvuciSve;

namespace support {

// ---------------------------------------------------------------- cameras

// "Main Camera", tagged "MainCamera", at z = -10 looking along +z, with the camera's defaults.
engine::Camera& mainCamera(engine::Engine& e);
// "HudCamera" at z = -10: sees only the interface layer and draws over the main camera.
engine::Camera& hudCamera(engine::Engine& e);
// Both, split as the main scene splits them: the main camera sees all but the interface layer.
struct Cameras {
    engine::Camera* main;
    engine::Camera* hud;
};
Cameras houseCameras(engine::Engine& e);

// ---------------------------------------------------------------- sounds

// "ZvuciSve" with `count` sources "Zvuk0", "Zvuk1", ... under it, each holding a steady clip of
// `seconds`, in the player's list.
ZvuciSve& soundPlayer(engine::Engine& e, int count, double seconds);

// ---------------------------------------------------------------- messages

// Stands in for a scene object the code under test talks to ("Glavni", "KontrolaMacke",
// "Komunikacija", ...): notes every message it is sent under one of the names it was made with,
// with the argument and the game time.
class Messages : public engine::Component {
public:
    static constexpr size_t kMaxNames = 8;
    struct Message {
        std::string name;
        engine::Value arg;
        double time = 0;
        // The name, and after a space the argument when there is one: "UpaliEkran 4".
        std::string text() const;
    };

    explicit Messages(std::vector<std::string> names);

    const std::vector<Message>& all() const { return got_; }
    bool empty() const { return got_.empty(); }
    size_t size() const { return got_.size(); }
    // Every message as text(), in the order they came.
    std::vector<std::string> texts() const;
    // How many came whose text() is `text`.
    int count(const std::string& text) const;
    // The game times at which messages whose text() is `text` came.
    std::vector<double> times(const std::string& text) const;

private:
    template <size_t I>
    void receive(const engine::Value& v);
    std::vector<std::string> names_;
    std::vector<Message> got_;
};

// A new object `object` with a Messages that hears `names`.
Messages& messages(engine::Engine& e, const std::string& object, std::vector<std::string> names);

// ---------------------------------------------------------------- touches

// A screen of the game as far as touches go: it reads them through the game's pick gate and the
// main camera, plays the press animation of what it presses, and notes what it pressed, what it
// was released on and how often the back key came.
class TapScreen : public engine::Component {
public:
    std::vector<std::string> pressed, clicked;
    int back = 0;
    void update() override;

private:
    DodirEkrana dodir_;
};

// ---------------------------------------------------------------- clocks

// A wall clock standing at `local` (UTC offset `offsetMinutes`), put into the engine.
engine::ManualWallClock& manualWallClock(engine::Engine& e, engine::DateTime local, int offsetMinutes = 0);

// ---------------------------------------------------------------- the needs

// The stored keys of the five needs and of their save stamps, in the needs' order: sleep, play,
// dressing, food, cleanliness.
inline constexpr std::array<const char*, 5> kNeedKeys{"EnergijaSpavacaSoba", "EnergijaSobaIgra", "EnergijaSobaDress",
                                                      "EnergijaKuhinja", "EnergijaKupatilo"};
inline constexpr std::array<const char*, 5> kStampKeys{"StaroVremeSpavacaSoba", "StaroVremeSobaIgra",
                                                       "StaroVremeSobaDress", "StaroVremeKuhinja",
                                                       "StaroVremeKupatilo"};
using NeedLevels = std::array<std::optional<int>, 5>;

// Stores the five levels; an empty one is left as the store has it.
void storeNeeds(engine::Preferences& p, const NeedLevels& levels);
// Stores the five save stamps, all `minutesAgo` minutes before the engine's wall clock.
void storeSaveStamps(engine::Engine& e, double minutesAgo = 0);
// The needs model on a new object "Dugmici", with every tick period `period` seconds (the
// default is long enough that nothing drains or fills during a test).
KontrolaEnergija& needsModel(engine::Engine& e, float period = 1000);
// The store of a later launch: the first run's values written, the first run's flag no longer set.
void laterLaunch(engine::Engine& e);

}  // namespace support
