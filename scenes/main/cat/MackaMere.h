#pragma once
// The cat's measurements, shared by the builder (which draws the still parts) and the poser
// (which redraws the moving ones and puts the joints where the scaled body has them).
// Units are those of the cat at scale 1; y is up.
namespace scenes::mere {

// Skeleton: 0,0 is the ground between the feet.
inline constexpr float kKukY = 0.45f;      // hips, the body's pivot
inline constexpr float kNogaX = 0.36f;     // legs, either side
inline constexpr float kRepX = 0.5f, kRepY = 0.55f;  // tail base, behind the body
// Body-local (from the hips).
inline constexpr float kVratY = 1.2f;      // neck, the head's pivot
inline constexpr float kRameX = 0.58f, kRameY = 0.98f;  // shoulders
inline constexpr float kRukaDuzina = 0.55f;  // shoulder to the middle of the paw
inline constexpr float kTeloDno = -0.32f, kTeloVrh = 1.3f;
// Head-local: the head's middle sits this far above the neck.
inline constexpr float kGlavaY = 0.78f;
inline constexpr float kUvoX = 0.6f, kUvoY = 0.6f;
inline constexpr float kOkoX = 0.44f, kOkoY = 0.06f, kOkoRx = 0.265f, kOkoRy = 0.325f;
inline constexpr float kObrvaY = 0.47f;
inline constexpr float kNosY = -0.26f;
inline constexpr float kUstaY = -0.335f;

// How near the camera each part's touch area lies, so that a touch lands on the part drawn on
// top: the tail and the legs behind the body, the feet and the arms over it, the head over the
// arms; arms and tail brought to the front come nearer.
inline constexpr float kDubinaRepIza = 0.15f, kDubinaNoge = 0.1f, kDubinaTelo = 0.0f, kDubinaRepNapred = -0.05f;
inline constexpr float kDubinaStopala = -0.1f, kDubinaRuke = -0.2f, kDubinaGlava = -0.3f, kDubinaRukeNapred = -0.4f;

// Layers of an iris renderer, in drawing order.
enum SlojZenice {
    kIrisObican = 0, kIrisSvetao, kIrisLjut, kZenicaObicna, kZenicaVelika, kZenicaProrez, kZenicaSrce,
    kOdsjajVeliki, kOdsjajMali, kOdsjajSuza, kSlojevaZenice
};
// Layers of a closed-eye renderer.
enum SlojZatvorenog { kZatvorenoSrecno = 0, kZatvorenoStisnuto, kSlojevaZatvorenog };

}  // namespace scenes::mere
