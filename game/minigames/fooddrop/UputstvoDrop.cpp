/*
 * Waits for a tap on the instructions, then counts down and hands over by activating KontrolaGame.
 * Each frame update reads one touch result: the back key wins over a tap, and a tap on the pause
 * button wins over starting the game. The countdown runs as a routine across frames and ends by
 * switching this object off.
 */
#include "game/minigames/fooddrop/UputstvoDrop.h"

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "game/minigames/common/IzMiniIgre.h"
#include "game/minigames/fooddrop/KontrolaVocke.h"
#include "game/platform/Komunikacija.h"
#include "game/start/Kljucevi.h"

void UputstvoDrop::start() {
    FoodStart = Kljuc::FoodStart.add(prefs(), 1, 0);
}

void UputstvoDrop::pauza() {
    engine::GameObject* k = kontrola.get();
    if (auto* kv = k ? k->getComponent<KontrolaVocke>() : nullptr) kv->palimPauzu();
}

void UputstvoDrop::update() {
    const auto d = dodir_.procitaj(engine(), HudCamera.get(), kDomet);
    if (d.nazad) {
        if (Komunikacija::Chartboost) IzMiniIgre::skloniReklamu(engine());
        else if (!find("PauseEkran")) pauza();
        return;
    }
    if (d.pusteno.empty()) return;
    if (d.pusteno == "PauzaDugme") {
        pauza();
    } else if (!find("PauseEkran") && moze) {
        // Cleared before the routine starts, so a second tap during the countdown cannot begin
        // another one.
        moze = false;
        startRoutine("Odbrojavanje", odbrojavanje());
    }
}

engine::Routine UputstvoDrop::odbrojavanje() {
    if (auto* z = SecZvuk.get()) z->play();
    if (auto* o = ObjasnjenjeSve.get()) o->setActive(false);
    for (const char* broj : {"3", "2", "1", "0"}) {
        if (auto* t = Odbrojavanje.get()) {
            t->gameObject().setActive(true);
            t->text = broj;
            if (auto* a = t->gameObject().getComponent<engine::Animation>()) a->play("ScaleCount");
        }
        // Four numbers at 0.7333 s each make about 2.9 s before the game goes on.
        co_await engine::wait(kKorakOdbrojavanja);
    }
    if (auto* k = KontrolaGame.get()) k->setActive(true);
    gameObject().setActive(false);
}
