#include "game/pet/rooms/VideoDijalog.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "game/pet/KontrolaMacke.h"
#include "game/start/DodirEkrana.h"
#include "game/start/ZvuciSve.h"

void VideoDijalog::onEnable() {
    KontrolaMacke::aktivnidodatniekrani = true;
    time().setTimeScale(0);
}

void VideoDijalog::onDisable() {
    rez_.clear();
    zatvoriNaKraju_ = false;
    // The thanks can come up over the offer (the host reports the video while the offer still
    // shows); the game stays stopped until the last of them closes.
    for (auto* d : engine().findObjectsOfType<VideoDijalog>())
        if (d != this && d->isActiveAndEnabled()) return;
    time().setTimeScale(1);
    KontrolaMacke::aktivnidodatniekrani = false;
}

void VideoDijalog::zatvori() { gameObject().setActive(false); }

void VideoDijalog::lateUpdate() {
    if (zatvoriNaKraju_) zatvori();
}

void VideoDijalog::klik() {
    if (pustiZvuk) pustiZvuk->PustiZvuk(0);
}

void VideoDijalog::update() {
    auto& in = input();
    if (in.backReleased()) {
        // Closed at the end of the frame: every other screen's back-key check this frame
        // still sees the overlay up, so the same press cannot also quit the game.
        zatvoriNaKraju_ = true;
        return;
    }
    if (in.getMouseButtonDown(0)) {
        // The press only remembers; acting waits for the release.
        rez_ = DodirEkrana::pogodi(engine(), HUDCamera.get(), kDuzinaZraka);
        if (!rez_.empty()) AnimacijaDugmeta::pritisniDuggme(find(rez_));
        return;
    }
    if (in.getMouseButtonUp(0) && !rez_.empty()) {
        const std::string pritisnuto = std::move(rez_);
        rez_.clear();
        if (DodirEkrana::pogodi(engine(), HUDCamera.get(), kDuzinaZraka) == pritisnuto) pusteno(pritisnuto);
    }
}
