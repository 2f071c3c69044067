#pragma once
// The board themes: each theme is a board background and a colour for the X and one for the O
// marks. The player picks one on the themes screen; the choice is kept under "IksOksTema" and
// applied to both boards, the result messages and the turn markers when the scene starts.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/Renderer.h"
#include "game/start/DodirEkrana.h"

class TemeIksOks : public engine::Component {
public:
    static constexpr const char* kIzbor = "Tema";  // the preview buttons "Tema0", "Tema1", ...

    struct Tema {
        engine::Color x, o;
    };
    // Scene-wired.
    std::vector<Tema> teme;
    std::vector<engine::Ref<engine::GameObject>> Pozadine;  // the board of each theme
    std::vector<engine::Ref<engine::Renderer>> ZnakoviX, ZnakoviO;
    std::vector<engine::Ref<engine::GameObject>> Izbori;    // the previews, by theme
    engine::Ref<engine::GameObject> Okvir;                  // frames the chosen preview
    engine::Ref<engine::GameObject> Ekran;                  // the themes screen: taps count while it shows

    void start() override;
    void update() override;
    // Shows theme `n` and keeps the choice; a theme the scene does not have is refused.
    void izaberi(int n);
    int tema() const { return tema_; }

private:
    void primeni(int n);
    DodirEkrana dodir_;
    int tema_ = 0;
};
