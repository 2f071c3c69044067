#pragma once
// The tic-tac-toe pictures. The marks are drawn once (see GotovaSlika) in white with grey edges,
// so a theme's colour tints them; the rest is drawn into shape renderers. Units are world units,
// every picture centred on its object's origin.
#include "engine/render/ShapeRenderer.h"
#include "scenes/draw/Crtez.h"
#include "scenes/draw/GotovaSlika.h"

namespace scenes::iksoks {

using crtez::GotovaSlika;

inline constexpr float kPolje = 1.5f;       // a cell's side
inline constexpr float kTabla = 3 * kPolje;  // the board's side
inline constexpr int kTema = 4;              // board themes

// An X and an O about 1.1 units across, to be tinted.
const GotovaSlika& znakX();
const GotovaSlika& znakO();
// The colours a theme gives the marks.
engine::Color bojaX(int tema);
engine::Color bojaO(int tema);

// The board of theme `tema`, `strana` units square (grid and frame), into `r`.
void tabla(engine::ShapeRenderer& r, int tema, float strana = kTabla);
// A strike-through `duzina` long, lying along x.
void precrta(engine::ShapeRenderer& r, float duzina);
// The scene's backdrop: a warm wallpaper with paw prints, wider and taller than any screen.
void pozadina(engine::ShapeRenderer& r);
// A card `w` by `h` with a soft shadow and an edge.
void kartica(engine::ShapeRenderer& r, float w, float h, engine::Color c);
// A round icon button of radius `r0` in colour `c`; its picture: statistics bars, a paint
// palette, a cross (close), or an equals sign (a draw).
enum class Ikona { Statistika, Teme, Zatvori, Nereseno };
void ikona(engine::ShapeRenderer& r, Ikona i, float r0, engine::Color c);
// A level button's pill, `w` by `h`, in colour `c`.
void pilula(engine::ShapeRenderer& r, float w, float h, engine::Color c);
// The marker behind the chosen level: a glowing band kSirinaObelezivaca wide at scale 1; the
// board scales it by the button's width plus 0.6, which frames the button snugly.
inline constexpr float kSirinaObelezivaca = 0.8f;
void obelezivac(engine::ShapeRenderer& r, float h);
// The keyboard's focus: a dashed rounded square around a cell.
void fokus(engine::ShapeRenderer& r);
// The ring under the badge of the player whose turn it is.
void prstenPoteza(engine::ShapeRenderer& r, float r0);
// A cat peeking over an edge (the board's top), about 1.4 wide: ears, eyes, paws.
void mackaViri(engine::ShapeRenderer& r);

}  // namespace scenes::iksoks
