/*
 * Links the game with its host: named messages set shared static flags, switch scene objects on or
 * off, pass scores to GPlaySkripta and ask the host for pages. One instance survives scene loads;
 * when the start scene brings another, awake() hands the new scene's references to the survivor
 * and destroys the newcomer. Ad requests share one timestamp, which proslo30Sekundi() compares
 * with the current time. Host arguments pass through hostTekst() first, so numbers and text are
 * treated alike.
 */
#include "game/platform/Komunikacija.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/HostActivity.h"
#include "game/platform/GPlaySkripta.h"
#include "game/platform/HostTekst.h"
#include "game/pet/rooms/Potioni.h"
#include "game/start/Kljucevi.h"
#include "game/start/prvaScena.h"

namespace {
// This object outlives the scenes its references point into, so a reference may be empty by the
// time a message arrives; the call then does nothing.
void upali(const engine::Ref<engine::GameObject>& o, bool active) {
    if (auto* g = o.get()) g->setActive(active);
}
}  // namespace

// These values are static and outlast every instance, so destroying the bridge does not clear
// them.
void Komunikacija::resetStatics() {
    Chartboost = ImaNet = pozvaneReklame = imaVideoReklame = imaAdMobVideo = imaNativeAd = everyPlaySpreman = false;
    adtitleFace.clear();
    adCalltoActionFace.clear();
    adDescription.clear();
}

Komunikacija::Komunikacija() {
    // Messages are matched by these strings, so renaming a method does not change what senders
    // must use. invoke() and cancelInvoke() rely on this first name as well.
    on("UcitajGlavnuScenuIzIgre", &Komunikacija::UcitajGlavnuScenuIzIgre);
    on("ProverioNet", &Komunikacija::ProverioNet);
    on("ChartboostPrikazan", &Komunikacija::ChartboostPrikazan);
    on("ChartboostSklonjen", &Komunikacija::ChartboostSklonjen);
    on("ProverioVideoReklame", &Komunikacija::ProverioVideoReklame);
    on("ImaSamoAdMobVideo", &Komunikacija::ImaSamoAdMobVideo);
    on("UgasiZvukZaVideoReklame", &Komunikacija::UgasiZvukZaVideoReklame);
    on("UpaliZvukZaVideoReklame", &Komunikacija::UpaliZvukZaVideoReklame);
    on("OdgledaoVideoReklame", &Komunikacija::OdgledaoVideoReklame);
    on("ReklamaPrikazana", &Komunikacija::ReklamaPrikazana);
    on("PrikaziOstaleReklame", &Komunikacija::PrikaziOstaleReklame);
    on("ImaPermisiju", &Komunikacija::ImaPermisiju);
    on("NemaPermisiju", &Komunikacija::NemaPermisiju);
    on("PrikaziPrviDijalog", &Komunikacija::PrikaziPrviDijalog);
    on("PrikaziDrugiDijalog", &Komunikacija::PrikaziDrugiDijalog);
    on("RazneFunkcije", &Komunikacija::RazneFunkcije);

    on("Reklame", &Komunikacija::Reklame);
    on("PustiVideoReklame", &Komunikacija::PustiVideoReklame);
    on("ProveriVideoReklame", &Komunikacija::ProveriVideoReklame);
    on("SkorZaFlappy", &Komunikacija::SkorZaFlappy);
    on("SkorZaFoodDrop", &Komunikacija::SkorZaFoodDrop);
    on("WatchOutScore", &Komunikacija::WatchOutScore);
    on("ScorezaCatSpikes", &Komunikacija::ScorezaCatSpikes);
    on("ScorezaJump", &Komunikacija::ScorezaJump);
    on("SkorZaMastermind", &Komunikacija::SkorZaMastermind);
    on("FlurryDogadjaj", &Komunikacija::FlurryDogadjaj);
    on("ProveraInterneta", &Komunikacija::ProveraInterneta);
    on("ProveriStrelice", &Komunikacija::ProveriStrelice);
    on("ObrisiStareNotif", &Komunikacija::ObrisiStareNotif);
    on("PodesiChatHead", &Komunikacija::PodesiChatHead);
    on("SkloniChartboost", &Komunikacija::SkloniChartboost);
    on("RateLink", &Komunikacija::RateLink);
    on("MoreGamesLink", &Komunikacija::MoreGamesLink);
    on("PrivacyLink", &Komunikacija::PrivacyLink);
    on("FaceLike", &Komunikacija::FaceLike);
    on("FollowUS", &Komunikacija::FollowUS);
    on("Share", &Komunikacija::Share);
    on("MailUS", &Komunikacija::MailUS);
    on("RateUS", &Komunikacija::RateUS);
    on("PozoviPermisijuMicrophone", &Komunikacija::PozoviPermisijuMicrophone);
    on("PozoviPermisijuExternalStorage", &Komunikacija::PozoviPermisijuExternalStorage);
    on("ProveriPermisijuExternalStorage", &Komunikacija::ProveriPermisijuExternalStorage);
    on("GoToSettingsMicrophone", &Komunikacija::GoToSettingsMicrophone);
    on("GoToSettingsExternalStorage", &Komunikacija::GoToSettingsExternalStorage);
}

void Komunikacija::awake() {
    engine().dontDestroyOnLoad(gameObject());
    // The baseline for update(), which reacts when the count differs from it.
    ucitavanja_ = engine().scenes().loadsCompleted();
    if (prvaScena* p = prvascena.get()) p->PodesiNaPocetku();
    // The start scene loaded again (from a mini-game's result panel): the launch counters have
    // counted it; the bridge that came with the first load stays the only one.
    if (Komunikacija* k = prvi()) {
        // The survivor would otherwise keep references into the previous scene, so they are copied
        // before this object is destroyed.
        k->preuzmiScenu(*this);
        gameObject().setActive(false);
        engine().destroy(&gameObject());
    }
}

Komunikacija* Komunikacija::prvi() const {
    // Skipping this object is essential: awake() has already made it persistent, so it could
    // otherwise find itself and be destroyed as its own duplicate.
    for (Komunikacija* k : engine().findObjectsOfType<Komunikacija>())
        if (k != this && k->awoken() && k->gameObject().persistent() && !k->gameObject().destroyed()) return k;
    return nullptr;
}

// Takes over the scene-wired references; a new one added to the class must be copied here too. The
// ad timestamp is not taken, so the gap between ads carries on across the reload.
void Komunikacija::preuzmiScenu(const Komunikacija& novi) {
    prvascena = novi.prvascena;
    blokadazbogChartboost = novi.blokadazbogChartboost;
    loader = novi.loader;
    nativeAdReklama = novi.nativeAdReklama;
    mikrofonEkranAndroid = novi.mikrofonEkranAndroid;
    mikrofonEkranAndroid2 = novi.mikrofonEkranAndroid2;
    // The new start scene goes on to the house as a first one does.
    cancelInvoke("UcitajGlavnuScenuIzIgre");
    // The earlier call, if still pending, was cancelled above, so the three seconds count from
    // this load.
    invoke("UcitajGlavnuScenuIzIgre", 3.0f);
}

// The surviving bridge is not started again when the start scene returns, which is why
// preuzmiScenu() schedules the same call.
void Komunikacija::start() {
    // The phone keeps its screen on while the game runs; a desktop window does not dim, so
    // there is nothing to switch here.
    invoke("UcitajGlavnuScenuIzIgre", 3.0f);
}

void Komunikacija::update() {
    // The engine has no scene-loaded event for surviving objects: a completed load shows up
    // as a new count, seen in the first frame of the new scene.
    int n = engine().scenes().loadsCompleted();
    // Several loads between two frames count as one change: going from 3 to 5 is handled once,
    // with the scene that is active now.
    if (n == ucitavanja_) return;
    ucitavanja_ = n;
    if (engine().scenes().activeScene() == "glavna") log().info("OtvorioGlavnuScenu");  // build index 1
}

void Komunikacija::UcitajGlavnuScenuIzIgre() {
    if (poceoUcitavanjeScene) return;
    log().info("UcitajGlavnuScenuIzIgre");
    // Switching the loader object on is the whole step; this method loads no scene itself.
    upali(loader, true);
}

void Komunikacija::ProverioNet(const engine::Value& arg) {
    // Just the exact text "ima" means online; "nema", empty text or anything else gives false.
    ImaNet = hostTekst(arg) == "ima";
    log().info(ImaNet ? " IMA INTERNET " : " NEMA INTERNET ");
}

void Komunikacija::ChartboostPrikazan() {
    // The flag changes whether or not the current scene has a blocking object to show.
    Chartboost = true;
    upali(blokadazbogChartboost, true);
}

void Komunikacija::ChartboostSklonjen() {
    Chartboost = false;
    upali(blokadazbogChartboost, false);
}

void Komunikacija::ProverioVideoReklame(const engine::Value& arg) { imaVideoReklame = hostTekst(arg) == "ima"; }

void Komunikacija::ImaSamoAdMobVideo(const engine::Value& arg) { imaAdMobVideo = hostTekst(arg) == "ima"; }

// Silences everything through the master volume. UpaliZvukZaVideoReklame() later sets it to 1, not
// to a remembered level.
void Komunikacija::UgasiZvukZaVideoReklame() { engine().audio().setMasterVolume(0); }

void Komunikacija::UpaliZvukZaVideoReklame() { engine().audio().setMasterVolume(1); }

void Komunikacija::OdgledaoVideoReklame() {
    // The reward is granted before the screen is told, so it counts even when no "KontrolaEkrana"
    // is present. Each message grants one.
    Potioni::dodaj(prefs());
    if (find("KontrolaEkrana")) send("KontrolaEkrana", "UpaliOdgledaoVideo");
}

void Komunikacija::ReklamaPrikazana() { vremePrikazaReklame = time().realtimeSinceStartup(); }

bool Komunikacija::proslo30Sekundi(const std::string& arg) {
    // Real time is compared, so pausing the game does not stretch the gap. With a gap of 30, an ad
    // at 100 s blocks requests until 130 s, when one passes. The timestamp is left alone here;
    // callers decide whether to restart it.
    if (time().realtimeSinceStartup() - vremePrikazaReklame < kRazmakReklama) {
        log().info("nije proslo 30 sec " + arg);
        return false;
    }
    log().info("Reklame obicne " + arg);
    return true;
}

void Komunikacija::PrikaziOstaleReklame(const engine::Value& arg) {
    if (!proslo30Sekundi(hostTekst(arg))) return;
    // Being offline holds back just this request flag; the timestamp still restarts and the native
    // ad object is still switched on.
    if (ImaNet) pozvaneReklame = true;
    vremePrikazaReklame = time().realtimeSinceStartup();
    upali(nativeAdReklama, true);
}

void Komunikacija::ImaPermisiju(const engine::Value& arg) {
    std::string a = hostTekst(arg);
    log().info("ImaPermisiju: " + a);
    // A granted and a refused microphone permission both switch the loader on, so the game goes on
    // either way. Other permissions are just logged.
    if (a == "microphone") upali(loader, true);
}

void Komunikacija::NemaPermisiju(const engine::Value& arg) {
    std::string a = hostTekst(arg);
    log().info("NemaPermisiju: " + a);
    if (a == "microphone") upali(loader, true);
}

void Komunikacija::PrikaziPrviDijalog(const engine::Value& arg) {
    std::string a = hostTekst(arg);
    log().info("PrikaziPrviDijalog: " + a);
    // The first and second dialogs have separate screen objects, and "microphone" is the one name
    // that opens them.
    if (a == "microphone") upali(mikrofonEkranAndroid, true);
}

void Komunikacija::PrikaziDrugiDijalog(const engine::Value& arg) {
    std::string a = hostTekst(arg);
    log().info("PrikaziDrugiDijalog: " + a);
    if (a == "microphone") upali(mikrofonEkranAndroid2, true);
}

// The gap is tested before ImaNet, so its result is logged even while offline.
void Komunikacija::Reklame(const std::string& arg) {
    // An ad break only marks the request; the gate restarts when the host reports an ad.
    if (proslo30Sekundi(arg) && ImaNet) pozvaneReklame = true;
}

void Komunikacija::PustiVideoReklame() {
    log().info("Pustam Video Reklame");
    // Set without the time gap or the internet test that Reklame() applies.
    pozvaneReklame = true;
}

void Komunikacija::ProveriVideoReklame() { log().info("Proveravam video reklame"); }

bool Komunikacija::ProveriDaLiImaNativeInterstitial() const {
    // The flag and the texts are separate state: AdMobNativeAd clears the flag but not the texts,
    // so neither alone shows that a complete ad is available.
    return imaNativeAd && !adtitleFace.empty() && !adCalltoActionFace.empty() && !adDescription.empty();
}

void Komunikacija::MoreGamesLink() { stranicaDomacina("More"); }

void Komunikacija::PrivacyLink() { stranicaDomacina("YinSi"); }

void Komunikacija::stranicaDomacina(const char* metod) {
    std::string why;
    // The host is called by method name. A failed call ends as a warning with the host's reason,
    // so the game carries on without the page.
    if (!engine().host().call(metod, &why)) log().warning(std::string("Komunikacija: ") + metod + ": " + why);
}

bool Komunikacija::IsAppInstalled(const std::string& bundleID) const { return engine().host().isAppInstalled(bundleID); }

void Komunikacija::objaviSkor(int tabla, int skor) {
    // The component is looked up anew for each score. If the object or component is missing, the
    // score is dropped here; PublishScore() also drops it while the player is not signed in.
    const engine::GameObject* g = find("GooglePlay");
    if (auto* gp = g ? g->getComponent<GPlaySkripta>() : nullptr) gp->PublishScore(tabla, skor);
}

// The six score handlers differ in their log text and their Tabla constant, which ties a game to
// its leaderboard. A Flappy score of 12 becomes PublishScore(2, 12) and goes to LeaderBoardIds[2].
void Komunikacija::SkorZaFlappy(int arg) {
    log().info(" Skor za Flappy je:  " + std::to_string(arg));
    objaviSkor(GPlaySkripta::Tabla::Flappy, arg);
}
void Komunikacija::SkorZaFoodDrop(int arg) {
    log().info(" Skor za SkorZaFoodDrop je:  " + std::to_string(arg));
    objaviSkor(GPlaySkripta::Tabla::FoodDrop, arg);
}
void Komunikacija::WatchOutScore(int arg) {
    log().info(" Skor za WatchOut je:  " + std::to_string(arg));
    // Index 4, whose row in GPlaySkripta::tabele() has the title "Cat vs Dog".
    objaviSkor(GPlaySkripta::Tabla::WatchOut, arg);
}
void Komunikacija::ScorezaCatSpikes(int arg) {
    log().info(" Skor za ScorezaCatSpikes je:  " + std::to_string(arg));
    objaviSkor(GPlaySkripta::Tabla::Spikes, arg);
}
void Komunikacija::ScorezaJump(int arg) {
    log().info(" Skor za ScorezaJump je:  " + std::to_string(arg));
    objaviSkor(GPlaySkripta::Tabla::Jump, arg);
}
void Komunikacija::SkorZaMastermind(int arg) {
    log().info(" Skor za SkorZaMastermind je:  " + std::to_string(arg));
    // Index 5 is the last valid one; a further leaderboard needs a larger kBrojTabela and a new
    // row in tabele(), or PublishScore() rejects its index.
    objaviSkor(GPlaySkripta::Tabla::Mastermind, arg);
}
