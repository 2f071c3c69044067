// The dressing room (2), the kitchen (3), the bathroom (4) and the piano room (7): each gets
// its holders for buttons and state, which the rooms' own components and contents fill; the
// piano room also has its keyboard and its way back.
#include "game/ui/glavniEkran.h"
#include "scenes/draw/SceneKit.h"
#include "scenes/rooms/Sobe.h"
#include "scenes/main/GlavnaDelovi.h"
#include "scenes/main/screens/JednostavanEkran.h"

namespace scenes::glavna {

void ostaleSobe(Okruzenje& o) {
    auto& g = o.glavni;
    struct Soba { int broj; const char* dugmici; const char* stanje; };
    const Soba sobe[] = {{2, "DressUpDugmici", "DressUpRoom"},
                         {3, "KuhinjaDugmici", "KuhinjaRoom"},
                         {4, "KupatiloDugmici", "KupatiloRoom"},
                         {7, "SviranjeDugmici", "SviranjeRoom"}};
    for (const Soba& s : sobe) {
        g.SobeDugmiciEkrani[size_t(s.broj)] = &drzac(o.e, s.dugmici, nullptr);
        g.AktivnaStanja[size_t(s.broj)] = &object(o.e, s.stanje);
    }
    auto* klavir = g.SobeDugmiciEkrani[7].get();
    g.DugmiciDesno.push_back(&dugme(o.e, "DugmeBackSviranje", Ikona::Nazad, {2.25f, kRed[3], 0}, klavir));
    // The keyboard along the bottom edge, in front of the room row it covers.
    klavijatura(o.e, {0, -5.0f, -0.5f}, klavir);
    // While the piano room is open the back key returns from it instead of closing the game.
    g.AktivnaStanja[7]->addComponent<JednostavanEkran>().vrsta = JednostavanEkran::Vrsta::Klavir;
}

}  // namespace scenes::glavna
