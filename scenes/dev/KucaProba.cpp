// Try-out scenes "kuca0" ... "kuca7": one room with the cat, the needs bar, the bottom row (the
// current room's twin raised), the side columns and the room's own extras, laid out as the main
// screen lays them out. "Proba" takes "Svetlo" (1 light on, 0 off: the bedroom at night with
// the sleeping figure and its Z letters) and "Zvezdice" (the potion stars), so the looks can be
// checked from a script; "Zum" ("x y size") points both cameras at a detail and "Ikone" lays
// every icon out on one sheet; "Poklon" shows the play room's gift box, a gift or the kiss.
#include <cstdio>

#include "engine/render/Material.h"
#include "scenes/dev/Probe.h"
#include "scenes/draw/Crtez.h"
#include "scenes/main/buttons/Dugme.h"
#include "scenes/main/cat/Macka.h"
#include "scenes/main/needs/Potrebe.h"
#include "scenes/rooms/Sobe.h"
#include "scenes/rooms/bedroom/Spavaca.h"
#include "scenes/rooms/piano/Klavir.h"
#include "scenes/rooms/playroom/Igra.h"

namespace scenes {

using namespace crtez;

namespace {

// Receives the script's messages and switches parts of the room on and off. buildKucaProba() fills
// in only the references its room has, so the handlers test each one before using it and a message
// meant for another room does nothing to the missing parts.
class Proba : public engine::Component {
public:
    engine::Ref<engine::GameObject> tama, spavac, slova, macka, zvezdice, poljubac, kutija;
    std::array<engine::Ref<engine::GameObject>, 3> pokloni;
    std::array<engine::Ref<engine::GameObject>, 2> sijalice;

    Proba() {
        on("Svetlo", &Proba::Svetlo);
        on("Zvezdice", &Proba::Zvezdice);
        on("Zum", &Proba::Zum);
        on("Ikone", &Proba::Ikone);
        on("Poklon", &Proba::Poklon);
    }
    // The play room's extras: 0 the gift box, 1 to 3 a gift, 4 the kiss, anything else none.
    void Poklon(int koji) {
        if (auto* k = kutija.get()) k->setActive(koji == 0);
        // Gifts are asked for from 1 but stored from 0: koji 2 shows pokloni[1] and hides the
        // other two.
        for (int i = 0; i < 3; ++i)
            if (auto* g = pokloni[size_t(i)].get()) g->setActive(koji == i + 1);
        if (auto* p = poljubac.get()) p->setActive(koji == 4);
    }
    // "x y size": both cameras look at (x, y) with that half height, to inspect details.
    void Zum(const std::string& kako) {
        float x = 0, y = 0, v = 5;
        // All three numbers must be read and the size must be above zero; otherwise neither camera
        // moves.
        if (std::sscanf(kako.c_str(), "%f %f %f", &x, &y, &v) != 3 || v <= 0) {
            log().warning("Zum needs \"x y size\"");
            return;
        }
        // Both cameras get the same place and size, so the interface stays lined up with the room
        // while zoomed.
        for (auto* cam : engine::Camera::all(engine())) {
            cam->orthographicSize = v;
            cam->gameObject().setLocalPosition({x, y, -10});
        }
    }
    // Every button icon and need icon on one sheet, over the room.
    void Ikone() {
        auto& e = engine();
        // Puts away the interface's root objects before the sheet is made, so the sheet itself is
        // spared. A second call also hides the earlier sheet, which is a root on this layer too.
        for (auto& o : e.objects())
            if (!o->parent() && o->layer() == kSlojInterfejs) o->setActive(false);
        auto& list = object(e, "ListIkona", {0, 0, -5});
        list.setLayer(kSlojInterfejs);
        // Qualified because the member kutija hides the drawing function of the same name inside
        // this class.
        ispuna(crtezNa(list, 0, -10), crtez::kutija(-2.75f, -4.95f, 2.75f, 4.95f, 0.3f), boja(0xfff6ea));
        for (int i = 0; i < kBrojIkona; ++i) {
            // Five icons to a row: icon 7 falls in column 2 of row 1, at x 0 and y 2.25.
            float x = -2.1f + 1.05f * float(i % 5), y = 3.4f - 1.15f * float(i / 5);
            dugme(e, imeSaBrojem("Ikona", i), Ikona(i), {x, y, 0}, &list, 0.95f);
        }
        const Potreba potrebe[] = {Potreba::Spavanje, Potreba::Igra, Potreba::Oblacenje, Potreba::Hrana, Potreba::Cistoca};
        for (int i = 0; i < 5; ++i)
            for (int nisko = 0; nisko < 2; ++nisko) {
                // Each need is drawn twice, well filled above and low below, to compare both
                // looks.
                IkonaPotrebe ip = napraviIkonuPotrebe(e, potrebe[i], {-2.1f + 1.05f * float(i), -2.6f - 1.25f * float(nisko), 0}, &list);
                ip.merac->setFloat("_Cutoff", nisko ? 0.75f : 0.1f);
                // Of the two pictures, index 1 is the one for a low need, as in trakaPotreba().
                ip.ikone[nisko ? 0 : 1]->setActive(false);
            }
    }
    void Svetlo(int upaljeno) {
        bool noc = upaljeno == 0;
        // The night figures and the cat are opposites: exactly one side is shown. Outside the
        // bedroom the night references are empty and are skipped.
        for (auto* o : {tama.get(), spavac.get(), slova.get()})
            if (o) o->setActive(noc);
        if (auto* m = macka.get()) m->setActive(!noc);
        if (auto* s = sijalice[0].get()) s->setActive(!noc);
        if (auto* s = sijalice[1].get()) s->setActive(noc);
    }
    void Zvezdice() {
        if (auto* z = zvezdice.get()) {
            // Switched off first, so that the stars are activated anew even if they are already
            // showing.
            z->setActive(false);
            z->setActive(true);
        }
    }
};

// Fills the bar with fixed sample levels on both sides of 50, so that both pictures of a need can
// be seen. Steps of 1.1 from -2.2 put the fifth icon at 2.2, which centres the row.
void trakaPotreba(engine::Engine& e) {
    struct Stanje { Potreba p; int nivo; };
    const Stanje stanja[] = {{Potreba::Spavanje, 80}, {Potreba::Igra, 35}, {Potreba::Oblacenje, 62},
                             {Potreba::Hrana, 20}, {Potreba::Cistoca, 95}};
    float x = -2.2f;
    for (const auto& s : stanja) {
        IkonaPotrebe ip = napraviIkonuPotrebe(e, s.p, {x, 4.4f, 0}, nullptr);
        // The cutoff is the empty share: level 80 gives 0.2, level 20 gives 0.8.
        ip.merac->setFloat("_Cutoff", 1.0f - float(s.nivo) / 100.0f);
        ip.procenat->text = std::to_string(s.nivo);
        ip.procenat->text += "%";
        ip.ikone[s.nivo < 50 ? 0 : 1]->setActive(false);
        x += 1.1f;
    }
}

}  // namespace

// Builds the parts common to the rooms first, then the buttons, then the extras of the one room in
// the switch. References for Proba are handed over as the parts are made, and parts it can call up
// start hidden.
void buildKucaProba(engine::Engine& e, int soba) {
    // Held in a variable so that it lasts until the whole room is built.
    auto scope = e.building();
    mainCamera(e, 5.0f, boja(0x2a1e1a));
    hudKamera(e);
    auto& proba = object(e, "Proba");
    auto& kontrola = proba.addComponent<Proba>();

    pozadinaSobe(e, soba, nullptr);
    // In room 7 the cat goes back to z 2, behind the keyboard placed at z 0.
    MackaDelovi macka = napraviMacku(e, nullptr, {0, -3.3f, soba == 7 ? 2.0f : 0.0f}, 1.15f);
    kontrola.macka = macka.koren;
    trakaPotreba(e);

    // Rooms 6 and 7 have neither the bottom row nor the right column; their own leave button takes
    // the place where settings would be.
    const bool bezDonjih = soba == 6 || soba == 7;
    if (!bezDonjih) {
        const std::pair<const char*, Ikona> donji[] = {{"DugmeSobaIgra", Ikona::SobaIgra}, {"DugmeDressUp", Ikona::Garderober},
                                                       {"DugmeKuhinja", Ikona::Kuhinja}, {"DugmeKupatilo", Ikona::Kupatilo},
                                                       {"DugmeSpavacaSoba", Ikona::Spavaca}};
        // The row's order is not the rooms' numbering, hence the table: room 1 raises index 4, the
        // bedroom button at x 2.25, and rooms without an entry raise index 3.
        const int istaknut = soba == 0 ? 0 : soba == 1 ? 4 : soba == 2 ? 1 : soba == 3 ? 2 : 3;
        for (int i = 0; i < 5; ++i) {
            engine::Vec3 at{-2.25f + 1.125f * float(i), -4.3f, 0};
            dugme(e, donji[i].first, donji[i].second, at, nullptr);
            if (i != istaknut) continue;
            std::string ime = donji[i].first;
            ime += "Iznad";
            // The raised twin is added over the plain button, 0.1 nearer, and does not replace it.
            istaknutoDugme(e, ime, donji[i].second, at + engine::Vec3{0, 0, -0.1f}, nullptr);
        }
    }
    if (soba != 7) dugme(e, "MoreGamesDugme", Ikona::MiniIgre, {-2.25f, 2.95f, 0}, nullptr);
    if (!bezDonjih) {
        dugme(e, "DugmeSettings", Ikona::Podesavanja, {2.25f, 2.95f, 0}, nullptr);
        dugme(e, "PlayMusicDugme", Ikona::Pesme, {2.25f, 1.85f, 0}, nullptr);
        dugme(e, "DugmeKlavirSoba", Ikona::Klavir, {2.25f, 0.75f, 0}, nullptr);
        dugme(e, "DugmeSnimanje", Ikona::Snimanje, {2.25f, -0.35f, 0}, nullptr);
    }

    switch (soba) {
    case 0: {
        dugme(e, "PoljubacDugme", Ikona::Poljubac, {-2.25f, 1.85f, 0}, nullptr);
        dugme(e, "PoklonDugme", Ikona::Poklon, {-2.25f, 0.75f, 0}, nullptr);
        dugme(e, "IgraDugme", Ikona::Igra, {-2.25f, -0.35f, 0}, nullptr);
        dugme(e, "KlupkoDugme", Ikona::Klupko, {-2.25f, -1.45f, 0}, nullptr);
        kovceg(e, {1.95f, -3.05f, 0}, nullptr);
        auto& srce = scenes::poljubac(e, {0.95f, 1.5f, -1}, nullptr);
        PoklonKutija pk = poklonKutija(e, {0.95f, -2.75f, -1}, nullptr);
        // Kiss and box start hidden until Poklon asks for them.
        srce.setActive(false);
        pk.kutija->setActive(false);
        kontrola.poljubac = &srce;
        kontrola.kutija = pk.kutija;
        for (int i = 0; i < 3; ++i) kontrola.pokloni[size_t(i)] = pk.pokloni[size_t(i)];
        break;
    }
    case 1: {
        PrekidacSvetla p = prekidacSvetla(e, {-2.25f, 1.85f, 0}, nullptr);
        // The room starts with the light on, so the night picture is hidden; Svetlo relies on
        // index 0 being the lit one and 1 the dark one.
        p.ikone[1]->setActive(false);
        kontrola.sijalice = {p.ikone[0], p.ikone[1]};
        DugmeSaBrojem potion = dugmePotion(e, {-2.25f, 0.75f, 0}, nullptr);
        potion.broj->text = std::to_string(1);
        auto& tama = tamnaSoba(e, nullptr);
        auto& spavac = macaSpava(e, kKrevetSpavac, nullptr);
        auto& z = slovaZ(e, kKrevetSlovaZ, nullptr);
        auto& zv = zvezdicePotion(e, {-2.25f, 0.75f, -0.5f}, nullptr);
        // The stars share the potion button's x and y, half a unit nearer, and are moved to the
        // interface layer.
        postaviSloj(zv, kSlojInterfejs);
        // Matches the lit start: the night figures wait for Svetlo, the stars for Zvezdice.
        for (auto* o : {&tama, &spavac, &z, &zv}) o->setActive(false);
        kontrola.tama = &tama;
        kontrola.spavac = &spavac;
        kontrola.slova = &z;
        kontrola.zvezdice = &zv;
        break;
    }
    case 2:
        dugme(e, "NaocareDuggme", Ikona::Naocare, {-2.25f, 1.85f, 0}, nullptr);
        dugme(e, "SkinDuggme", Ikona::Odelo, {-2.25f, 0.75f, 0}, nullptr);
        break;
    case 6: dugme(e, "DugmeBackCarols", Ikona::Nazad, {2.25f, 2.95f, 0}, nullptr); break;
    case 7:
        klavijatura(e, {0, -5.0f, 0}, nullptr);
        dugme(e, "CloseSviranjeDuggme", Ikona::Zatvori, {2.25f, 2.95f, 0}, nullptr);
        break;
    // Rooms 3 to 5 have no extras of their own.
    default: break;
    }
}

}  // namespace scenes
