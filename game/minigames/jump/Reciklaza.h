#pragma once
// What the recyclers of the jump scene share: whether the main camera stands above an object
// (it then left the view below), and the log line for a reference that is gone.
namespace engine { class GameObject; }

namespace Reciklaza {
// The main camera exists and is higher than `o`.
bool kameraIznad(const engine::GameObject& o);
// Deactivates `o` (returning it to its pool); a missing one is logged as the error it is.
void ugasi(engine::GameObject* o, const engine::GameObject& od, const char* ko);
}  // namespace Reciklaza
