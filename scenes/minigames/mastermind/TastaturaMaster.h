#pragma once
// The code-breaking game on the desktop's keyboard. On the board the arrows move a ring over
// the six colour buttons (the lower row) and over the current line's four places and OK (the
// upper row); Enter presses what the ring is on (a colour puts a ball in, a ball takes it out,
// OK checks the line), and the keys 1 to 6 put a ball of that colour in at once. On the start
// menu Up and Down choose a button and Enter presses it; in the how-to Left is Back and Right
// or Enter is Next; Enter closes the explanation, resumes from the pause screen and plays again
// from an end panel. Escape stays the back key everywhere.
#include <vector>

#include "engine/core/Component.h"

class Galavana;
class PocetniMastermind;
class PauseScript;
class Tutorial;

namespace scenes::mastermind {

class TastaturaMaster : public engine::Component {
public:
    engine::Ref<Galavana> tabla;
    engine::Ref<PocetniMastermind> meni;
    engine::Ref<Tutorial> tutorijal;
    engine::Ref<PauseScript> pauza;
    engine::Ref<engine::GameObject> objasnjenje;
    std::vector<engine::Ref<engine::GameObject>> krajevi;        // the end panels
    std::vector<engine::Ref<engine::GameObject>> dugmadMenija;   // top to bottom
    engine::Ref<engine::GameObject> fokusTabla, fokusMeni;       // the rings, hidden until a key is used

    void update() override;

    // The ring on the board: row 0 the colour buttons, row 1 the line's places and OK (index 4).
    int red() const { return red_; }
    int kolona() const { return kolona_; }

private:
    bool naTabli();
    void tablaTaster();
    void meniTaster();
    void postaviFokus();
    engine::GameObject* ciljTable() const;
    int red_ = 0, kolona_ = 0, meniIzbor_ = 0;
    bool koriscena_ = false;
};

}  // namespace scenes::mastermind
