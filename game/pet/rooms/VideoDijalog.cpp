#include "game/pet/rooms/VideoDijalog.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/pet/KontrolaMacke.h"
#include "game/start/DodirEkrana.h"
#include "game/start/ZvuciSve.h"

namespace {
// How much nearer the camera each dialog opened over another one sits.
constexpr float kKorakDubine = 1.0f;
}  // namespace

void VideoDijalog::onEnable() {
    KontrolaMacke::aktivnidodatniekrani = true;
    time().setTimeScale(0);
    int ispod = -1;
    for (auto* d : engine().findObjectsOfType<VideoDijalog>())
        if (d != this && d->isActiveAndEnabled()) ispod = std::max(ispod, d->nivo_);
    podigni(ispod + 1);
}

void VideoDijalog::podigni(int nivo) {
    if (osnovniSlojevi_.empty()) {
        osnovniZ_ = gameObject().localPosition().z;
        for (auto* r : gameObject().getComponentsInChildren<engine::Renderer>(true))
            osnovniSlojevi_.push_back({engine::Ref<engine::Renderer>(r), r->sortingLayer});
    }
    nivo_ = nivo;
    auto p = gameObject().localPosition();
    p.z = osnovniZ_ - kKorakDubine * float(nivo);
    gameObject().setLocalPosition(p);
    for (auto& [r, sloj] : osnovniSlojevi_)
        if (auto* rr = r.get()) rr->sortingLayer = sloj + nivo;
}

bool VideoDijalog::naVrhu() const {
    for (auto* d : engine().findObjectsOfType<VideoDijalog>())
        if (d != this && d->isActiveAndEnabled() && d->nivo_ > nivo_) return false;
    return true;
}

void VideoDijalog::onDisable() {
    rez_.clear();
    zatvoriNaKraju_ = false;
    podigni(0);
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
    // A dialog under another one waits until the one above it closes.
    if (!naVrhu()) {
        rez_.clear();
        return;
    }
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
