/*
 * Turns touches and named messages into the cat's animations and sounds. On a press, update()
 * hit-tests the pointer and sets a flag for the kind of gesture; on the release it picks one
 * handler by those flags. Reactions with a set length go through PustiAnimaciju, whose "Cekaj"
 * routine later brings back pose 1 and opens gestures again through mozeanimacija. Held poses such
 * as sleep or purring stop "Cekaj" first, or it would replace them. While DaliHoceDaSeIgra is
 * false, taps and play messages lead to a sulk that shows what the cat needs. The eat and bath
 * reactions use animators and sound sources of their own.
 */
#include "game/pet/KontrolaMacke.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "game/platform/ClickButton.h"
#include "game/helpers/Tekst.h"
#include "game/start/DodirEkrana.h"
#include "game/start/Kljucevi.h"
#include "game/start/ZvuciSve.h"

using engine::Routine;

void KontrolaMacke::resetStatics() {
    instance = nullptr;
    // Both flags start true, so after a reset the cat reacts to touches instead of sulking.
    DaliHoceDaSeIgra = DaLiHoceDaSpava = true;
    GladnaMacka = TraziDaSeKupa = SpavaJojSe = DaliSpava = Kuhinja = PodigoHranu = PojeoHranu = false;
    kolikoDaJede = 0;
    DaLiJeUKupatilo = DaLiJeOkupana = DaLiJeUDressUPSoba = DaLiJePromenioJednuKombinaciju = false;
    SobaZaIgruiKadJeMazis = GlavnaSoba = MuzickaSoba = klavirSoba = false;
    AktivanSettingsEkran = aktivnidodatniekrani = UsaoUMiniIgricu = PoceoDaIgraMiniIgricu = false;
    paliMiniGamesizLevoMenija = zoviLeaderBoard = hoceDaseIgra = HoceDaSePreslvlaci = false;
    ClearRuntimeFoodState();
    ImaPenu = false;
}

KontrolaMacke::KontrolaMacke() {
    // The record keeps pointers to this object's fields, not copies, so values wired after
    // construction are still seen when a reaction plays. The last, empty entry is filled by
    // izvorReakcije with the source it finds or creates.
    chiFan_ = {"ChiFan", &ChiFanAnimator, &ChiFanHappyStateName, &ChiFanIdleStateName, &ChiFanAudioSource,
               &ChiFanClip, &ChiFanVolume, &lastChiFanRequestId, {}};
    xiZao_ = {"XiZao", &XiZaoAnimator, &XiZaoHappyStateName, &XiZaoIdleStateName, &XiZaoAudioSource,
              &XiZaoClip, &XiZaoVolume, &lastXiZaoRequestId, {}};
    on("PremiumAnimacije", &KontrolaMacke::PremiumAnimacije);
    on("PustiAnimaciju", &KontrolaMacke::PustiAnimaciju);
    on("PustiZvuk", &KontrolaMacke::PustiZvuk);
    on("PustiLoop", &KontrolaMacke::PustiLoop);
    on("ZaustaviLoop", &KontrolaMacke::ZaustaviLoop);
    on("ZaustaviMackaZvuk", &KontrolaMacke::ZaustaviMackaZvuk);
    on("OnemoguciKlik", &KontrolaMacke::OnemoguciKlik);
    on("OmoguciKlik", &KontrolaMacke::OmoguciKlik);
    on("UgashenoSnimanje", &KontrolaMacke::UgashenoSnimanje);
    on("PodesiDaLiJePrljava", &KontrolaMacke::PodesiDaLiJePrljava);
    on("PustiXiZaoReakcijuJednom", &KontrolaMacke::PustiXiZaoReakcijuJednom);
    on("PustiChiFanReakcijuJednom", &KontrolaMacke::PustiChiFanReakcijuJednom);
    on("ZaustaviChiFanIXiZaoReakcijeOdmah", &KontrolaMacke::ZaustaviChiFanIXiZaoReakcijeOdmah);
}

// ------------------------------------------------------------------ small pieces

int KontrolaMacke::trenutnaAnimacija() const { return MackaAnim ? MackaAnim->getInteger(kParametar) : 0; }

// Sets the pose only and leaves "Cekaj" alone. A caller that wants the pose to last must stop
// "Cekaj" first, otherwise a wait still running puts the cat back to pose 1.
void KontrolaMacke::postavi(int anim) {
    if (MackaAnim) MackaAnim->setInteger(kParametar, anim);
}

void KontrolaMacke::sakrijSlusanje() {
    if (SlushanjeObjekat) SlushanjeObjekat->setActive(false);
}

// Stopping before starting keeps a single rest wait alive. On an inactive object the old wait is
// still cancelled but no new one begins.
void KontrolaMacke::restartujCekaj(float duzina) {
    stopRoutine("Cekaj");
    if (gameObject().activeInHierarchy()) startRoutine("Cekaj", Cekaj(duzina));
}

std::string KontrolaMacke::pogodi() const { return DodirEkrana::pogodi(engine(), nullptr, 50); }

// A swipe is a move of more than a fifth of the screen width on either axis; the vertical limit
// uses the width too. On a 1080 pixel wide screen the limit is 216, and a move of exactly 216 is
// not a swipe. PozicijaMisKrajnja must be set before the call.
bool KontrolaMacke::jeSwipe() const {
    float w = Sirina / 5;
    float dx = PozicijaMisPocetna.x - PozicijaMisKrajnja.x;
    float dy = PozicijaMisPocetna.y - PozicijaMisKrajnja.y;
    return dx > w || dx < -w || dy > w || dy < -w;
}

// The job is taken by value, so it lives inside the routine until the wait ends. Callers here
// start it without a name, so stopRoutine("Cekaj") does not cancel it.
Routine KontrolaMacke::nakon(float sekundi, std::function<void()> posao) {
    co_await engine::wait(sekundi);
    posao();
}

// ------------------------------------------------------------------ sounds

void KontrolaMacke::PustiZvuk(int zvuk) {
    if (IskljuciMackaInterakcijaZvuk || !ctrlZvuka) return;
    ctrlZvuka->ZaustaviZvuk();
    ctrlZvuka->PustiZvuk(zvuk);
}

void KontrolaMacke::PustiLoop(int zvuk) {
    if (IskljuciMackaInterakcijaZvuk || !ctrlZvuka) return;
    ctrlZvuka->PustiLoop(zvuk);
}

// The switch gates the stop as well as the start, so a loop has to be ended while the switch is
// still off.
void KontrolaMacke::ZaustaviLoop(int zvuk) {
    if (IskljuciMackaInterakcijaZvuk || !ctrlZvuka) return;
    ctrlZvuka->ZaustaviLoop(zvuk);
}

void KontrolaMacke::ZaustaviMackaZvuk() {
    if (IskljuciMackaInterakcijaZvuk || !ctrlZvuka) return;
    ctrlZvuka->ZaustaviZvuk();
}

// The current sound is silenced at once, not after the delay. PustiZvuk tests the switch again, so
// turning it on during the wait keeps the new sound from playing.
Routine KontrolaMacke::PustiZvukSakashnjenjem(float time, int zvuk) {
    if (IskljuciMackaInterakcijaZvuk || !ctrlZvuka) co_return;
    ZaustaviMackaZvuk();
    co_await engine::wait(time);
    PustiZvuk(zvuk);
}

// ------------------------------------------------------------------ reactions

void KontrolaMacke::PustiAnimaciju(int animBroj) {
    // Cancels the previous reaction's wait, which would otherwise cut this animation short by
    // setting pose 1.
    stopRoutine("Cekaj");
    postavi(animBroj);
    float duzina = 1.0f;
    // The table is indexed by animation number. With 25 entries, number 30 logs a warning and
    // keeps the default of 1 second.
    if (animBroj >= 0 && animBroj < int(DuzineAnimacije.size())) duzina = DuzineAnimacije[size_t(animBroj)];
    else log().warning("KontrolaMacke: nema duzine za animaciju " + std::to_string(animBroj));
    log().info("Za animaciju: " + std::to_string(animBroj) + " duzina je  " + Tekst::broj(duzina));
    if (gameObject().activeInHierarchy()) startRoutine("Cekaj", Cekaj(duzina));
}

// Ends a reaction in two steps: first pose 1, then 0.8 s later new gestures. With the 2.0 s passed
// by start(), the pose is set at 2.0 s and mozeanimacija at 2.8 s.
Routine KontrolaMacke::Cekaj(float duzina) {
    sakrijSlusanje();
    co_await engine::wait(duzina);
    MozeSlushanje = true;
    // Read after the wait, so a cat that is asleep by then keeps its pose. This matters when
    // UgashenoSnimanje restarts the wait during sleep.
    if (!Spavanje) postavi(1);
    co_await engine::wait(0.8);
    // The stored value must be exactly "ne"; with any other value the gestures stay as they were.
    if (Kljuc::OstavljenDaSpava.get(prefs()) == "ne") mozeanimacija = true;
}

void KontrolaMacke::OnemoguciKlik() { mozeanimacija = false; }
void KontrolaMacke::OmoguciKlik() { mozeanimacija = true; }
void KontrolaMacke::UgashenoSnimanje() { restartujCekaj(1.0f); }

void KontrolaMacke::PodesiDaLiJePrljava() {
    // Uses the stored level, not the live one, so the result is as fresh as the last save. A level
    // of 49 shows Muve, 50 hides it.
    bool prljava = Kljuc::EnergijaKupatilo.get(prefs(), Kljuc::EnergijaKupatiloZaMacku) < 50;
    if (Muve) Muve->setActive(prljava);
}

// Timed reactions go through PustiAnimaciju and end by themselves. Poses 7, 42 and 16 are held:
// they stop "Cekaj" and call postavi directly, so no wait returns them to pose 1. Numbers without
// a case are only logged.
void KontrolaMacke::PremiumAnimacije(int anim) {
    log().info("**************** " + std::to_string(anim));
    auto kasnije = [&](float s, int zvuk) { startRoutine(PustiZvukSakashnjenjem(s, zvuk)); };
    switch (anim) {
    case 1: case 5: case 8: case 18:
        Spavanje = false;
        PustiAnimaciju(anim);
        break;
    case 6:
        Spavanje = false;
        kasnije(0.3f, 13);
        PustiAnimaciju(6);
        break;
    case 7:
        // Pose 7 is a lead-in that gives way to the held pose 42 after 0.75 s. Spavanje is set at
        // once so that a rest wait restarted in between does not wake the cat.
        Spavanje = true;
        stopRoutine("Cekaj");
        sakrijSlusanje();
        postavi(7);
        startRoutine(nakon(0.75f, [this] { postavi(42); }));
        necevisedaJede = false;
        break;
    case 42:
        Spavanje = true;
        stopRoutine("Cekaj");
        sakrijSlusanje();
        startRoutine(nakon(0, [this] { postavi(42); }));
        break;
    case 13:
        // Play requests 13, 31, 32, 33 and 34 become a sulk when the cat does not want to play,
        // and Spavanje is left untouched. The sulk plays 13 through PustiAnimaciju, not through
        // this switch, so it cannot come back here.
        if (!DaliHoceDaSeIgra) { pokreniNeceDaSeIgra(); break; }
        Spavanje = false;
        kasnije(0.4f, 22);
        PustiAnimaciju(13);
        break;
    case 14:
        Spavanje = false;
        PustiAnimaciju(14);
        kasnije(0.8f, 15);
        break;
    case 15:
        Spavanje = false;
        PustiLoop(14);
        kasnije(0.3f, 16);
        if (Muve) Muve->setActive(true);
        PustiAnimaciju(15);
        break;
    case 16:
        sakrijSlusanje();
        stopRoutine("Cekaj");
        postavi(16);
        break;
    case 17:
        sakrijSlusanje();
        Spavanje = false;
        PustiAnimaciju(17);
        PustiZvuk(30);
        break;
    case 31:
        if (!DaliHoceDaSeIgra) { pokreniNeceDaSeIgra(); break; }
        Spavanje = false;
        PustiAnimaciju(31);
        break;
    case 32:
        if (!DaliHoceDaSeIgra) { pokreniNeceDaSeIgra(); break; }
        Spavanje = false;
        PustiZvuk(4);
        PustiAnimaciju(32);
        break;
    case 33:
        if (!DaliHoceDaSeIgra) { pokreniNeceDaSeIgra(); break; }
        Spavanje = false;
        // Blocks new gestures during this reaction; "Cekaj" allows them again 0.8 s after the
        // animation's length has passed.
        mozeanimacija = false;
        PustiAnimaciju(33);
        PustiZvuk(21);
        break;
    case 34:
        if (!DaliHoceDaSeIgra) { pokreniNeceDaSeIgra(); break; }
        Spavanje = false;
        PustiZvuk(5);
        PustiAnimaciju(34);
        break;
    case 161:
        // Lets a message end the purring without a finger release.
        zavrsiPredenje();
        break;
    default:
        break;
    }
}

// ------------------------------------------------------------------ gestures

void KontrolaMacke::start() {
    instance = this;
    // Read once, so the swipe limits keep the width the screen had at start.
    Sirina = float(input().screenWidth());
    startRoutine("Cekaj", Cekaj(2.0f));
    pokreniHranu();
}

void KontrolaMacke::update() {
    RefreshFoodUI();
    auto& in = input();
    if (in.getMouseButtonDown(0)) {
        PozicijaMisPocetna = in.mousePosition();
        // Cleared on each press; Cekaj and krajPredenja set it again, which swipePraznog relies
        // on.
        MozeSlushanje = false;
        sakrijSlusanje();
        rez = pogodi();
        if (DaliHoceDaSeIgra) {
            if (rez == "StomakKol" && mozeanimacija) {
                // A press on the belly may become a swipe, a purr or a tap, so the choice is left
                // to a check 0.3 s later.
                startRoutine(proveraStomaka());
                drziPristisnuto = true;
            } else if (rez.find("GlavaKol") != std::string::npos && mozeanimacija) {
                PoceoGlavu = true;
            } else if (rez.empty() && mozeanimacija) {
                log().info("Poceo swipe");
                PoceoSwipe = true;
            }
        }
        // Food is tried whether or not the cat wants to play. When pocniHranu refuses, the rest of
        // this frame's update is skipped.
        if (rez.find("Hrana") != std::string::npos && !pocniHranu()) return;
    }
    if (in.getMouseButtonUp(0)) {
        SobaZaIgruiKadJeMazis = false;
        drziPristisnuto = false;
        PozicijaMisKrajnja = in.mousePosition();
        // One handler runs per release, in this order of priority. PoceoStomak is set only once
        // the belly has been held for 0.3 s, so a shorter belly press falls through to tap().
        if (PoceoGlavu) glava();
        else if (PoceoSwipe) swipePraznog();
        else if (PoceoHrana) pustiHranu();
        else if (PoceoStomak) {
            PoceoStomak = false;
            startRoutine(krajPredenja());
        } else tap();
    }
    if (PoceoHrana) vuciHranu();
    if (VratiHranu) vratiHranu();
    // The pepper tint moves a fixed share each frame, whatever the frame time.
    if (MackaMat && (KaCrveno || KaBelo)) {
        // At 60 frames a second the 2.5 s of KaCrveno make 150 steps and take white about 53% of
        // the way to red (1 - 0.995^150). The 2 s of KaBelo then close about 92% of the gap back
        // to white.
        engine::Color cilj = KaCrveno ? engine::Color{1, 0, 0, 1} : engine::Color{1, 1, 1, 1};
        float k = KaCrveno ? 0.005f : 0.021f;
        MackaMat->color = MackaMat->color.lerp(cilj, k);
    }
}

void KontrolaMacke::vertikalniSwipe() {
    float dy = PozicijaMisPocetna.y - PozicijaMisKrajnja.y;
    log().info(dy > 0 ? "SWIPE DOLE" : "SWIPE GORE");  // screen y grows upwards: a positive gap moved down
    ZaustaviMackaZvuk();
    // Going through pose 1 makes the animator's integer change even when 23 was the last
    // animation; setting 23 twice in a row would leave it the same.
    postavi(1);
    startRoutine(nakon(0.3f, [this] {
        PustiAnimaciju(23);
        startRoutine(PustiZvukSakashnjenjem(0.1f, 31));
    }));
}

void KontrolaMacke::glava() {
    PoceoGlavu = false;
    float w = Sirina / 5;
    float dx = PozicijaMisPocetna.x - PozicijaMisKrajnja.x;
    // Left or right swipes and taps on the head each add one. After three of them the next head
    // gesture, of whatever kind, brings the anger instead of its own reaction.
    if (udaranjeBrojac == 3) {
        mozeanimacija = false;
        // A rest wait still running from the last reaction would allow gestures again before
        // the anger is over; the anger starts its own rest when it plays.
        stopRoutine("Cekaj");
        startRoutine(ljutnja());
        return;
    }
    if (jeSwipe()) {
        // The gap is start minus end, so a positive value means the finger moved left. On a
        // diagonal swipe the horizontal part decides.
        if (dx > w) {
            log().info("SWIPE LEVO");
            PustiAnimaciju(25);
            PustiZvuk(8);
            ++udaranjeBrojac;
        } else if (dx < -w) {
            log().info("SWIPE DESNO");
            PustiAnimaciju(26);
            PustiZvuk(8);
            ++udaranjeBrojac;
        }
        return;  // a vertical swipe on the head does nothing
    }
    log().info("Nije SWAJP GLAVE Udarac u glavu");
    // The press accepted any name containing "GlavaKol", which is enough for swipes; a tap needs
    // the exact name.
    if (rez == "GlavaKol") {
        ZaustaviMackaZvuk();
        postavi(1);
        startRoutine(nakon(0.01f, [this] {
            PustiAnimaciju(27);
            PustiZvuk(20);
            ++udaranjeBrojac;
        }));
    }
}

// Gestures, blocked by glava(), open again 1.3 s after the release, or earlier if the animation's
// own rest wait ends first.
Routine KontrolaMacke::ljutnja() {
    co_await engine::wait(0.3);
    udaranjeBrojac = 0;
    PustiAnimaciju(24);
    PustiZvuk(9);
    co_await engine::wait(1.0);
    mozeanimacija = true;
}

void KontrolaMacke::swipePraznog() {
    PoceoSwipe = false;
    float w = Sirina / 5;
    float dx = PozicijaMisPocetna.x - PozicijaMisKrajnja.x;
    if (dx > w || dx < -w) {
        PustiAnimaciju(20);
        PustiZvuk(28);
    } else if (jeSwipe()) {
        vertikalniSwipe();
    } else if (MozeSlushanje) {
        // The press cleared MozeSlushanje, so it is true here only if it was set again while the
        // finger was down, for example by a rest wait that ran out. The short touch then starts a
        // new wait.
        restartujCekaj(1.0f);
    }
}

Routine KontrolaMacke::proveraStomaka() {
    co_await engine::wait(0.3);
    // Takes the pointer's place now, even if the finger has already lifted, so a quick swipe that
    // began on the belly is still recognised here.
    PozicijaMisKrajnja = input().mousePosition();
    float w = Sirina / 5;
    float dx = PozicijaMisPocetna.x - PozicijaMisKrajnja.x;
    if (jeSwipe()) {
        if (dx > w || dx < -w) {
            PustiAnimaciju(20);
            PustiZvuk(28);
        } else {
            vertikalniSwipe();
        }
    } else if (drziPristisnuto) {
        log().info("Poceo stomak PREDE");
        MozeSlushanje = false;
        SobaZaIgruiKadJeMazis = true;
        // Sends the coming release to krajPredenja, which stops the loop started below.
        PoceoStomak = true;
        // Without this a rest wait from an earlier reaction would replace the purring pose with
        // pose 1.
        stopRoutine("Cekaj");
        postavi(19);
        PustiLoop(10);
    }
}

Routine KontrolaMacke::krajPredenja() {
    co_await engine::wait(0.5);
    // The flags are read after the half second, so if a new press on the belly or on empty space
    // has begun meanwhile, its pose is not overwritten here.
    if (!PoceoStomak && !PoceoSwipe && !drziPristisnuto) postavi(1);
    restartujCekaj(0.5f);
    ZaustaviLoop(10);
    MozeSlushanje = true;
}

void KontrolaMacke::zavrsiPredenje() {
    PoceoStomak = false;
    startRoutine(krajPredenja());
}

void KontrolaMacke::tap() {
    std::string sada = pogodi();
    // Press and release must hit the same name; sliding off to another object cancels the tap.
    if (sada != rez) return;
    if (DaliHoceDaSeIgra) {
        if (sada == "NogaKol") {
            PustiAnimaciju(30);
            startRoutine(PustiZvukSakashnjenjem(0.2f, 7));
        } else if (sada == "LevaRukaKol") {
            PustiAnimaciju(28);
            PustiZvuk(27);
        } else if (sada == "DesnaRukaKol") {
            PustiAnimaciju(29);
            PustiZvuk(27);
        } else if (sada == "StomakKol") {
            log().info("TAP PO STOMAKU ANIMCIJA grebe ekran ili golicanje");
            PustiAnimaciju(1);
            startRoutine(nakon(0.01f, [this] {
                if (random().range(0, 2) == 0) {
                    PustiAnimaciju(21);
                    startRoutine(PustiZvukSakashnjenjem(0.2f, 26));
                } else {
                    PustiAnimaciju(22);
                    PustiZvuk(25);
                }
                PoceoStomak = false;
            }));
        }
        return;
    }
    if (sada.empty() || AktivanSettingsEkran || aktivnidodatniekrani) return;
    // The words match anywhere in the name and are case-sensitive. "Col" exempts "BoxCollider" but
    // not "StomakKol", so tapping a body part still brings the sulk. A new object whose name
    // contains one of these words will not trigger it.
    for (const char* rec : {"Dugme", "pod", "Tus", "Sundjer", "GameObject", "blokada", "Col", "Slavina", "Krevet"})
        if (sada.find(rec) != std::string::npos) return;
    log().info(sada);
    pokreniNeceDaSeIgra();
}

// ------------------------------------------------------------------ sulking

void KontrolaMacke::pokreniNeceDaSeIgra() {
    // Allows one sulk at a time: the routine clears the flag when it starts and sets it again at
    // its end, 4.5 s later for a hungry cat and 2.5 s later otherwise.
    if (!jednomPustiDaNecedaSeIgra) return;
    startRoutine(neceDaSeIgra());
}

Routine KontrolaMacke::neceDaSeIgra() {
    log().info("---------------------- Animcija kad nece da se igra ----------------------");
    jednomPustiDaNecedaSeIgra = false;
    startRoutine(PustiZvukSakashnjenjem(0.4f, 22));
    PustiAnimaciju(13);
    co_await engine::wait(2.0);
    log().info(std::string("Kupanje ") + Tekst::istina(TraziDaSeKupa) + " Gladna " + Tekst::istina(GladnaMacka) +
               " Spava joj se " + Tekst::istina(SpavaJojSe));
    // The needs are read after the first 2 seconds, and only one is shown: hunger before washing,
    // washing before sleep.
    if (GladnaMacka) {
        PustiAnimaciju(14);
        startRoutine(PustiZvukSakashnjenjem(0.8f, 15));
        if (OblacicGladnaMacka) OblacicGladnaMacka->setActive(true);
        co_await engine::wait(2.0);
        if (OblacicGladnaMacka) OblacicGladnaMacka->setActive(false);
        co_await engine::wait(0.5);
    } else if (TraziDaSeKupa) {
        PustiAnimaciju(15);
        startRoutine(PustiZvukSakashnjenjem(0.3f, 16));
        PustiLoop(14);
        if (Muve) Muve->setActive(true);
        co_await engine::wait(0.5);
    } else if (SpavaJojSe) {
        PustiAnimaciju(6);
        PustiZvuk(13);
        co_await engine::wait(0.5);
    } else {
        co_await engine::wait(0.5);
    }
    jednomPustiDaNecedaSeIgra = true;
}

// ------------------------------------------------------------------ hot pepper

void KontrolaMacke::PokreniPapricicu() { startRoutine("Papricica", papricica()); }

Routine KontrolaMacke::papricica() {
    if (efekatPapricica) efekatPapricica->setActive(true);
    // A new pepper during the fade back finds KaBelo still set, so it is cleared before KaCrveno
    // goes on. The routine only switches these flags; update() moves the colour.
    KaBelo = false;
    KaCrveno = true;
    co_await engine::wait(1.0);
    PustiZvuk(24);
    co_await engine::wait(1.5);
    KaCrveno = false;
    KaBelo = true;
    co_await engine::wait(2.0);
    KaBelo = false;
    if (efekatPapricica) efekatPapricica->setActive(false);
}

// ------------------------------------------------------------------ eat and bath reactions

void KontrolaMacke::PustiChiFanReakcijuJednom() { pustiReakciju(chiFan_); }
void KontrolaMacke::PustiXiZaoReakcijuJednom() { pustiReakciju(xiZao_); }

// Animation and sound are independent: a reaction without an animator or happy state still plays
// its clip, and one without a clip still animates.
void KontrolaMacke::pustiReakciju(Reakcija& r) {
    engine::Animator* a = r.animator->get();
    if (a && !r.happy->empty()) {
        int broj = ++*r.zahtev;
        std::string ime = std::string(r.ime) + "Reakcija";
        stopRoutine(ime);
        // A reaction without an idle state ends with its animator frozen at speed 0, so the speed
        // must be restored before playing again.
        a->speed = 1;
        startRoutine(ime, reakcijaAnimacija(r, broj));
    }
    if (*r.clip) startRoutine(std::string(r.ime) + "Zvuk", reakcijaZvuk(r));
}

Routine KontrolaMacke::reakcijaAnimacija(Reakcija& r, int broj) {
    engine::Animator* a = r.animator->get();
    if (!a) co_return;
    a->play(*r.happy, 0);
    const engine::Animator::State* s = a->state(*r.happy);
    // Waits for the state's own length, at least 0.01 s, or 0.5 s when the animator does not know
    // the state.
    float duzina = s ? std::max(0.01f, s->length) : 0.5f;
    co_await engine::wait(duzina);
    // Fetched again because the animator may have gone away during the wait.
    a = r.animator->get();
    if (!a || broj != *r.zahtev) co_return;  // a newer request took over
    if (!r.idle->empty()) {
        a->play(*r.idle, 0);
    } else {
        // With no idle state to return to, the happy state is rewound to its start and frozen
        // there as a still pose.
        a->play(*r.happy, 0);
        a->speed = 0;
    }
}

// Looks in order for the wired source, the one remembered from an earlier call and a child with
// the expected name, and creates what is missing. Only a source from the last two steps has its
// autoplay and loop turned off; a wired one keeps its settings.
engine::AudioSource* KontrolaMacke::izvorReakcije(Reakcija& r) {
    if (auto* wired = r.izvor->get()) return wired;
    if (auto* found = r.nadjenIzvor.get()) return found;
    std::string ime = std::string(r.ime) + "ReactionAudio";
    engine::GameObject* child = gameObject().findChild(ime);
    if (!child) child = &engine().createObject(ime, &gameObject());
    auto* src = child->getComponent<engine::AudioSource>();
    if (!src) src = &child->addComponent<engine::AudioSource>();
    src->playOnAwake = false;
    src->loop = false;
    r.nadjenIzvor = src;
    return src;
}

Routine KontrolaMacke::reakcijaZvuk(Reakcija& r) {
    // The one-frame delay means that a stop in the same frame still cancels the sound before it is
    // heard.
    co_await engine::nextFrame();
    if (auto* src = izvorReakcije(r)) src->playOneShot(*r.clip, *r.volume);
}

void KontrolaMacke::zaustaviReakciju(Reakcija& r, engine::AudioSource* drugiIzvor) {
    stopRoutine(std::string(r.ime) + "Reakcija");
    stopRoutine(std::string(r.ime) + "Zvuk");
    if (auto* a = r.animator->get()) {
        a->speed = 1;
        if (!r.idle->empty()) a->play(*r.idle, 0);
    }
    // Picks the source by hand because izvorReakcije would create one merely to stop it.
    engine::AudioSource* src = r.izvor->get() ? r.izvor->get() : r.nadjenIzvor.get();
    if (src && src != drugiIzvor && src->isPlaying()) src->stop();
}

void KontrolaMacke::ZaustaviChiFanIXiZaoReakcijeOdmah() {
    zaustaviReakciju(chiFan_, nullptr);
    // Both reactions may be wired to one source. Passing the first one's source makes the second
    // call leave it alone, as it has already been dealt with.
    engine::AudioSource* prvi = ChiFanAudioSource ? ChiFanAudioSource.get() : chiFan_.nadjenIzvor.get();
    zaustaviReakciju(xiZao_, prvi);
}

void KontrolaMacke::onDisable() {
    if (!izlazi_) SaveRuntimeFoodState();
    // Runs even when saving is skipped, so no animator is left frozen or halfway through a
    // reaction.
    ZaustaviChiFanIXiZaoReakcijeOdmah();
}

void KontrolaMacke::onDestroy() {
    // The button can outlive this object, and its handler must not be called afterwards. An id of
    // 0 means there is nothing to remove.
    if (foodRewardButton && nagradaKlikId_) foodRewardButton->removeClickHandler(nagradaKlikId_);
    // If another cat has already put itself here in its start(), destroying this one must not
    // clear that pointer.
    if (instance == this) instance = nullptr;
}
