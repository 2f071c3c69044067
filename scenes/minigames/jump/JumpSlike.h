#pragma once
// The jump game's pictures, each drawn once (see GotovaSlika): the cat as a climber in three
// poses, every kind of platform, the items and the monster, the effects the cat wears, and the
// background's hills, clouds and stars. Units are world units; every picture is centred on its
// object's origin unless said otherwise. Each is made once per process and shared.
#include "scenes/minigames/common/DeloviMiniIgara.h"
#include "scenes/draw/GotovaSlika.h"

namespace scenes::jump {

using crtez::GotovaSlika;

// The cat, about 0.95 units tall, its feet at y = -0.45 (the bottom of its collider).
enum class Poza { Gore, Dole, Pao };
const GotovaSlika& macka(Poza p);

// Platforms, 0.86 wide, their top at y = +0.1.
enum class Platforma {
    Obicna,        // a grassy plank
    Lazna,         // a cracked biscuit
    Prekidac,      // steel with a lamp and arrows
    GoreDole,      // lavender with up and down arrows
    LevoDesno,     // orange with side arrows
    LevoDesno2,    // a pink cloud
    Lazna2,        // a cloud with a dashed edge
    Pojavljivanje, // a teal crystal
    Nestaje,       // a ghostly plank
    KadSkocis,     // thin ice
    Pomeranje,     // yellow with a finger
};
const GotovaSlika& platforma(Platforma p);
// A half of the biscuit as it breaks (left or right), drawn about its own middle.
const GotovaSlika& polaLazne(bool leva);
// The two arrows over a draggable platform.
const GotovaSlika& strelicePomeranja();
// The ground of the first screen: 7 units wide, its top at y = 0.
const GotovaSlika& tlo();

// Items, standing on their object's origin or centred on it.
enum class Predmet { Feder, FederSabijen, Trambolina, Elisa, Raketa, Dupli, Stit, Magnet, MegaSize, Koska, Monster };
const GotovaSlika& predmet(Predmet p);

// What the cat wears.
enum class Efekat { Mehur, MagnetPolje, Dupli, ElisaKapa, ElisaKapa2, RaketaLedja, Plamen, Oreol };
const GotovaSlika& efekat(Efekat e);

// The background: wide hills (their foot at y = 0), three clouds, a patch of stars, the sun.
const GotovaSlika& brda();
const GotovaSlika& oblak(int vrsta);
const GotovaSlika& zvezde();
const GotovaSlika& sunce();

// The HUD's pieces: an arrow button (pointing left; flip it for right), the pause button, the
// score panel behind a number.
const GotovaSlika& dugmeStrelica();
using miniigre::dugmePauza;
using miniigre::tablaHuda;

}  // namespace scenes::jump
