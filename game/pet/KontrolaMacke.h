#pragma once
// The pet controller on "KontrolaMacke": owns the cat's animation state machine, turns touches
// on the cat into reactions and sounds, plays the animations other rooms ask for, and carries
// the process-wide flags through which rooms, needs and screens share the cat's state.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/math/Vec.h"
#include "engine/render/Material.h"

namespace engine { class TextMesh; }
class ClickButton;
class ZvuciSve;

class KontrolaMacke : public engine::Component {
public:
    // --- Process-wide flags (they survive scene loads) ---
    static inline KontrolaMacke* instance = nullptr;
    static inline bool DaliHoceDaSeIgra = true;   // willing to play
    static inline bool DaLiHoceDaSpava = true;    // willing to go to sleep
    static inline bool GladnaMacka = false;       // hungry
    static inline bool TraziDaSeKupa = false;     // wants a bath
    static inline bool SpavaJojSe = false;        // sleepy
    static inline bool DaliSpava = false;         // sleeps with the light off
    static inline bool Kuhinja = false;           // the kitchen is open
    static inline bool PodigoHranu = false;       // a food is being dragged
    static inline bool PojeoHranu = false;        // the cat has eaten
    static inline int kolikoDaJede = 0;           // how many more foods the cat will eat
    static inline bool DaLiJeUKupatilo = false;   // the bathroom is open
    static inline bool DaLiJeOkupana = false;     // the cat is being washed
    static inline bool ImaPenu = false;           // foam is on the cat (the bathroom keeps it)
    static inline bool DaLiJeUDressUPSoba = false;
    static inline bool DaLiJePromenioJednuKombinaciju = false;
    static inline bool SobaZaIgruiKadJeMazis = false;  // the belly is being stroked
    static inline bool GlavnaSoba = false;        // the play room is open
    static inline bool MuzickaSoba = false;       // the songs screen is open
    static inline bool klavirSoba = false;        // the piano room is open
    static inline bool AktivanSettingsEkran = false;
    static inline bool aktivnidodatniekrani = false;
    static inline bool UsaoUMiniIgricu = false;
    static inline bool PoceoDaIgraMiniIgricu = false;
    static inline bool paliMiniGamesizLevoMenija = false;
    static inline bool zoviLeaderBoard = false;
    // Mood flags the needs model also derives.
    static inline bool hoceDaseIgra = false;      // wants to play (play need low)
    static inline bool HoceDaSePreslvlaci = false;  // wants new clothes (dressing need low)
    // Back to the values at process start (tests).
    static void resetStatics();

    // --- Scene-wired ---
    engine::Ref<ZvuciSve> ctrlZvuka;
    bool IskljuciMackaInterakcijaZvuk = true;
    engine::Ref<engine::GameObject> Muve;
    engine::Ref<engine::GameObject> OblacicGladnaMacka;
    engine::Ref<engine::GameObject> SlushanjeObjekat;
    engine::Ref<engine::Animator> MackaAnim;
    std::vector<float> DuzineAnimacije;
    engine::Ref<engine::GameObject> efekatPapricica;
    std::shared_ptr<engine::Material> MackaMat;
    engine::Ref<engine::Animator> ChiFanAnimator, XiZaoAnimator;
    std::string ChiFanHappyStateName = "eat_happy", XiZaoHappyStateName = "eat_happy";
    std::string ChiFanIdleStateName = "idel", XiZaoIdleStateName = "idel";
    engine::Ref<engine::AudioSource> ChiFanAudioSource, XiZaoAudioSource;
    std::shared_ptr<const engine::AudioClip> ChiFanClip, XiZaoClip;
    float ChiFanVolume = 1, XiZaoVolume = 1;

    // --- Feeding (scene-wired) ---
    engine::Ref<engine::GameObject> UstaTacka;       // the point at the cat's mouth
    engine::Ref<engine::GameObject> HolderHranaSve;  // children 0, 1, 2: the three plates
    bool unlockSecondFoodSlot = false, unlockThirdFoodSlot = false;  // read from the store at start
    engine::Ref<ClickButton> foodRewardButton;                // unlocks plates 2 and 3 by a video
    engine::Ref<engine::TextMesh> foodRefreshCountdownText;   // the shared refill countdown
    float foodRefreshDelaySeconds = 30;

    // How the plates stand; false while no pet controller exists.
    static bool IsWaitingUnifiedFoodRefresh();
    static bool IsSecondFoodSlotUnlocked();
    static bool IsThirdFoodSlotUnlocked();
    // Where a released food glides back to, in the plate holder's frame, by plate.
    static constexpr float kPovratakX[3] = {-0.45f, 0, 0.45f};
    static constexpr float kPovratakY = 0.57f, kPovratakZ = -0.5f;
    static constexpr float kKorakPovratka = 0.05f;    // world units a frame
    static constexpr float kDubinaHrane = 8.823821f;  // a dragged food's distance from the camera

    KontrolaMacke();

    void PremiumAnimacije(int anim);
    void PustiAnimaciju(int animBroj);
    void PustiZvuk(int zvuk);
    void PustiLoop(int zvuk);
    void ZaustaviLoop(int zvuk);
    void ZaustaviMackaZvuk();
    void OnemoguciKlik();
    void OmoguciKlik();
    void UgashenoSnimanje();
    void PodesiDaLiJePrljava();
    void PustiXiZaoReakcijuJednom();
    void PustiChiFanReakcijuJednom();
    void ZaustaviChiFanIXiZaoReakcijeOdmah();
    // The hot pepper: tint the cat red, then back to white.
    void PokreniPapricicu();

    // Feeding: which plates are available, the reward button and the countdown text, a food
    // for a plate that has none, the shared refill countdown and the reward button's handler.
    void RefreshFoodSlotLockState();
    void RefreshFoodUI();
    void EnsureFoodOnSlot(int slot);
    void StartUnifiedFoodRefresh();
    void OnFoodRewardButtonClicked();

    void start() override;
    void update() override;
    void onDisable() override;
    void onDestroy() override;
    void onApplicationQuit() override;

    // Read-outs for the screens and tests.
    bool mozeAnimacija() const { return mozeanimacija; }
    bool spava() const { return Spavanje; }
    int brojUdaraca() const { return udaranjeBrojac; }
    int trenutnaAnimacija() const;
    bool vuceHranu() const { return PoceoHrana; }
    bool vracaHranu() const { return VratiHranu; }
    bool neceViseDaJede() const { return necevisedaJede; }
    float otvaranjeUsta() const { return OtvaranjeHrana; }
    engine::GameObject* hranaURuci() const { return Hrana1.get(); }
    float preostaloDoDopune() const { return foodRefreshRemainSeconds; }
    bool cekaDopunu(int slot) const { return slot >= 0 && slot < 3 && pendingFoodRefillSlots[slot]; }
    // The plate a food belongs to by its name (0, 1, 2), or -1.
    static int slotHrane(const std::string& ime);

    // The number of the animation parameter's entries every reaction reads its length from.
    static constexpr const char* kParametar = "MackaAnimacija";

private:
    struct Reakcija;
    engine::Routine Cekaj(float duzina);
    engine::Routine PustiZvukSakashnjenjem(float time, int zvuk);
    engine::Routine nakon(float sekundi, std::function<void()> posao);
    engine::Routine ljutnja();
    engine::Routine proveraStomaka();
    engine::Routine krajPredenja();
    engine::Routine neceDaSeIgra();
    engine::Routine papricica();
    engine::Routine reakcijaAnimacija(Reakcija& r, int broj);
    engine::Routine reakcijaZvuk(Reakcija& r);

    void postavi(int anim);
    void restartujCekaj(float duzina);
    void sakrijSlusanje();
    std::string pogodi() const;
    bool jeSwipe() const;
    void vertikalniSwipe();
    void glava();
    void swipePraznog();
    void tap();
    void pokreniNeceDaSeIgra();
    void zavrsiPredenje();
    void pustiReakciju(Reakcija& r);
    void zaustaviReakciju(Reakcija& r, engine::AudioSource* drugiIzvor);
    engine::AudioSource* izvorReakcije(Reakcija& r);

    // Feeding.
    void pokreniHranu();  // the food part of start
    bool slotDostupan(int slot) const;
    bool pocniHranu();  // false: a locked plate's food, the rest of the frame is skipped
    void vuciHranu();
    void pustiHranu();
    void pojediHranu();
    void vratiHranu();
    void napuniOdmah(int slot);
    void dodeliTanjire();
    void SaveRuntimeFoodState();
    static void ClearRuntimeFoodState();
    engine::Routine odbrojavanjeDopune();

    // Kept across scene loads within one run of the app, so the countdown survives a mini-game.
    static inline bool runtimeFoodStateValid = false, runtimeFoodStateWaiting = false;
    static inline float runtimeFoodStateRemainSeconds = 0;
    static inline int runtimePendingFoodMask = 0;
    engine::Ref<engine::GameObject> Hrana1;
    float OtvaranjeHrana = 0;
    engine::Vec3 PocetnaPozHrana;
    bool PoceoHrana = false, VratiHranu = false, necevisedaJede = false, animacijaDaNeceDaJede = true;
    bool waitingUnifiedFoodRefresh = false;
    float foodRefreshRemainSeconds = 0;
    bool pendingFoodRefillSlots[3] = {false, false, false};
    int nagradaKlikId_ = 0;
    bool izlazi_ = false;  // the app is quitting: the countdown is not kept

    bool mozeanimacija = true;
    bool MozeSlushanje = false;
    bool PoceoSwipe = false, PoceoStomak = false, PoceoGlavu = false;
    bool drziPristisnuto = false;
    bool Spavanje = false;
    engine::Vec2 PozicijaMisPocetna, PozicijaMisKrajnja;
    float Sirina = 540;
    std::string rez;
    int udaranjeBrojac = 0;
    bool jednomPustiDaNecedaSeIgra = true;
    bool KaCrveno = false, KaBelo = false;
    int lastChiFanRequestId = 0, lastXiZaoRequestId = 0;
    struct Reakcija {
        const char* ime;  // "ChiFan" / "XiZao"
        engine::Ref<engine::Animator>* animator;
        std::string* happy;
        std::string* idle;
        engine::Ref<engine::AudioSource>* izvor;
        std::shared_ptr<const engine::AudioClip>* clip;
        float* volume;
        int* zahtev;
        engine::Ref<engine::AudioSource> nadjenIzvor;
    };
    Reakcija chiFan_{}, xiZao_{};
};
