/*
 * Runs the board from the choice of the code to the end panel. Each frame, update deals with the
 * pause screen, the back key and the loss check before it passes a tap to Dodirni, which adds a
 * ball, removes one or confirms the line. A confirmed line is scored against the code, answered
 * with pegs and, when cracked, paid into the stored streak. The flag kraj is true while the game
 * is on and is cleared just before the end routine starts, so a game ends once.
 */
#include "game/minigames/mastermind/Galavana.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/animation/Animation.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/TextMesh.h"
#include "game/minigames/common/IzMiniIgre.h"
#include "game/platform/Komunikacija.h"
#include "game/start/DodirEkrana.h"

namespace {
bool aktivan(const engine::Ref<engine::GameObject>& o) { return o && o->activeInHierarchy(); }
void pokazi(const engine::Ref<engine::GameObject>& o, bool da) {
    if (auto* g = o.get()) g->setActive(da);
}
}  // namespace

// Both lines come in by value, so the marks below never reach the caller's arrays. Guess 0 0 1 2
// against code 0 1 0 3 gives one black for the first place, then two whites for the remaining 0
// and 1.
Galavana::Odgovor Galavana::oceni(Linija pokusaj, Linija kod) {
    Odgovor o;
    for (int i = 0; i < kMesta; ++i)
        if (pokusaj[size_t(i)] == kod[size_t(i)]) {
            ++o.crne;
            // The two marks differ from each other and from all colours, so a used place cannot
            // match again, not even another used place.
            kod[size_t(i)] = kIskoriscenKod;
            pokusaj[size_t(i)] = kIskoriscenPokusaj;
        }
    for (int i = 0; i < kMesta; ++i)
        for (int j = 0; j < kMesta; ++j)
            if (pokusaj[size_t(i)] == kod[size_t(j)]) {
                ++o.bele;
                kod[size_t(j)] = kIskoriscenKod;
                pokusaj[size_t(i)] = kIskoriscenPokusaj;
            }
    return o;
}

int Galavana::bonusLinije(int linija) { return linija >= 1 && linija <= kLinija ? kBonusLinije[size_t(linija - 1)] : 0; }

int Galavana::bonusVremena(int sekundi) {
    // 10000 / s², which is 0 from 101 s on; nothing within the first second.
    if (sekundi <= 0 || sekundi > 100) return 0;
    // Whole-number division: 7 s gives 204 and 100 s gives 1.
    return 10000 / (sekundi * sekundi);
}

bool Galavana::punaLinija() const {
    return std::all_of(postavljeno.begin(), postavljeno.end(), [](bool b) { return b; });
}

void Galavana::zvuk(int n) { send("ZvuciMaster", "PustiZvuk", n); }

void Galavana::prikazi(std::vector<engine::Ref<engine::TextMesh>>& t, int n) {
    for (auto& r : t)
        if (auto* m = r.get()) m->text = std::to_string(n);
}

bool Galavana::krajVidljiv() const { return aktivan(KrajHolder) || aktivan(KrajHolder2); }

// `c` indexes the templates unchecked, so callers first make sure that lopte is long enough.
engine::GameObject& Galavana::napravi(int c, engine::GameObject* parent, engine::Vec3 at, bool lokalno) {
    auto& o = engine().instantiate(*lopte[size_t(c)], parent);
    if (lokalno) o.setLocalPosition(at);
    else o.setPosition(at);
    o.setActive(true);
    return o;
}

void Galavana::start() {
    auto& p = prefs();
    if (Kljuc::skor.exists(p)) {
        poeni = Kljuc::skor.get(p);
    } else {
        poeni = 0;
        Kljuc::skor.set(p, 0);
    }
    if (auto* t = skor.get()) t->text = std::to_string(poeni);

    // A prepared code is used for one game: the flag is cleared and the stored colours are
    // overwritten with random ones. Clamping keeps each stored colour a valid template index.
    if (Kljuc::challenge.get(p) == 1) {
        for (int i = 0; i < kMesta; ++i)
            kombinacija[size_t(i)] = std::clamp(Kljuc::boja[size_t(i)].get(p), 0, kBoja - 1);
        Kljuc::challenge.set(p, 0);
        for (const auto& k : Kljuc::boja) k.set(p, random().range(0, kBoja));
    } else {
        for (int& c : kombinacija) c = random().range(0, kBoja);
    }
    if (lopte.size() >= size_t(kBoja))
        for (int i = 0; i < kMesta; ++i)
            napravi(kombinacija[size_t(i)], TatkoZaKombinaciju.get(), {kKodKorak * float(i) + kKodX0, kKodY, 0}, false);
    Kljuc::izdruge.set(p, 1);
}

void Galavana::update() {
    const bool pauzaBila = pauzaBila_;
    pauzaBila_ = aktivan(HolderPauza);
    // The pause screen takes its own back key and taps: one that closed it this frame is not
    // the board's too.
    if (pauzaBila || pauzaBila_) return;

    auto& in = input();
    if (in.backReleased() && !aktivan(YouWon) && !aktivan(YouLost) && !krajVidljiv()) {
        if (Komunikacija::Chartboost) IzMiniIgre::skloniReklamu(engine());
        else pauziraj(true);
        return;
    }
    // A win on the eighth line has already cleared kraj, so it is not also taken as a loss here.
    if (kraj && indekslinija > kLinija - 1 && !aktivan(YouWon)) {
        kraj = false;
        startRoutine("Kraj", krajIgre(false));
    }
    if (in.getMouseButtonUp(0)) Dodirni(DodirEkrana::pogodiObjekat(engine(), nullptr, DodirEkrana::kBezGranice));
}

// The argument is ignored, so both pausing and resuming bring up the pause screen, unless an end
// panel is showing. Time is not stopped here.
void Galavana::onApplicationPause(bool) {
    if (krajVidljiv()) return;
    Kljuc::klik.set(prefs(), Kliknuto ? 1 : 0);
    pokazi(HolderPauza, true);
}

void Galavana::pauziraj(bool zaustaviVreme) {
    if (zaustaviVreme) time().setTimeScale(0);
    Kljuc::klik.set(prefs(), Kliknuto ? 1 : 0);
    pokazi(HolderPauza, true);
    // Makes the next update skip the board even if the screen has been closed by then.
    pauzaBila_ = true;
}

void Galavana::Dodirni(engine::GameObject* o) {
    if (!o) return;
    if (DugmePauza == o) {
        pauziraj(true);
        zvuk(kZvukDugme);
        return;
    }
    // Once the game has ended (or every line is used) the board only waits for its end panel.
    if (!igraTraje()) return;
    if (DugmeOK == o) {
        potvrdi();
        return;
    }
    bool dirnuto = false;
    for (int c = 0; c < int(dugmiciboje.size()) && c < kBoja; ++c)
        if (dugmiciboje[size_t(c)] == o) {
            stavi(c);
            dirnuto = true;
        }
    // Only places filled in the current line are compared, so balls of confirmed lines do not
    // react.
    for (int i = 0; i < kMesta && !dirnuto; ++i)
        if (postavljeno[size_t(i)] && Zabrisanje[size_t(i)] == o) {
            izvadi(i);
            dirnuto = true;
        }
    if (dirnuto && punaLinija()) pokazi(DugmeOK, true);
}

// Fills the first free place, so a gap left by a removed ball is filled before the places after
// it. A full line ignores further colours.
void Galavana::stavi(int c) {
    const auto slobodno = std::find(postavljeno.begin(), postavljeno.end(), false);
    if (slobodno == postavljeno.end() || size_t(indekslinija) >= TatkoLinija.size() || lopte.size() <= size_t(c)) return;
    const size_t i = size_t(slobodno - postavljeno.begin());
    Zabrisanje[i] = &napravi(c, TatkoLinija[size_t(indekslinija)].get(), {kMestaX[i], 0, 0}, true);
    *slobodno = true;
    boje[i] = c;
    zvuk(kZvukLopta);
}

void Galavana::izvadi(int mesto) {
    if (auto* l = Zabrisanje[size_t(mesto)].get()) l->setActive(false);
    Zabrisanje[size_t(mesto)] = nullptr;
    postavljeno[size_t(mesto)] = false;
    // The line now has a gap, so OK must go until it is full again.
    pokazi(DugmeOK, false);
    zvuk(kZvukLopta);
}

void Galavana::potvrdi() {
    if (!punaLinija()) return;
    Kliknuto = true;
    if (auto* ok = DugmeOK.get()) {
        ok->setActive(false);
        // Moves OK up to the next line while indekslinija still has its old value: after the first
        // line, y is 1.98 - 1.3 = 0.68.
        ok->setLocalPosition({kOkX, kLinijaKorak * float(indekslinija + 1) + kOkY0, 0});
    }
    odgovori();
    zvuk(kZvukLinija);
}

void Galavana::odgovori() {
    // From here r is the confirmed line counted from 1, as bonusLinije expects, and indekslinija
    // already points to the next one.
    const int r = ++indekslinija;
    temp = kombinacija;
    const Odgovor o = oceni(boje, temp);
    log().info("pogodjenih i mesta i znaka : " + std::to_string(o.crne) + "    a pogodjenih samo znaka : " +
               std::to_string(o.bele));
    // Upper left, upper right, lower left, lower right: the blacks first, then the whites.
    const float dole = kTackeY0 + kLinijaKorak * float(r - 1);
    for (int k = 0; k < o.crne + o.bele; ++k) {
        const auto& sablon = k < o.crne ? crnaTackica : belaTackica;
        if (!sablon) continue;
        auto& t = engine().instantiate(*sablon, ParentZaTackice.get());
        // On the first line, peg 0 lands at (-3.24, -5.85) and peg 3 at (-2.47, -6.6).
        t.setPosition({kTackeX + kTackeKorakX * float(k % 2), dole + (k < 2 ? kTackeKorakY : 0.0f), 0});
        t.setActive(true);
    }
    postavljeno.fill(false);
    // Only the references are dropped: the balls stay on the board but can no longer be taken out.
    for (auto& z : Zabrisanje) z = nullptr;

    if (o.crne == kMesta) {
        const int sekundi = int(std::floor(time().time() - vremeUcitavanja));
        poeni = IntPref::saturatingAdd(poeni, bonusLinije(r) + bonusVremena(sekundi));
        Kljuc::skor.set(prefs(), poeni);
        if (kraj) {
            kraj = false;
            startRoutine("Kraj", krajIgre(true));
        }
    }
}

// By the time this runs, odgovori has already added and stored the bonuses of a win.
engine::Routine Galavana::krajIgre(bool pobeda) {
    if (auto* t = Tabla.get())
        if (auto* a = t->getComponent<engine::Animation>()) a->play("AnimacijaZaTablu");
    co_await engine::wait(kPreKraja);
    pokazi(DugmeOK, false);
    pokazi(pobeda ? KrajHolder : KrajHolder2, true);
    zvuk(pobeda ? kZvukPobeda : kZvukPoraz);
    auto& p = prefs();
    if (pobeda) Kljuc::pobede.add(p, 1, 0);
    // The sum stored by odgovori may exceed the cap, so a win stores the capped score again below.
    poeni = std::min(poeni, kNajvisePoena);
    if (pobeda) {
        Kljuc::skor.set(p, poeni);
        // The streak goes on: the best shown is the larger one, but only a loss stores it.
        const int najbolji = std::max(Kljuc::high.get(p), poeni);
        prikazi(HighScoreText, najbolji);
        send("Komunikacija", "SkorZaMastermind", najbolji);
    } else if (Kljuc::high.exists(p) && Kljuc::high.get(p) >= poeni) {
        prikazi(HighScoreText, Kljuc::high.get(p));
    } else {
        Kljuc::high.set(p, poeni);
        prikazi(HighScoreText, poeni);
        send("Komunikacija", "SkorZaMastermind", poeni);
    }
    prikazi(ScoreText, poeni);
    // A loss ends the streak.
    if (!pobeda) Kljuc::skor.set(p, 0);
}
