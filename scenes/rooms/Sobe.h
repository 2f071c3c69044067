#pragma once
// The house's vector art: room backgrounds with their furniture, the round buttons and their
// icons, the need badges, and the small extras of the bedroom, the play room and the piano
// room. Builders only make objects and their looks (plus the colliders and press clips the
// game picks and plays); the game's components are attached by the scene builder.
//
// Screen plan (main camera: orthographic size 5, so 10 units tall and about 5.6 wide): the cat
// stands around x = 0 from y = -3.3 to +1.2, the needs bar takes the top 1.3 units and the
// bottom button row the bottom 1.4 units. Backgrounds are drawn wider than the screen so other
// aspect ratios still show wall and floor at the edges.
//
// Drawing order: room art sits on sorting layers around the cat's layer 0, so it never depends
// on the cat's own orders: kSlojSoba behind the cat, kSlojIspred in front of it (the tub's
// front, the sponge and shower, the piano), kSlojTama for the bedroom's dark overlay and
// kSlojIznadTame for what glows through it (the Z letters, the potion stars). Buttons and the
// needs bar are on the interface layer kSlojInterfejs, drawn by the HUD camera only; there they
// use sorting layer 0 with orders 8 to 24 (buttons, the chest), 30 to 35 (need badges) and 58 to
// 71 (the piano keys).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vec.h"

namespace engine {
class Engine;
class GameObject;
class TextMesh;
struct Material;
}  // namespace engine

namespace scenes {

inline constexpr int kSlojInterfejs = 5;  // the object layer the HUD camera draws
inline constexpr int kSlojSoba = -1;      // sorting layers, see above
inline constexpr int kSlojIspred = 1;
inline constexpr int kSlojTama = 2;
inline constexpr int kSlojIznadTame = 3;

// Depth at which the bathroom's sponge and shower are dragged (in front of the cat).
inline constexpr float kDubinaKupatila = -2.176179f;

// Room numbers with art: 0 play room, 1 bedroom, 2 dressing room, 3 kitchen, 4 bathroom,
// 6 songs room, 7 piano room.
inline constexpr std::array<int, 7> kSobe{0, 1, 2, 3, 4, 6, 7};

// A full-screen background with the room's furniture, rooted at a new object "PozadinaSoba<n>"
// (local origin at the screen centre). Named pieces the game picks: bedroom "Krevet"; bathroom
// "Tus", "Sundjer" (each with its hint clip, "Tus" and "sundjer"), "Slavina". An unknown room
// number logs a warning and gives an empty root.
engine::GameObject& pozadinaSobe(engine::Engine& e, int soba, engine::GameObject* parent);

// Where the bedroom's bed is, for the sleeping figure and its Z letters (world units, with the
// background at the origin).
inline constexpr engine::Vec3 kKrevetSpavac{-0.45f, -0.95f, 0.5f};
inline constexpr engine::Vec3 kKrevetSlovaZ{-0.7f, -0.3f, 0.4f};

// Button icons.
enum class Ikona {
    SobaIgra,        // a ball: the play room
    Garderober,      // a shirt on a hanger: the dressing room
    Kuhinja,         // a fish on a bowl: the kitchen
    Kupatilo,        // a rubber duck: the bathroom
    Spavaca,         // a moon and stars: the bedroom
    MiniIgre,        // a gamepad
    Podesavanja,     // a gear
    Pesme,           // a music note
    Klavir,          // piano keys
    Poljubac,        // a heart: the kiss
    Poklon,          // a gift box
    Igra,            // a toy mouse
    Klupko,          // a ball of yarn
    Kovceg,          // a treasure chest
    Napitak,         // a bottle with a star: the sleep potion
    SvetloUpaljeno,  // a lit bulb
    SvetloUgaseno,   // an unlit bulb
    Zatvori,         // x
    Nazad,           // an arrow back
    Snimanje,        // a microphone
    Naocare,         // glasses: the next glasses
    Odelo,           // a shirt with a turning arrow: the next outfit
};
inline constexpr int kBrojIkona = int(Ikona::Odelo) + 1;

// A round glossy button named `name` at `at` (local to `parent`), `size` units across, on the
// interface layer: a BoxCollider of its size, an Animation with "click_Button" and
// "click_Button1", and the icon on a child "Ikona". The highlighted variant (the twin shown over
// the current room's button) is a little bigger, raised and ringed with a warm glow.
engine::GameObject& dugme(engine::Engine& e, const std::string& name, Ikona icon, engine::Vec3 at,
                          engine::GameObject* parent, float size = 0.9f);
engine::GameObject& istaknutoDugme(engine::Engine& e, const std::string& name, Ikona icon, engine::Vec3 at,
                                   engine::GameObject* parent, float size = 0.9f);
// Just the icon, about 2 * `radius` across, on a new object on its parent's layer (no
// collider): for pictures that switch inside a button.
engine::GameObject& ikona(engine::Engine& e, const std::string& name, Ikona icon, engine::Vec3 at,
                          engine::GameObject* parent, float radius);
// Puts `o` and everything below it on `layer`.
void postaviSloj(engine::GameObject& o, int layer);

// The five needs and their badges.
enum class Potreba { Spavanje, Igra, Oblacenje, Hrana, Cistoca };
struct IkonaPotrebe {
    engine::GameObject* koren = nullptr;
    // 0 shown when the need is fine, 1 when it is low (both start active; the needs model picks).
    std::array<engine::GameObject*, 2> ikone{};
    // The meter's material: "_Cutoff" 0 shows the badge full, 1 empty (it keeps the bottom part).
    std::shared_ptr<engine::Material> merac;
    engine::GameObject* meracObjekat = nullptr;
    // The percentage text slot under the badge (empty text; the needs model writes it).
    engine::TextMesh* procenat = nullptr;
};
// A round badge about 0.9 units across plus a 0.3 high text pill below it (1.2 in all), centred
// at `at`, on the interface layer, named "Potreba<Name>".
IkonaPotrebe napraviIkonuPotrebe(engine::Engine& e, Potreba p, engine::Vec3 at, engine::GameObject* parent);

// --- Bedroom extras ---
struct PrekidacSvetla {
    engine::GameObject* dugme = nullptr;                 // "DugmeSpavanje"
    std::array<engine::GameObject*, 2> ikone{};          // 0 light on, 1 light off
};
// The light switch: a button whose icon is one of two children (both start active).
PrekidacSvetla prekidacSvetla(engine::Engine& e, engine::Vec3 at, engine::GameObject* parent, float size = 0.9f);
// A translucent navy rectangle over the whole world (not the interface), named "TamnaSoba".
engine::GameObject& tamnaSoba(engine::Engine& e, engine::GameObject* parent);
// Three Z letters that rise and fade in a loop (component LebdeciZ), named `name`.
engine::GameObject& slovaZ(engine::Engine& e, engine::Vec3 at, engine::GameObject* parent,
                           const std::string& name = "Z");
// A burst of little stars that plays each time the object is shown and then hides it
// (component ZvezdicePraska), named `name`.
engine::GameObject& zvezdicePotion(engine::Engine& e, engine::Vec3 at, engine::GameObject* parent,
                                   const std::string& name = "ZvezdicePotion");
// A ginger tabby curled up asleep, about 2 units wide, meant to lie on the bed (kKrevetSpavac)
// in place of the standing cat.
engine::GameObject& macaSpava(engine::Engine& e, engine::Vec3 at, engine::GameObject* parent,
                              const std::string& name = "SpavanjeGame");
struct DugmeSaBrojem {
    engine::GameObject* dugme = nullptr;
    engine::TextMesh* broj = nullptr;  // a count on a small badge at the button's top right
};
// The potion button "DugmePotion" with its count badge.
DugmeSaBrojem dugmePotion(engine::Engine& e, engine::Vec3 at, engine::GameObject* parent, float size = 0.9f);

// --- Play room extras ---
// A big floating heart that beats while shown ("Poljubac").
engine::GameObject& poljubac(engine::Engine& e, engine::Vec3 at, engine::GameObject* parent);
struct PoklonKutija {
    engine::GameObject* kutija = nullptr;            // "PoklonKutija": the wrapped box
    engine::GameObject* kolajder = nullptr;          // "PoklonceCol": what a tap opens it by
    std::array<engine::GameObject*, 3> pokloni{};    // "PoklonRiba", "PoklonMis", "PoklonMasna"
};
// The gift box (on the interface layer, picked through the HUD camera) and the three gifts
// (a fish toy, a toy mouse, a bow), which start hidden.
PoklonKutija poklonKutija(engine::Engine& e, engine::Vec3 at, engine::GameObject* parent);
// A treasure chest standing on the floor with a soft glow, a button named "KovcegDuggme"
// (collider, press clips, interface layer).
engine::GameObject& kovceg(engine::Engine& e, engine::Vec3 at, engine::GameObject* parent, float size = 1.1f);

// --- Piano room ---
struct Klavijatura {
    engine::GameObject* holder = nullptr;            // "HolderPiano", origin at the bottom centre
    std::vector<engine::GameObject*> tipke;          // "Nota1" ... in pitch order (C up to C)
    std::vector<engine::GameObject*> neaktivne;      // each key's released picture
    std::vector<engine::GameObject*> aktivne;        // each key's pressed picture (start hidden)
};
// One octave and a top note (8 white, 5 black keys) filling the 5.625-unit width, 2.4 units
// tall, on the interface layer. Place `at` at the bottom edge of the screen.
Klavijatura klavijatura(engine::Engine& e, engine::Vec3 at, engine::GameObject* parent);

// A try-out scene of room `soba` with the cat, its buttons and the needs bar (registered as
// "kuca0" ... "kuca7").
void buildKucaProba(engine::Engine& e, int soba);

}  // namespace scenes
