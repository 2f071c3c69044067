/*
 * Draws the small pictures the mini-game scenes share and floats pieces up and down. dugmePauza()
 * and tablaHuda() each keep their picture in a function static, so it is drawn on the first call
 * and the same reference is handed out afterwards; slika() puts such a picture on a new object.
 * Lebdenje reads its resting height and phase in start(), and update() works out the height from
 * those two and the clock.
 */
#include "scenes/minigames/common/DeloviMiniIgara.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "scenes/draw/Crtez.h"

namespace scenes::miniigre {

using namespace crtez;

engine::GameObject& slika(engine::Engine& e, const std::string& ime, engine::GameObject* parent, engine::Vec3 at,
                          const GotovaSlika& s, int sortingLayer, int sortingOrder) {
    auto& o = object(e, ime, at, parent);
    if (parent) o.setLayer(parent->layer());
    prikaziSliku(o, s, sortingLayer, sortingOrder);
    return o;
}

const GotovaSlika& dugmePauza() {
    static GotovaSlika s = jednom(-0.42f, -0.42f, 0.42f, 0.42f, [](engine::ShapeRenderer& r) {
        ispuna(r, krug(0, -0.04f, 0.38f), boja(0x2a1a40, 0.2f));
        oblik(r, krug(0, 0, 0.36f), sjaj(-0.1f, 0.14f, 0.55f, boja(0xffc98a), boja(0xf29a4a)), kKremKuce, 0.045f);
        for (float x : {-0.09f, 0.09f}) oblik(r, kutija(x - 0.05f, -0.15f, x + 0.05f, 0.15f, 0.03f), boja(0xffffff), kObrub, 0.02f);
    });
    return s;
}

const GotovaSlika& tablaHuda() {
    static GotovaSlika s = jednom(-1.05f, -0.34f, 1.05f, 0.34f, [](engine::ShapeRenderer& r) {
        ispuna(r, kutija(-1.0f, -0.33f, 1.0f, 0.27f, 0.3f), boja(0x2a1a40, 0.18f));
        oblik(r, kutija(-1.0f, -0.3f, 1.0f, 0.3f, 0.3f), uspravno(-0.3f, boja(0xfff1de, 0.92f), 0.3f, boja(0xfffaf2, 0.95f)), kObrub, 0.035f);
    });
    return s;
}

float fazaPoMestu(const engine::GameObject& o) {
    const engine::Vec3 p = o.position();
    const float f = std::sin(p.x * 12.9898f + p.y * 78.233f) * 43758.5453f;
    // floor() rounds down, so negative values land in range too: -2.3 gives -2.3 + 3 = 0.7.
    return f - std::floor(f);
}

void Lebdenje::start() {
    osnova_ = gameObject().localPosition().y;
    faza_ = fazaPoMestu(gameObject()) * 6.2831853f;
}

void Lebdenje::update() {
    engine::Vec3 p = gameObject().localPosition();
    // Counted from the stored base, not the current y, so the float can't drift; a y set elsewhere
    // after start() is overwritten.
    p.y = osnova_ + visina * std::sin(float(time().time()) * brzina + faza_);
    gameObject().setLocalPosition(p);
}

}  // namespace scenes::miniigre
