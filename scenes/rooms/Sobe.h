#pragma once
// The house's rooms: their backgrounds by room number, and what every room's painter draws
// with. Each room's own art, fittings and wiring live in its folder under rooms/.
#include <array>
#include <string>

#include "scenes/draw/Crtez.h"

namespace scenes {

// Room numbers with art: 0 play room, 1 bedroom, 2 dressing room, 3 kitchen, 4 bathroom,
// 6 songs room, 7 piano room.
inline constexpr std::array<int, 7> kSobe{0, 1, 2, 3, 4, 6, 7};

// A full-screen background with the room's furniture, rooted at a new object "PozadinaSoba<n>"
// (local origin at the screen centre). Named pieces the game picks: bedroom "Krevet"; bathroom
// "Tus", "Sundjer" (each with its hint clip, "Tus" and "sundjer"), "Slavina". An unknown room
// number logs a warning and gives an empty root.
engine::GameObject& pozadinaSobe(engine::Engine& e, int soba, engine::GameObject* parent);

// Lays out a room's pieces: each new piece draws over the previous ones on its sorting layer.
class Soba {
public:
    Soba(engine::Engine& e, engine::GameObject& koren) : e_(e), koren_(koren) {}
    engine::ShapeRenderer& deo(const std::string& name, engine::Vec3 at = {}, int sloj = kSlojSoba);
    engine::Engine& engine() { return e_; }
    engine::GameObject& koren() { return koren_; }

private:
    engine::Engine& e_;
    engine::GameObject& koren_;
    int red_ = 0;
};

// Shared room pieces: the wall with a soft darker band at the top, the floor with a shadow
// under the skirting, and wooden planks in perspective.
struct ZidIPod {
    crtez::Color zidGore, zidDole;
    crtez::Color podDaleko, podBlizu;
    float linijaPoda = -1.85f;  // where the wall meets the floor
};
void zidIPod(Soba& s, const ZidIPod& z);
void daske(Soba& s, crtez::Color linije, float linijaPoda = -1.85f, int broj = 7);
void lajsna(Soba& s, crtez::Color boja, float linijaPoda = -1.85f);
// A window: prozor() draws the frame and the glass (painted by `staklo`); what is seen through
// it comes next; prozorPrecke() then adds the mullions, a shine on the glass and the sill.
void prozor(engine::ShapeRenderer& r, float x0, float y0, float x1, float y1, crtez::Paint staklo, crtez::Color ram,
            bool luk = false);
void prozorPrecke(engine::ShapeRenderer& r, float x0, float y0, float x1, float y1, crtez::Color ram, bool luk = false);
// A tied-back curtain hanging from (x, yGore) towards the centre (strana -1 left, +1 right).
void zavesa(engine::ShapeRenderer& r, float x, float yGore, float yDole, float sirina, int strana, crtez::Color boja);

// The room painters, each in its room's folder.
void sobaIgra(Soba& s);
void sobaSpavaca(Soba& s);
void sobaGarderober(Soba& s);
void sobaKuhinja(Soba& s);
void sobaKupatilo(Soba& s);
void sobaPesme(Soba& s);
void sobaKlavir(Soba& s);

}  // namespace scenes
