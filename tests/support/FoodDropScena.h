#pragma once
// The real food-drop scene for its tests: loaded headless, with the game's pieces at hand,
// stand-ins for the bridge and the play counter that note what they are sent, and helpers to
// start the game, drop an item of a chosen kind, put the cat under it or out of its way, and
// run until it has landed.
#include <string>

#include "engine/animation/Animation.h"
#include "engine/backend/headless/Driver.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/render/TextMesh.h"
#include "game/minigames/fooddrop/ImpactVocke.h"
#include "game/minigames/fooddrop/KontrolaVocke.h"
#include "game/minigames/fooddrop/UputstvoDrop.h"
#include "game/minigames/fooddrop/VockaAktivirana.h"
#include "scenes/Scenes.h"
#include "scenes/minigames/fooddrop/FoodDrop.h"
#include "support/SceneFixtures.h"

namespace fooddrop_test {

struct Drop {
    engine::Engine& e;
    engine::Driver drive;
    support::Messages* most = nullptr;
    support::Messages* brojac = nullptr;
    KontrolaVocke* kv = nullptr;
    ImpactVocke *usta = nullptr, *pod = nullptr;
    engine::GameObject *majmun = nullptr, *hud = nullptr, *pauza = nullptr, *kraj = nullptr, *uputstvo = nullptr;
    engine::GameObject *kontrola = nullptr, *vocke = nullptr, *ok = nullptr, *pokvarene = nullptr;

    explicit Drop(engine::Engine& eng) : e(eng), drive(eng) {
        scenes::registerAll(e);
        for (const char* ime : {"Komunikacija", "brojacAchivement"})
            if (engine::GameObject* o = e.find(ime)) o->setActive(false);
        most = &support::messages(e, "Komunikacija", {"SkorZaFoodDrop", "SkloniChartboost", "FlurryDogadjaj", "Reklame"});
        brojac = &support::messages(e, "brojacAchivement", {"PovecajFood"});
        e.dontDestroyOnLoad(most->gameObject());
        e.dontDestroyOnLoad(brojac->gameObject());
        e.scenes().load("foodDrop");
        kontrola = e.findAny("KontrolaGame");
        kv = kontrola->getComponent<KontrolaVocke>();
        usta = e.findAny("Usta")->getComponent<ImpactVocke>();
        pod = e.findAny("Pod")->getComponent<ImpactVocke>();
        majmun = e.findAny("Majmun");
        hud = e.findAny("HUD");
        pauza = e.findAny("PauseEkran");
        kraj = e.findAny("KrajEkran");
        uputstvo = e.findAny("UputstvoDrop");
        vocke = e.findAny("Vocke");
        ok = e.findAny("OkVocke");
        pokvarene = e.findAny("PokvareneVocke");
        drive.frames(1);
    }

    // The first tap, and the countdown played out: the controller has started.
    void pocni() {
        drive.tap("UputstvoDrop");
        drive.advance(4 * UputstvoDrop::kKorakOdbrojavanja + 0.05);
    }
    // The game running, with no drop of its own due for a long while.
    void uIgri() {
        pocni();
        kv->stopRoutine("Padanje");
    }
    engine::GameObject* pusti(bool pokvarena) { return kv->pusti(pokvarena); }
    // The lane of the fall `v` is playing.
    static int staza(const engine::GameObject& v) {
        auto* a = v.getComponent<engine::Animation>();
        for (int i = 0; i < VockaAktivirana::kPadova; ++i)
            if (a->isPlaying("VockaNaDole" + std::to_string(i))) return i;
        return -1;
    }
    void podNju(const engine::GameObject& v) {
        const engine::Vec3 p = majmun->position();
        majmun->setPosition({scenes::fooddrop::xStaze(staza(v), scenes::fooddrop::kVisinaUsta), p.y, p.z});
    }
    void skloniMacku() {
        const engine::Vec3 p = majmun->position();
        majmun->setPosition({20, p.y, p.z});
    }
    // Frames until `v` has been taken (by the mouth or the floor), at most one fall.
    bool doKraja(const engine::GameObject& v) {
        for (int i = 0; i < 200 && v.activeSelf(); ++i) drive.frames(1);
        return !v.activeSelf();
    }
    // A good item let fall to the floor.
    void promasi() {
        skloniMacku();
        doKraja(*pusti(false));
    }
    std::string promasaji() const { return e.findAny("PromasheneText")->getComponent<engine::TextMesh>()->text; }
    std::string tekst(const char* ime) const { return e.findAny(ime)->getComponent<engine::TextMesh>()->text; }
};

}  // namespace fooddrop_test
