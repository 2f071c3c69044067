/*
 * Acts on the name of the button released: it steps through the languages, toggles the chat head,
 * or passes on to another screen, the bridge or the game service. The language is stored twice, as
 * a name and as an index. The name picks the flag and title at each showing, while the index, read
 * once at start, decides which language the next press goes to.
 */
#include "game/ui/settingsCeoEkran.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "game/localization/Jezici.h"
#include "game/localization/xmlParser.h"
#include "game/start/Kljucevi.h"
#include "game/ui/kontrolaEkrana.h"

settingsCeoEkran::settingsCeoEkran() {
    // Both lists are filled in the same order, so one index serves the title shown and the name
    // stored.
    for (const Jezik& j : jezici::kSvi) {
        Imena.push_back(j.naziv);
        ImenaLok.push_back(j.ime);
    }
}

void settingsCeoEkran::start() {
    // An index stored by an earlier choice; without one the button goes on from its own first
    // language, whatever the flag shows.
    BrojJezik = Kljuc::brojJezika.get(prefs(), BrojJezik);
    // The key holds 1 for on and 2 for off; any value but 1 reads as off.
    CheckBool = Kljuc::KeepOnScreen.get(prefs()) == 1;
    prikaziCheck();
    // Repeats the stored choice to the bridge at start, so it does not wait for the player to
    // toggle it.
    mostu("PodesiChatHead", std::string(CheckBool ? "UpaliHead" : "UgasiHead"));
}

void settingsCeoEkran::onEnable() {
    MeniEkran::onEnable();
    // The flag and name of the stored language (a shortcut key may have changed it).
    const std::string jezik = Kljuc::jezik.get(prefs());
    // A stored name that matches no language leaves 0, the first one.
    int i = 0;
    for (size_t k = 0; k < ImenaLok.size(); ++k)
        if (ImenaLok[k] == jezik) i = int(k);
    prikaziJezik(i);
}

void settingsCeoEkran::prikaziJezik(int i) {
    for (size_t k = 0; k < IkoniceJezici.size(); ++k)
        if (auto* o = IkoniceJezici[k].get()) o->setActive(int(k) == i);
    auto* t = ImeJezika.get();
    // The flags are already switched by now; an index outside either list leaves the title as it
    // was.
    if (!t || i < 0 || size_t(i) >= Imena.size() || size_t(i) >= ImenaLok.size()) return;
    fontovi.primeni(*t, ImenaLok[size_t(i)]);
    t->text = IzgledJezika::zaPrikaz(Imena[size_t(i)], ImenaLok[size_t(i)]);
}

void settingsCeoEkran::SledeciJezik() {
    const int n = int(std::min(Imena.size(), ImenaLok.size()));
    if (n == 0) return;
    // Wraps to the first language after the last: with three, 0, 1, 2, then 0 again. A stored
    // index that is negative or too large also lands on 0.
    BrojJezik = BrojJezik + 1 >= n || BrojJezik < 0 ? 0 : BrojJezik + 1;
    prikaziJezik(BrojJezik);
    Kljuc::jezik.set(prefs(), ImenaLok[size_t(BrojJezik)]);
    Kljuc::brojJezika.set(prefs(), BrojJezik);
    // Told last, once both keys hold the new language.
    if (auto* x = JezikSkripta.get()) x->PromeniJezik();
}

void settingsCeoEkran::prikaziCheck() {
    if (auto* o = CheckOn.get()) o->setActive(CheckBool);
    if (auto* o = CheckOff.get()) o->setActive(!CheckBool);
}

void settingsCeoEkran::PromeniCheck() {
    CheckBool = !CheckBool;
    prikaziCheck();
    Kljuc::KeepOnScreen.set(prefs(), CheckBool ? 1 : 2);
    mostu("PodesiChatHead", std::string(CheckBool ? "UpaliHead" : "UgasiHead"));
}

void settingsCeoEkran::update() {
    const std::string d = dodir().pusteno;
    if (d.empty()) return;
    if (d == "DuggmmeJezik") {
        klik();
        SledeciJezik();
    } else if (d == "DugmmeShareContact") {
        klik();
        ekran(kontrolaEkrana::Ekran::Deli);
    } else if (d == "DuggmmeHowToPlay") {
        klik();
        ekran(kontrolaEkrana::Ekran::KakoSeIgra);
    } else if (d == "DugmmeCredits") {
        klik();
        ekran(kontrolaEkrana::Ekran::Krediti);
    } else if (d == "DugmmeMoreGames") {
        klik();
        mostu("MoreGamesLink");
    } else if (d == "DugmmePrivacy") {
        mostu("PrivacyLink");
    } else if (d == "DugmmeHead") {
        klik();
        PromeniCheck();
    } else if (d == "SignInGoogle") {
        if (find("GooglePlay")) send("GooglePlay", "LogujSenaLeaderBord");
    } else if (d == "SignOutGoogle") {
        if (find("GooglePlay")) send("GooglePlay", "IzlogujSe");
    } else if (d == "RezultatiDugme") {
        klik();
        if (find("GooglePlay")) send("GooglePlay", "PrikaziRezultate");
    }
}
