#pragma once
// The game's end of the bridge to the host activity, on "Komunikacija" in the start scene.
// It survives every scene load, keeps the process-wide ad flags other components read, turns
// the host's messages into those flags (and into muting, the potion reward and the start
// scene's permission screens), and takes the game's ad-break, score and link requests.
#include <string>

#include "engine/core/Component.h"

class prvaScena;

class Komunikacija : public engine::Component {
public:
    // --- Process-wide flags ---
    static inline bool Chartboost = false;       // a full-screen ad covers the game: picks report no hit
    static inline bool ImaNet = false;           // the internet is reachable (last "ProverioNet")
    static inline bool pozvaneReklame = false;   // an ad was requested: the next app pause is the ad's
    static inline bool imaVideoReklame = false;  // a rewarded video is available
    static inline bool imaAdMobVideo = false;    // only the fallback network's video is available
    static inline bool imaNativeAd = false;      // a native ad is loaded
    static inline bool everyPlaySpreman = false;
    static inline std::string adtitleFace, adCalltoActionFace, adDescription;
    // Back to the values at process start (tests).
    static void resetStatics();

    // Ad breaks within this many real seconds of the last shown ad are refused.
    static constexpr double kRazmakReklama = 30;

    // --- Scene-wired ---
    engine::Ref<prvaScena> prvascena;
    engine::Ref<engine::GameObject> blokadazbogChartboost;  // input blocker shown under a full-screen ad
    engine::Ref<engine::GameObject> loader;                 // activating it starts loading the main scene
    engine::Ref<engine::GameObject> nativeAdReklama;
    engine::Ref<engine::GameObject> mikrofonEkranAndroid, mikrofonEkranAndroid2;

    // Real time since start-up of the last shown ad; -30 lets the run's first ad break through.
    // Kept in double: at float precision the 30 s gate would drift after a day of uptime.
    double vremePrikazaReklame = -kRazmakReklama;
    bool poceoUcitavanjeScene = false;  // nothing sets it, so the start-up load step always runs

    Komunikacija();
    void awake() override;
    void start() override;
    void update() override;

    void UcitajGlavnuScenuIzIgre();

    // --- Host messages ---
    void ProverioNet(const engine::Value& arg);
    void ChartboostPrikazan();
    void ChartboostSklonjen();
    void ProverioVideoReklame(const engine::Value& arg);
    void ImaSamoAdMobVideo(const engine::Value& arg);
    void UgasiZvukZaVideoReklame();
    void UpaliZvukZaVideoReklame();
    void OdgledaoVideoReklame();
    void ReklamaPrikazana();
    void PrikaziOstaleReklame(const engine::Value& arg);
    void ImaPermisiju(const engine::Value& arg);
    void NemaPermisiju(const engine::Value& arg);
    void PrikaziPrviDijalog(const engine::Value& arg);
    void PrikaziDrugiDijalog(const engine::Value& arg);
    void RazneFunkcije() {}

    // --- Requests from the game ---
    void Reklame(const std::string& arg);
    void PustiVideoReklame();
    void ProveriVideoReklame();
    bool ProveriDaLiImaNativeInterstitial() const;
    // Whether the host has that app on the device (the thought bubbles promote the others).
    bool IsAppInstalled(const std::string& bundleID) const;
    void SkorZaFlappy(int arg);
    void SkorZaFoodDrop(int arg);
    void WatchOutScore(int arg);
    void ScorezaCatSpikes(int arg);
    void ScorezaJump(int arg);
    void SkorZaMastermind(int arg);
    // The requests below reach nothing on this platform; senders send them all the same.
    void FlurryDogadjaj(const std::string&) {}
    bool CheckMicPermision() const { return false; }
    void ProveraInterneta() {}
    void ProveriStrelice() {}
    void ObrisiStareNotif() {}
    void PodesiChatHead(const std::string&) {}
    void SkloniChartboost() {}
    void RateLink() {}
    // The host's own pages: more of the house's games, and the privacy policy.
    void MoreGamesLink();
    void PrivacyLink();
    void FaceLike() {}
    void FollowUS() {}
    void Share() {}
    void MailUS() {}
    void RateUS() {}
    void PozoviPermisijuMicrophone() {}
    void PozoviPermisijuExternalStorage() {}
    void ProveriPermisijuExternalStorage() {}
    void GoToSettingsMicrophone() {}
    void GoToSettingsExternalStorage() {}

private:
    // One bridge per game: a second one, arriving with a reloaded start scene, hands that
    // scene's wiring to the first (which keeps its state) and removes itself.
    Komunikacija* prvi() const;
    void preuzmiScenu(const Komunikacija& novi);
    bool proslo30Sekundi(const std::string& arg);
    void stranicaDomacina(const char* metod);
    // A run's best score goes on to the game service's leaderboard `tabla`.
    void objaviSkor(int tabla, int skor);
    int ucitavanja_ = 0;  // scene loads seen, to notice the main scene opening
};
