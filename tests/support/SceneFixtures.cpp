/*
 * Builds the small scene pieces the tests share, each function creating its objects in the engine
 * it is given and returning a reference the engine keeps alive. Messages records what it hears
 * through a fixed table of receivers, and its queries all compare the same text form. The store
 * helpers write preferences directly, with save stamps counted back from the engine's wall clock,
 * so a manual clock has to be installed before them.
 */
#include "support/SceneFixtures.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/storage/Preferences.h"
#include "game/pet/KontrolaEnergija.h"
#include "game/start/StoredTime.h"
#include "game/start/ZvuciSve.h"
#include "game/start/prvaScena.h"
#include "scenes/draw/Slojevi.h"

namespace support {

// ---------------------------------------------------------------- cameras

engine::Camera& mainCamera(engine::Engine& e) {
    auto& o = e.createObject("Main Camera");
    o.setTag("MainCamera");
    o.setLocalPosition({0, 0, -10});
    return o.addComponent<engine::Camera>();
}

engine::Camera& hudCamera(engine::Engine& e) {
    auto& o = e.createObject("HudCamera");
    o.setLocalPosition({0, 0, -10});
    auto& cam = o.addComponent<engine::Camera>();
    cam.depth = 1;
    // A mask has one bit per layer, so this camera draws that single layer.
    cam.cullingMask = 1 << scenes::kSlojInterfejs;
    return cam;
}

Cameras houseCameras(engine::Engine& e) {
    engine::Camera& main = mainCamera(e);
    // The exact complement of the HUD camera's mask: no layer is drawn by both cameras or by
    // neither.
    main.cullingMask = ~(1 << scenes::kSlojInterfejs);
    return {&main, &hudCamera(e)};
}

// ---------------------------------------------------------------- sounds

ZvuciSve& soundPlayer(engine::Engine& e, int count, double seconds) {
    constexpr int kRate = 8000;
    auto& o = e.createObject("ZvuciSve");
    auto& player = o.addComponent<ZvuciSve>();
    for (int i = 0; i < count; ++i) {
        auto& s = e.createObject("Zvuk" + std::to_string(i), &o).addComponent<engine::AudioSource>();
        // One channel of constant samples, the count cut to a whole number: 3 seconds at 8000 a
        // second is 24000 samples.
        s.clip = engine::AudioClip::make("z", kRate, 1, std::vector<float>(size_t(seconds * kRate), 0.1f));
        // Added in creation order, so Zvuci[i] is the source on "Zvuk" + i.
        player.Zvuci.push_back(&s);
    }
    return player;
}

// ---------------------------------------------------------------- messages

std::string Messages::Message::text() const { return arg.isNone() ? name : name + " " + arg.describe(); }

Messages::Messages(std::vector<std::string> names) : names_(std::move(names)) {
    // The receiver table below has kMaxNames entries, so a ninth name would index past its end.
    if (names_.size() > kMaxNames) throw std::invalid_argument("Messages: at most 8 names");
    // One receiver per name: a handler is told its argument, not the name it was called by.
    static constexpr auto slots = []<size_t... I>(std::index_sequence<I...>) {
        // Expands at compile time to receive<0> up to receive<7>; the loop below binds just as
        // many as there are names.
        return std::array<void (Messages::*)(const engine::Value&), sizeof...(I)>{&Messages::receive<I>...};
    }(std::make_index_sequence<kMaxNames>{});
    for (size_t i = 0; i < names_.size(); ++i) on(names_[i], slots[i]);
}

// `I` is the position of the name in names_, fixed when the handler was bound, so names_ must keep
// its order afterwards.
template <size_t I>
void Messages::receive(const engine::Value& v) {
    got_.push_back({names_[I], v, time().time()});
}

std::vector<std::string> Messages::texts() const {
    std::vector<std::string> out;
    for (const auto& m : got_) out.push_back(m.text());
    return out;
}

// Compares the whole text, argument included: "UpaliEkran" does not count a message that reads
// "UpaliEkran 4".
int Messages::count(const std::string& text) const {
    return int(std::count_if(got_.begin(), got_.end(), [&](const Message& m) { return m.text() == text; }));
}

std::vector<double> Messages::times(const std::string& text) const {
    std::vector<double> out;
    for (const auto& m : got_)
        if (m.text() == text) out.push_back(m.time);
    return out;
}

Messages& messages(engine::Engine& e, const std::string& object, std::vector<std::string> names) {
    return e.createObject(object).addComponent<Messages>(std::move(names));
}

// ---------------------------------------------------------------- touches

void TapScreen::update() {
    // An empty name means nothing was pressed or released in this frame. The two are checked
    // separately, so one frame can note both, and a release is noted even if it is on something
    // other than what was pressed.
    auto d = dodir_.procitaj(engine(), nullptr, 30);
    if (!d.pritisnuto.empty()) {
        pressed.push_back(d.pritisnuto);
        AnimacijaDugmeta::pritisni(find(d.pritisnuto));
    }
    if (!d.pusteno.empty()) clicked.push_back(d.pusteno);
    if (d.nazad) ++back;
}

// ---------------------------------------------------------------- clocks

engine::ManualWallClock& manualWallClock(engine::Engine& e, engine::DateTime local, int offsetMinutes) {
    auto c = std::make_unique<engine::ManualWallClock>(local, offsetMinutes);
    // Taken before the move: the engine then owns the clock, and the reference holds for as long
    // as the engine keeps it.
    engine::ManualWallClock& ref = *c;
    e.setWallClock(std::move(c));
    return ref;
}

// ---------------------------------------------------------------- the needs

void storeNeeds(engine::Preferences& p, const NeedLevels& levels) {
    // Tests whether a level is present, not its value: {50, nullopt, 0} stores 50 for sleep,
    // leaves play alone and stores 0 for dressing.
    for (size_t i = 0; i < levels.size(); ++i)
        if (levels[i]) p.setInt(kNeedKeys[i], *levels[i]);
}

void storeSaveStamps(engine::Engine& e, double minutesAgo) {
    const engine::WallClock& clock = e.wallClock();
    const int64_t utc = clock.utcTicks();
    // Minutes become negative seconds, so 90 minutes ago is -5400. The UTC offset is the one in
    // force now, and all five keys get this one stamp.
    const std::string stamp = StoredTime::encode(clock.now().addSeconds(-60.0 * minutesAgo), clock.utcOffsetTicks(utc));
    for (const char* k : kStampKeys) e.prefs().setString(k, stamp);
}

KontrolaEnergija& needsModel(engine::Engine& e, float period) {
    auto& ke = e.createObject("Dugmici").addComponent<KontrolaEnergija>();
    // Two periods for each of the five needs, all overwritten with the same value.
    for (float* p : {&ke.StepenSmanjivanjaEnergije, &ke.StepenPovecanjaEnergije, &ke.StepenSmanjivanjaEnergijeSobaIgra,
                     &ke.StepenPovecanjaEnergijeSobaIgra, &ke.StepenSmanjivanjaEnergijeSobaDress,
                     &ke.StepenPovecanjaEnergijeSobaDress, &ke.StepenSmanjivanjaEnergijeKuhinja,
                     &ke.StepenPovecanjaEnergijeKuhinja, &ke.StepenSmanjivanjaEnergijeKupatilo,
                     &ke.StepenPovecanjaEnergijeKupatilo})
        *p = period;
    return ke;
}

// Runs the start scene's setup directly on a throwaway object. The tutorial flag is static and
// outlives any one engine, so it is cleared last, whatever value was left in it.
void laterLaunch(engine::Engine& e) {
    auto& o = e.createObject("Start");
    o.addComponent<prvaScena>().PodesiNaPocetku();
    e.destroy(&o);
    KontrolaEnergija::tutorijalUklj = false;
}

}  // namespace support
