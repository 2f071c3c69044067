#pragma once
// The overlay screens' shared pieces: a card over a dimmed, touch-proof backdrop with its
// title band and close button, the menus' buttons, and the settings' flag emblems.
#include <string>

#include "engine/render/Color.h"
#include "scenes/main/GlavnaDelovi.h"

class MeniEkran;

namespace scenes::glavna {

// Sorting orders on the screens' layer: the card, what lies on it, the frame over a scrolling
// list, and the buttons on top.
inline constexpr int kRedKarte = 1, kRedSadrzaja = 3, kRedOkvira = 8, kRedDugmeta = 12;

struct Kartica {
    engine::GameObject* koren = nullptr;  // the screen's root (hidden)
    engine::GameObject* karta = nullptr;  // the card: what lies on it goes under it
    float vrh = 0, dno = 0, sirina = 0;   // its edges, in the screen's units
};
// A card `visina` tall and `sirina` wide centred at `sredina`, titled by table entry `naslov`
// in a band of colour `boja` (-1: no band), with the close button `zatvori` on its top right
// corner (null: none).
Kartica kartica(Okruzenje& o, const char* ime, int naslov, const char* zatvori, float visina, engine::Color boja,
                float sredina = 0.3f, float sirina = 4.9f);
// The title band alone (the mini-games screen draws it over its frame, with a button `levo`
// wide on its left end).
void trakaNaslova(Okruzenje& o, engine::GameObject& na, float vrh, float sirina, int naslov, engine::Color boja, int red,
                  float levo);

// A menu button named `ime`: a rounded pill `sirina` x `visina` of colour `boja` with the table
// entry `tekst` as its label (-1: no label), which dips as it is pressed.
engine::GameObject& meniDugme(Okruzenje& o, const std::string& ime, int tekst, engine::Vec3 at, engine::GameObject* parent,
                              float sirina, engine::Color boja, float visina = 0.62f, float velicinaSlova = 0.27f);

// Every menu screen's touches through the HUD camera and clicks on the sound player.
void uvezi(Okruzenje& o, MeniEkran& ekran);

// A gold cup about 0.35 across: the button to every game's scores.
void pehar(engine::ShapeRenderer& s);

// Language `i`'s emblem (the settings' order), `w` x `h` centred on its object.
void zastava(engine::ShapeRenderer& s, int i, float w, float h);

// The screens, each filled into its root by its own piece.
void podesavanja(Okruzenje& o, Kartica k);  // main/screens/Podesavanja.cpp
void miniIgre(Okruzenje& o, engine::GameObject& koren);  // main/screens/MiniIgreEkran.cpp

}  // namespace scenes::glavna
