#pragma once
// What the one- and the two-player boards share: the cells and their X and O marks, the
// strike-throughs, the three totals, the result message, the board's sounds, reading taps
// (through the game's pick gate and the main camera, up to 30 units), and the exit button.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/render/TextMesh.h"
#include "game/minigames/tictactoe/Bot.h"
#include "game/minigames/tictactoe/Brojaci.h"
#include "game/start/DodirEkrana.h"

class TablaIksOks : public engine::Component {
public:
    static constexpr float kDometDodira = 30;

    // Scene-wired.
    std::vector<engine::Ref<engine::GameObject>> PoljaXPolja, PoljaYPolja;  // 9 each
    std::vector<engine::Ref<engine::GameObject>> Linije;                   // 8
    std::vector<engine::Ref<engine::TextMesh>> Rezultati;                  // X wins, O wins, draws
    engine::Ref<engine::GameObject> Poruka, PobedioText, NereshenoText, PorukaX, PorukaY;
    engine::Ref<engine::AudioSource> zvukPotez, DugmeZvuk;

    iksoks::Stanje Stanje = iksoks::prazna();
    int brojPoteza = 0;
    // The random source of the board's draws; empty: the engine's.
    iksoks::Slucaj slucaj;

    void update() override;
    // A tap released on the object named `ime` (the keyboard presses cells and OK this way too).
    virtual void tapni(const std::string& ime) = 0;
    // The result message is up.
    bool porukaVidljiva() const;
    // "Polje4" -> 4; -1 for any other name.
    static int poljeIzImena(const std::string& ime);

protected:
    int slucajno(int min, int maxExclusive);
    // Puts `znak` in cell `c`, shows the marks and plays the move's sound.
    void stavi(int c, int znak);
    void prikaziZnakove();
    // Empties the cells, hides the marks and the strike-throughs.
    void ocisti();
    // Shows the strike-through of the first line `znak` fills; whether there was one.
    bool pobedio(int znak);
    // The message for a win of `znak`, or a draw (kPrazno), shown.
    void pokaziPoruku(int znak);
    void prikaziRezultat(const iksoks::Rezultat& r);
    void pusti(const engine::Ref<engine::AudioSource>& zvuk);
    // The exit button: back to the house.
    void izadji();

private:
    DodirEkrana dodir_;
};

// Shows or hides a wired object that may be missing.
void pokazi(const engine::Ref<engine::GameObject>& o, bool vidljiv);
