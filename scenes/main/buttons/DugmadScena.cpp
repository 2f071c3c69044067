// The button rows every room shares: the bottom row of rooms with the highlighted twin of
// each, the mini-games button at the top of the left column, and the right column. The main
// screen lays them out sideways for the screen at hand; rooms add their own side buttons.
#include "game/ui/glavniEkran.h"
#include "scenes/draw/Crtez.h"
#include "scenes/main/GlavnaDelovi.h"
#include "scenes/main/buttons/Dugme.h"

namespace scenes::glavna {

using namespace crtez;

void dugmad(Okruzenje& o) {
    auto& g = o.glavni;
    auto& dole = drzac(o.e, "DugmiciDole", nullptr);
    struct Soba { const char* ime; Ikona ikona; };
    // In the bottom row's order: play room, dressing room, kitchen, bathroom, bedroom.
    const Soba sobe[] = {{"DugmeSobaIgra", Ikona::SobaIgra}, {"DugmeDressUp", Ikona::Garderober},
                         {"DugmeKuhinja", Ikona::Kuhinja},   {"DugmeKupatilo", Ikona::Kupatilo},
                         {"DugmeSpavacaSoba", Ikona::Spavaca}};
    for (int i = 0; i < 5; ++i) {
        const engine::Vec3 at{-2.25f + 1.125f * float(i), kDonjiRed, 0};
        g.DugmiciDole.push_back(&dugme(o.e, sobe[i].ime, sobe[i].ikona, at, &dole));
        // The twin has a name of its own: tapping the room you are in does nothing.
        auto& iznad = istaknutoDugme(o.e, std::string(sobe[i].ime) + "Iznad", sobe[i].ikona, at + engine::Vec3{0, 0, -0.1f}, &dole);
        iznad.setActive(false);
        g.DugmiciDoleIznad.push_back(&iznad);
    }

    auto& levo = drzac(o.e, "DugmiciLevo", nullptr);
    g.DugmiciLevo.push_back(&dugme(o.e, "MoreGamesDugme", Ikona::MiniIgre, {-2.25f, kRed[0], 0}, &levo));

    auto& desno = drzac(o.e, "DugmiciDesno", nullptr);
    g.DugmiciDesno.push_back(&dugme(o.e, "DugmeSettings", Ikona::Podesavanja, {2.25f, kRed[0], 0}, &desno));
    g.DugmiciDesno.push_back(&dugme(o.e, "PlayMusicDugme", Ikona::Pesme, {2.25f, kRed[1], 0}, &desno));
    // Slots 2 and 4 are the screen-recording buttons, which the main screen always hides; this
    // platform has no recording service, so they stay empty.
    g.DugmiciDesno.push_back(nullptr);
    g.DugmiciDesno.push_back(&dugme(o.e, "DugmeKlavirSoba", Ikona::Klavir, {2.25f, kRed[2], 0}, &desno));
    g.DugmiciDesno.push_back(nullptr);
}

}  // namespace scenes::glavna
