/*
 * Polls the mouse each frame and hit-tests only the press, by comparing the name found under it
 * with its own object's name.
 */
#include "game/pet/DugmeSnimanja.h"

#include "engine/animation/Animation.h"
#include "engine/core/Engine.h"
#include "game/pet/MicrophoneRecord.h"
#include "game/start/DodirEkrana.h"

void DugmeSnimanja::update() {
    MicrophoneRecord* rec = snimac.get();
    if (!rec) return;
    auto& in = input();
    if (in.getMouseButtonDown(0) && DodirEkrana::pogodi(engine(), hudCamera.get(), 30) == gameObject().name()) {
        AnimacijaDugmeta::pritisni(&gameObject());
        rec->StartRecording();
    }
    // isRecording keeps the release of an unrelated touch from stopping anything.
    if (in.getMouseButtonUp(0) && rec->isRecording) rec->StopRecording();
}
