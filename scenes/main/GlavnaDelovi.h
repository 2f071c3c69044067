#pragma once
// The main scene's builder pieces: the cat with its controller, one function per room's
// contents (each in its room's folder), one for the button rows, one for the overlay screens,
// and the hints they share. Each piece wires what it makes into the main screen controller.
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Color.h"
#include "engine/render/TextMesh.h"
#include "scenes/main/Glavna.h"
#include "scenes/main/cat/Macka.h"

class glavniEkran;
class kontrolaEkrana;
class TekstTabela;
class ZvuciSve;
class xmlParser;
namespace engine { class Camera; }

namespace scenes::glavna {

// What every piece builds against.
struct Okruzenje {
    engine::Engine& e;
    glavniEkran& glavni;
    engine::Camera& hud;
    ZvuciSve& zvuci;
    const TekstTabela& tekstovi;
    MackaDelovi& macka;
    GlavnaScena& scena;  // what the rooms' own components will be wired to
    // The main scene's text reader: every text from the table is handed to it, so each follows
    // a change of language (null: the texts are filled once, as built).
    xmlParser* jezik = nullptr;
};

// Where the side columns' rows sit (the main screen only moves buttons sideways).
inline constexpr float kRed[5] = {2.95f, 1.85f, 0.75f, -0.35f, -1.45f};
inline constexpr float kDonjiRed = -4.3f;

// The cat on the floor ("MackaCela", placed by "MackaMesto"), its figures and effects, and the
// pet controller "KontrolaMacke" wired to them (main/cat/MackaScena.cpp).
struct MackaUSceni {
    engine::GameObject* cela = nullptr;
    engine::GameObject* oblak = nullptr;  // the hungry cat's thought cloud
    KontrolaMacke* kontrola = nullptr;
};
MackaUSceni mackaUSceni(engine::Engine& e, GlavnaScena& g);

// Pieces, in the order the main scene makes them.
void dugmad(Okruzenje& o);                                // main/buttons/DugmadScena.cpp
void sobaIgra(Okruzenje& o);                              // rooms/playroom/SobaIgraScena.cpp
void spavacaSoba(Okruzenje& o);                           // rooms/bedroom/SpavacaSobaScena.cpp
void pesme(Okruzenje& o);                                 // rooms/songs/PesmeScena.cpp
void garderober(Okruzenje& o);                            // rooms/dressing/GarderoberScena.cpp
void kuhinja(Okruzenje& o);                               // rooms/kitchen/KuhinjaScena.cpp
void kupatilo(Okruzenje& o);                              // rooms/bathroom/KupatiloScena.cpp
void klavir(Okruzenje& o);                                // rooms/piano/KlavirScena.cpp
void ekrani(Okruzenje& o, kontrolaEkrana& kontrola);      // main/screens/EkraniScena.cpp
// The rooms' own components, fitted once every room's objects exist: the bedroom's, the play
// room's with its gifts, the potion dialogs, the laugh toggle and the record button.
void opremaSpavace(Okruzenje& o);                         // rooms/bedroom/SpavacaSobaScena.cpp
void opremaIgre(Okruzenje& o);                            // rooms/playroom/SobaIgraScena.cpp
void dijaloziPotiona(Okruzenje& o, kontrolaEkrana& kontrola);  // rooms/bedroom/SpavacaSobaScena.cpp
void perceZaSmeh(Okruzenje& o);                           // rooms/playroom/SobaIgraScena.cpp
void snimanje(Okruzenje& o);                              // rooms/playroom/SobaIgraScena.cpp

// Room `soba`'s holders: one for its own buttons (on the interface layer) and one for its state,
// which the main screen shows exactly while the room is open (main/Glavna.cpp).
struct DrzaciSobe {
    engine::GameObject* dugmici = nullptr;
    engine::GameObject* stanje = nullptr;
};
DrzaciSobe drzaciSobe(Okruzenje& o, int soba, const char* dugmici, const char* stanje);

// --- Shared by the pieces (main/Saveti.cpp) ---
// A text from the table (entry `indeks`, its object scaled by the entry's scale; -1: empty,
// filled by its owner) on the parent's layer, in a box `sirinaOkvira` of the parent's units
// wide centred on it, with room for `redova` lines (width 0: no box of its own, only the screen).
engine::TextMesh& tekstIzTabele(Okruzenje& o, const std::string& name, int indeks, engine::Vec3 at, engine::GameObject* parent,
                                float velicina, engine::Color boja, int sortingLayer, int sortingOrder, bool podebljano = false,
                                float sirinaOkvira = 0, int redova = 1);
// Hands a text built elsewhere (a dialog's) to the text reader as entry `indeks`, in its box.
void uJezik(Okruzenje& o, engine::TextMesh& t, int indeks, float sirinaOkvira, int redova = 1);
// A hint: a rounded speech bubble with a text from the table, centred at `at`; the tail
// points towards `vrh` (local to the bubble's parent). Starts hidden.
engine::GameObject& savet(Okruzenje& o, const std::string& name, int indeks, engine::Vec3 at, float sirina,
                          engine::Vec3 vrh, engine::GameObject* parent);
// A bouncing arrow whose tip is at `vrh`, pointing along `smer` (degrees, 0 = right). Starts hidden.
engine::GameObject& strelica(engine::Engine& e, const std::string& name, engine::Vec3 vrh, float smer,
                             engine::GameObject* parent);

}  // namespace scenes::glavna
