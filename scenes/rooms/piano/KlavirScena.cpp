// The piano room (room 7) in the main scene: its holders, its way back and the keyboard.
#include "game/pet/KontrolaMacke.h"
#include "game/ui/glavniEkran.h"
#include "scenes/draw/Crtez.h"
#include "scenes/main/GlavnaDelovi.h"
#include "scenes/main/buttons/Dugme.h"
#include "scenes/rooms/piano/Klavir.h"

namespace scenes::glavna {

namespace {
// The piano room's flag, while its state object shows.
class KlavirOtvoren : public engine::Component {
public:
    void onEnable() override { KontrolaMacke::klavirSoba = true; }
    void onDisable() override { KontrolaMacke::klavirSoba = false; }
};
}  // namespace

void klavir(Okruzenje& o) {
    auto& g = o.glavni;
    drzaciSobe(o, 7, "SviranjeDugmici", "SviranjeRoom");
    auto* dugmici = g.SobeDugmiciEkrani[7].get();
    g.DugmiciDesno.push_back(&dugme(o.e, "DugmeBackSviranje", Ikona::Nazad, {2.25f, kRed[3], 0}, dugmici));
    // The keyboard along the bottom edge, in front of the room row it covers.
    klavijatura(o.e, {0, -5.0f, -0.5f}, dugmici);
    // While the piano room is open the back key returns from it instead of closing the game.
    g.AktivnaStanja[7]->addComponent<KlavirOtvoren>();
}

}  // namespace scenes::glavna
