#pragma once
// A bone. Touched by the cat it is collected at once; caught by the magnet from further away it
// first swings away and then flies to the cat on a curve, almost three times as fast while
// the cat is on a rocket or propeller flight.
#include "engine/core/Component.h"

class Koska : public engine::Component {
public:
    PURR_CLONEABLE(Koska)
    static constexpr float kBrzina = 1.3f, kBrzinaULetu = 3.7f, kBlizu = 0.15f;
    engine::Ref<engine::GameObject> Kuche;  // the cat, while the bone flies to it
    bool PokupioTeBre = false;              // flying
    float StartX = 0, StartY = 0, ControllX = 0, ControllY = 0, EndX = 0, EndY = 0, CurveX = 0, CurveY = 0;
    float BezierTime = 0;

    Koska();
    void update() override;
    void PokupioTe(engine::GameObject* macka);
    void PokupioTeBezMagnet();

private:
    void pokupljena();
};
