/*
 * Destroys its own object on a particle collision message, without looking at which object hit it.
 */
#include "game/pet/rooms/proveraKolizijePena.h"

#include "engine/core/Engine.h"

proveraKolizijePena::proveraKolizijePena() { on("OnParticleCollision", &proveraKolizijePena::OnParticleCollision); }

void proveraKolizijePena::OnParticleCollision(engine::GameObject*) { engine().destroy(&gameObject()); }
