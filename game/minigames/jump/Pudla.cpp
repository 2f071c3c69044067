/*
 * Runs the cat in the jump game: steering, bounces, pick-ups, score, pause, death and revival.
 * fixedUpdate moves the cat sideways and asks Kontrola for more platforms as it climbs, while
 * onTriggerEnter2D picks a reaction by the touched object's name and starts the timed effects.
 * Mrtav is shared with the other scripts and is true both after death and during a pause. Pauziraj
 * and Odpauziraj belong together, since the second restores the velocity the first one stored.
 */
#include "game/minigames/jump/Pudla.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/storage/Preferences.h"
#include "game/helpers/Tekst.h"
#include "game/minigames/jump/KontrolaPlatformi.h"
#include "game/pet/KontrolaMacke.h"
#include "game/platform/Komunikacija.h"
#include "game/start/Kljucevi.h"

namespace {
constexpr float kOsvezavanjeHuda = 0.3f;  // seconds of game time between HUD refreshes
// Speed grows by 0.1 a physics step, so full speed comes after about six steps. fixedUpdate
// multiplies it by 0.1, which makes 0.06 units a step the most the cat moves sideways.
constexpr float kKorakUpravljanja = 0.1f, kNajvecaBrzina = 0.6f;
constexpr float kVisinaKoraka = 5;        // units climbed per generation step
}  // namespace

Pudla::Pudla() {
    on("LeftMove", &Pudla::LeftMove);
    on("RightMove", &Pudla::RightMove);
    on("StopMove", &Pudla::StopMove);
    on("Pauziraj", &Pudla::Pauziraj);
    on("Odpauziraj", &Pudla::Odpauziraj);
    on("PovecajPoene", &Pudla::PovecajPoene);
    on("PoginuoSiSkroz", &Pudla::PoginuoSiSkroz);
    on("SacuvajVrednosti", &Pudla::SacuvajVrednosti);
    on("Ozivi", &Pudla::Ozivi);
    // StitPokupljen, MagnetPokupljen and DupliPokupljen pass the names of these last three to
    // invoke, so a name must be changed in both places.
    on("PrekiniStit", &Pudla::PrekiniStit);
    on("PrekiniMagnet", &Pudla::PrekiniMagnet);
    on("PrekiniDupli", &Pudla::PrekiniDupli);
}

engine::Rigidbody2D* Pudla::telo() const { return gameObject().getComponent<engine::Rigidbody2D>(); }
engine::BoxCollider2D* Pudla::kutija() const { return gameObject().getComponent<engine::BoxCollider2D>(); }

// An unset reference is skipped, so a missing picture does not stop the effect it belongs to.
void Pudla::prikazi(const engine::Ref<engine::GameObject>& o, bool active) {
    if (auto* g = o.get()) g->setActive(active);
}

// An index outside Zvuci or an empty entry is ignored.
void Pudla::zvuk(int i, bool pusti) {
    if (i < 0 || size_t(i) >= Zvuci.size()) return;
    if (auto* s = Zvuci[size_t(i)].get()) pusti ? s->play() : s->stop();
}

void Pudla::UcitajTrajanja() {
    auto& p = prefs();
    // Levels index five-entry tables; a stored level beyond them counts as the nearest end.
    auto nivo = [&](const IntPref& k) { return size_t(std::clamp(k.get(p), 0, 4)); };
    DuzinaMega = DuzineMEGE[nivo(Kljuc::NivoMega)];
    DuzinaStit = DuzineSTITOVI[nivo(Kljuc::NivoStit)];
    DuzinaMagnet = DuzineMAGNETI[nivo(Kljuc::NivoMagnet)];
    DuzinaDupli = DuzineDUPLI[nivo(Kljuc::NivoDupli)];
    DuzinaElisa = DuzineELISE[nivo(Kljuc::NivoElisa)];
    DuzinaRaketa = DuzineRAKETE[nivo(Kljuc::NivoRaketa)];
}

void Pudla::start() {
    // This sets gravity for the whole physics world; the flights switch it off for the cat alone
    // through gravityScale.
    engine().physics().gravity = {0, -20, 0};
    UcitajTrajanja();
    Mrtav = false;
    BrzinaVel_[0] = BrzinaVel_[1] = 0;
    PoeniBroj = 0;
    ZmajKoske = false;
    if (auto* cam = engine::Camera::main(engine())) {
        const float dubina = gameObject().position().z - cam->gameObject().position().z;
        // The world x of the screen's left edge at the cat's depth. fixedUpdate takes -Granica_ as
        // the right edge, so this relies on a view centred on x = 0.
        Granica_ = cam->screenToWorldPoint({0, 0, dubina}).x;
    }
    PocetnoVreme_ = float(time().time());
    KontrolaMacke::UsaoUMiniIgricu = true;
    if (find("brojacAchivement")) send("brojacAchivement", "PovecajJump");
}

void Pudla::onEnable() {
    if (auto* c = gameObject().child(0)) c->setActive(true);
}

void Pudla::update() {
    if (Komunikacija::Chartboost) return;
    // Mrtav is true during a pause as well, so a second back press cannot run Pauziraj again and
    // overwrite the stored velocity.
    if (input().backReleased() && !Mrtav) Pauziraj();
}

void Pudla::onApplicationPause(bool paused) {
    if (paused && !Mrtav) Pauziraj();
}

// These three only set a direction, which holds until the next message; fixedUpdate turns it into
// speed.
void Pudla::LeftMove() { moveDirection_ = -1; }
void Pudla::RightMove() { moveDirection_ = 1; }
void Pudla::StopMove() { moveDirection_ = 0; }

void Pudla::fixedUpdate() {
    if (Komunikacija::Chartboost) return;
    engine::GameObject& o = gameObject();
    engine::Rigidbody2D* b = telo();
    if (!Mrtav) {
        if (time().time() - vreme_ >= kOsvezavanjeHuda) {
            vreme_ = time().time();
            const float y = o.position().y;
            // The height shown is the highest one noted so far, so it does not drop when the cat
            // falls.
            if (y > maxVisina_) {
                maxVisina_ = y;
                char tekst[32];
                std::snprintf(tekst, sizeof tekst, "%.2f", double(maxVisina_));
                if (auto* t = VisinaText.get()) t->text = tekst;
            }
            if (auto* t = PoeniText.get()) t->text = Tekst::broj(PoeniBroj);
        }
        // A reversal first stops the cat for one step.
        if (moveDirection_ > 0) moveSpeed_ = moveSpeed_ >= 0 ? moveSpeed_ + kKorakUpravljanja : 0;
        else if (moveDirection_ < 0) moveSpeed_ = moveSpeed_ <= 0 ? moveSpeed_ - kKorakUpravljanja : 0;
        else moveSpeed_ = 0;
        moveSpeed_ = std::clamp(moveSpeed_, -kNajvecaBrzina, kNajvecaBrzina);
        o.translate({moveSpeed_ * 0.1f, 0, 0});
        engine::Vec3 p = o.position();
        // Past one edge the cat comes in at the other: with Granica_ = -3, x = -3.1 becomes 3. The
        // tests are strict, so a cat standing exactly on the edge is not sent back.
        if (p.x < Granica_) o.setPosition({-Granica_, p.y, p.z});
        else if (p.x > -Granica_) o.setPosition({Granica_, p.y, p.z});
        if (auto* a = ManjaPudla.get()) a->setFloat("Brzina", b ? b->velocity.y : 0);
    }
    const float y = o.position().y;
    if (y > PozicijaZaPravljenje_ + kVisinaKoraka) {
        const float stari = PozicijaZaPravljenje_;
        // The new mark is the height reached, not the old mark plus 5: from 10, a cat at 15.4 sets
        // 15.4, and the next pattern waits until it is above 20.4. Kontrola gets the old mark, 10,
        // to build from.
        PozicijaZaPravljenje_ = y;
        if (auto* k = Kontrola.get()) k->Presao5Metra(stari);
        PovecajPoene(8);
    }
}

// Points are added to the score only here, so Dupli doubles every award: a climb bonus of 20
// becomes 40.
void Pudla::PovecajPoene(int brojka) { PoeniBroj += float(Dupli ? brojka * 2 : brojka); }

// Falling, feet more than 0.2 above the other object and within 0.6 of it sideways.
bool Pudla::sleteo(const engine::GameObject& o) const {
    const engine::Rigidbody2D* b = telo();
    const engine::Vec3 ja = gameObject().position(), on = o.position();
    // The velocity test lets the cat rise through a platform from below without bouncing.
    return b && b->velocity.y < 0 && on.y < ja.y - 0.2f && std::fabs(on.x - ja.x) < 0.6f;
}

void Pudla::odskoci() {
    // The speed is set, not added to, so a bounce has the same strength however fast the fall was.
    if (auto* b = telo()) b->velocity.y = kBrzinaOdskoka;
}

// A bounce off an ordinary kind of platform: the climb bonus (once per platform higher than
// 2 above the last one that paid) and the bounce sound.
void Pudla::odPlatforme(const engine::GameObject& platforma) {
    odskoci();
    const float y = platforma.position().y;
    // After a platform at 10 has paid, one at 12 pays nothing, while one at 12.1 pays and becomes
    // the new mark. Bouncing on the same platform therefore earns the bonus once.
    if (y - 2 > PozicijaPrethodnaPlatforma_) {
        PovecajPoene(20);
        PozicijaPrethodnaPlatforma_ = y;
    }
    zvuk(kOdskok);
}

// Fires an animation trigger on the touched object (or, when it has none, on its parent).
void Pudla::okidac(engine::GameObject& o, const std::string& ime) {
    auto* a = o.getComponent<engine::Animator>();
    if (!a && o.parent()) a = o.parent()->getComponent<engine::Animator>();
    if (a) a->setTrigger(ime);
}

// Each name has its own branch, and the platform scripts are reached by messages to the touched
// object's parent. While nosi is true, springs, trampolines, monsters and the Mega size pick-up
// are ignored; bones, shield, magnet and double points are still collected.
void Pudla::onTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& o = other.gameObject();
    engine::GameObject* roditelj = o.parent();
    const std::string& ime = o.name();
    const bool nosi = nosen();

    if (ime == "PlatformaDete" || ime == "PlatformaDeteLevo" || ime == "PlatformaDeteGore" ||
        ime == "PlatformaDetePomeranje2") {
        if (sleteo(o)) odPlatforme(o);
    } else if (ime == "PlatformaPrekidac") {
        if (!sleteo(o)) return;
        odPlatforme(o);
        // This comes on top of the climb bonus, so a switch platform can pay 20 + 21 = 41, or 82
        // with Dupli.
        PovecajPoene(21);
        if (roditelj) roditelj->sendMessage("PromeniStanje");
    } else if (ime == "PlatformaPojavljivanje") {
        if (!sleteo(o)) return;
        odPlatforme(o);
        PovecajPoene(52);
        if (roditelj) roditelj->sendMessage("SkocioNaMene");
    } else if (ime == "PlatformaDetePomeranje") {
        if (!sleteo(o)) return;
        odPlatforme(o);
        PovecajPoene(100);
        if (roditelj) roditelj->sendMessage("SkocioNaMene");
    } else if (ime == "PlatformaDeteNestaje") {
        if (!sleteo(o)) return;
        odPlatforme(o);
        if (roditelj) roditelj->sendMessage("UgasiSeSkocio");
    } else if (ime == "PlatformaKadSkocis") {
        if (!sleteo(o)) return;
        odPlatforme(o);
        if (roditelj) roditelj->setActive(false);
    } else if (ime == "PlatformaLazna") {
        if (!sleteo(o)) return;
        // There is no call to odskoci here: a fake platform pays and breaks, and the cat keeps
        // falling.
        PovecajPoene(8);
        okidac(o, "Pukni");
        zvuk(kPuklo);
    } else if (ime == "Feder") {
        if (nosi || !sleteo(o)) return;
        PovecajPoene(34);
        FederAktivan = true;
        okidac(o, "Skocio");
        if (auto* b = telo()) b->velocity.y = kFederBrzina;
        zvuk(kFeder);
        // The flag is cleared by time, 1.1 seconds after the launch, and not by the cat's height
        // or speed.
        startRoutine("FederAktivan", ugasiPosle(&Pudla::FederAktivan, 1.1f));
    } else if (ime == "Odskocna") {
        if (nosi || !sleteo(o)) return;
        PovecajPoene(60);
        OdskocnaAktivna = true;
        okidac(o, "Skocio");
        if (auto* b = telo()) b->velocity.y = kTrambolinaBrzina;
        zvuk(kTrambolina);
        startRoutine("OdskocnaAktivna", ugasiPosle(&Pudla::OdskocnaAktivna, 1.5f));
    } else if (ime == "Raketa") {
        // Only one flight runs at a time, and the pick-up stays in place if refused. The flags
        // outlast the flight itself by 0.4 seconds for the rocket and 0.5 for the propeller, so a
        // new one is refused during that time too.
        if (RaketaAktivna || ElisaUkljucena) return;
        o.setActive(false);
        startRoutine("Raketa", raketa());
        zvuk(kRaketa);
    } else if (ime == "Elisa") {
        if (RaketaAktivna || ElisaUkljucena) return;
        o.setActive(false);
        startRoutine("Elisa", elisa());
        zvuk(kElisa);
    } else if (ime == "KrajIgre") {
        zvuk(kSmrt);
        // This must be set before PoginuoSiSkroz, because SacuvajVrednosti uses it to choose which
        // cause of death to count.
        UbioGaMonster_ = false;
        PoginuoSiSkroz();
        o.translate({0, -5, 0});
    } else if (ime == "Koska") {
        PovecajPoene(2);
        const engine::Vec3 k = o.position(), ja = gameObject().position();
        // The curved flight needs a distance of at least 1 on both axes: a bone 1.2 across and 1.5
        // up flies, while one 3 across and 0.4 up is collected at once.
        if (std::fabs(k.y - ja.y) >= 1 && std::fabs(k.x - ja.x) >= 1) o.sendMessage("PokupioTe", &gameObject());
        else o.sendMessage("PokupioTeBezMagnet");
    } else if (ime == "Monster") {
        if (!nosi) monster(o);
    } else if (ime == "MegaSize") {
        if (nosi) return;
        PovecajPoene(15);
        o.setActive(false);
    } else if (ime == "Stit") {
        PovecajPoene(15);
        o.setActive(false);
        StitPokupljen();
    } else if (ime == "Magnet") {
        PovecajPoene(15);
        o.setActive(false);
        MagnetPokupljen();
    } else if (ime == "DupliPoeni") {
        PovecajPoene(15);
        o.setActive(false);
        DupliPokupljen();
    }
}

// A falling cat whose position is more than 0.05 above the monster and within 0.7 of it sideways
// bounces off and switches off the monster's parent, shield or no shield. In any other contact the
// shield saves the cat and pays 11, and without it the game ends.
void Pudla::monster(engine::GameObject& o) {
    const engine::Rigidbody2D* b = telo();
    const bool pada = b && b->velocity.y < 0;
    const engine::Vec3 m = o.position(), ja = gameObject().position();
    if (pada) {
        if (m.y < ja.y - 0.05f && std::fabs(m.x - ja.x) < 0.7f) {
            odskoci();
            PovecajPoene(24);
            if (o.parent()) o.parent()->setActive(false);
            return;
        }
        if (PokupljenStit) {
            log().info("UbijMonstera");
            PovecajPoene(11);
            return;
        }
    } else if (PokupljenStit) {
        PovecajPoene(11);
        return;
    }
    log().info("KrajIgre");
    PoginuoSiSkroz();
    zvuk(kSmrt);
}

// The member pointer names the flag to clear, so the spring and the trampoline share one timer.
engine::Routine Pudla::ugasiPosle(bool Pudla::*zastavica, float sekundi) {
    co_await engine::wait(sekundi);
    this->*zastavica = false;
}

engine::Routine Pudla::raketa() {
    RaketaAktivna = true;
    ZmajKoske = true;
    prikazi(Zmaj1, true);
    // Pauziraj stops the rocket sound in any case; this flag tells Odpauziraj whether to start it
    // again.
    RaketaZvukTraje_ = true;
    if (auto* b = telo()) {
        // Without gravity the speed set once below is not worn down during the flight, so it needs
        // no renewing each step.
        b->gravityScale = 0;
        b->velocity.y = kRaketaBrzina;
    }
    co_await engine::wait(DuzinaRaketa);
    ZmajKoske = false;
    if (auto* b = telo()) b->gravityScale = 1;
    zvuk(kRaketa, false);
    RaketaZvukTraje_ = false;
    prikazi(Zmaj1, false);
    // The rocket blinks out as it falls away.
    co_await engine::wait(0.1);
    prikazi(Zmaj1, true);
    co_await engine::wait(0.1);
    prikazi(Zmaj1, false);
    co_await engine::wait(0.1);
    prikazi(Zmaj1, true);
    co_await engine::wait(0.1);
    RaketaAktivna = false;
    prikazi(Zmaj1, false);
}

engine::Routine Pudla::elisa() {
    ElisaUkljucena = true;
    ZmajKoske = true;
    ElisaZvukTraje_ = true;
    prikazi(ElisaGame, true);
    if (auto* b = telo()) {
        b->gravityScale = 0;
        b->velocity.y = kElisaBrzina;
    }
    // The blinking runs as a routine of its own next to this one, which keeps the full length and
    // hides the picture at the end.
    startRoutine("PrekidajElisu", prekidaj(ElisaGame, DuzinaElisa - 1));
    co_await engine::wait(DuzinaElisa);
    prikazi(ElisaGame, false);
    ZmajKoske = false;
    if (auto* b = telo()) b->gravityScale = 1;
    zvuk(kElisa, false);
    ElisaZvukTraje_ = false;
    co_await engine::wait(0.5);
    ElisaUkljucena = false;
}

// Warns that an effect is about to end: it blinks through its last 0.8 s.
engine::Routine Pudla::prekidaj(engine::Ref<engine::GameObject> slika, float posle) {
    co_await engine::wait(posle);
    for (auto [vidi, koliko] : {std::pair{false, 0.1}, {true, 0.1}, {false, 0.2}, {true, 0.2}, {false, 0.2}}) {
        prikazi(slika, vidi);
        co_await engine::wait(koliko);
    }
    // The blinking takes 0.8 seconds and is started one second before the end, so the picture
    // shows for about the last 0.2 seconds until the effect's own end hides it.
    prikazi(slika, true);
}

void Pudla::StitPokupljen() {
    // A shield taken while one is on starts the time afresh and does not add to it: with a length
    // of 10 seconds, a second one taken after 6 ends at 16. Without the cancelling, the first
    // timer would end it at 10.
    if (PokupljenStit) {
        cancelInvoke("PrekiniStit");
        stopRoutine("PrekidajStit");
    }
    PokupljenStit = true;
    prikazi(Stit, true);
    startRoutine("PrekidajStit", prekidaj(Stit, DuzinaStit - 1));
    invoke("PrekiniStit", DuzinaStit);
}

void Pudla::PrekiniStit() {
    PokupljenStit = false;
    prikazi(Stit, false);
}

// The time restarts as it does for the shield. Only the picture MagnetEff blinks near the end;
// MagnetColl stays on until PrekiniMagnet.
void Pudla::MagnetPokupljen() {
    if (Magnet) {
        cancelInvoke("PrekiniMagnet");
        stopRoutine("PrekidajMagnet");
    }
    Magnet = true;
    prikazi(MagnetEff, true);
    prikazi(MagnetColl, true);
    startRoutine("PrekidajMagnet", prekidaj(MagnetEff, DuzinaMagnet - 1));
    invoke("PrekiniMagnet", DuzinaMagnet);
}

void Pudla::PrekiniMagnet() {
    Magnet = false;
    prikazi(MagnetColl, false);
    prikazi(MagnetEff, false);
}

void Pudla::DupliPokupljen() {
    Dupli = true;
    prikazi(DupliEff, true);
    invoke("PrekiniDupli", DuzinaDupli);
}

void Pudla::PrekiniDupli() {
    Dupli = false;
    prikazi(DupliEff, false);
}

void Pudla::PoginuoSiSkroz() {
    if (auto* b = telo()) {
        // Ozivi reverses these body settings and the box below, so a change here needs its
        // counterpart there.
        b->setKinematic(true);
        b->simulated = false;
        b->gravityScale = 0;
    }
    log().info("Poginuo");
    if (auto* k = kutija()) k->setEnabled(false);
    Mrtav = true;

    auto& p = prefs();
    const int najbolji = Kljuc::PoeniBroj.get(p);
    const int sada = int(PoeniBroj);
    // A score equal to the best is not a new record. In both branches the higher of the two is
    // sent and shown as the high score.
    if (najbolji < sada) {
        send("Komunikacija", "ScorezaJump", sada);
        Kljuc::PoeniBroj.set(p, sada);
        if (auto* t = HighScoreText.get()) t->text = Tekst::broj(sada);
    } else {
        if (auto* t = HighScoreText.get()) t->text = Tekst::broj(najbolji);
        send("Komunikacija", "ScorezaJump", najbolji);
    }
    SacuvajVrednosti();
    if (auto* t = ScoreText.get()) t->text = Tekst::broj(PoeniBroj);
    prikazi(GameOverEkran, true);
    KontrolaMacke::PoceoDaIgraMiniIgricu = true;
}

// Adds one finished game to the statistics, so each call counts as a game. PoginuoSiSkroz calls
// it, and it also answers to a message.
void Pudla::SacuvajVrednosti() {
    KrajnjeVreme_ = float(time().time());
    const float t = KrajnjeVreme_ - PocetnoVreme_;  // game time: pauses do not count
    auto& p = prefs();
    p.transaction([&] {
        if (Kljuc::LongestPlayTime.get(p) < t) Kljuc::LongestPlayTime.set(p, t);
        // The average needs the count from before this game: with 4 games averaging 100 and a new
        // score of 200, it becomes (400 + 200) / 5 = 120.
        const int n = Kljuc::TotalGamesPlayed.get(p);
        Kljuc::TotalGamesPlayed.set(p, IntPref::saturatingAdd(n, 1));
        Kljuc::TotalPlayTime.set(p, Kljuc::TotalPlayTime.get(p) + t);
        Kljuc::LastPlayTime.set(p, t);
        Kljuc::AverageScore.set(p, (Kljuc::AverageScore.get(p) * float(n) + PoeniBroj) / (float(n) + 1));
        const IntPref& kako = UbioGaMonster_ ? Kljuc::JumpedInMonster : Kljuc::MissedPlatform;
        kako.set(p, IntPref::saturatingAdd(kako.get(p), 1));
    });
}

void Pudla::Ozivi() {
    Ozivljavanje = true;
    PokupljenStit = true;
    prikazi(HoverManja, true);
    prikazi(HUD, true);
    Mrtav = false;
    if (auto* k = kutija()) k->setEnabled(true);
    if (auto* b = telo()) {
        b->gravityScale = 1;
        b->setKinematic(false);
        b->simulated = true;
        // Against the gravity of 20 set in start, a launch at 40 takes about 2 seconds to run out,
        // the same time for which krajOzivljavanja keeps the protection.
        b->velocity = {0, 40};
    }
    startRoutine("KrajOzivljavanje", krajOzivljavanja());
}

engine::Routine Pudla::krajOzivljavanja() {
    co_await engine::wait(2);
    prikazi(HoverManja, false);
    Ozivljavanje = false;
    PokupljenStit = false;
}

void Pudla::Pauziraj() {
    zvuk(kElisa, false);
    zvuk(kRaketa, false);
    prikazi(HUD, false);
    if (auto* b = telo()) {
        // Stored here because Odpauziraj writes these values back to the body.
        BrzinaVel_[0] = b->velocity.x;
        BrzinaVel_[1] = b->velocity.y;
    }
    log().info("Pauzirano");
    if (auto* k = kutija()) k->setEnabled(false);
    Mrtav = true;
    prikazi(PauzaEkran, true);
    time().setTimeScale(0);
}

// Undoes Pauziraj. The flight sounds come back only if their flags say the flight was still on,
// and the Resume button relies on this method to restore the time scale and hide the pause screen.
void Pudla::Odpauziraj() {
    if (ElisaZvukTraje_) zvuk(kElisa);
    if (RaketaZvukTraje_) zvuk(kRaketa);
    time().setTimeScale(1);
    prikazi(HUD, true);
    prikazi(PauzaEkran, false);
    Mrtav = false;
    if (auto* k = kutija()) k->setEnabled(true);
    if (auto* b = telo()) b->velocity = {BrzinaVel_[0], BrzinaVel_[1]};
}
