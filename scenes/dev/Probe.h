#pragma once
// The try-out scenes, registered only when the program is asked for them (--dev-scenes).
namespace engine { class Engine; }

namespace scenes {

// Room `soba` with the cat, its buttons and the needs bar, laid out as the main screen lays them
// out ("kuca0" ... "kuca7").
void buildKucaProba(engine::Engine& e, int soba);
// The cat on its own in a plain room, to look at every pose ("mackaProba").
void buildMackaProba(engine::Engine& e);

}  // namespace scenes
