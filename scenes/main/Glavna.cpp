// The main scene "glavna": the house of rooms with the cat, its needs bar, its sound player,
// the main screen that switches the rooms and answers their buttons, and the overlay screens.
// The order objects are made in is the order their components run in.
#include "engine/animation/Animator.h"
#include "game/localization/TekstTabela.h"
#include "game/localization/xmlParser.h"
#include "game/pet/KontrolaMacke.h"
#include "game/pet/ugasiOblakGladnaMacka.h"
#include "game/start/ZvuciSve.h"
#include "game/ui/glavniEkran.h"
#include "game/ui/kontrolaEkrana.h"
#include "scenes/Scenes.h"
#include "scenes/draw/Crtez.h"
#include "scenes/main/Glavna.h"
#include "scenes/main/GlavnaDelovi.h"
#include "scenes/main/sounds/Zvuci.h"
#include "scenes/rooms/Sobe.h"
#include "scenes/rooms/bedroom/Spavaca.h"
#include "scenes/main/bubbles/Mehurici.h"
#include "scenes/services/Servisi.h"

namespace scenes {

using namespace crtez;

GlavnaScena napraviGlavnu(engine::Engine& e) {
    GlavnaScena g;
    mainCamera(e, 5.0f, boja(0xf7e6cf));
    g.hudCamera = &hudKamera(e);

    // Rooms: one background each, only the play room shown until the main screen switches.
    auto& sobe = object(e, "Sobe");
    for (int soba : kSobe) {
        engine::GameObject& p = pozadinaSobe(e, soba, &sobe);
        p.setActive(soba == 0);
        g.pozadine[size_t(soba)] = &p;
    }

    g.zvuci = &napraviZvuke(e);
    const glavna::MackaUSceni macka = glavna::mackaUSceni(e, g);
    g.energija = &napraviPotrebe(e, g.potrebe);

    // The main screen, made after the needs: on the frame the back key closes a screen, the
    // needs must still see that screen open (else they would take the key as "quit").
    auto& glavni = object(e, "Glavni").addComponent<glavniEkran>();
    glavni.IskljuciDressUpDugme = false;
    glavni.IskljuciSpavanjeDugme = false;
    glavni.IskljuciLeveDugmice = false;
    glavni.SobePozadine.resize(8);
    glavni.SobeDugmiciEkrani.resize(8);
    glavni.AktivnaStanja.resize(8);
    for (int soba : kSobe) glavni.SobePozadine[size_t(soba)] = g.pozadine[size_t(soba)];
    glavni.OblacicGladnaMacka = macka.oblak;
    glavni.MackaCela = macka.cela;
    glavni.MackaAnim = g.macka.animator;
    glavni.SkriptaMacka = macka.kontrola;
    glavni.kontrolaZvuka = g.zvuci;
    glavni.HudCamera = g.hudCamera;
    glavni.Odelo = g.macka.odelo;
    auto& tama = tamnaSoba(e, nullptr);
    tama.setActive(false);
    glavni.TamnaSoba = &tama;
    g.glavni = &glavni;

    // The text reader: each piece hands it the texts it makes from the table, and it fills
    // them all again whenever the language changes.
    const TekstTabela tekstovi = TekstTabela::ucitaj(e);
    auto& jezik = object(e, "Lokalizacija").addComponent<xmlParser>();
    jezik.Tekstovi.resize(xmlParser::brojkeZaTekstove.size());
    g.jezik = &jezik;
    glavna::Okruzenje o{e, glavni, *g.hudCamera, *g.zvuci, tekstovi, g.macka, g, &jezik};
    glavna::dugmad(o);
    glavna::sobaIgra(o);
    glavna::spavacaSoba(o);
    glavna::pesme(o);
    glavna::garderober(o);
    glavna::kuhinja(o);
    glavna::kupatilo(o);
    glavna::klavir(o);
    auto& ekrani = object(e, "KontrolaEkrana").addComponent<kontrolaEkrana>();
    glavna::ekrani(o, ekrani);
    // The rooms' own components, once every room's objects exist.
    glavna::opremaSpavace(o);
    glavna::opremaIgre(o);
    glavna::dijaloziPotiona(o, ekrani);
    glavna::perceZaSmeh(o);
    glavna::snimanje(o);
    // The cat's thought bubbles; the services the start scene leaves (made here when the scene
    // is opened on its own).
    glavna::misliMacke(o);
    servisiIgre(e, nullptr);
    g.ekrani = &ekrani;
    // The play room is the one showing until the main screen picks the starting room.
    for (size_t i = 0; i < 8; ++i) {
        if (auto* d = glavni.SobeDugmiciEkrani[i].get()) d->setActive(i == 0);
        if (auto* s = glavni.AktivnaStanja[i].get()) s->setActive(i == 0);
    }

    // The cloud hides the bedroom's light switch while it shows.
    auto& oblakSvetlo = macka.oblak->addComponent<ugasiOblakGladnaMacka>();
    oblakSvetlo.upaliSvetlo = glavni.SijalicaOnOFF[0];
    oblakSvetlo.ugasiSvetlo = glavni.SijalicaOnOFF[1];
    macka.oblak->setActive(false);
    g.oblak = macka.oblak;
    return g;
}

void buildGlavna(engine::Engine& e) { napraviGlavnu(e); }

namespace glavna {

DrzaciSobe drzaciSobe(Okruzenje& o, int soba, const char* dugmici, const char* stanje) {
    DrzaciSobe d{&drzac(o.e, dugmici, nullptr), &object(o.e, stanje)};
    o.glavni.SobeDugmiciEkrani[size_t(soba)] = d.dugmici;
    o.glavni.AktivnaStanja[size_t(soba)] = d.stanje;
    return d;
}

}  // namespace glavna

}  // namespace scenes
