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
#include "game/localization/TekstTabela.h"
#include "game/pet/KontrolaMacke.h"
#include "game/pet/Odela.h"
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

constexpr float kDometPika = 30;
constexpr float kKasnjenje = 0.4f;  // buttons that leave the room wait for their press clip

constexpr const char* kParam = "MackaAnimacija";
constexpr const char* kMeniParam = "JesteGore";

bool jeSoba(int n) { return n >= 0 && n <= 7 && n != 5; }

}  // namespace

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

void glavniEkran::postaviAmbijent(engine::Color c) {
    ambijent_ = c;
    prikazi(TamnaSoba, !(c == engine::Color::white()));
}

void glavniEkran::sijalica(int upaljena) {
    prikazi(SijalicaOnOFF, 0, upaljena == 0);
    prikazi(SijalicaOnOFF, 1, upaljena == 1);
}

void glavniEkran::sakrijTutorijale() {
    for (auto& t : SobeTutorijali) prikazi(t, false);
}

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
    if (kontrolaEkrana::izIgrica) UkljuciSobu(0);
    if (auto* m = Odelo.get()) m->mainTexture = Odela::ucitaj(resources(), log(), Kljuc::odelo.get(prefs()));
    sakrijOznacene();
}

void glavniEkran::update() {
    auto& in = input();
    if (in.getMouseButtonDown(0)) {
        engine::GameObject* dugme = nullptr;
        rez = razresi(pogodi(), &dugme);
        if (!rez.empty() && !dressUpOtvoren()) AnimacijaDugmeta::pritisni(dugme);
    }
    if (in.getMouseButtonUp(0)) {
        if (rez.empty() || dressUpOtvoren()) {
            if (SobePozadine.size() > 6 && SobePozadine[6] && SobePozadine[6]->activeInHierarchy()) meniGoreDole(true);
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
    float levo = 0, desno = w;
    if (w > h) {
        levo = w / 2 - h / 2;
        desno = w / 2 + h / 2;
    }
    const float a = cam->screenToWorldPoint({levo, h / 2, 10}).x;
    const float b = cam->screenToWorldPoint({desno, h / 2, 10}).x;
    auto postaviX = [](engine::GameObject* o, float x) {
        if (!o) return;
        engine::Vec3 p = o->position();
        p.x = x;
        o->setPosition(p);
    };

    auto skriven = [&](size_t i) { return (i == 1 && IskljuciDressUpDugme) || (i == 4 && IskljuciSpavanjeDugme); };
    int k = 0;
    for (size_t i = 0; i < DugmiciDole.size(); ++i)
        if (!skriven(i)) ++k;
    if (k > 0) {
        const float c = (b - a) / float(k);
        int j = 0;
        for (size_t i = 0; i < DugmiciDole.size(); ++i) {
            if (skriven(i)) continue;
            const float x = a + c / 2 + c * float(j++);
            postaviX(DugmiciDole[i].get(), x);
            if (i < DugmiciDoleIznad.size()) postaviX(DugmiciDoleIznad[i].get(), x);
        }
    }
    const float s = (b - a) / 5;
    for (size_t i = 0; i < DugmiciLevo.size(); ++i) postaviX(DugmiciLevo[i].get(), i == 10 ? a + s + 0.5f : a + s / 2);
    for (size_t i = 0; i < DugmiciDesno.size(); ++i) postaviX(DugmiciDesno[i].get(), a + s / 2 + 4 * s - (i == 4 ? 1.0f : 0.0f));

    log().info(std::string("Prima Poruku OsveziStanjeEveryPlay sa arg: ") + Tekst::istina(Komunikacija::everyPlaySpreman));
    sakrijDesne24();
}

void glavniEkran::sakrijOznacene() {
    if (IskljuciDressUpDugme) prikazi(DugmiciDole, 1, false);
    if (IskljuciSpavanjeDugme) prikazi(DugmiciDole, 4, false);
    if (IskljuciLeveDugmice)
        for (size_t i = 1; i < DugmiciLevo.size(); ++i) prikazi(DugmiciLevo[i], false);
}

void glavniEkran::sakrijDesne24() {
    prikazi(DugmiciDesno, 2, false);
    prikazi(DugmiciDesno, 4, false);
}

// --- Picking ---

engine::GameObject* glavniEkran::pogodi() const {
    auto* cam = HudCamera.get();
    if (!cam) return nullptr;
    engine::RaycastHit hit;
    engine::Ray ray = cam->screenPointToRay(input().mousePosition());
    if (!Physics::Raycast(engine(), ray, hit, kDometPika)) return nullptr;
    return hit.gameObject;
}

std::string glavniEkran::razresi(engine::GameObject* pogodjen, engine::GameObject** dugme) const {
    if (dugme) *dugme = pogodjen;
    if (!pogodjen) return {};
    auto u = [&](const Objekti& lista, bool levo) -> std::optional<std::string> {
        for (size_t i = 0; i < lista.size(); ++i) {
            engine::GameObject* d = lista[i].get();
            if (!d || (pogodjen != d && !pogodjen->isChildOf(d))) continue;
            if (dugme) *dugme = d;
            return levo && i == 0 ? std::string("MoreGamesDugme") : d->name();
        }
        return std::nullopt;
    };
    for (auto* lista : {&DugmiciLevo, &DugmiciDole, &DugmiciDoleIznad, &DugmiciDesno})
        if (auto ime = u(*lista, lista == &DugmiciLevo)) return *ime;
    return pogodjen->name();
}

// --- The buttons ---

void glavniEkran::izvrsi(const std::string& ime) {
    auto otvori = [this](int soba) {
        zaustaviZvuke();
        zvuk(kKlik);
        UkljuciSobu(soba);
        prethodnaSoba = soba;
    };
    if (ime == "DugmeSobaIgra") {
        zaustaviZvuke();
        zvuk(kKlik);
        reklama();
        UkljuciSobu(0);
        prethodnaSoba = 0;
    } else if (ime == "DugmeKuhinja") {
        zaustaviZvuke();
        zvuk(kKlik);
        reklama();
        UkljuciSobu(3);
        prethodnaSoba = 3;
        Kljuc::KuhinjaDugme.mark(prefs());
    } else if (ime == "DugmeKupatilo") {
        zaustaviZvuke();
        zvuk(kKlik);
        reklama();
        UkljuciSobu(4);
        prethodnaSoba = 4;
        Kljuc::KupatiloDugme.mark(prefs());
    } else if (ime == "DugmeDressUp") {
        if (!IskljuciDressUpDugme) otvori(2);
    } else if (ime == "DugmeSpavacaSoba") {
        if (!IskljuciSpavanjeDugme) otvori(1);
    } else if (ime == "DugmeKlavirSoba") {
        zaustaviZvuke();
        zvuk(kKlik);
        startRoutine(posle(kKasnjenje, [this] { UkljuciSobu(7); }));
    } else if (ime == "DugmeBackSviranje") {
        zvuk(kKlik);
        startRoutine(posle(kKasnjenje, [this] { UkljuciSobu(prethodnaSoba); }));
    } else if (ime == "PlayMusicDugme") {
        animacija(1);
        zaustaviZvuke();
        zvuk(kKlik);
        startRoutine(posle(kKasnjenje, [this] {
            UkljuciSobu(6);
            pokreniPesme();
        }));
    } else if (ime == "DugmeBackCarols") {
        zvuk(kKlik);
        startRoutine(posle(kKasnjenje, [this] {
            UkljuciSobu(prethodnaSoba);
            zaustaviPesme();
        }));
    } else if (ime == "MoreGamesDugme") {
        zaustaviZvuke();
        animacija(1);
        zvuk(kKlik);
        startRoutine(posle(kKasnjenje, [this] {
            KontrolaMacke::zoviLeaderBoard = true;
            KontrolaMacke::paliMiniGamesizLevoMenija = true;
            log().info("MINI GAMES");
            send("KontrolaEkrana", "UpaliEkran", 4);
        }));
    } else if (ime == "DugmeSettings") {
        // A sleeping cat is not woken by looking at the settings.
        if (prethodnaSoba != 1) {
            zaustaviZvuke();
            animacija(1);
        }
        zvuk(kKlik);
        send("KontrolaEkrana", "UpaliEkran", 7);
    } else if (ime == "DuugmmeClose") {
        zvuk(kKlik);
        log().info("DuugmmeClose " + std::to_string(prethodnaSoba));
        otvoriPrethodnu();
    } else if (ime == "PoljubacDugme") {
        log().info("PoljubacDugme");
        zaustaviZvuke();
        animacija(1);
        prekid(32);
        if (KontrolaMacke::DaliHoceDaSeIgra) {
            stopRoutine("Poljubac");
            startRoutine("Poljubac", posle(0.5f, [this] {
                prikazi(Poljubac, true);
                stopRoutine("PoljubacKraj");
                startRoutine("PoljubacKraj", posle(2.0f, [this] { prikazi(Poljubac, false); }));
            }));
        }
    } else if (ime == "PoklonDugme") {
        log().info("PoklonDugme");
        zaustaviZvuke();
        animacija(1);
        prekid(31);
        if (KontrolaMacke::DaliHoceDaSeIgra) {
            prikazi(poklonKutija, true);
            zvuk(kZvukPoklon);
            if (!Kljuc::poklontut.exists(prefs())) {
                Kljuc::poklontut.mark(prefs());
                startRoutine(posle(1.0f, [this] { prikazi(SobeTutorijali, kTutPoklon, true); }));
            }
        }
    } else if (ime == "PoklonceCol") {
        zvuk(kKlik);
        log().info("Poklonce");
        prikazi(SobeTutorijali, kTutPoklon, false);
        prikazi(poklonKutija, false);
        const int izvuceno = random().range(0, 3);
        const size_t poklon = izvuceno == 2 ? 1 : izvuceno == 1 ? 0 : 2;
        prikazi(Pokloni, poklon, true);
    } else if (ime == "IgraDugme") {
        log().info("IgraDugme");
        zaustaviZvuke();
        animacija(1);
        prekid(33);
    } else if (ime == "KlupkoDugme") {
        log().info("KlupkoDugme");
        animacija(1);
        zaustaviZvuke();
        prekid(34);
    } else if (ime == "KovcegDuggme") {
        zvuk(kKlik);
        log().info("Kovceg Dugme");
        if (!Kljuc::PrviPutWatchVideoDijalog.exists(prefs())) {
            Kljuc::PrviPutWatchVideoDijalog.mark(prefs());
            prikazi(watchVideoEkarn, true);
        } else if (Komunikacija::imaAdMobVideo) {
            prikazi(watchVideoEkarn, true);
        } else {
            send("Komunikacija", "PustiVideoReklame");
        }
    } else if (ime == "DugmePotion") {
        zvuk(kKlik);
        log().info("DugmePotion");
        const int imaPotiona = Kljuc::kolicinaPotoins.get(prefs());
        if (imaPotiona < 1) {
            prikazi(watchVideoEkarn, true);
            return;
        }
        Kljuc::kolicinaPotoins.set(prefs(), imaPotiona - 1);
        log().info("DugmePotion " + std::to_string(imaPotiona - 1));
        if (find("Dugmici")) send("Dugmici", "PopioPotionSpavacaSoba");
        if (find("Komunikacija")) send("Komunikacija", "FlurryDogadjaj", "Popoio Potion");
        if (find("SpavanjeRoom")) send("SpavanjeRoom", "PodesiBrojPotiona");
        prikazi(zvezdicePotion, true);
        zvuk(kNapitak);
    } else if (ime == "Krevet") {
        zvuk(kKrevet);
    } else if (ime == "DugmeSpavanje") {
        prekidacSvetla();
    } else if (ime == "ColCarrols" || ime == "DugggmePesmaAktivna") {
        if (ime == "DugggmePesmaAktivna") zvuk(kKlik);
        meniGoreDole(!MeniCarolsGore);
    } else if (ime.size() == 11 && ime.starts_with("DugmePesma") && ime[10] >= '1' && ime[10] <= '6') {
        zvuk(kKlik);
        pustiPesmu(ime[10] - '1');
    }
}

void glavniEkran::prekid(int anim) {
    prikazi(Poljubac, false);
    prikazi(poklonKutija, false);
    prikazi(SobeTutorijali, kTutPoklon, false);
    for (size_t i = 0; i < Pokloni.size(); ++i) prikazi(Pokloni, i, false);
    startRoutine(posle(0.01f, [this, anim] { animacija(anim); }));
}

// Opens the remembered room from the settings. The settings screen is taken down first: only
// the play room's own screen replaces it by itself.
void glavniEkran::otvoriPrethodnu() {
    if (prethodnaSoba != 0) send("KontrolaEkrana", "UpaliEkran", 5);
    UkljuciSobu(prethodnaSoba);
}

// --- Rooms ---

void glavniEkran::UkljuciSobu(int n) {
    if (!jeSoba(n)) {
        log().warning("glavniEkran: nema sobe " + std::to_string(n));
        return;
    }
    if (auto* k = SkriptaMacka.get()) k->ZaustaviChiFanIXiZaoReakcijeOdmah();
    if (IskljuciDressUpDugme && n == 2) n = 0;
    else if (n != 0) prikazi(poklonKutija, false);

    sijalica(0);
    log().info("Palim sobu " + std::to_string(n));
    trenutnaSoba = n;

    sakrijTutorijale();
    for (size_t i = 0; i < DugmiciDole.size(); ++i) {
        prikazi(DugmiciDole, i, true);
        prikazi(DugmiciDoleIznad, i, false);
        prikazi(DugmiciDesno, i, true);
    }
    switch (n) {
    case 0: prikazi(DugmiciDoleIznad, 0, true); break;
    case 1: prikazi(DugmiciDoleIznad, 4, true); break;
    case 2: prikazi(DugmiciDoleIznad, 1, true); break;
    case 3: prikazi(DugmiciDoleIznad, 2, true); break;
    case 4: prikazi(DugmiciDoleIznad, 3, true); break;
    default: break;
    }
    sakrijOznacene();
    sakrijDesne24();

    if (n == 0) send("KontrolaEkrana", "UpaliEkran", 5);
    if (n == 1) {
        if (!Svetlo) {
            probudiMacku();
            sijalica(0);
        } else {
            sijalica(1);
        }
        prikazi(OblacicGladnaMacka, false);
    } else if (n == 6) {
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
    if (n != 1) loop(kLoopSpavanje, false);

    for (const Objekti* lista : {&SobePozadine, &AktivnaStanja, &SobeDugmiciEkrani})
        for (size_t i = 0; i < lista->size(); ++i) prikazi(*lista, i, int(i) == n);

    if (auto* k = SkriptaMacka.get()) n == 1 ? k->OnemoguciKlik() : k->OmoguciKlik();
}

void glavniEkran::probudiMacku() {
    prikazi(SpavanjeGame, false);
    Svetlo = false;
    animacija(1);
    postaviAmbijent(engine::Color::white());
    if (auto* m = MackaCela.get()) m->setLocalPosition({0, 0, 0});
}

void glavniEkran::EnergijaSpavacaSobaNaPocetku(int e) {
    const std::string ostavljen = Kljuc::OstavljenDaSpava.get(prefs());
    log().info("************ SAD PODESI *************" + ostavljen + "  ## " + std::to_string(e));
    if (ostavljen == "da") {
        prikazi(splash, true);
        UkljuciSobu(1);
        prethodnaSoba = 1;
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
            stopRoutine("UpaliZZZ");
            startRoutine("UpaliZZZ", UpaliZZZ());
            loop(kLoopSpavanje, true);
            postaviAmbijent(Tamna);
            sijalica(1);
            vracaSeSaSpavanja = false;
            log().info(" +++++ PALIM SPAVANJE ");
        }
    } else {
        UkljuciSobu(0);
    }
    startRoutine(posle(0.5f, [this] { prikazi(splash, false); }));
}

engine::Routine glavniEkran::UpaliZZZ() {
    co_await engine::wait(2);
    if (find("SpavanjeRoom")) prikazi(SpavanjeGame, true);
    co_await engine::wait(2);
}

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
    UkljuciSobu(6);
    pokreniPesme();
}

void glavniEkran::UpaliPianoizHowToPlay() { UkljuciSobu(7); }

void glavniEkran::UkljuciPrethodnu() {
    KontrolaMacke::klavirSoba = false;
    UkljuciSobu(prethodnaSoba);
}

void glavniEkran::StartSlushaAnim() {
    if (auto* a = MackaAnim.get()) a->setInteger(kParam, 3);
}

void glavniEkran::StartSpeak() {
    if (auto* a = MackaAnim.get()) a->setInteger(kParam, 41);
}

// --- The bedroom light ---

void glavniEkran::ugasiSvetloBezSna() {
    Svetlo = true;
    postaviAmbijent(Tamna);
    sijalica(1);
}

void glavniEkran::prekidacSvetla() {
    auto* macka = SkriptaMacka.get();
    if (Svetlo) {
        Svetlo = false;
        KontrolaMacke::DaliSpava = false;
        loop(kLoopSpavanje, false);
        stopRoutine("UpaliZZZ");
        if (macka) macka->OmoguciKlik();
        prikazi(SpavanjeGame, false);
        postaviAmbijent(engine::Color::white());
        const int e = Kljuc::EnergijaSpavacaSoba.get(prefs());
        log().info("*******ENERGIJA JE  ***** " + std::to_string(e) + "  a vraca se sa spavanja je  " +
                   Tekst::istina(vracaSeSaSpavanja));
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
    if (!KontrolaMacke::DaLiHoceDaSpava || find("Muve")) {
        prikazi(SobeTutorijali, kTutPrekidac, false);
        if (KontrolaMacke::GladnaMacka) {
            log().info(std::string("Ako nece da spava a gladna je ") + Tekst::istina(Svetlo));
            animacija(14);
            prikazi(OblacicGladnaMacka, true);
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
    if (auto* s = StrelicaPadajuci.get()) s->setLocalScale({2, gore ? 2.0f : -2.0f, 2});
}

void glavniEkran::pokreniPesme() {
    if (auto* s = StrelicaPadajuci.get()) s->setLocalScale({2, 2, 2});
    MeniCarolsGore = true;
    trenutnaPesma = -1;
    pustiPesmu(1, true);
    stopRoutine("PlesNaPocetku");
    startRoutine("PlesNaPocetku", plesNaPocetku());
}

engine::Routine glavniEkran::plesNaPocetku() {
    co_await engine::wait(0.1);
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
    if (p != trenutnaPesma) {
        if (auto* t = ImePesme.get()) {
            // Read afresh, so the title follows a language change; long titles come with a
            // smaller scale in the table.
            const TekstTabela tabela = TekstTabela::ucitaj(engine());
            const int unos = brojkeZaPesme[size_t(p)];
            if (velicinaNaslova_ <= 0) velicinaNaslova_ = t->lineHeight;
            t->text = tabela.tekst(unos);
            t->lineHeight = velicinaNaslova_ * tabela.velicina(unos);
        }
        stopRoutine("Plejlista");
        trenutnaPesma = p;
        log().info("pusta pesmu: " + std::to_string(p));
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
        const bool b = randPesme == 0 ? kojaAnimPesme : !kojaAnimPesme;
        plesi(100 + (b ? 1 : 0));
        kojaAnimPesme = !kojaAnimPesme;
    }
    meniGoreDole(true);
}

engine::Routine glavniEkran::plejlista(float duzina) {
    co_await engine::wait(double(duzina) + 0.5);
    pustiPesmu((trenutnaPesma + 1) % int(brojkeZaPesme.size()));
}

void glavniEkran::zaustaviPesme() {
    stopRoutine("Plejlista");
    stopRoutine("PlesNaPocetku");
    MeniCarolsGore = true;
    if (auto* a = MackaAnim.get()) a->setInteger(kParam, 1);
}

// --- The back key ---

void glavniEkran::nazad() {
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
