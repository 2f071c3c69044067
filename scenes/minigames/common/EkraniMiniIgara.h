#pragma once
// The screens every mini-game shares, drawn the same way in each: the pause card, the end card
// (score and best) and the round's result panel ("YouWon" or "YouLost"). Each is a card over a
// dimmed, touch-proof backdrop on the interface layer, made inactive; the game wires its own
// components to them. Button labels come from the interface table (entries 104 to 108), and each
// card lists its labels for the scene's general reader (uniqueLocalization), which applies a
// language chosen later.
#include <string>
#include <utility>
#include <vector>

#include "game/localization/TekstTabela.h"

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

// The interface table's entries of the buttons: Resume, Restart, Exit, Play again, Leaderboard.
inline constexpr int kNastavi = 104, kPonovo = 105, kIzlaz = 106, kIgrajPonovo = 107, kRang = 108;
// The interface table of the stored language.
TekstTabela interfejs(engine::Engine& e);
// `t` shows entry `unos` of `tabela` in its language, sized by the entry's scale (the entries of
// the buttons on one line).
void popuniNatpis(engine::TextMesh& t, const TekstTabela& tabela, int unos);

// A text a card or a game took from the interface table: its object and its entry.
using Natpisi = std::vector<std::pair<engine::GameObject*, int>>;

// A pill-shaped button named `ime` with the label of entry `unos`, `sirina` units wide, on the
// interface layer; the label joins `natpisi`.
engine::GameObject& dugmeSaNatpisom(engine::Engine& e, const std::string& ime, const TekstTabela& tabela, int unos,
                                    engine::Vec3 at, engine::GameObject* parent, engine::Color c, Natpisi& natpisi,
                                    float sirina = 3.0f);

// The pause card: a title (filled by the game's reader) and "Resume", "Restart", "Quit".
struct EkranPauze {
    engine::GameObject* koren = nullptr;
    engine::TextMesh* naslov = nullptr;
};
EkranPauze ekranPauze(engine::Engine& e, const std::string& ime, const TekstTabela& tabela, Natpisi& natpisi);

// The end card: a title, the score and the best with their labels (the game fills all five),
// and "Restart", "Quit", "LeaderBoardSve".
struct EkranKraja {
    engine::GameObject* koren = nullptr;
    engine::TextMesh *naslov = nullptr, *oznakaSkora = nullptr, *oznakaNajboljeg = nullptr;
    engine::TextMesh *skor = nullptr, *najbolji = nullptr;
};
EkranKraja ekranKraja(engine::Engine& e, const std::string& ime, const TekstTabela& tabela, Natpisi& natpisi);

// The result panel named "YouWon" or "YouLost", with its close button "iksic", its button
// "DugmeContinue" and the bulbs it shows, its YouWon component wired (seen through `hud`).
struct EkranRezultata {
    engine::GameObject* koren = nullptr;
    YouWon* panel = nullptr;
};
EkranRezultata ekranRezultata(engine::Engine& e, const std::string& ime, engine::Camera& hud);

}  // namespace scenes::miniigre
