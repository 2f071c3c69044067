#pragma once
// The board by keyboard on the desktop: the arrow keys move a visible focus over the nine
// cells (the first press shows it on the centre), Enter or Space puts a mark in the focused
// cell, and while a result message is up they press its OK. The active board takes them as taps.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vec.h"

class Manager;
class Manager2P;
class TablaIksOks;

namespace scenes::iksoks {

class TastaturaIksOks : public engine::Component {
public:
    engine::Ref<Manager> jedan;
    engine::Ref<Manager2P> dva;
    engine::Ref<engine::GameObject> fokus;  // the focus ring, placed at `mesta`[cell] (local)
    std::vector<engine::Vec3> mesta;

    void update() override;
    int polje() const { return fokus.get() && fokus->activeSelf() ? polje_ : -1; }

private:
    TablaIksOks* aktivna() const;
    void pomeri(int dx, int dy);
    int polje_ = 4;
};

}  // namespace scenes::iksoks
