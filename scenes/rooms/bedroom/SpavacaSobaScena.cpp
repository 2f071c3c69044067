// The bedroom (room 1) in the main scene: the light switch and the sleep potion down the left
// with the potion's stars, the hints that point at the switch, and the room's state object
// "SpavanjeRoom" with the cat asleep on the bed and its floating Z letters; then the room's own
// component and its two potion dialogs.
#include <utility>

#include "game/ui/glavniEkran.h"
#include "game/ui/kontrolaEkrana.h"
#include "scenes/draw/Crtez.h"
#include "scenes/main/GlavnaDelovi.h"
#include "scenes/main/buttons/Dugme.h"
#include "scenes/rooms/bedroom/SkrivaMacku.h"
#include "scenes/rooms/bedroom/Spavaca.h"

namespace scenes::glavna {

using namespace crtez;

void spavacaSoba(Okruzenje& o) {
    auto& g = o.glavni;
    auto& dugmici = drzac(o.e, "SpavacaSobaDugmici", nullptr);
    const engine::Vec3 prekidacMesto{-2.25f, kRed[1], 0};
    PrekidacSvetla prekidac = prekidacSvetla(o.e, prekidacMesto, &dugmici);
    prekidac.ikone[1]->setActive(false);
    g.DugmiciLevo.push_back(prekidac.dugme);
    g.SijalicaOnOFF = {prekidac.ikone[0], prekidac.ikone[1]};
    DugmeSaBrojem potion = dugmePotion(o.e, {-2.25f, kRed[2], 0}, &dugmici);
    g.DugmiciLevo.push_back(potion.dugme);
    o.scena.brojPotiona = potion.broj;
    // The stars burst round the cat's head each time a potion is used, over the dark room too.
    auto& zvezdice = zvezdicePotion(o.e, {0, -0.2f, -0.6f}, nullptr);
    naSortingSloj(zvezdice, kSlojIznadTame);
    zvezdice.setActive(false);
    g.zvezdicePotion = &zvezdice;

    // Hints at the switch: 9 asks to put the cat to bed, 13 to wake it; hand 5 points at it.
    if (g.SobeTutorijali.size() < 14) g.SobeTutorijali.resize(14);
    const engine::Vec3 vrh = prekidacMesto + engine::Vec3{0.5f, 0, 0};
    const engine::Vec3 oblacic{0.1f, kRed[1] - 0.1f, -1};
    const engine::Vec3 kVrhStrelice{-1.85f, kRed[1] - 0.4f, -1};
    g.SobeTutorijali[9] = &savet(o, "TutorijalSpavanje", 76, oblacic, 3.1f, vrh, &dugmici);
    auto& budjenje = drzac(o.e, "TutorijalBudjenje", &dugmici);
    savet(o, "Oblacic", 75, oblacic, 2.4f, vrh, &budjenje).setActive(true);
    strelica(o.e, "Strelica", kVrhStrelice, 140, &budjenje).setActive(true);
    budjenje.setActive(false);
    g.SobeTutorijali[13] = &budjenje;
    if (g.rukaPokazivac.size() < 6) g.rukaPokazivac.resize(6);
    g.rukaPokazivac[5] = &strelica(o.e, "RukaPrekidac", kVrhStrelice, 140, &dugmici);

    // The room's state: the bedroom's own component sits on "SpavanjeRoom".
    auto& soba = object(o.e, "SpavanjeRoom");
    auto& spava = macaSpava(o.e, kKrevetSpavac, &soba, "SpavanjeGame", o.macka.odelo);
    spava.addComponent<SkrivaMacku>().macka = o.macka.koren;
    o.scena.slovaZ = &slovaZ(o.e, kKrevetSlovaZ - kKrevetSpavac, &spava);
    spava.setActive(false);
    g.SpavanjeGame = &spava;

    o.scena.spavanjeRoom = &soba;
    g.SobeDugmiciEkrani[1] = &dugmici;
    g.AktivnaStanja[1] = &soba;
}

void opremaSpavace(Okruzenje& o) {
    auto& g = o.scena;
    if (g.spavanjeRoom) opremiSpavacuSobu(o.e, *g.spavanjeRoom, g.brojPotiona, g.slovaZ);
}

void dijaloziPotiona(Okruzenje& o, kontrolaEkrana& kontrola) {
    // The potion offer and the thanks for a watched video.
    constexpr TekstoviDijaloga kPonuda{64, 61, 58}, kHvala{62, 63, 13};
    Dijalog ponuda = napraviWatchVideoDijalog(o.e, kPonuda, nullptr);
    opremiWatchVideoDijalog(o.e, *ponuda.koren, &o.hud, &o.zvuci);
    o.glavni.watchVideoEkarn = ponuda.koren;
    Dijalog hvala = napraviWatchedVideoDijalog(o.e, kHvala, nullptr);
    opremiWatchedVideoDijalog(o.e, *hvala.koren, &o.hud, &o.zvuci);
    kontrola.odgledaoVideo = hvala.koren;
    // Their texts follow the language with the rest of the scene.
    for (auto [d, t] : {std::pair{&ponuda, kPonuda}, std::pair{&hvala, kHvala}}) {
        uJezik(o, *d->naslov, t.naslov, kSirinaNaslovaDijaloga);
        uJezik(o, *d->poruka, t.poruka, kSirinaPorukeDijaloga, 2);
        uJezik(o, *d->dugme, t.dugme, sirinaNatpisa());
    }
}

}  // namespace scenes::glavna
