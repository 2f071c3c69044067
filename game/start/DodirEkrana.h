#pragma once
// How every screen of the game reads touches: on press, pick the object under the pointer
// through the screen's camera and remember its name; on release, pick again and act only when
// it is the same object, so a touch that slides off a button does nothing. The back key acts
// when it is released. Each screen keeps one of these and polls it in its per-frame step.
#include <limits>
#include <string>

namespace engine {
class Camera;
class Engine;
class GameObject;
}  // namespace engine

class DodirEkrana {
public:
    static constexpr float kBezGranice = std::numeric_limits<float>::infinity();

    struct Dogadjaj {
        std::string pritisnuto;  // name picked at a press this frame ("" for none or no hit)
        std::string pusteno;     // name released on, when it is the one pressed ("" otherwise)
        bool nazad = false;      // the back key was released this frame
    };

    // Picks through `camera` (the main camera when null), up to `maxDistance` units away.
    Dogadjaj procitaj(engine::Engine& e, engine::Camera* camera, float maxDistance);
    // The name remembered at the last press ("" after a release).
    const std::string& zapamceno() const { return zapamceno_; }

    // The name of the object under the screen point, through the game's pick gate ("" for none).
    static std::string pogodi(engine::Engine& e, engine::Camera* camera, float maxDistance);
    // The object itself (null for none).
    static engine::GameObject* pogodiObjekat(engine::Engine& e, engine::Camera* camera, float maxDistance);

private:
    std::string zapamceno_;
};

// The button press animation: "click_Button" at speed 2 on objects whose names contain
// "Dugme" (but not "DugmePesma"), "click_Button1" at speed 2.5 on names with "Dugmme".
// The dress-up and piano rooms use the "Duggme" rule instead: "click_Button" at speed 2.
namespace AnimacijaDugmeta {
void pritisni(engine::GameObject* dugme);
void pritisniDuggme(engine::GameObject* dugme);
}  // namespace AnimacijaDugmeta
