#pragma once
// The code-breaking board. A hidden code of four balls (six colours, repeats allowed) sits under
// a cover at the top; the player fills one line at a time with four balls by tapping the colour
// buttons, takes a ball of the current line out by tapping it, and confirms the full line with
// OK. Each line is answered with black pegs (right colour, right place) and white pegs (right
// colour, other place). Cracking the code within eight lines adds a line bonus and a time bonus
// to the running streak ("skor"); running out of lines ends the streak, which becomes the best
// score ("high") when it beats it.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "game/start/Kljucevi.h"

namespace engine { class TextMesh; }

class Galavana : public engine::Component {
public:
    static constexpr int kBoja = 6, kMesta = 4, kLinija = 8;
    static constexpr int kNajvisePoena = 999999;
    static constexpr int kIskoriscenKod = 100, kIskoriscenPokusaj = 200;  // marks of places already matched
    // Where the balls of a line sit inside its holder, and where the rest of the board is.
    static constexpr std::array<float, kMesta> kMestaX{-1.72f, -0.14f, 1.43f, 3.0f};
    static constexpr float kKodX0 = -0.526f, kKodKorak = 1.48f, kKodY = 9.808f;
    static constexpr float kTackeX = -3.24f, kTackeKorakX = 0.77f, kTackeY0 = -6.6f, kTackeKorakY = 0.75f;
    static constexpr float kLinijaKorak = 1.98f, kOkX = -3.06f, kOkY0 = -1.3f;
    static constexpr float kPreKraja = 2.0f;  // the board opens before the end panel shows
    static constexpr std::array<int, kLinija> kBonusLinije{200, 100, 75, 50, 30, 20, 15, 10};
    // Sound numbers of "ZvuciMaster".
    static constexpr int kZvukDugme = 1, kZvukLopta = 2, kZvukLinija = 3, kZvukPobeda = 4, kZvukPoraz = 5;

    using Linija = std::array<int, kMesta>;
    struct Odgovor {
        int crne = 0, bele = 0;
        bool operator==(const Odgovor&) const = default;
    };

    // Game state.
    Linija kombinacija{};  // the hidden code, each 0 ... 5
    Linija boje{};         // the colours of the current line
    std::array<bool, kMesta> postavljeno{};
    std::array<engine::Ref<engine::GameObject>, kMesta> Zabrisanje;  // the ball in each place
    Linija temp{};
    int indekslinija = 0;  // lines confirmed; the current line has this index
    int poeni = 0;         // the streak's running score
    bool kraj = true;      // the game has not ended yet
    bool Kliknuto = false; // a line was confirmed in this game

    // Scene wiring.
    std::vector<engine::Ref<engine::GameObject>> dugmiciboje;  // the six colour buttons, in colour order
    std::vector<engine::Ref<engine::GameObject>> lopte;        // the six ball templates, same order
    std::vector<engine::Ref<engine::GameObject>> TatkoLinija;  // the eight line holders, bottom first
    engine::Ref<engine::GameObject> TatkoZaKombinaciju, ParentZaTackice, crnaTackica, belaTackica;
    engine::Ref<engine::GameObject> DugmeOK, DugmePauza, HolderPauza, Tabla, KrajHolder, KrajHolder2;
    engine::Ref<engine::GameObject> YouWon, YouLost;  // either one active takes the back key away
    engine::Ref<engine::TextMesh> skor;
    // The score and the best, on each end panel that shows them.
    std::vector<engine::Ref<engine::TextMesh>> ScoreText, HighScoreText;
    double vremeUcitavanja = 0;  // game time at which the scene was loaded

    void start() override;
    void update() override;
    void onApplicationPause(bool paused) override;

    // A tap on `o` (the pointer's pick, or the keyboard's choice).
    void Dodirni(engine::GameObject* o);
    // The game is still on and a line is left to fill.
    bool igraTraje() const { return kraj && indekslinija < kLinija; }
    bool punaLinija() const;

    // The answer to a guess: exact hits first, then colour hits among what is left.
    static Odgovor oceni(Linija pokusaj, Linija kod);
    static int bonusLinije(int linija);  // 1 ... 8
    static int bonusVremena(int sekundi);

private:
    void stavi(int c);
    void izvadi(int mesto);
    void potvrdi();
    void odgovori();
    void pauziraj(bool zaustaviVreme);
    bool krajVidljiv() const;
    engine::GameObject& napravi(int c, engine::GameObject* parent, engine::Vec3 at, bool lokalno);
    void zvuk(int n);
    void prikazi(std::vector<engine::Ref<engine::TextMesh>>& t, int n);
    // The board opens, and after a while the end panel shows what the game came to.
    engine::Routine krajIgre(bool pobeda);
    bool pauzaBila_ = false;  // the pause screen showed at the end of the last frame
};
