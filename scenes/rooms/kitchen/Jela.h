#pragma once
// The kitchen's foods and plates as vector art, in unit space (about radius 1, y up, resting
// on y = -0.6): sixteen foods a player tells apart at a glance, the plate they sit on and the
// covered dish a locked plate shows.
#include <array>

namespace engine { class ShapeRenderer; }

namespace scenes {

enum class Jelo {
    Jabuka, Riba, Torta, Mleko, Sir, Banana, Lubenica, Batak,
    Krofna, Jagoda, Jaje, Sargarepa, Keks, Susi, Kolacic, Papricica,
};
inline constexpr std::array<Jelo, 16> kJela{Jelo::Jabuka, Jelo::Riba,   Jelo::Torta,  Jelo::Mleko,     Jelo::Sir,
                                            Jelo::Banana, Jelo::Lubenica, Jelo::Batak, Jelo::Krofna,   Jelo::Jagoda,
                                            Jelo::Jaje,   Jelo::Sargarepa, Jelo::Keks, Jelo::Susi,     Jelo::Kolacic,
                                            Jelo::Papricica};

// The food's name as its object names carry it ("Jabuka", "Riba", ...).
const char* imeJela(Jelo j);
void nacrtajJelo(engine::ShapeRenderer& r, Jelo j);
// A round plate seen slightly from above, about 2 wide.
void nacrtajTanjir(engine::ShapeRenderer& r);
// A covered dish with a padlock: a plate that is still locked.
void nacrtajZakljucanTanjir(engine::ShapeRenderer& r);

}  // namespace scenes
