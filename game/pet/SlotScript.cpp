/*
 * Glides a belt towards a point far to the left and wraps it round, pausing while
 * KontrolaMacke::PodigoHranu is set.
 */
#include "game/pet/SlotScript.h"

#include "game/pet/KontrolaMacke.h"
#include "game/pet/TanjirHrane.h"

void SlotScript::start() { cilj_ = {-1000, 0, 0}; }

void SlotScript::update() {
    if (KontrolaMacke::PodigoHranu) return;
    engine::GameObject& o = gameObject();
    o.setPosition(TanjirHrane::primakni(o.position(), cilj_, kKorak));
    if (o.position().x < -1) {
        // The jump is added, not assigned, so any overshoot is kept: x = -1.002 becomes 5.848.
        o.setPosition(o.position() + engine::Vec3{kPovratak, 0, 0});
        if (auto* prvo = o.child(0)) {
            prvo->setLocalPosition(TanjirHrane::kMestoHrane);
            prvo->setActive(true);
        }
    }
}
