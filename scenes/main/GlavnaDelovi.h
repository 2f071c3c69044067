#pragma once
// The main scene's builder pieces (internal to scenes/glavna): one function per room's
// contents, one for the button rows, one for the overlay screens, and the small drawing
// vocabulary they share. Each piece wires what it makes into the main screen controller.
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Color.h"
#include "engine/render/TextMesh.h"
#include "scenes/main/cat/Macka.h"
#include "scenes/main/Glavna.h"

class glavniEkran;
class kontrolaEkrana;
class TekstTabela;
class ZvuciSve;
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
};

// Sorting layers of the interface (drawn by the HUD camera): buttons and badges on 0, hints
// above them, overlay screens above everything but the start cover.
inline constexpr int kSlojSavet = 2;
inline constexpr int kSlojEkran = 4;
inline constexpr int kSlojPokrivac = 6;

// Where the side columns' rows sit (the main screen only moves buttons sideways).
inline constexpr float kRed[5] = {2.95f, 1.85f, 0.75f, -0.35f, -1.45f};
inline constexpr float kDonjiRed = -4.3f;

// Pieces, each in its own file.
void dugmad(Okruzenje& o);                                // DugmadScena.cpp
void sobaIgra(Okruzenje& o);                              // SobaIgraScena.cpp
void spavacaSoba(Okruzenje& o);                           // SpavacaSobaScena.cpp
void pesme(Okruzenje& o);                                 // PesmeScena.cpp
void ostaleSobe(Okruzenje& o);                            // OstaleSobeScena.cpp
void ekrani(Okruzenje& o, kontrolaEkrana& kontrola);      // EkraniScena.cpp
void opremiSobe(Okruzenje& o, kontrolaEkrana& kontrola);  // OpremaSoba.cpp: the rooms' own components

// --- Shared vocabulary (ScenaAlat.cpp) ---
// An empty holder on the interface layer.
engine::GameObject& drzac(engine::Engine& e, const std::string& name, engine::GameObject* parent, bool interfejs = true);
// A text from the table (entry `indeks`, its size scaled by the entry's scale) on the
// parent's layer.
engine::TextMesh& natpis(Okruzenje& o, const std::string& name, int indeks, engine::Vec3 at, engine::GameObject* parent,
                         float velicina, engine::Color boja, int sortingLayer, int sortingOrder, bool podebljano = false);
// Puts every renderer under `o` on `sortingLayer`.
void naSortingSloj(engine::GameObject& o, int sortingLayer);
// A hint: a rounded speech bubble with a text from the table, centred at `at`; the tail
// points towards `vrh` (local to the bubble's parent). Starts hidden.
engine::GameObject& savet(Okruzenje& o, const std::string& name, int indeks, engine::Vec3 at, float sirina,
                          engine::Vec3 vrh, engine::GameObject* parent);
// A bouncing arrow whose tip is at `vrh`, pointing along `smer` (degrees, 0 = right). Starts hidden.
engine::GameObject& strelica(engine::Engine& e, const std::string& name, engine::Vec3 vrh, float smer,
                             engine::GameObject* parent);

}  // namespace scenes::glavna
