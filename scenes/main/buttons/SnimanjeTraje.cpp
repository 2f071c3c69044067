/*
 * Polls the recorder once per late update, so the ring and the counter follow isRecording without
 * any event.
 */
#include "scenes/main/buttons/SnimanjeTraje.h"

#include <cmath>
#include <cstdio>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/render/TextMesh.h"
#include "game/pet/MicrophoneRecord.h"

namespace scenes {

void SnimanjeTraje::lateUpdate() {
    const MicrophoneRecord* r = snimac.get();
    const bool snima = r && r->isRecording;
    const double sada = time().realtimeSinceStartup();  // dialogs may stop game time, not the recording
    // Only the change from not recording to recording sets the start, so each new recording counts
    // from 0:00.
    if (snima && !snima_) pocetak_ = sada;
    snima_ = snima;
    engine::GameObject* p = prsten.get();
    engine::TextMesh* t = sekunde.get();
    if (p && p->activeSelf() != snima) p->setActive(snima);
    if (t && t->gameObject().activeSelf() != snima) t->gameObject().setActive(snima);
    if (!snima) return;
    const double proslo = sada - pocetak_;
    if (p) {
        // Swings between 0.92 and 1.08, 1.5 times a second.
        const float s = 1.0f + 0.08f * float(std::sin(proslo * 2 * std::numbers::pi * 1.5));
        p->setLocalScale({s, s, 1});
    }
    if (t) {
        // Cuts off the fraction: 63.9 seconds shows 1:03.
        const int cele = int(proslo);
        char tekst[16];
        std::snprintf(tekst, sizeof tekst, "%d:%02d", cele / 60, cele % 60);
        if (t->text != tekst) t->text = tekst;
    }
}

}  // namespace scenes
