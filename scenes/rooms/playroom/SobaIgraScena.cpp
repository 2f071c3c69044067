// The play room (room 0): the kiss, gift, play and ball-of-yarn buttons down the left, the gift
// box with its three gifts and the kiss heart in front of the cat, the video chest, and the
// hint that points at a new gift box.
#include "game/ui/glavnaSoba.h"
#include "game/ui/glavniEkran.h"
#include "scenes/draw/SceneKit.h"
#include "scenes/rooms/Sobe.h"
#include "scenes/main/GlavnaDelovi.h"

namespace scenes::glavna {

void sobaIgra(Okruzenje& o) {
    auto& g = o.glavni;
    auto& dugmici = drzac(o.e, "SobaIgraDugmici", nullptr);
    g.DugmiciLevo.push_back(&dugme(o.e, "PoljubacDugme", Ikona::Poljubac, {-2.25f, kRed[1], 0}, &dugmici));
    g.DugmiciLevo.push_back(&dugme(o.e, "PoklonDugme", Ikona::Poklon, {-2.25f, kRed[2], 0}, &dugmici));
    g.DugmiciLevo.push_back(&dugme(o.e, "IgraDugme", Ikona::Igra, {-2.25f, kRed[3], 0}, &dugmici));
    g.DugmiciLevo.push_back(&dugme(o.e, "KlupkoDugme", Ikona::Klupko, {-2.25f, kRed[4], 0}, &dugmici));

    // The room's state: the play room's own component and the chest sit here.
    auto& soba = object(o.e, "GameRoom");
    soba.addComponent<glavnaSoba>();
    // The chest shows only while a rewarded video is on offer (the room checks with the host).
    auto& kovcegDugme = kovceg(o.e, {1.95f, -3.05f, 0}, &soba);
    kovcegDugme.setActive(false);
    o.scena.gameRoom = &soba;
    o.scena.kovceg = &kovcegDugme;

    const engine::Vec3 kutijaMesto{0.95f, -2.75f, -1};
    PoklonKutija pk = poklonKutija(o.e, kutijaMesto, &soba);
    pk.kutija->setActive(false);
    g.poklonKutija = pk.kutija;
    for (auto* poklon : pk.pokloni) g.Pokloni.push_back(poklon);
    o.scena.pokloni = pk.pokloni;
    auto& srce = poljubac(o.e, {0.95f, 1.5f, -1}, &soba);
    srce.setActive(false);
    g.Poljubac = &srce;

    if (g.SobeTutorijali.size() < 14) g.SobeTutorijali.resize(14);
    g.SobeTutorijali[12] = &savet(o, "TutorijalPoklon", 74, {0.2f, -1.15f, -1}, 2.5f, kutijaMesto + engine::Vec3{0, 0.55f, 0}, &dugmici);

    g.SobeDugmiciEkrani[0] = &dugmici;
    g.AktivnaStanja[0] = &soba;
}

}  // namespace scenes::glavna
