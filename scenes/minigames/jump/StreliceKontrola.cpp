/*
 * Each frame reduces finger, keyboard and tilt to one direction, -1, 0 or 1, and posalji passes it
 * on when it changes.
 */
#include "scenes/minigames/jump/StreliceKontrola.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "game/start/DodirEkrana.h"

namespace scenes::jump {

void StreliceKontrola::posalji(int smer) {
    if (smer == poslato_) return;
    poslato_ = smer;
    send("kobeGlavni", smer < 0 ? "LeftMove" : smer > 0 ? "RightMove" : "StopMove");
    for (auto [o, s] : {std::pair{levo.get(), -1}, {desno.get(), 1}})
        if (o) o->setLocalScale(smer == s ? engine::Vec3{0.9f, 0.9f, 1} : engine::Vec3{1, 1, 1});
}

void StreliceKontrola::onDisable() {
    // Hidden (the game paused or ended): nothing stays held.
    prst_ = tastatura_ = 0;
    posalji(0);
}

void StreliceKontrola::update() {
    auto& in = input();
    if (in.getMouseButtonDown(0)) {
        const std::string ime = DodirEkrana::pogodi(engine(), HudCamera.get(), DodirEkrana::kBezGranice);
        // A press that hits neither arrow gives 0, which leaves the choice to the keys.
        prst_ = ime == kLevo ? -1 : ime == kDesno ? 1 : 0;
    }
    if (in.getMouseButtonUp(0)) prst_ = 0;

    using engine::Key;
    const bool l = in.getKey(Key::Left) || in.getKey(Key::A), r = in.getKey(Key::Right) || in.getKey(Key::D);
    if ((in.getKeyDown(Key::Left) || in.getKeyDown(Key::A)) && l) tastatura_ = -1;
    if ((in.getKeyDown(Key::Right) || in.getKeyDown(Key::D)) && r) tastatura_ = 1;
    // With both sides held the newer key wins. Letting it go falls back to the other: Left held,
    // Right pressed and released gives -1, 1, -1.
    if (tastatura_ < 0 && !l) tastatura_ = r ? 1 : 0;
    if (tastatura_ > 0 && !r) tastatura_ = l ? -1 : 0;

    int smer = prst_ ? prst_ : tastatura_;
    // Tilt counts only while finger and keys are both idle.
    if (!smer && nagib) {
        const float x = in.acceleration().x;
        smer = x > kMrtvaZona ? 1 : x < -kMrtvaZona ? -1 : 0;
    }
    posalji(smer);
}

}  // namespace scenes::jump
