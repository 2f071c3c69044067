#pragma once
// The screen plan and the drawing order every scene of the house shares.
//
// Screen plan (main camera: orthographic size 5, so 10 units tall and about 5.6 wide): the cat
// stands around x = 0 from y = -3.3 to +1.2, the needs bar takes the top 1.3 units and the
// bottom button row the bottom 1.4 units. Backgrounds are drawn wider than the screen so other
// aspect ratios still show wall and floor at the edges.
//
// Drawing order in the world (main camera): room art sits on sorting layers around the cat's
// layer 0, so it never depends on the cat's own orders (100 to 150, its figures from 160):
// kSlojSoba behind the cat, kSlojIspred in front of it (the tub's front, the sponge and shower,
// the piano), kSlojTama for the bedroom's dark overlay and kSlojIznadTame for what glows through
// it (the Z letters, the potion stars).
//
// The interface (HUD camera): buttons and the needs bar are on the object layer kSlojInterfejs,
// which only the HUD camera draws. There they use sorting layer 0 with orders 8 to 24 (buttons,
// the chest), 30 to 35 (need badges) and 58 to 71 (the piano keys); hints and arrows sit on
// kSlojSavet, the overlay screens on kSlojEkran (a mini-game's shared cards one layer up, on
// kSlojKarticaIgre), the start cover on kSlojPokrivac and the potion
// dialogs above everything on kSlojDijaloga.

namespace scenes {

inline constexpr int kSlojInterfejs = 5;  // the object layer the HUD camera draws

// Sorting layers of the world.
inline constexpr int kSlojSoba = -1;
inline constexpr int kSlojIspred = 1;
inline constexpr int kSlojTama = 2;
inline constexpr int kSlojIznadTame = 3;

// Sorting layers of the interface.
inline constexpr int kSlojSavet = 2;
inline constexpr int kSlojEkran = 4;
// The mini-games' pause, end and result cards: over a game's own screens (its instructions, its
// how-to), which sit on kSlojEkran.
inline constexpr int kSlojKarticaIgre = 5;
inline constexpr int kSlojPokrivac = 6;
inline constexpr int kSlojDijaloga = 10;

}  // namespace scenes

namespace scenes {

// Names the sorting layers the helpers put renderers on by name: "IzaSvega" and "Zadnji"
// behind the rooms, "ispred" in front of the cat (kSlojIspred) and "TextMeni", the menus' texts
// over the overlay screens. Each scene that can start the game names them while it is built.
void imenujSlojeve();

}  // namespace scenes
