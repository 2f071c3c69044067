/*
 * Each message moves the shared pair of colour steps on and starts a fade, which update then shows
 * frame by frame until korak reports its end. The obstacles' fade uses the same pair and the same
 * two static helpers.
 */
#include "game/minigames/spikes/menjanjePozadineKamere.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

menjanjePozadineKamere::menjanjePozadineKamere() {
    on("PromeniBojuPozadine", &menjanjePozadineKamere::PromeniBojuPozadine);
}

engine::Color menjanjePozadineKamere::mesavina(const std::vector<engine::Color>& boja, float t) {
    const size_t od = size_t(brojac), ka = size_t(brojac1);
    // A step beyond the list gives its last colour, or white when the list is empty.
    if (od >= boja.size() || ka >= boja.size()) return boja.empty() ? engine::Color::white() : boja.back();
    return boja[od].lerp(boja[ka], std::clamp(t, 0.0f, 1.0f));
}

bool menjanjePozadineKamere::korak(float& t, float dt, float duration) {
    // Tested before t grows, so the full target colour is shown for a frame before the fade ends.
    // With steps of 0.25 the frames show 0, 0.25, 0.5, 0.75 and 1.
    if (t >= 1) {
        t = 0;
        return false;
    }
    t += duration > 0 ? dt / duration : 1;
    return true;
}

void menjanjePozadineKamere::onEnable() {
    brojac = 0;
    brojac1 = 1;
}

void menjanjePozadineKamere::update() {
    if (!promeniBoju) return;
    if (auto* k = kamera.get()) k->backgroundColor = mesavina(boja, t);
    promeniBoju = korak(t, time().deltaTime(), duration);
}

void menjanjePozadineKamere::PromeniBojuPozadine(int /*skor*/) {
    promeniBoju = true;
    menjanjebojePrepreka = true;
    // The pair goes 0 and 1, 1 and 2, up to 23 and 24, then back to 0 and 1.
    if (++brojac >= kKoraka) brojac = 0;
    if (++brojac1 > kKoraka) brojac1 = 1;
}
