#include "game/pet/rooms/WatchVideoDijalog.h"

#include "engine/core/Engine.h"
#include "game/pet/rooms/Potioni.h"
#include "game/pet/rooms/spavacaSoba.h"
#include "game/platform/AdManager.h"

void WatchVideoDijalog::nagrada(engine::Engine& e, const engine::Ref<engine::GameObject>& dijalog) {
    Potioni::dodaj(e.prefs());
    if (auto* soba = e.findObjectOfType<spavacaSoba>(); soba && soba->isActiveAndEnabled()) soba->PodesiBrojPotiona();
    if (auto* d = dijalog.get()) d->setActive(false);
}

void WatchVideoDijalog::pusteno(const std::string& ime) {
    if (ime == "WatchDuggme") {
        // The ad manager outlives this scene, so the reward holds the engine and a weak
        // reference to the dialog, never the component itself.
        engine::Engine* e = &engine();
        engine::Ref<engine::GameObject> dijalog(&gameObject());
        AdManager::GetInstance(*e).ShowVideo([e, dijalog] { nagrada(*e, dijalog); });
    } else if (ime == "WatchVideoCloseDuggme") {
        klik();
        zatvori();
    }
}
