#pragma once
// The tic-tac-toe scene "8IksOks": three screens under "GLAVNI" (statistics, the game, the
// board themes), all seen through the main camera (size 5).
//
// The game screen, top to bottom: the exit button with the statistics and themes buttons; the
// header (the level buttons with their marker for one player, the X and O badges with the turn
// ring for two); the board, centred at y = kTablaY, with a cat peeking over its top edge; the
// totals under it and the mode button at the bottom. Each board (one player "Singleplayer",
// two players "Multiplayer") has its own cells "Polje0" ... "Polje8", marks, strike-throughs,
// totals and result message, which covers the board and takes its touches while it shows.
namespace engine { class Engine; }

namespace scenes {

void buildIksOks(engine::Engine& e);

namespace iksoks {
inline constexpr float kTablaY = -0.4f;
}

}  // namespace scenes
