/*
 * Switches the standing cat opposite to this object, skipping an empty reference.
 */
#include "scenes/rooms/bedroom/SkrivaMacku.h"

namespace scenes {

void SkrivaMacku::onEnable() {
    if (auto* m = macka.get()) m->setActive(false);
}

void SkrivaMacku::onDisable() {
    if (auto* m = macka.get()) m->setActive(true);
}

}  // namespace scenes
