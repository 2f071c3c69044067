#pragma once
// The main screen on "Glavni": switches the house's rooms, lays out and answers the room
// buttons (picked through the HUD camera), runs the bedroom's light and sleep, the play room's
// kiss, gift, play and yarn buttons, the sleep potion and the chest, the songs room with its
// playlist and dances, and picks the room the scene opens in.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "game/localization/IzgledJezika.h"

namespace engine {
class Animator;
class AudioSource;
class Camera;
class TextMesh;
struct Material;
}  // namespace engine
class KontrolaMacke;
class ZvuciSve;

class glavniEkran : public engine::Component {
public:
    using Objekti = std::vector<engine::Ref<engine::GameObject>>;

    // Room numbers, as UkljuciSobu takes them (5 is no room).
    struct Soba {
        static constexpr int Igra = 0, Spavaca = 1, Garderoba = 2, Kuhinja = 3, Kupatilo = 4, Pesme = 6, Klavir = 7;
    };

    // --- Room content, indexed by room number (0 play, 1 bed, 2 dress, 3 kitchen, 4 bath,
    // 6 songs, 7 piano); exactly the current room's entries are active ---
    Objekti SobePozadine;       // backgrounds
    Objekti SobeDugmiciEkrani;  // the room's own buttons and screens
    Objekti AktivnaStanja;      // the room's state objects

    // --- Button rows ---
    Objekti DugmiciDole;       // 0 play room, 1 dressing room, 2 kitchen, 3 bathroom, 4 bedroom
    Objekti DugmiciDoleIznad;  // the highlighted twin of each, shown over the current room's
    Objekti DugmiciLevo;       // left column; the first is the mini-games button
    Objekti DugmiciDesno;      // right column
    bool IskljuciDressUpDugme = true;   // hide the dressing-room button (room 2 opens room 0)
    bool IskljuciSpavanjeDugme = true;  // hide the bedroom button
    bool IskljuciLeveDugmice = true;    // hide every left button but the first

    // --- Hints and extras ---
    Objekti SobeTutorijali;  // hint objects (9 put to bed, 12 the gift, 13 the light switch)
    Objekti rukaPokazivac;   // pointing hands (5 at the light switch)
    engine::Ref<engine::GameObject> OblacicGladnaMacka;
    engine::Ref<engine::GameObject> poklonKutija;
    Objekti Pokloni;  // the three gifts
    engine::Ref<engine::GameObject> Poljubac;
    engine::Ref<engine::GameObject> zvezdicePotion;
    engine::Ref<engine::GameObject> watchVideoEkarn;  // the watch-video dialog
    Objekti SijalicaOnOFF;  // the light switch's icons: 0 light on, 1 light off
    engine::Ref<engine::GameObject> SpavanjeGame;  // the cat asleep on the bed
    engine::Ref<engine::GameObject> splash;        // covers the start
    engine::Ref<engine::GameObject> DressUpEkran;  // while it shows, the room buttons do nothing
    engine::Ref<engine::GameObject> MackaCela;     // the whole cat
    engine::Ref<engine::Animator> MackaAnim;
    engine::Ref<KontrolaMacke> SkriptaMacka;
    engine::Ref<ZvuciSve> kontrolaZvuka;
    engine::Ref<engine::Camera> HudCamera;
    engine::Color Tamna = engine::Color::hex(0x3a4378);  // the room's light with the lamp off
    std::shared_ptr<engine::Material> Odelo;          // the cat's outfit
    // The engine has no scene lighting: the ambient light is drawn by this overlay over the
    // world, shown while the ambient is not white.
    engine::Ref<engine::GameObject> TamnaSoba;

    // --- Songs ---
    std::vector<engine::Ref<engine::AudioSource>> Pesmica;  // one per song
    engine::Ref<engine::TextMesh> ImePesme;
    engine::Ref<engine::Animator> PadajuciAnim;  // the song menu, bool "JesteGore"
    engine::Ref<engine::GameObject> StrelicaPadajuci;

    glavniEkran();
    void awake() override;
    void start() override;
    void update() override;

    // --- Named messages ---
    void EnergijaSpavacaSobaNaPocetku(int e);
    void UpaliSvetlo();
    void UpaliCarolsizHowToPlay();
    void UpaliPianoizHowToPlay();
    void UkljuciPrethodnu();
    void ProveriTutorijal(int) {}

    // Opens room `n`.
    void UkljuciSobu(int n);
    // The recorder's calls: the cat listens (3), the cat talks (41).
    void StartSlushaAnim();
    void StartSpeak();

    // --- Read-outs (tests, tools) ---
    int trenutna() const { return trenutnaSoba; }
    int prethodna() const { return prethodnaSoba; }
    bool svetloUgaseno() const { return Svetlo; }
    bool vracaSe() const { return vracaSeSaSpavanja; }
    bool meniGore() const { return MeniCarolsGore; }
    int pesma() const { return trenutnaPesma; }
    engine::Color ambijent() const { return ambijent_; }

    // Song titles: text table entries, one per song.
    static constexpr std::array<int, 6> brojkeZaPesme{51, 52, 53, 54, 55, 60};

private:
    void rasporediDugmice();
    bool dressUpOtvoren() const;
    void sakrijOznacene();
    void sakrijDesne24();
    // The name a picked object answers to (its button's, for buttons and their parts).
    std::string razresi(engine::GameObject* pogodjen, engine::GameObject** dugme) const;
    engine::GameObject* pogodi() const;
    // What each button does, by the name it answers to; other names do nothing.
    using Akcija = std::function<void(glavniEkran&)>;
    static const std::unordered_map<std::string, Akcija>& akcije();
    void izvrsi(const std::string& ime);
    // The room buttons' own steps.
    void otvoriDugmetom(int soba, bool saReklamom);
    void posleKlika(std::function<void()> posao);
    // The play room's buttons that take the kiss and gift away and ask the cat for `anim`.
    void prekidDugmetom(const char* ime, int anim);
    void poljubac();
    void poklon();
    void poklonce();
    void kovceg();
    void napitak();

    void zaustaviZvuke();
    void zvuk(int n);
    void loop(int n, bool pusti);
    void animacija(int n);
    void reklama();
    void probudiMacku();
    void postaviAmbijent(engine::Color c);
    void sijalica(int upaljena);
    void sakrijTutorijale();
    void prekid(int anim);
    void prekidacSvetla();
    void ugasiSvetloBezSna();
    void meniGoreDole(bool gore);
    void pokreniPesme();
    void pustiPesmu(int p, bool bezPlesa = false);
    void zaustaviPesme();
    void plesi(int broj);
    void nazad();
    void otvoriPrethodnu();

    static void prikazi(const engine::Ref<engine::GameObject>& o, bool da);
    static void prikazi(const Objekti& lista, size_t i, bool da);

    engine::Routine posle(float sekundi, std::function<void()> posao);
    engine::Routine UpaliZZZ();
    engine::Routine plesNaPocetku();
    engine::Routine plejlista(float duzina);

    int trenutnaSoba = 0;
    int prethodnaSoba = 0;
    bool Svetlo = false;  // true while the bedroom light is off
    std::string rez;
    bool vracaSeSaSpavanja = false;
    bool MeniCarolsGore = true;
    int trenutnaPesma = -1;
    int randPesme = 0;
    bool kojaAnimPesme = false;
    engine::Color ambijent_ = engine::Color::white();
    IzgledJezika izgledNaslova_;           // the song title's font for the language
};
