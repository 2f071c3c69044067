#pragma once
// The main scene's builder and what it made, for the rooms that wire themselves to it.
#include <array>

#include "engine/core/Engine.h"
#include "scenes/main/cat/Macka.h"
#include "scenes/main/needs/Potrebe.h"

class KontrolaMacke;
class KontrolaEnergija;
class ZvuciSve;
class glavniEkran;
class kontrolaEkrana;
class xmlParser;
namespace engine {
class Camera;
class TextMesh;
}  // namespace engine

namespace scenes {

struct GlavnaScena {
    engine::Camera* hudCamera = nullptr;
    std::array<engine::GameObject*, 8> pozadine{};  // by room number (5 unused)
    ZvuciSve* zvuci = nullptr;
    MackaDelovi macka;
    KontrolaMacke* kontrolaMacke = nullptr;
    KontrolaEnergija* energija = nullptr;
    std::array<IkonaPotrebe, 5> potrebe{};
    engine::GameObject* oblak = nullptr;
    glavniEkran* glavni = nullptr;
    kontrolaEkrana* ekrani = nullptr;
    // Where the rooms' own components go: the bedroom's state object, its potion count and
    // the sleeping cat's Z letters; the play room's state object, its chest and its gifts.
    engine::GameObject* spavanjeRoom = nullptr;
    engine::TextMesh* brojPotiona = nullptr;
    engine::GameObject* slovaZ = nullptr;
    engine::GameObject* gameRoom = nullptr;
    engine::GameObject* kovceg = nullptr;
    std::array<engine::GameObject*, 3> pokloni{};
    // The scene's text reader, holding every text from the table.
    xmlParser* jezik = nullptr;
};

GlavnaScena napraviGlavnu(engine::Engine& e);

}  // namespace scenes
