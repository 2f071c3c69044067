#pragma once
// What the cat looks like at one instant: every joint angle, offset and face setting, and
// which little props show. Each animation number is a function of time into one of these;
// MackaPoza blends between them and moves the parts.
#include <vector>

namespace scenes {

// Mouth shapes.
enum class Usta { Mirna, Osmeh, O, Sikce, Poljubac, Duri, Talas };
// Eye shapes that replace the open eye.
enum class Zatvoreno { Ne, Srecno, Stisnuto };
// Pupils.
enum class Zenica { Obicna, Velika, Ljuta, Srce };

struct Poza {
    // Whole cat, about the point between the feet.
    float x = 0, y = 0, rot = 0, sx = 1, sy = 1;
    // Body about the hips.
    float teloRot = 0, teloY = 0, teloSx = 1, teloSy = 1;
    // Head about the neck; the face slides inside it to turn (-1 left .. 1 right) or look up.
    float glavaRot = 0, glavaX = 0, glavaY = 0, glavaSx = 1, glavaSy = 1;
    float okret = 0, liceY = 0;
    // Ears: outward tilt in degrees (positive droops them), height (perk above 1).
    float uvoL = 0, uvoD = 0, uvoSy = 1;
    // Arms: how far each swings out from hanging (degrees, up is about 160; negative crosses
    // the body); napred above 0.5 draws that arm in front of the head.
    float rukaL = 8, rukaD = 8, rukaLNapred = 0, rukaDNapred = 0;
    // Feet: lift in units; legs tucked under the body (0..1, the sleeping loaf).
    float nogaL = 0, nogaD = 0, nogeUvucene = 0;
    // Tail: sway in degrees, extra curl of the tip, wrapped round the feet (0..1), puffed size.
    float rep = 0, repVrh = 0, repOmotan = 0, repDebljina = 1;
    // Eyes: lid closure 0..1 each, lid slant (positive: angry, negative: sad), lower lid
    // (a smiling squint), eye size, gaze (-1..1), closed-eye shapes, pupils.
    float kapakL = 0, kapakD = 0, kapakNagib = 0, donjiKapak = 0;
    float okoSx = 1, okoSy = 1, gledaX = 0, gledaY = 0;
    Zatvoreno zatvorenoL = Zatvoreno::Ne, zatvorenoD = Zatvoreno::Ne;
    Zenica zenica = Zenica::Obicna;
    bool trepce = true;  // the idle blink may close the eyes
    // Brows: slant in degrees (positive: angry), lift in units.
    float obrva = 0, obrvaY = 0;
    // Mouth: shape, opening 0..1, width factor; blush 0..1; cheeks puffed; whisker twitch.
    Usta usta = Usta::Mirna;
    float ustaOtvor = 0, ustaSirina = 1, obrazi = 0, njuska = 1, brkovi = 0;
    // Props, 0 hidden .. 1 fully shown (their own motion runs on the reaction's clock).
    float ljutnja = 0, zzz = 0, srca = 0, poklon = 0, poklonOtvoren = 0, klupko = 0;
    float klupkoX = 0, klupkoY = 0, kapi = 0, mehurici = 0, zvezdice = 0, mrgud = 0, note = 0;
};

// Linear mix of every number; shapes, pupils and flags come from `b`.
Poza pomesaj(const Poza& a, const Poza& b, float t);

// The pose of animation `broj` at `t` seconds after it started. `jede` is the mouth opening
// the food asks for (0..1, read by the open-mouth pose).
Poza pozaZa(int broj, float t, float jede);

// The length in seconds of each reaction, by animation number (102 entries; 1 where a number
// has no reaction of its own or loops until another number is set).
std::vector<float> duzineReakcija();

}  // namespace scenes
