// The code-breaking scene "7Mastermind": the board with its lines, code and buttons, the start
// menu, the how-to, the explanation, the pause and end cards, the sound player, the readers and
// the keyboard. See Mastermind.h for the plan and the order things are made in.
#include <algorithm>
#include <array>

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/localization/TekstTabela.h"
#include "game/localization/XMLMastermind.h"
#include "game/localization/XMLMastermind2.h"
#include "game/localization/uniqueLocalization.h"
#include "game/minigames/common/KrajIgrice.h"
#include "game/minigames/common/PauseScript.h"
#include "game/minigames/mastermind/Galavana.h"
#include "game/minigames/mastermind/ObjashnjenjeMaster.h"
#include "game/minigames/mastermind/PocetniMastermind.h"
#include "game/minigames/mastermind/Tutorial.h"
#include "game/platform/GPlaySkripta.h"
#include "game/start/ZvuciMaster.h"
#include "scenes/draw/Crtez.h"
#include "scenes/minigames/common/DeloviMiniIgara.h"
#include "scenes/minigames/common/EkraniMiniIgara.h"
#include "scenes/minigames/jump/JumpSlike.h"
#include "scenes/minigames/mastermind/Mastermind.h"
#include "scenes/minigames/mastermind/MastermindSlike.h"
#include "scenes/minigames/mastermind/TastaturaMaster.h"
#include "scenes/minigames/mastermind/ZvuciMastera.h"
#include "scenes/services/Servisi.h"

namespace scenes {

using namespace crtez;
using namespace mastermind;
using miniigre::slika;

namespace {

// The slots of the game's two readers (see XMLMastermind and XMLMastermind2).
enum Slot {
    // These numbers are positions in Tekstovi::t, and buildMastermind hands that array to
    // XMLMastermind in index order. Moving a name moves its text to another position of the
    // reader. The gaps after 0, 3 and 14 belong to slots reached by adding an index to the base
    // name.
    kNaslovStrane = 0,  // three: the how-to's pages
    kIgrajPonovo = 3,   // two: the win and the loss panel
    kNaslovIgre = 5,
    kPlay, kHowTo, kRang, kIzlaz,
    kNaslovPobede, kNaslovPoraza, kPodnaslovPobede, kPodnaslovPoraza,
    kRedoviStrana = 14,  // nine: three lines on each page
    kNazad = 23, kNapred, kObjasnjenje, kZatvori, kOK,
    kSlotova
};
// Positions for the second reader, XMLMastermind2, counted from 0 on their own: 0 to 3 are the
// labels of the end panels and 4 is the pause title.
enum Slot2 { kSkorPobede, kSkorPoraza, kNajboljiPobede, kNajboljiPoraza, kPauza, kSlotova2 };
constexpr int kOznakaPoena = 112;  // "Score" of the interface table
constexpr int kRangLista = GPlaySkripta::Tabla::Mastermind;

const Color kMastilo = boja(0x6a3b2a);

struct Tekstovi {
    // Starts out all null. The build functions fill the slots as they make the texts, and the
    // readers get them at the end of buildMastermind.
    std::array<engine::TextMesh*, kSlotova> t{};
    std::array<engine::TextMesh*, kSlotova2> t2{};
    TekstTabela tabela;  // the game's own, so every text is right before the reader runs
    miniigre::Natpisi natpisi;  // texts of the interface table
};

// A text of the game's table in slot `slot`, filled at once.
engine::TextMesh& tekst(engine::Engine& e, Tekstovi& tx, int slot, int unos, const std::string& ime, engine::GameObject* parent,
                        engine::Vec3 at, float visina, Color c, int sortingLayer, int sortingOrder, const char* font = "bold") {
    auto& t = natpis(e, ime, parent, at, "", visina, c, font, sortingLayer, sortingOrder);
    miniigre::popuniNatpis(t, tx.tabela, unos);
    tx.t[size_t(slot)] = &t;
    return t;
}

// A pill button of the interface with a label in slot `slot`, and the house's press animation.
engine::GameObject& dugme(engine::Engine& e, Tekstovi& tx, const std::string& ime, int slot, int unos, engine::Vec3 at,
                          engine::GameObject* parent, Color c, float sirina = 3.0f) {
    // Whatever lands in this list is dropped on return. Only tx.natpisi goes to
    // uniqueLocalization, so the label does not end up with two readers.
    miniigre::Natpisi odbaceni;  // the label is the game's reader's, not the interface table's
    auto& o = miniigre::dugmeSaNatpisom(e, ime, tx.tabela, unos, at, parent, c, odbaceni, sirina);
    o.addComponent<engine::Animation>().addClip(engine::AnimationClip::buttonPress("click_Button"));
    tx.t[size_t(slot)] = o.findChild("Natpis")->getComponent<engine::TextMesh>();
    return o;
}

// Takes every touch under a screen of the interface, so nothing behind it reacts.
void blokada(engine::Engine& e, engine::GameObject& koren) {
    // The block is 40 units square, far more than the interface camera's ten units of height. At
    // local z 0.05 it lies behind the screen's own buttons, which sit at about -0.3, so they can
    // still be hit.
    auto& b = object(e, "blokadaEkrana", {0, 0, 0.05f}, &koren);
    b.setLayer(kSlojInterfejs);
    b.addComponent<engine::BoxCollider>().size = {40, 40, 0.05f};
}

// A smaller z is nearer the camera. The menu passes -2 and the how-to -2.5, which puts the how-to
// in front when both are showing.
engine::GameObject& korenInterfejsa(engine::Engine& e, const std::string& ime, float z = -4) {
    auto& k = object(e, ime, {0, 0, z});
    k.setLayer(kSlojInterfejs);
    return k;
}

// A cream card w x h centred at `y` on the interface.
void karta(engine::Engine& e, engine::GameObject& koren, float w, float h, float y, int red) {
    auto& s = noviCrtez(e, "Kartica", &koren, {0, y, -0.1f}, kSlojEkran, red);
    // The shadow is drawn first, so the card covers all but its lower edge. For the 4.9 x 2.9 card
    // it spans y -1.59 to 1.35 against the card's -1.45 to 1.45, leaving a strip of 0.14 below.
    ispuna(s, kutija(-w / 2 + 0.08f, -h / 2 - 0.14f, w / 2 - 0.08f, h / 2 - 0.1f, 0.4f), boja(0x1e1030, 0.3f));
    oblik(s, kutija(-w / 2, -h / 2, w / 2, h / 2, 0.4f), uspravno(-h / 2, boja(0xfff1de), h / 2, boja(0xfffaf2)), kObrub, 0.06f);
}

// ---------------------------------------------------------------- the end panels

struct Panel {
    engine::GameObject* koren;
    engine::TextMesh *skor, *najbolji;
};

// Takes the shared end screen and divides its texts between the readers: title, subtitle and
// replay label go to slots of tx.t, the score and best labels to tx.t2, and the rest stay in
// tx.natpisi. The flag picks the slots and the table entries, 86 and 88 for a win, 87 and 89 for a
// loss.
Panel panel(engine::Engine& e, const std::string& ime, Tekstovi& tx, engine::Camera& hud, bool pobeda) {
    const TekstTabela interfejs = miniigre::interfejs(e);
    const auto kraj = miniigre::ekranKraja(e, ime, interfejs, tx.natpisi);
    auto* kartica = kraj.koren->findChild("Kartica");
    miniigre::popuniNatpis(*kraj.naslov, tx.tabela, pobeda ? 86 : 87);
    kraj.naslov->lineHeight = 0.34f;  // a sentence, longer than the other games' titles
    tx.t[pobeda ? kNaslovPobede : kNaslovPoraza] = kraj.naslov;
    tekst(e, tx, pobeda ? kPodnaslovPobede : kPodnaslovPoraza, pobeda ? 88 : 89, "Podnaslov", kartica, {0, 1.83f, -0.02f}, 0.26f,
          kMastilo, kSlojKarticaIgre, 3, "normal");
    tx.t2[pobeda ? kSkorPobede : kSkorPoraza] = kraj.oznakaSkora;
    tx.t2[pobeda ? kNajboljiPobede : kNajboljiPoraza] = kraj.oznakaNajboljeg;
    // "Play again" is the game's own word; the interface table keeps the other two buttons.
    auto* natpis = kraj.koren->findChild("Restart")->findChild("Natpis");
    // The replay label gets a slot of tx.t below, so its entry has to leave the list meant for
    // uniqueLocalization, or both would set the same text. Matching by object rather than by entry
    // number leaves the other panel's labels alone.
    std::erase_if(tx.natpisi, [natpis](const auto& n) { return n.first == natpis; });
    auto* t = natpis->getComponent<engine::TextMesh>();
    miniigre::popuniNatpis(*t, tx.tabela, 78);
    // The win panel takes slot 3 and the loss panel slot 4.
    tx.t[size_t(kIgrajPonovo + (pobeda ? 0 : 1))] = t;
    auto& k = kraj.koren->addComponent<KrajIgrice>();
    // Both panels are given the same leaderboard, so a win and a loss are not told apart by it.
    k.KojaIgrica = kRangLista;
    k.imeIgre = "Mastermind";
    k.HudCamera = &hud;
    return {kraj.koren, kraj.skor, kraj.najbolji};
}

// ---------------------------------------------------------------- the board

struct Tabla {
    engine::GameObject* master = nullptr;
    Galavana* galavana = nullptr;
    engine::GameObject* objasnjenje = nullptr;
};

// A model object that stays inactive under Sabloni. A radius of 0 means no collider: the balls
// pass kPolupLopte, the two pegs pass 0.
engine::GameObject& sablon(engine::Engine& e, const std::string& ime, engine::GameObject& parent, const GotovaSlika& s, int red,
                           float poluprecnik) {
    auto& o = slika(e, ime, &parent, {}, s, 0, red);
    if (poluprecnik > 0) o.addComponent<engine::SphereCollider>().radius = poluprecnik;
    o.setActive(false);
    return o;
}

// The lid slides off the code to the right.
std::shared_ptr<engine::AnimationClip> otvaranje() {
    auto c = std::make_shared<engine::AnimationClip>();
    c->name = "AnimacijaZaTablu";
    c->length = 1.2f;
    // The lid first draws back 0.25 to the left, then runs 9.5 to the right by 1.2 s. The curve
    // finds its target by the child name "Poklopac" and starts at x 0, where tabla() puts the lid,
    // so renaming or moving the lid there means changing this too.
    c->curve(engine::AnimProperty::PositionX, {{0, 0}, {0.25f, -0.25f}, {1.2f, 9.5f}}, "Poklopac");
    c->curve(engine::AnimProperty::RotationZ, {{0, 0}, {0.25f, 3}, {1.2f, -14}}, "Poklopac");
    return c;
}

// Builds everything under Master and fills the references of Galavana on the way. The pause and
// end cards come in as arguments because they must exist by then.
Tabla tabla(engine::Engine& e, Tekstovi& tx, engine::GameObject& pauza, const Panel& pobeda, const Panel& poraz) {
    Tabla out;
    auto& master = object(e, "Master");
    out.master = &master;
    auto& g = master.addComponent<Galavana>();
    out.galavana = &g;
    g.vremeUcitavanja = e.time().time();
    g.HolderPauza = &pauza;
    g.KrajHolder = pobeda.koren;
    g.KrajHolder2 = poraz.koren;
    // Position 0 is the win panel and position 1 the loss panel, in this list and in the next one.
    g.ScoreText = {pobeda.skor, poraz.skor};
    g.HighScoreText = {pobeda.najbolji, poraz.najbolji};

    // Behind everything a soft sky.
    auto& nebo = noviCrtez(e, "Nebo", &master, {kKameraX, kKameraY, 2}, kSlojSoba, -10);
    // The camera shows 21.2 units of height (twice 10.6) and the sky is 24 high around the same
    // centre, which leaves 1.4 spare above and below.
    ispuna(nebo, kutija(-9, -12, 9, 12), stopeUspravno(-12, 12, {{0, boja(0xf3d6b0)}, {0.5f, boja(0xf8e6cc)}, {1, boja(0xb9def0)}}));
    slika(e, "TablaSlika", &master, {0, 0, 1}, mastermind::tabla(), kSlojSoba, 0);
    // Lines count from 0 in the code and from 1 on the board: k = 7 shows "8" at y -6.225 + 7 *
    // 1.98 = 7.635.
    for (int k = 0; k < kLinija; ++k)
        natpis(e, imeSaBrojem("BrojLinije", k + 1), &master, {4.32f, kLinijaY0 + kLinijaKorak * float(k), 0.5f}, std::to_string(k + 1),
               0.42f, boja(0xfff1de, 0.85f), "bold", kSlojSoba, 2);

    // The code: its tray, the balls (made when the board starts) and the lid the end opens.
    auto& t = object(e, "Tabla", {0, kKodY, 0}, &master);
    g.Tabla = &t;
    slika(e, "Ladica", &t, {0, 0, 0.5f}, ladica(), kSlojSoba, 1);
    // Order 20 draws the lid over the code's balls, whose models have order 5 in the same sorting
    // layer.
    slika(e, "Poklopac", &t, {0, 0, -0.3f}, mastermind::poklopac(), 0, 20);
    t.addComponent<engine::Animation>().addClip(otvaranje());
    g.TatkoZaKombinaciju = &object(e, "TatkoZaKombinaciju", {}, &master);
    g.ParentZaTackice = &object(e, "ParentZaTackice", {}, &master);

    // The position in TatkoLinija is the line's number, and each parent stands at the middle of
    // its line, so what is put under it can use a local y of 0.
    for (int k = 0; k < kLinija; ++k)
        g.TatkoLinija.emplace_back(&object(e, imeSaBrojem("Linija", k), {0, kLinijaY0 + kLinijaKorak * float(k), 0}, &master));

    auto& sabloni = object(e, "Sabloni", {}, &master);
    for (int c = 0; c < Galavana::kBoja; ++c) g.lopte.emplace_back(&sablon(e, imeSaBrojem("Lopta", c), sabloni, lopta(c), 5, kPolupLopte));
    g.crnaTackica = &sablon(e, "CrnaTackica", sabloni, tackica(true), 5, 0);
    g.belaTackica = &sablon(e, "BelaTackica", sabloni, tackica(false), 5, 0);

    // Index c ties a button to its ball: dugmiciboje[c] and lopte[c] are drawn for the same colour
    // number, so both loops must keep the same order.
    for (int c = 0; c < Galavana::kBoja; ++c) {
        // Subtracting 2.5 centres six buttons on the camera's x: c = 0 lands at 0.4 - 4.625 =
        // -4.225 and c = 5 at 5.025. With a step of 1.85 and a touch radius of 0.8, neighbours
        // stay 0.25 apart.
        auto& d = slika(e, imeSaBrojem("DugmeBoja", c), &master, {kKameraX + (float(c) - 2.5f) * kDugmiciKorak, kDugmiciY, 0},
                        dugmeBoje(c), 0, 6);
        d.addComponent<engine::SphereCollider>().radius = 0.8f;
        g.dugmiciboje.emplace_back(&d);
    }
    // The holder's y is the first line's middle minus kOkY0, and the button's local y is kOkY0, so
    // the two cancel and OK starts level with the first line at y -6.225. Each line further up
    // adds 1.98 to the local y.
    auto& drzacOK = object(e, "DrzacOK", {0, kOkDrzacY, 0}, &master);
    auto& ok = slika(e, "DugmeOK", &drzacOK, {Galavana::kOkX, Galavana::kOkY0, -0.1f}, dugmeOK(), 0, 8);
    ok.addComponent<engine::BoxCollider>().size = {1.38f, 1.0f, 0.2f};
    auto& okNatpis = tekst(e, tx, kOK, 110, "Natpis", &ok, {0, 0, -0.01f}, 0.42f, boja(0xffffff), 0, 9);
    okNatpis.outlineWidth = 0.04f;
    okNatpis.outlineColor = boja(0x2f6a2e);
    ok.setActive(false);
    g.DugmeOK = &ok;

    auto& pauzaDugme = slika(e, "DugmePauza", &master, {5.62f, kKodY, -0.1f}, dugmePauze(), 0, 8);
    pauzaDugme.addComponent<engine::SphereCollider>().radius = 0.65f;
    g.DugmePauza = &pauzaDugme;

    // The streak's score, left of the code.
    auto& ploca = noviCrtez(e, "PlocaSkora", &master, {-3.55f, kKodY, 0.2f}, 0, 4);
    ispuna(ploca, kutija(-1.7f, -0.95f, 1.8f, 0.8f, 0.45f), boja(0x2a1a10, 0.25f));
    oblik(ploca, kutija(-1.75f, -0.85f, 1.75f, 0.85f, 0.45f), uspravno(-0.85f, boja(0xf6e2c8), 0.85f, boja(0xfffaf2)), kObrub, 0.05f);
    oblik(ploca, zvezda(-1.15f, -0.18f, 0.36f), uspravno(-0.5f, boja(0xf2b230), 0.2f, boja(0xfff2a0)), kObrub, 0.03f);
    auto& oznaka = natpis(e, "OznakaSkora", &ploca.gameObject(), {0.2f, 0.42f, -0.01f}, "", 0.3f, boja(0x9a6a4a), "bold", 0, 5);
    // This word is from the interface table, unlike the board's other texts, so it is queued in
    // tx.natpisi and takes no slot.
    miniigre::popuniNatpis(oznaka, miniigre::interfejs(e), kOznakaPoena);
    tx.natpisi.emplace_back(&oznaka.gameObject(), kOznakaPoena);
    g.skor = &natpis(e, "skor", &ploca.gameObject(), {0.3f, -0.2f, -0.01f}, "0", 0.62f, boja(0xe0701c), "bold", 0, 5);

    // The explanation over the board, on the interface.
    auto& obj = object(e, "ObjashnjenjeMaster", {0, 0, -3}, &master);
    // The explanation hangs under Master, so it goes on and off with the board, yet its layer
    // makes it part of the interface, in front of the world.
    obj.setLayer(kSlojInterfejs);
    ispuna(crtezNa(obj, kSlojEkran, 0), kutija(-20, -20, 20, 20), boja(0x1e1030, 0.45f));
    blokada(e, obj);
    karta(e, obj, 4.9f, 2.9f, 0, 1);
    slika(e, "Lopta", &obj, {-1.85f, 0.55f, -0.15f}, lopta(3), kSlojEkran, 2).setLocalScale({0.75f, 0.75f, 1});
    auto& strelica = noviCrtez(e, "Strelica", &obj, {-1.85f, 0.55f, -0.16f}, kSlojEkran, 3);
    potez(strelica, linija({{0.2f, 0.25f}, {0.5f, 0.6f}}), kObrub, 0.08f);
    potez(strelica, linija({{0.3f, 0.6f}, {0.5f, 0.6f}, {0.5f, 0.4f}}), kObrub, 0.08f);
    tekst(e, tx, kObjasnjenje, 101, "Tekst", &obj, {0.35f, 0.5f, -0.15f}, 0.25f, kMastilo, kSlojEkran, 3, "normal");
    tekst(e, tx, kZatvori, 102, "Zatvori", &obj, {0, -0.85f, -0.15f}, 0.24f, boja(0x9a6a4a), kSlojEkran, 3, "normal");
    obj.addComponent<ObjashnjenjeMaster>();
    out.objasnjenje = &obj;

    // The scene opens on the menu, so the finished board is switched off as a whole. Its children
    // keep their own active flags for when it comes on.
    master.setActive(false);
    return out;
}

// ---------------------------------------------------------------- the menu and the how-to

struct Meni {
    engine::GameObject* koren;
    PocetniMastermind* pocetni;
    std::vector<engine::Ref<engine::GameObject>> dugmad;
};

Meni meni(engine::Engine& e, Tekstovi& tx, engine::Camera& hud, engine::GameObject& master) {
    auto& k = korenInterfejsa(e, "HolderPrviMeni", -2);
    slika(e, "Pozadina", &k, {0, 0, 0.5f}, pozadinaMenija(), kSlojEkran, 0);
    auto& naslov = tekst(e, tx, kNaslovIgre, 79, "Naslov", &k, {0, 3.55f, -0.1f}, 0.62f, boja(0xffffff), kSlojEkran, 3);
    naslov.outlineWidth = 0.05f;
    naslov.outlineColor = boja(0x8a4a20);
    // The cat with the code's four balls in front of it.
    slika(e, "Macka", &k, {0, 1.85f, -0.1f}, jump::macka(jump::Poza::Gore), kSlojEkran, 2).setLocalScale({2.1f, 2.1f, 1});
    // The formula gives colours 1, 3, 5 and then 1 again, since 7 % 6 is 1. The x runs from -1.05
    // to 1.05, centred under the cat.
    for (int i = 0; i < 4; ++i)
        slika(e, imeSaBrojem("Lopta", i), &k, {-1.05f + 0.7f * float(i), 0.85f, -0.12f}, lopta((i * 2 + 1) % 6), kSlojEkran, 3)
            .setLocalScale({0.5f, 0.5f, 1});
    Meni out{&k, nullptr, {}};
    // The order here is both the order on screen, from the top down, and the order of out.dugmad,
    // which the keyboard component receives later.
    const std::array<std::tuple<const char*, int, int, uint32_t>, 4> dugmad{{{"PlayDugme", kPlay, 81, 0x7cc47a},
                                                                             {"HowToDugme", kHowTo, 82, 0xf2b84a},
                                                                             {"LeaderboardDugme", kRang, 84, 0x6fa8e8},
                                                                             {"ExitDugme", kIzlaz, 85, 0xf27f7f}}};
    // The four buttons land at y -0.35, -1.33, -2.31 and -3.29.
    float y = -0.35f;
    for (auto [ime, slot, unos, c] : dugmad) {
        out.dugmad.emplace_back(&dugme(e, tx, ime, slot, unos, {0, y, -0.3f}, &k, boja(c), 3.2f));
        y -= 0.98f;
    }
    auto& p = k.addComponent<PocetniMastermind>();
    p.Master = &master;
    p.HudCamera = &hud;
    out.pocetni = &p;
    return out;
}

// Builds the three pages as separate objects under one root. The root holds what they share:
// backdrop, touch block, card and the two page buttons.
Tutorial& kakoSeIgra(engine::Engine& e, Tekstovi& tx, engine::Camera& hud, engine::GameObject& meniKoren) {
    auto& k = korenInterfejsa(e, "Tutorijal", -2.5f);
    slika(e, "Pozadina", &k, {0, 0, 0.5f}, pozadinaMenija(), kSlojEkran, 0);
    blokada(e, k);
    karta(e, k, 5.2f, 8.1f, 0.1f, 1);
    auto& tut = k.addComponent<Tutorial>();
    tut.HudCamera = &hud;
    tut.HolderPrviMeni = &meniKoren;
    std::array<engine::GameObject*, 3> strane{};
    for (int s = 0; s < 3; ++s) {
        auto& st = object(e, imeSaBrojem("Tutorial", s + 1), {0, 0, -0.2f}, &k);
        st.setLayer(kSlojInterfejs);
        strane[size_t(s)] = &st;
        auto& pojas = noviCrtez(e, "Pojas", &st, {0, 3.55f, 0}, kSlojEkran, 2);
        oblik(pojas, kutija(-2.35f, -0.42f, 2.35f, 0.42f, 0.35f), uspravno(-0.42f, boja(0xd98a3a), 0.42f, boja(0xf6b866)), kKremKuce, 0.05f);
        // All three pages show entry 77, but each has a text object of its own and so needs a slot
        // of its own, 0 to 2.
        auto& n = tekst(e, tx, kNaslovStrane + s, 77, "Naslov", &st, {0, 3.55f, -0.02f}, 0.42f, boja(0xffffff), kSlojEkran, 3);
        n.outlineWidth = 0.035f;
        n.outlineColor = boja(0x8a4a20);
        // Each page: three lines, with a picture after the first one.
        const std::array<float, 3> redovi{2.45f, -0.2f, -1.75f};
        for (int r = 0; r < 3; ++r) {
            // On the second page the lower two lines explain the pegs. They move 0.3 to the right
            // to make room for the peg drawn at x -2.05.
            const bool uzTacku = s == 1 && r > 0;
            // Slot and entry climb together, three to a page: the second line of the third page (s
            // = 2, r = 1) is slot 14 + 7 = 21 and entry 90 + 7 = 97.
            tekst(e, tx, kRedoviStrana + s * 3 + r, 90 + s * 3 + r, imeSaBrojem("Red", r + 1), &st,
                  {uzTacku ? 0.3f : 0.0f, redovi[size_t(r)], -0.02f}, 0.25f, kMastilo, kSlojEkran, 3, "normal");
            if (uzTacku) slika(e, imeSaBrojem("Tacka", r), &st, {-2.05f, redovi[size_t(r)], -0.02f}, tackica(r == 1), kSlojEkran, 3);
        }
        auto& slikaStrane = object(e, "Slika", {0, 1.05f, -0.02f}, &st);
        slikaStrane.setLayer(kSlojInterfejs);
        if (s == 0) {
            // Six balls in steps of 0.76 run from x -1.9 to 1.9.
            for (int i = 0; i < 6; ++i)
                slika(e, imeSaBrojem("Lopta", i), &slikaStrane, {-1.9f + 0.76f * float(i), 0, 0}, lopta(i), kSlojEkran, 3)
                    .setLocalScale({0.55f, 0.55f, 1});
        } else if (s == 1) {
            // A checked line: four balls and their pegs.
            auto& ploca = noviCrtez(e, "Linija", &slikaStrane, {}, kSlojEkran, 2);
            oblik(ploca, kutija(-2.1f, -0.45f, 2.1f, 0.45f, 0.45f), boja(0xc98a52), kObrub, 0.04f);
            // The sample line is colours 3, 0, 3, 2, so one colour appears twice. It starts at x
            // -0.55 to leave the left end free for the pegs, as on the real board.
            for (int i = 0; i < 4; ++i)
                slika(e, imeSaBrojem("Lopta", i), &slikaStrane, {-0.55f + 0.78f * float(i), 0, -0.01f}, lopta(std::array{3, 0, 3, 2}[size_t(i)]),
                      kSlojEkran, 3)
                    .setLocalScale({0.55f, 0.55f, 1});
            // The pegs fill a grid two wide: i = 0 and 1 share the upper row at x -1.75 and -1.39,
            // and i = 2 starts the lower row. The first is drawn with tackica(true), the picture
            // of crnaTackica, the other two with that of belaTackica.
            for (int i = 0; i < 3; ++i)
                slika(e, imeSaBrojem("Tacka", i), &slikaStrane, {-1.75f + 0.36f * float(i % 2), i < 2 ? 0.17f : -0.17f, -0.01f},
                      tackica(i == 0), kSlojEkran, 3)
                    .setLocalScale({0.6f, 0.6f, 1});
        } else {
            auto& z = noviCrtez(e, "Zvezde", &slikaStrane, {}, kSlojEkran, 3);
            for (auto [x, r] : {std::pair{-1.2f, 0.32f}, {0.0f, 0.48f}, {1.2f, 0.32f}})
                oblik(z, zvezda(x, 0, r), uspravno(-r, boja(0xf2b230), r, boja(0xfff2a0)), kObrub, 0.035f);
        }
        // The how-to starts on its first page, so just that one stays active.
        if (s > 0) st.setActive(false);
    }
    tut.Tutorial1 = strane[0];
    tut.Tutorial2 = strane[1];
    tut.Tutorial3 = strane[2];
    // Both page buttons hang on the root and not on a page, so they outlive a page being switched
    // off.
    tut.DugmeBack = &dugme(e, tx, "DugmeBack", kNazad, 99, {-1.25f, -3.2f, -0.3f}, &k, boja(0xf2b84a), 2.1f);
    tut.DugmeForw = &dugme(e, tx, "DugmeForw", kNapred, 100, {1.25f, -3.2f, -0.3f}, &k, boja(0x7cc47a), 2.1f);
    k.setActive(false);
    return tut;
}

}  // namespace

void buildMastermind(engine::Engine& e) {
    auto& kamera = mainCamera(e, kKameraVelicina, boja(0xf3d6b0));
    kamera.gameObject().setLocalPosition({kKameraX, kKameraY, -10});
    auto& hud = hudKamera(e);

    auto& zvuci = object(e, "ZvuciMaster");
    auto& igrac = zvuci.addComponent<ZvuciMaster>();
    const auto& klipovi = zvuciMastera();
    // Source i gets clip i, so a position in igrac.Zvuci means the same sound as in
    // zvuciMastera().
    for (size_t i = 0; i < klipovi.size(); ++i) {
        auto& s = object(e, imeSaBrojem("Zvuk", int(i)), {}, &zvuci).addComponent<engine::AudioSource>();
        s.clip = klipovi[i];
        igrac.Zvuci.emplace_back(&s);
    }

    Tekstovi tx;
    // The table has to be loaded before the first card is built, because texts are filled from it
    // the moment they are made.
    tx.tabela = TekstTabela::ucitaj(e, kIksOksMasterMind);

    // The cards, before the board (see Mastermind.h).
    const miniigre::EkranPauze pauza = miniigre::ekranPauze(e, "HolderPauza", miniigre::interfejs(e), tx.natpisi);
    pauza.koren->addComponent<PauseScript>().HudCamera = &hud;
    tx.t2[kPauza] = pauza.naslov;
    const Panel pobeda = panel(e, "KrajHolder", tx, hud, true);
    const Panel poraz = panel(e, "KrajHolder2", tx, hud, false);

    const Tabla t = tabla(e, tx, *pauza.koren, pobeda, poraz);
    const Meni m = meni(e, tx, hud, *t.master);
    Tutorial& tut = kakoSeIgra(e, tx, hud, *m.koren);
    // The menu is built before the how-to, which needs the menu's root, so the link back can be
    // set only now.
    m.pocetni->Tutorijal = &tut.gameObject();

    // The keyboard, last: it acts on what the frame left showing.
    auto& tast = object(e, "Tastatura").addComponent<TastaturaMaster>();
    tast.tabla = t.galavana;
    tast.meni = m.pocetni;
    tast.tutorijal = &tut;
    tast.pauza = pauza.koren->getComponent<PauseScript>();
    tast.objasnjenje = t.objasnjenje;
    tast.krajevi = {pobeda.koren, poraz.koren};
    tast.dugmadMenija = m.dugmad;
    // Order 30 keeps the focus ring above the lid's 20. As a child of Master it is hidden along
    // with the board.
    auto& fokusTabla = slika(e, "FokusTabla", t.master, {}, fokus(0.85f), 0, 30);
    fokusTabla.setActive(false);
    tast.fokusTabla = &fokusTabla;
    auto& fokusMeni = object(e, "FokusMeni", {}, m.koren);
    fokusMeni.setLayer(kSlojInterfejs);
    auto& prsten = crtezNa(fokusMeni, kSlojEkran, 6);
    // The same outline is stroked twice, dark at 0.16 and then light at 0.09, which leaves a dark
    // rim of 0.035 on either side. At 3.5 wide the ring goes around the menu's buttons, made with
    // a width of 3.2.
    potez(prsten, kutija(-1.75f, -0.48f, 1.75f, 0.48f, 0.48f), boja(0x3a2010, 0.5f), 0.16f);
    potez(prsten, kutija(-1.75f, -0.48f, 1.75f, 0.48f, 0.48f), boja(0xfff36a), 0.09f);
    fokusMeni.setActive(false);
    tast.fokusMeni = &fokusMeni;

    servisiIgre(e, nullptr);

    auto& citac = object(e, "XMLMastermind").addComponent<XMLMastermind>();
    // Every slot is pushed in index order, so Tekstovi[i] is slot i of the enum. Leaving one out
    // would shift all later texts. This has to follow the building of all screens, which fill the
    // slots.
    for (auto* p : tx.t) citac.Tekstovi.emplace_back(p);
    auto& citac2 = object(e, "XMLMastermind2").addComponent<XMLMastermind2>();
    for (auto* p : tx.t2) citac2.Tekstovi.emplace_back(p);
    auto& opsti = object(e, "uniqueLocalization").addComponent<uniqueLocalization>();
    // What is left in the list are the interface table's texts, each passed on as its object and
    // entry number.
    for (auto [o, unos] : tx.natpisi) opsti.texts.push_back({o, unos});
}

}  // namespace scenes
