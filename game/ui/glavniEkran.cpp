/*
 * Drives the main game screen: taps on HUD buttons become room changes, cat animations, sounds,
 * gifts, songs and the bedroom light. A press is resolved to a button name kept in rez, and a
 * release over the same name runs that name's entry in the action table. Rooms change through
 * UkljuciSobu, which sets buttons and room objects from the room number. prethodnaSoba is the room
 * to return to from songs, piano and settings, and Svetlo is true while the bedroom is dark.
 * Delayed steps run as routines, named where a repeat must cancel the earlier one.
 */
#include "game/ui/glavniEkran.h"

#include <optional>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/TextMesh.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Resources.h"
#include "game/helpers/Tekst.h"
#include "game/localization/IzgledJezika.h"
#include "game/localization/TekstTabela.h"
#include "game/pet/KontrolaMacke.h"
#include "game/pet/Odela.h"
#include "game/pet/rooms/Potioni.h"
#include "game/platform/AdManager.h"
#include "game/platform/Komunikacija.h"
#include "game/start/DodirEkrana.h"
#include "game/start/Kljucevi.h"
#include "game/start/Physics.h"
#include "game/start/ZvuciSve.h"
#include "game/ui/kontrolaEkrana.h"

namespace {

constexpr int kKlik = 0;
constexpr int kZvukPoklon = 3;
constexpr int kLoopSpavanje = 12;
constexpr int kSvetloUpaljeno = 17;
constexpr int kSvetloUgaseno = 18;
constexpr int kKrevet = 24;
constexpr int kBudjenjeNeispavana = 32;
constexpr int kNapitak = 33;

constexpr int kTutSpavanje = 9;    // switch the light off to put the cat to bed
constexpr int kTutPoklon = 12;     // tap the gift
constexpr int kTutPrekidac = 13;   // tap the switch to wake the cat
constexpr int kRukaPrekidac = 5;

// Screens of "KontrolaEkrana" by index.
constexpr int kEkranMiniIgre = 4;
constexpr int kEkranSobaIgra = 5;  // no overlay: the play room's own screen
constexpr int kEkranPodesavanja = 7;

using Soba = glavniEkran::Soba;

// The bottom row: one button per room it opens.
constexpr size_t kDoleIgra = 0, kDoleGarderoba = 1, kDoleKuhinja = 2, kDoleKupatilo = 3, kDoleSpavaca = 4;

// The bottom button of a room (highlighted while the room is open); none for the songs and piano.
std::optional<size_t> dugmeSobe(int soba) {
    switch (soba) {
    case Soba::Igra: return kDoleIgra;
    case Soba::Garderoba: return kDoleGarderoba;
    case Soba::Kuhinja: return kDoleKuhinja;
    case Soba::Kupatilo: return kDoleKupatilo;
    case Soba::Spavaca: return kDoleSpavaca;
    default: return std::nullopt;
    }
}

// UkljuciSobu also arrives as a message, so its number has to be checked. One that matched no list
// index would switch every room off.
bool jeSoba(int n) {
    switch (n) {
    case Soba::Igra: case Soba::Spavaca: case Soba::Garderoba: case Soba::Kuhinja: case Soba::Kupatilo:
    case Soba::Pesme: case Soba::Klavir: return true;
    default: return false;
    }
}

constexpr float kDometPika = 30;
constexpr float kKasnjenje = 0.4f;  // buttons that leave the room wait for their press clip

constexpr const char* kParam = "MackaAnimacija";
constexpr const char* kMeniParam = "JesteGore";

}  // namespace

// Registers the methods that can be called by message. The strings are what senders use, so
// renaming a method must not change them.
glavniEkran::glavniEkran() {
    on("EnergijaSpavacaSobaNaPocetku", &glavniEkran::EnergijaSpavacaSobaNaPocetku);
    on("UpaliSvetlo", &glavniEkran::UpaliSvetlo);
    on("UpaliCarolsizHowToPlay", &glavniEkran::UpaliCarolsizHowToPlay);
    on("UpaliPianoizHowToPlay", &glavniEkran::UpaliPianoizHowToPlay);
    on("UkljuciPrethodnu", &glavniEkran::UkljuciPrethodnu);
    on("ProveriTutorijal", &glavniEkran::ProveriTutorijal);
    on("UkljuciSobu", &glavniEkran::UkljuciSobu);
}

// --- Small helpers ---

void glavniEkran::prikazi(const engine::Ref<engine::GameObject>& o, bool da) {
    if (auto* g = o.get()) g->setActive(da);
}

void glavniEkran::prikazi(const Objekti& lista, size_t i, bool da) {
    // A position past the end is ignored, so one list's size can drive another: UkljuciSobu uses
    // the size of DugmiciDole for DugmiciDoleIznad and DugmiciDesno too.
    if (i < lista.size()) prikazi(lista[i], da);
}

void glavniEkran::zaustaviZvuke() {
    if (auto* z = kontrolaZvuka.get()) z->ZaustaviZvuk();
}

void glavniEkran::zvuk(int n) {
    if (auto* z = kontrolaZvuka.get()) z->PustiZvuk(n);
}

void glavniEkran::loop(int n, bool pusti) {
    if (auto* z = kontrolaZvuka.get()) pusti ? z->PustiLoop(n) : z->ZaustaviLoop(n);
}

void glavniEkran::animacija(int n) {
    if (auto* k = SkriptaMacka.get()) k->PremiumAnimacije(n);
}

void glavniEkran::reklama() {
    if (AdManager::instance) AdManager::instance->ShowYuanSheng(false);
}

// TamnaSoba follows the colour: it is shown for anything but exact white, which keeps the overlay
// and the ambient light in step.
void glavniEkran::postaviAmbijent(engine::Color c) {
    ambijent_ = c;
    prikazi(TamnaSoba, !(c == engine::Color::white()));
}

// 0 shows the first bulb object, used with the light on, and 1 the second, used in the dark.
// Another value would hide both.
void glavniEkran::sijalica(int upaljena) {
    prikazi(SijalicaOnOFF, 0, upaljena == 0);
    prikazi(SijalicaOnOFF, 1, upaljena == 1);
}

void glavniEkran::sakrijTutorijale() {
    for (auto& t : SobeTutorijali) prikazi(t, false);
}

// posao is taken by value because a coroutine keeps its own copy of such a parameter across the
// wait; a reference to the caller's temporary would dangle by the time it is called.
engine::Routine glavniEkran::posle(float sekundi, std::function<void()> posao) {
    co_await engine::wait(sekundi);
    posao();
}

// --- Creation, start, frame ---

void glavniEkran::awake() {
    Kljuc::tutorijal.mark(prefs());
    rasporediDugmice();
    sakrijOznacene();
}

void glavniEkran::start() {
    if (auto* k = SkriptaMacka.get()) k->PodesiDaLiJePrljava();
    if (kontrolaEkrana::izIgrica) UkljuciSobu(Soba::Igra);
    if (auto* m = Odelo.get()) m->mainTexture = Odela::ucitaj(resources(), log(), Kljuc::odelo.get(prefs()));
    sakrijOznacene();
}

void glavniEkran::update() {
    auto& in = input();
    // The press only remembers the button and animates it. The action waits for the release, so
    // sliding off a button cancels it.
    if (in.getMouseButtonDown(0)) {
        engine::GameObject* dugme = nullptr;
        rez = razresi(pogodi(), &dugme);
        if (!rez.empty() && !dressUpOtvoren()) AnimacijaDugmeta::pritisni(dugme);
    }
    if (in.getMouseButtonUp(0)) {
        // While the dress-up screen is open the buttons do not act, even if a name was recorded by
        // the press.
        if (rez.empty() || dressUpOtvoren()) {
            // A release beside the buttons in the songs room raises the song menu.
            auto* pesme = Soba::Pesme < int(SobePozadine.size()) ? SobePozadine[Soba::Pesme].get() : nullptr;
            if (pesme && pesme->activeInHierarchy()) meniGoreDole(true);
        } else if (razresi(pogodi(), nullptr) == rez) {
            izvrsi(rez);
        }
        rez.clear();
    }
    if (in.backReleased()) nazad();
}

bool glavniEkran::dressUpOtvoren() const {
    auto* d = DressUpEkran.get();
    return d && d->activeInHierarchy();
}

// --- Button layout ---

void glavniEkran::rasporediDugmice() {
    auto* cam = HudCamera.get();
    if (!cam) {
        log().warning("glavniEkran: nema HUD kamere, dugmici ostaju gde jesu");
        return;
    }
    // The band the buttons share: the whole width in portrait, the central square otherwise.
    const float w = cam->pixelWidth(), h = cam->pixelHeight();
    // A 1920 by 1080 window gives levo 420 and desno 1500, a square 1080 pixels wide; a 1080 by
    // 1920 one uses 0 to 1080.
    float levo = 0, desno = w;
    if (w > h) {
        levo = w / 2 - h / 2;
        desno = w / 2 + h / 2;
    }
    // The pixel edges become world x values at depth 10. Only x is changed from here on, so each
    // button keeps its own y and z.
    const float a = cam->screenToWorldPoint({levo, h / 2, 10}).x;
    const float b = cam->screenToWorldPoint({desno, h / 2, 10}).x;
    auto postaviX = [](engine::GameObject* o, float x) {
        if (!o) return;
        engine::Vec3 p = o->position();
        p.x = x;
        o->setPosition(p);
    };

    // A button switched off takes no slot, so the others spread out over its space.
    auto skriven = [&](size_t i) {
        return (i == kDoleGarderoba && IskljuciDressUpDugme) || (i == kDoleSpavaca && IskljuciSpavanjeDugme);
    };
    int k = 0;
    for (size_t i = 0; i < DugmiciDole.size(); ++i)
        if (!skriven(i)) ++k;
    // With a = -2.5, b = 2.5 and four of five buttons visible, c is 1.25 and the centres fall at
    // -1.875, -0.625, 0.625 and 1.875. With none visible the division by k is skipped.
    if (k > 0) {
        const float c = (b - a) / float(k);
        int j = 0;
        for (size_t i = 0; i < DugmiciDole.size(); ++i) {
            if (skriven(i)) continue;
            // j advances only for visible buttons, while i stays the list position, so the
            // highlighted twin at i lands on the same x as its button.
            const float x = a + c / 2 + c * float(j++);
            postaviX(DugmiciDole[i].get(), x);
            if (i < DugmiciDoleIznad.size()) postaviX(DugmiciDoleIznad[i].get(), x);
        }
    }
    // The side columns use the first and last fifth of the band, however many bottom buttons there
    // are. For a band from -2.5 to 2.5, s is 1: left buttons go to -2 and position 10 to -1, right
    // buttons to 2 and position 4 to 1.
    const float s = (b - a) / 5;
    for (size_t i = 0; i < DugmiciLevo.size(); ++i) postaviX(DugmiciLevo[i].get(), i == 10 ? a + s + 0.5f : a + s / 2);
    for (size_t i = 0; i < DugmiciDesno.size(); ++i) postaviX(DugmiciDesno[i].get(), a + s / 2 + 4 * s - (i == 4 ? 1.0f : 0.0f));

    log().info(std::string("Prima Poruku OsveziStanjeEveryPlay sa arg: ") + Tekst::istina(Komunikacija::everyPlaySpreman));
    sakrijDesne24();
}

// Has to run after anything that shows the whole bottom row, as UkljuciSobu does, or the disabled
// buttons would reappear.
void glavniEkran::sakrijOznacene() {
    if (IskljuciDressUpDugme) prikazi(DugmiciDole, kDoleGarderoba, false);
    if (IskljuciSpavanjeDugme) prikazi(DugmiciDole, kDoleSpavaca, false);
    // Starts at 1, so the first left button, which razresi names MoreGamesDugme, stays visible.
    if (IskljuciLeveDugmice)
        for (size_t i = 1; i < DugmiciLevo.size(); ++i) prikazi(DugmiciLevo[i], false);
}

// Needed after each room change as well as after the layout, because UkljuciSobu shows the
// right-hand buttons again.
void glavniEkran::sakrijDesne24() {
    prikazi(DugmiciDesno, 2, false);
    prikazi(DugmiciDesno, 4, false);
}

// --- Picking ---

engine::GameObject* glavniEkran::pogodi() const {
    // Null means there is no HUD camera or nothing was hit within 30 units; razresi turns it into
    // an empty name.
    auto* cam = HudCamera.get();
    if (!cam) return nullptr;
    engine::RaycastHit hit;
    engine::Ray ray = cam->screenPointToRay(input().mousePosition());
    if (!Physics::Raycast(engine(), ray, hit, kDometPika)) return nullptr;
    return hit.gameObject;
}

// Maps the part that was hit to its button: a listed object matches itself and its children, so a
// tap on a button's inner part still counts. An object outside the four lists keeps its own name.
// dugme, when given, receives the whole button for the press animation.
std::string glavniEkran::razresi(engine::GameObject* pogodjen, engine::GameObject** dugme) const {
    if (dugme) *dugme = pogodjen;
    if (!pogodjen) return {};
    auto u = [&](const Objekti& lista, bool levo) -> std::optional<std::string> {
        for (size_t i = 0; i < lista.size(); ++i) {
            engine::GameObject* d = lista[i].get();
            if (!d || (pogodjen != d && !pogodjen->isChildOf(d))) continue;
            if (dugme) *dugme = d;
            // The first left button answers as MoreGamesDugme whatever its object is called, so
            // its key in the action table stays fixed.
            return levo && i == 0 ? std::string("MoreGamesDugme") : d->name();
        }
        return std::nullopt;
    };
    for (auto* lista : {&DugmiciLevo, &DugmiciDole, &DugmiciDoleIznad, &DugmiciDesno})
        if (auto ime = u(*lista, lista == &DugmiciLevo)) return *ime;
    return pogodjen->name();
}

// --- The buttons ---

const std::unordered_map<std::string, glavniEkran::Akcija>& glavniEkran::akcije() {
    // Built once, on first use, and shared. The entries receive the screen as an argument instead
    // of capturing one, so the table is not tied to an instance.
    static const std::unordered_map<std::string, Akcija> tabela = [] {
        std::unordered_map<std::string, Akcija> t = {
            {"DugmeSobaIgra", [](glavniEkran& g) { g.otvoriDugmetom(Soba::Igra, true); }},
            {"DugmeKuhinja",
             [](glavniEkran& g) {
                 g.otvoriDugmetom(Soba::Kuhinja, true);
                 Kljuc::KuhinjaDugme.mark(g.prefs());
             }},
            {"DugmeKupatilo",
             [](glavniEkran& g) {
                 g.otvoriDugmetom(Soba::Kupatilo, true);
                 Kljuc::KupatiloDugme.mark(g.prefs());
             }},
            {"DugmeDressUp",
             [](glavniEkran& g) {
                 // Without this check UkljuciSobu would open the play room instead, while
                 // prethodnaSoba would still record the wardrobe.
                 if (!g.IskljuciDressUpDugme) g.otvoriDugmetom(Soba::Garderoba, false);
             }},
            {"DugmeSpavacaSoba",
             [](glavniEkran& g) {
                 if (!g.IskljuciSpavanjeDugme) g.otvoriDugmetom(Soba::Spavaca, false);
             }},
            {"DugmeKlavirSoba",
             [](glavniEkran& g) {
                 // Piano and songs open without changing prethodnaSoba, which is how their back
                 // buttons find the room the player came from.
                 g.zaustaviZvuke();
                 g.zvuk(kKlik);
                 g.posleKlika([&g] { g.UkljuciSobu(Soba::Klavir); });
             }},
            {"DugmeBackSviranje",
             [](glavniEkran& g) {
                 g.zvuk(kKlik);
                 g.posleKlika([&g] { g.UkljuciSobu(g.prethodnaSoba); });
             }},
            {"PlayMusicDugme",
             [](glavniEkran& g) {
                 g.animacija(1);
                 g.zaustaviZvuke();
                 g.zvuk(kKlik);
                 g.posleKlika([&g] {
                     g.UkljuciSobu(Soba::Pesme);
                     g.pokreniPesme();
                 });
             }},
            {"DugmeBackCarols",
             [](glavniEkran& g) {
                 g.zvuk(kKlik);
                 g.posleKlika([&g] {
                     g.UkljuciSobu(g.prethodnaSoba);
                     g.zaustaviPesme();
                 });
             }},
            {"MoreGamesDugme",
             [](glavniEkran& g) {
                 g.zaustaviZvuke();
                 g.animacija(1);
                 g.zvuk(kKlik);
                 g.posleKlika([&g] {
                     // Both flags are raised before the message goes out, so they are already set
                     // when the screen request is handled.
                     KontrolaMacke::zoviLeaderBoard = true;
                     KontrolaMacke::paliMiniGamesizLevoMenija = true;
                     g.log().info("MINI GAMES");
                     g.send("KontrolaEkrana", "UpaliEkran", kEkranMiniIgre);
                 });
             }},
            {"DugmeSettings",
             [](glavniEkran& g) {
                 // A sleeping cat is not woken by looking at the settings.
                 if (g.prethodnaSoba != Soba::Spavaca) {
                     g.zaustaviZvuke();
                     g.animacija(1);
                 }
                 g.zvuk(kKlik);
                 g.send("KontrolaEkrana", "UpaliEkran", kEkranPodesavanja);
             }},
            {"DuugmmeClose",
             [](glavniEkran& g) {
                 g.zvuk(kKlik);
                 g.log().info("DuugmmeClose " + std::to_string(g.prethodnaSoba));
                 g.otvoriPrethodnu();
             }},
            {"PoljubacDugme", [](glavniEkran& g) { g.poljubac(); }},
            {"PoklonDugme", [](glavniEkran& g) { g.poklon(); }},
            {"PoklonceCol", [](glavniEkran& g) { g.poklonce(); }},
            {"IgraDugme", [](glavniEkran& g) { g.prekidDugmetom("IgraDugme", 33); }},
            {"KlupkoDugme",
             [](glavniEkran& g) {
                 g.log().info("KlupkoDugme");
                 g.animacija(1);
                 g.zaustaviZvuke();
                 g.prekid(34);
             }},
            {"KovcegDuggme", [](glavniEkran& g) { g.kovceg(); }},
            {"DugmePotion", [](glavniEkran& g) { g.napitak(); }},
            {"Krevet", [](glavniEkran& g) { g.zvuk(kKrevet); }},
            {"DugmeSpavanje", [](glavniEkran& g) { g.prekidacSvetla(); }},
            {"ColCarrols", [](glavniEkran& g) { g.meniGoreDole(!g.MeniCarolsGore); }},
            {"DugggmePesmaAktivna",
             [](glavniEkran& g) {
                 g.zvuk(kKlik);
                 g.meniGoreDole(!g.MeniCarolsGore);
             }},
        };
        // "DugmePesma1" to "DugmePesma6": one song each.
        for (int p = 0; p < int(brojkeZaPesme.size()); ++p)
            t.emplace("DugmePesma" + std::to_string(p + 1), [p](glavniEkran& g) {
                // p is captured by value, so each button keeps its own song: DugmePesma1 plays
                // song 0 and DugmePesma2 plays song 1.
                g.zvuk(kKlik);
                g.pustiPesmu(p);
            });
        return t;
    }();
    return tabela;
}

void glavniEkran::izvrsi(const std::string& ime) {
    // A name without an entry is ignored, since a tap can land on any object the ray hits.
    const auto& tabela = akcije();
    if (auto it = tabela.find(ime); it != tabela.end()) it->second(*this);
}

void glavniEkran::otvoriDugmetom(int soba, bool saReklamom) {
    // Stopping comes before the click, because ZaustaviZvuk stops slot 0 too and would cut the
    // click off.
    zaustaviZvuke();
    zvuk(kKlik);
    if (saReklamom) reklama();
    UkljuciSobu(soba);
    prethodnaSoba = soba;
}

void glavniEkran::posleKlika(std::function<void()> posao) { startRoutine(posle(kKasnjenje, std::move(posao))); }

void glavniEkran::prekidDugmetom(const char* ime, int anim) {
    log().info(ime);
    zaustaviZvuke();
    animacija(1);
    prekid(anim);
}

void glavniEkran::poljubac() {
    prekidDugmetom("PoljubacDugme", 32);
    // The animation above runs either way; only the kiss picture depends on this flag.
    if (!KontrolaMacke::DaliHoceDaSeIgra) return;
    // The picture shows after 0.5 s and hides at 2.5 s. A second tap at 1 s hides it through
    // prekid, shows it again at 1.5 s and cancels the old hide due at 2.5 s, so it then stays
    // until 3.5 s.
    stopRoutine("Poljubac");
    startRoutine("Poljubac", posle(0.5f, [this] {
        prikazi(Poljubac, true);
        stopRoutine("PoljubacKraj");
        startRoutine("PoljubacKraj", posle(2.0f, [this] { prikazi(Poljubac, false); }));
    }));
}

void glavniEkran::poklon() {
    prekidDugmetom("PoklonDugme", 31);
    if (!KontrolaMacke::DaliHoceDaSeIgra) return;
    // prekid has just hidden the box, so it must be shown after that call.
    prikazi(poklonKutija, true);
    zvuk(kZvukPoklon);
    // The key is marked before the hint is scheduled, so the hint comes with the first gift only.
    if (!Kljuc::poklontut.exists(prefs())) {
        Kljuc::poklontut.mark(prefs());
        startRoutine(posle(1.0f, [this] { prikazi(SobeTutorijali, kTutPoklon, true); }));
    }
}

void glavniEkran::poklonce() {
    zvuk(kKlik);
    log().info("Poklonce");
    prikazi(SobeTutorijali, kTutPoklon, false);
    prikazi(poklonKutija, false);
    // A draw of 2 shows gift 1, a draw of 1 shows gift 0 and a draw of 0 shows gift 2. The next
    // prekid hides whichever is out.
    const int izvuceno = random().range(0, 3);
    const size_t poklon = izvuceno == 2 ? 1 : izvuceno == 1 ? 0 : 2;
    prikazi(Pokloni, poklon, true);
}

void glavniEkran::kovceg() {
    zvuk(kKlik);
    log().info("Kovceg Dugme");
    // The first tap opens the dialog whether or not a video is ready. Later taps open it only with
    // imaAdMobVideo set, and otherwise send the video request directly.
    if (!Kljuc::PrviPutWatchVideoDijalog.exists(prefs())) {
        Kljuc::PrviPutWatchVideoDijalog.mark(prefs());
        prikazi(watchVideoEkarn, true);
    } else if (Komunikacija::imaAdMobVideo) {
        prikazi(watchVideoEkarn, true);
    } else {
        send("Komunikacija", "PustiVideoReklame");
    }
}

void glavniEkran::napitak() {
    zvuk(kKlik);
    log().info("DugmePotion");
    // An empty result leads to the video offer. The test is on the optional, not on its number, so
    // a remaining count of 0 still goes on to the effects below.
    const std::optional<int> ostalo = Potioni::popij(prefs());
    if (!ostalo) {
        prikazi(watchVideoEkarn, true);
        return;
    }
    log().info("DugmePotion " + std::to_string(*ostalo));
    // Each receiver is looked up separately, so a missing one skips only its own message.
    if (find("Dugmici")) send("Dugmici", "PopioPotionSpavacaSoba");
    if (find("Komunikacija")) send("Komunikacija", "FlurryDogadjaj", "Popoio Potion");
    if (find("SpavanjeRoom")) send("SpavanjeRoom", "PodesiBrojPotiona");
    prikazi(zvezdicePotion, true);
    zvuk(kNapitak);
}

void glavniEkran::prekid(int anim) {
    // Clears what an earlier kiss or gift left on screen, then starts the animation 0.01 s later,
    // so that it follows the animation 1 its callers have just requested.
    prikazi(Poljubac, false);
    prikazi(poklonKutija, false);
    prikazi(SobeTutorijali, kTutPoklon, false);
    for (size_t i = 0; i < Pokloni.size(); ++i) prikazi(Pokloni, i, false);
    startRoutine(posle(0.01f, [this, anim] { animacija(anim); }));
}

// Opens the remembered room from the settings. The settings screen is taken down first: only
// the play room's own screen replaces it by itself.
void glavniEkran::otvoriPrethodnu() {
    if (prethodnaSoba != Soba::Igra) send("KontrolaEkrana", "UpaliEkran", kEkranSobaIgra);
    UkljuciSobu(prethodnaSoba);
}

// --- Rooms ---

void glavniEkran::UkljuciSobu(int n) {
    if (!jeSoba(n)) {
        log().warning("glavniEkran: nema sobe " + std::to_string(n));
        return;
    }
    if (auto* k = SkriptaMacka.get()) k->ZaustaviChiFanIXiZaoReakcijeOdmah();
    // The disabled wardrobe becomes the play room here, before trenutnaSoba and the lists use n.
    // Opening any other room takes the gift box away.
    if (IskljuciDressUpDugme && n == Soba::Garderoba) n = Soba::Igra;
    else if (n != Soba::Igra) prikazi(poklonKutija, false);

    // The light-on bulb is the default; the bedroom branch switches it to 1 when the room is still
    // dark.
    sijalica(0);
    log().info("Palim sobu " + std::to_string(n));
    trenutnaSoba = n;

    sakrijTutorijale();
    // Shows the full set first. The exceptions must follow: the highlight, the disabled buttons,
    // right-hand positions 2 and 4, and the songs room, which hides these rows.
    for (size_t i = 0; i < DugmiciDole.size(); ++i) {
        prikazi(DugmiciDole, i, true);
        prikazi(DugmiciDoleIznad, i, false);
        prikazi(DugmiciDesno, i, true);
    }
    if (auto d = dugmeSobe(n)) prikazi(DugmiciDoleIznad, *d, true);
    sakrijOznacene();
    sakrijDesne24();

    if (n == Soba::Igra) send("KontrolaEkrana", "UpaliEkran", kEkranSobaIgra);
    if (n == Soba::Spavaca) {
        // A true Svetlo means the room was already dark, so the cat is not woken and the dark bulb
        // returns.
        if (!Svetlo) {
            probudiMacku();
            sijalica(0);
        } else {
            sijalica(1);
        }
        prikazi(OblacicGladnaMacka, false);
    } else if (n == Soba::Pesme) {
        for (size_t i = 0; i < DugmiciDole.size(); ++i) {
            prikazi(DugmiciDole, i, false);
            prikazi(DugmiciDesno, i, false);
        }
        // Leaving a dark bedroom for the songs still puts the light on.
        if (Svetlo) probudiMacku();
    } else {
        probudiMacku();
        prikazi(OblacicGladnaMacka, false);
    }
    if (n != Soba::Spavaca) loop(kLoopSpavanje, false);

    // The three lists are indexed by room number, so only the entry at n is shown; a list too
    // short for n shows nothing.
    for (const Objekti* lista : {&SobePozadine, &AktivnaStanja, &SobeDugmiciEkrani})
        for (size_t i = 0; i < lista->size(); ++i) prikazi(*lista, i, int(i) == n);

    // The bedroom blocks clicks even with the light on. A caller that wants them there, like the
    // rested branch of EnergijaSpavacaSobaNaPocetku, must enable them after this call.
    if (auto* k = SkriptaMacka.get()) n == Soba::Spavaca ? k->OnemoguciKlik() : k->OmoguciKlik();
}

// Ends the dark state without touching the sleep sound or the bulb, which callers handle
// themselves. Svetlo, the ambient colour and the cat's animation are reset together so they agree.
void glavniEkran::probudiMacku() {
    prikazi(SpavanjeGame, false);
    Svetlo = false;
    animacija(1);
    postaviAmbijent(engine::Color::white());
    if (auto* m = MackaCela.get()) m->setLocalPosition({0, 0, 0});
}

// Rebuilds the state the cat was left in. With "da" stored, energy 100 gives an awake cat in the
// dark and 99 a cat still asleep; any other stored value opens the play room.
void glavniEkran::EnergijaSpavacaSobaNaPocetku(int e) {
    const std::string ostavljen = Kljuc::OstavljenDaSpava.get(prefs());
    log().info("************ SAD PODESI *************" + ostavljen + "  ## " + std::to_string(e));
    if (ostavljen == "da") {
        prikazi(splash, true);
        // Has to come before the branches: it blocks clicks and, with Svetlo still false, resets
        // the cat and the ambient light, and the branches then override that.
        UkljuciSobu(Soba::Spavaca);
        prethodnaSoba = Soba::Spavaca;
        if (e >= 100) {
            // Rested: it wakes in the dark and waits for the light.
            Svetlo = true;
            KontrolaMacke::DaliSpava = false;
            stopRoutine("UpaliZZZ");
            if (auto* k = SkriptaMacka.get()) k->OmoguciKlik();
            prikazi(SpavanjeGame, false);
            postaviAmbijent(Tamna);
            prikazi(SobeTutorijali, kTutSpavanje, false);
            sijalica(1);
            loop(kLoopSpavanje, false);
            prikazi(splash, false);
            vracaSeSaSpavanja = true;
            log().info(" +++++ PALIM IDLE ANIM ");
            animacija(1);
        } else {
            if (auto* k = SkriptaMacka.get()) k->OnemoguciKlik();
            animacija(42);
            Svetlo = true;
            KontrolaMacke::DaliSpava = true;
            // Stopping first leaves one routine pending even if this message comes twice.
            stopRoutine("UpaliZZZ");
            startRoutine("UpaliZZZ", UpaliZZZ());
            loop(kLoopSpavanje, true);
            postaviAmbijent(Tamna);
            sijalica(1);
            vracaSeSaSpavanja = false;
            log().info(" +++++ PALIM SPAVANJE ");
        }
    } else {
        UkljuciSobu(Soba::Igra);
    }
    // Hides the splash on every path; the rested branch has already done so.
    startRoutine(posle(0.5f, [this] { prikazi(splash, false); }));
}

engine::Routine glavniEkran::UpaliZZZ() {
    co_await engine::wait(2);
    // The room is looked up after the wait, so nothing is shown if it can no longer be found by
    // then.
    if (find("SpavanjeRoom")) prikazi(SpavanjeGame, true);
    co_await engine::wait(2);
}

// Ends the sleep but not the dark: Svetlo is left alone, so in a dark room the next tap on the
// switch takes the light-on path of prekidacSvetla. Until then the hint for the switch shows and
// clicks work again.
void glavniEkran::UpaliSvetlo() {
    log().info("Prima poruku");
    sakrijTutorijale();
    prikazi(SobeTutorijali, kTutPrekidac, true);
    prikazi(SpavanjeGame, false);
    stopRoutine("UpaliZZZ");
    if (auto* k = SkriptaMacka.get()) k->OmoguciKlik();
    loop(kLoopSpavanje, false);
    vracaSeSaSpavanja = true;
    animacija(1);
}

void glavniEkran::UpaliCarolsizHowToPlay() {
    UkljuciSobu(Soba::Pesme);
    pokreniPesme();
}

void glavniEkran::UpaliPianoizHowToPlay() { UkljuciSobu(Soba::Klavir); }

void glavniEkran::UkljuciPrethodnu() {
    KontrolaMacke::klavirSoba = false;
    UkljuciSobu(prethodnaSoba);
}

// Writes the animator parameter directly instead of going through PremiumAnimacije, as StartSpeak
// and the dances also do.
void glavniEkran::StartSlushaAnim() {
    if (auto* a = MackaAnim.get()) a->setInteger(kParam, 3);
}

void glavniEkran::StartSpeak() {
    if (auto* a = MackaAnim.get()) a->setInteger(kParam, 41);
}

// --- The bedroom light ---

void glavniEkran::ugasiSvetloBezSna() {
    // Darkens the room without sleep: DaliSpava, the sleep sound and clicks stay as they were.
    // With Svetlo true, the next tap puts the light back on.
    Svetlo = true;
    postaviAmbijent(Tamna);
    sijalica(1);
}

// From the dark, the switch puts the light on and wakes the cat. From the light, it puts the cat
// to bed or, if the cat refuses, only darkens the room and plays a reaction.
void glavniEkran::prekidacSvetla() {
    auto* macka = SkriptaMacka.get();
    if (Svetlo) {
        Svetlo = false;
        KontrolaMacke::DaliSpava = false;
        loop(kLoopSpavanje, false);
        // The routine may still be in its two-second wait, so hiding SpavanjeGame alone would let
        // it come back in the lit room.
        stopRoutine("UpaliZZZ");
        if (macka) macka->OmoguciKlik();
        prikazi(SpavanjeGame, false);
        postaviAmbijent(engine::Color::white());
        const int e = Kljuc::EnergijaSpavacaSoba.get(prefs());
        log().info("*******ENERGIJA JE  ***** " + std::to_string(e) + "  a vraca se sa spavanja je  " +
                   Tekst::istina(vracaSeSaSpavanja));
        // Energy 99 with no Muve object gives animation 8 and its sound. At 100, or with Muve
        // present, the cat gets 6 after a finished sleep and 1 otherwise; playing 6 uses up the
        // flag.
        if (e <= 99 && !find("Muve")) {
            animacija(8);
            zvuk(kBudjenjeNeispavana);
        } else if (vracaSeSaSpavanja) {
            vracaSeSaSpavanja = false;
            animacija(6);
        } else {
            animacija(1);
        }
        prikazi(SobeTutorijali, kTutPrekidac, false);
        zvuk(kSvetloUpaljeno);
        sijalica(0);
        return;
    }
    // A Muve object prevents sleep even when DaLiHoceDaSpava is set. Hunger is tested before the
    // bath, so a cat wanting both plays 14, not 15; with neither it plays 13.
    if (!KontrolaMacke::DaLiHoceDaSpava || find("Muve")) {
        prikazi(SobeTutorijali, kTutPrekidac, false);
        if (KontrolaMacke::GladnaMacka) {
            log().info(std::string("Ako nece da spava a gladna je ") + Tekst::istina(Svetlo));
            animacija(14);
            prikazi(OblacicGladnaMacka, true);
            // A repeated tap restarts the two seconds, so the older timer cannot hide the cloud
            // early.
            stopRoutine("Oblak");
            startRoutine("Oblak", posle(2.0f, [this] { prikazi(OblacicGladnaMacka, false); }));
        } else if (KontrolaMacke::TraziDaSeKupa) {
            log().info("Ako nece da spava a trazi da se kupa");
            animacija(15);
        } else {
            log().info("Ako nece da spava a legla da spava ");
            ugasiSvetloBezSna();
            zvuk(kSvetloUgaseno);
            animacija(13);
            return;
        }
        ugasiSvetloBezSna();
        zvuk(kSvetloUgaseno);
        return;
    }
    if (macka) macka->OnemoguciKlik();
    prikazi(SobeTutorijali, kTutSpavanje, false);
    prikazi(rukaPokazivac, kRukaPrekidac, false);
    // Svetlo and DaliSpava are raised together for real sleep; ugasiSvetloBezSna raises only the
    // first.
    Svetlo = true;
    KontrolaMacke::DaliSpava = true;
    loop(kLoopSpavanje, true);
    stopRoutine("UpaliZZZ");
    startRoutine("UpaliZZZ", UpaliZZZ());
    postaviAmbijent(Tamna);
    if (find("SpavanjeRoom")) animacija(7);
    log().info("SPAVAM I PALIM REKLAME");
    if (auto* kom = find("Komunikacija"))
        if (auto* bridge = kom->getComponent<Komunikacija>()) bridge->Reklame("Spavanje");
    zvuk(kSvetloUgaseno);
    sijalica(1);
}

// --- Songs ---

void glavniEkran::meniGoreDole(bool gore) {
    MeniCarolsGore = gore;
    if (auto* a = PadajuciAnim.get()) a->setBool(kMeniParam, gore);
    // The sign of the y scale flips the arrow: 2 with the menu up, -2 with it down.
    if (auto* s = StrelicaPadajuci.get()) s->setLocalScale({2, gore ? 2.0f : -2.0f, 2});
}

void glavniEkran::pokreniPesme() {
    if (auto* s = StrelicaPadajuci.get()) s->setLocalScale({2, 2, 2});
    MeniCarolsGore = true;
    // -1 matches no song, so song 1 starts afresh even if it was the last one played. The dance is
    // left to plesNaPocetku, which starts it about 0.15 s later.
    trenutnaPesma = -1;
    pustiPesmu(1, true);
    stopRoutine("PlesNaPocetku");
    startRoutine("PlesNaPocetku", plesNaPocetku());
}

engine::Routine glavniEkran::plesNaPocetku() {
    co_await engine::wait(0.1);
    // The draw outlives this routine: pustiPesmu reads it later to decide which dance comes next.
    randPesme = random().range(0, 2);
    if (auto* a = MackaAnim.get()) a->setInteger(kParam, 1);
    co_await engine::wait(0.05);
    plesi(randPesme == 0 ? 101 : 100);
}

// A dance lasts until something else moves the cat: a return to rest still pending from the
// button that opened the songs would otherwise end it within a second.
void glavniEkran::plesi(int broj) {
    if (auto* k = SkriptaMacka.get()) k->stopRoutine("Cekaj");
    if (auto* a = MackaAnim.get()) a->setInteger(kParam, broj);
}

void glavniEkran::pustiPesmu(int p, bool bezPlesa) {
    if (p < 0 || p >= int(brojkeZaPesme.size())) return;
    // Choosing the current song again does not restart it; only the dance changes and the menu
    // goes up.
    if (p != trenutnaPesma) {
        if (auto* t = ImePesme.get()) {
            // Read afresh, so the title follows a language change, in its language's font and
            // shape; long titles come with a smaller scale in the table.
            const TekstTabela tabela = TekstTabela::ucitaj(engine());
            izgledNaslova_.primeni(*t, tabela.jezik());
            IzgledJezika::popuni(*t, tabela, brojkeZaPesme[size_t(p)], tabela.jezik(), true);
        }
        // The previous song's timer must go, or it would switch songs in the middle of the new
        // one.
        stopRoutine("Plejlista");
        trenutnaPesma = p;
        log().info("pusta pesmu: " + std::to_string(p));
        // Stays 0 when the song has no source or no clip, and the playlist then moves on after
        // half a second.
        float duzina = 0;
        for (size_t i = 0; i < Pesmica.size(); ++i) {
            auto* izvor = Pesmica[i].get();
            if (!izvor) continue;
            if (int(i) == p) {
                izvor->play();
                if (izvor->clip) duzina = float(izvor->clip->lengthSeconds());
            } else {
                izvor->stop();
            }
        }
        startRoutine("Plejlista", plejlista(duzina));
    }
    if (!bezPlesa) {
        // Flipping kojaAnimPesme alternates the dances. With randPesme 0 and the flag false the
        // cat dances 100 now and 101 next time; with randPesme 1 the order is reversed.
        const bool b = randPesme == 0 ? kojaAnimPesme : !kojaAnimPesme;
        plesi(100 + (b ? 1 : 0));
        kojaAnimPesme = !kojaAnimPesme;
    }
    meniGoreDole(true);
}

engine::Routine glavniEkran::plejlista(float duzina) {
    co_await engine::wait(double(duzina) + 0.5);
    // The list goes round: with six songs, song 5 is followed by (5 + 1) % 6 = 0. Choosing a
    // different song during the wait cancels this routine.
    pustiPesmu((trenutnaPesma + 1) % int(brojkeZaPesme.size()));
}

void glavniEkran::zaustaviPesme() {
    // Left running, these routines could start the next song or a late opening dance after the
    // room is closed.
    stopRoutine("Plejlista");
    stopRoutine("PlesNaPocetku");
    MeniCarolsGore = true;
    if (auto* a = MackaAnim.get()) a->setInteger(kParam, 1);
}

// --- The back key ---

void glavniEkran::nazad() {
    // One press closes one thing, with settings tested before the songs and the piano. With none
    // of these flags set the key does nothing here.
    if (KontrolaMacke::AktivanSettingsEkran) {
        otvoriPrethodnu();
    } else if (KontrolaMacke::MuzickaSoba) {
        zaustaviPesme();
        UkljuciSobu(prethodnaSoba);
    } else if (KontrolaMacke::klavirSoba) {
        KontrolaMacke::klavirSoba = false;
        UkljuciSobu(prethodnaSoba);
    }
}
