// The piano room (room 7) in the main scene: its holders, its way back and the keyboard.
#include "game/ui/glavniEkran.h"
#include "scenes/draw/Crtez.h"
#include "scenes/main/GlavnaDelovi.h"
#include "scenes/main/buttons/Dugme.h"
#include "scenes/main/screens/JednostavanEkran.h"
#include "scenes/rooms/piano/Klavir.h"

namespace scenes::glavna {

void klavir(Okruzenje& o) {
    auto& g = o.glavni;
    drzaciSobe(o, 7, "SviranjeDugmici", "SviranjeRoom");
    auto* dugmici = g.SobeDugmiciEkrani[7].get();
    g.DugmiciDesno.push_back(&dugme(o.e, "DugmeBackSviranje", Ikona::Nazad, {2.25f, kRed[3], 0}, dugmici));
    // The keyboard along the bottom edge, in front of the room row it covers.
    klavijatura(o.e, {0, -5.0f, -0.5f}, dugmici);
    // While the piano room is open the back key returns from it instead of closing the game.
    g.AktivnaStanja[7]->addComponent<JednostavanEkran>().vrsta = JednostavanEkran::Vrsta::Klavir;
}

}  // namespace scenes::glavna
