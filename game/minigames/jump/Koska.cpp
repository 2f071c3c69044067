/*
 * Collects a bone, either at once on PokupioTeBezMagnet or at the end of a flight that PokupioTe
 * begins. PokupioTe stores the cat and the start point, and update does nothing before that. Both
 * ways end in pokupljena, which tells the parent to count the bone and switches it off.
 */
#include "game/minigames/jump/Koska.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "game/minigames/jump/Pudla.h"

Koska::Koska() {
    on("PokupioTe", &Koska::PokupioTe);
    on("PokupioTeBezMagnet", &Koska::PokupioTeBezMagnet);
}

void Koska::pokupljena() {
    if (engine::GameObject* o = gameObject().parent()) o->sendMessage("PovecajBrojKoski");
    PokupioTeBre = false;
    gameObject().setActive(false);
}

void Koska::PokupioTeBezMagnet() { pokupljena(); }

void Koska::PokupioTe(engine::GameObject* macka) {
    Kuche = macka;
    const engine::Vec3 p = gameObject().position();
    StartX = p.x;
    StartY = p.y;
    PokupioTeBre = true;
}

void Koska::update() {
    if (!PokupioTeBre) return;
    engine::GameObject* k = Kuche.get();
    if (!k) return;
    BezierTime += time().deltaTime() * (Pudla::ZmajKoske ? kBrzinaULetu : kBrzina);
    if (BezierTime >= 1) BezierTime = 0;
    // The end point is read afresh each frame, so the curve follows a moving cat.
    const engine::Vec3 c = k->position();
    EndX = c.x;
    EndY = c.y;
    // The control point lies beyond the start, away from the cat: the bone swings out first.
    ControllX = StartX + (StartX - EndX) * 0.5f;
    ControllY = StartY + (StartY - EndY) * 0.5f;
    const float t = BezierTime, u = 1 - t;
    // With the start at x = 2 and the cat at 0, the control point is 3, and t = 0.25 gives 1.125 +
    // 1.125 + 0 = 2.25, still outside the start.
    CurveX = u * u * StartX + 2 * t * u * ControllX + t * t * EndX;
    CurveY = u * u * StartY + 2 * t * u * ControllY + t * t * EndY;
    gameObject().setPosition({CurveX, CurveY, 0});
    if (std::fabs(CurveX - c.x) < kBlizu && std::fabs(CurveY - c.y) < kBlizu) pokupljena();
}
