#pragma once
// The jump game's cat on "kobeGlavni": it bounces by itself whenever it lands on a platform from
// above, and the player steers it left and right; the screen wraps at its edges. Springs,
// trampolines, rockets and propellers throw it upward, shields, magnets and double points change
// contacts and scoring for a few seconds, monsters end the game unless stomped or shielded, and
// falling onto the death line under the camera ends it too. Every five units climbed it asks the
// generator for the next pattern.
#include <array>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

namespace engine {
class Animator;
class BoxCollider2D;
class Collider2D;
class Rigidbody2D;
class TextMesh;
}  // namespace engine
class KontrolaPlatformi;

class Pudla : public engine::Component {
public:
    // --- Shared with the scene's other components (and across scenes) ---
    static inline float PoeniBroj = 0;     // this game's score
    static inline bool Mrtav = false;      // the game is over or paused
    static inline bool ZmajKoske = false;  // a rocket or propeller flight is on: bones fly faster
    static void resetStatics() {
        PoeniBroj = 0;
        Mrtav = ZmajKoske = false;
    }

    // --- What the generator reads ---
    bool RaketaAktivna = false, ElisaUkljucena = false, FederAktivan = false, OdskocnaAktivna = false;
    bool Ozivljavanje = false;
    bool PokupljenStit = false, Magnet = false, Dupli = false;
    // Any launch is carrying the cat.
    bool nosen() const { return RaketaAktivna || ElisaUkljucena || FederAktivan || OdskocnaAktivna; }

    // --- Scene-wired ---
    engine::Ref<engine::TextMesh> ScoreText, HighScoreText, PoeniText, VisinaText;
    engine::Ref<engine::GameObject> HUD, PauzaEkran, GameOverEkran, HoverManja;
    engine::Ref<engine::Animator> ManjaPudla;  // the cat's body; float "Brzina" = vertical speed
    engine::Ref<engine::GameObject> Stit, MagnetEff, MagnetColl, DupliEff, ElisaGame, Zmaj1;
    engine::Ref<KontrolaPlatformi> Kontrola;
    std::vector<engine::Ref<engine::AudioSource>> Zvuci;  // by the numbers below

    enum Zvuk { kElisa = 0, kFeder = 1, kRaketa = 2, kOdskok = 3, kTrambolina = 4, kSmrt = 6, kPuklo = 7 };

    // Power-up durations by upgrade level 0 to 4, and the current ones.
    std::array<float, 5> DuzineMEGE{5, 6, 7, 8, 9}, DuzineSTITOVI{5, 6, 7, 8, 9}, DuzineMAGNETI{5, 6, 7, 8, 9},
        DuzineDUPLI{5, 6, 7, 8, 9}, DuzineELISE{5, 6, 7, 8, 9}, DuzineRAKETE{5, 6, 7, 8, 9};
    float DuzinaMega = 5, DuzinaStit = 5, DuzinaMagnet = 5, DuzinaDupli = 5, DuzinaElisa = 5, DuzinaRaketa = 5;

    // The landing speed and what throws the cat higher.
    static constexpr float kBrzinaOdskoka = 13.7f, kFederBrzina = 21, kTrambolinaBrzina = 30, kRaketaBrzina = 25,
                           kElisaBrzina = 15;

    Pudla();
    void start() override;
    void onEnable() override;
    void update() override;
    void fixedUpdate() override;
    void onApplicationPause(bool paused) override;
    void onTriggerEnter2D(engine::Collider2D& other) override;

    void LeftMove();
    void RightMove();
    void StopMove();
    void Pauziraj();
    void Odpauziraj();
    void PovecajPoene(int brojka);
    void PoginuoSiSkroz();
    void SacuvajVrednosti();
    void Ozivi();
    void UcitajTrajanja();

    // Power-ups as picked up.
    void StitPokupljen();
    void MagnetPokupljen();
    void DupliPokupljen();
    void PrekiniStit();
    void PrekiniMagnet();
    void PrekiniDupli();

    // For the scene and tests.
    float moveSpeed() const { return moveSpeed_; }
    float maxVisina() const { return maxVisina_; }
    float granica() const { return Granica_; }
    bool ubioGaMonster() const { return UbioGaMonster_; }

private:
    engine::Rigidbody2D* telo() const;
    engine::BoxCollider2D* kutija() const;
    void zvuk(int i, bool pusti = true);
    bool sleteo(const engine::GameObject& o) const;
    void odskoci();
    void odPlatforme(const engine::GameObject& platforma);
    void okidac(engine::GameObject& o, const std::string& ime);
    void monster(engine::GameObject& o);
    static void prikazi(const engine::Ref<engine::GameObject>& o, bool active);

    engine::Routine raketa();
    engine::Routine elisa();
    engine::Routine prekidaj(engine::Ref<engine::GameObject> slika, float posle);
    engine::Routine ugasiPosle(bool Pudla::*zastavica, float sekundi);
    engine::Routine krajOzivljavanja();

    float PocetnoVreme_ = 0, KrajnjeVreme_ = 0;
    float maxVisina_ = 0;
    double vreme_ = 0;
    float Granica_ = -2.8125f;
    float moveDirection_ = 0, moveSpeed_ = 0;
    float PozicijaPrethodnaPlatforma_ = -10;
    float PozicijaZaPravljenje_ = 0;
    float BrzinaVel_[2] = {0, 0};
    bool UbioGaMonster_ = true;
    bool ElisaZvukTraje_ = false, RaketaZvukTraje_ = false;
};
