/*
 * Waking a body calls the physics accessor purely for its side effect.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

void Rigidbody::awake() { engine().physics(); }
void Rigidbody2D::awake() { engine().physics(); }

}  // namespace engine
