#pragma once
// The screens every mini-game shares, drawn the same way in each: the pause card, the end card
// (score and best) and the round's result panel ("YouWon" or "YouLost"). Each is a card over a
// dimmed, touch-proof backdrop on the interface layer, made inactive; the game wires its own
// components to them. Button labels come from the interface table (entries 104 to 108).
#include <string>

#include "engine/math/Vec.h"
#include "engine/render/Color.h"

namespace engine {
class Camera;
class Engine;
class GameObject;
class TextMesh;
}  // namespace engine
class YouWon;

namespace scenes::miniigre {

struct NatpisiDugmadi {
    std::string nastavi, ponovo, izlaz, igrajPonovo, rang;  // Resume, Restart, Exit, Play again, Leaderboard
    std::string jezik;
};
// The labels in the stored language.
NatpisiDugmadi natpisiDugmadi(engine::Engine& e);

// A pill-shaped button named `ime` with a label, `sirina` units wide, on the interface layer.
engine::GameObject& dugmeSaNatpisom(engine::Engine& e, const std::string& ime, const std::string& natpis,
                                    const std::string& jezik, engine::Vec3 at, engine::GameObject* parent, engine::Color c,
                                    float sirina = 3.0f);

// The pause card: a title (filled by the game's reader) and "Resume", "Restart", "Quit".
struct EkranPauze {
    engine::GameObject* koren = nullptr;
    engine::TextMesh* naslov = nullptr;
};
EkranPauze ekranPauze(engine::Engine& e, const std::string& ime, const NatpisiDugmadi& n);

// The end card: a title, the score and the best with their labels (the game fills all five),
// and "Restart", "Quit", "LeaderBoardSve".
struct EkranKraja {
    engine::GameObject* koren = nullptr;
    engine::TextMesh *naslov = nullptr, *oznakaSkora = nullptr, *oznakaNajboljeg = nullptr;
    engine::TextMesh *skor = nullptr, *najbolji = nullptr;
};
EkranKraja ekranKraja(engine::Engine& e, const std::string& ime, const NatpisiDugmadi& n);

// The result panel named "YouWon" or "YouLost", with its close button "iksic", its button
// "DugmeContinue" and the bulbs it shows, its YouWon component wired (seen through `hud`).
struct EkranRezultata {
    engine::GameObject* koren = nullptr;
    YouWon* panel = nullptr;
};
EkranRezultata ekranRezultata(engine::Engine& e, const std::string& ime, engine::Camera& hud);

}  // namespace scenes::miniigre
