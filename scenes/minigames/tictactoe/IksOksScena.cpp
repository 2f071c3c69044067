// The tic-tac-toe scene "8IksOks": the screen switcher, the statistics screen, the game screen
// with both boards, the themes screen, the sounds and the texts' readers.
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/localization/IksOksXML.h"
#include "game/localization/TekstTabela.h"
#include "game/localization/uniqueLocalization.h"
#include "game/minigames/tictactoe/GamePlay.h"
#include "game/minigames/tictactoe/GlavnaSve.h"
#include "game/minigames/tictactoe/Manager.h"
#include "game/minigames/tictactoe/Manager2P.h"
#include "game/minigames/tictactoe/StartScript.h"
#include "game/minigames/tictactoe/StatsSkripta.h"
#include "game/minigames/tictactoe/TemeIksOks.h"
#include "scenes/draw/Crtez.h"
#include "scenes/minigames/common/EkraniMiniIgara.h"
#include "scenes/minigames/tictactoe/IksOks.h"
#include "scenes/minigames/tictactoe/IksOksSlike.h"
#include "scenes/minigames/tictactoe/TastaturaIksOks.h"
#include "scenes/minigames/tictactoe/ZvuciIksOks.h"
#include "scenes/services/Servisi.h"

namespace scenes {

using namespace crtez;
using namespace iksoks;

namespace {

// Sorting layers: the backdrop, the boards and their marks, the result message over them, and
// the shared buttons (kSlojEkran, as the mini-games' cards draw them).
constexpr int kSlojPozadine = -5, kSlojTable = 0, kSlojPoruke = 2;
// Drawing order within the boards' layer: the keyboard focus shows over a mark, and the
// strike-through shows over both. The board itself uses 0 there.
constexpr int kRedZnaka = 5, kRedFokusa = 6, kRedLinije = 8;
// The interface table's entries on this scene.
constexpr int kJedanIgrac = 109, kDvaIgraca = 110, kResetuj = 111, kUkupno = 115, kDvaIgracaRed = 120,
              kXPobede = 121, kOPobede = 122, kNereseno = 123, kTeme = 124;
// The same number as `kDvaIgraca`, but from another table: this one must be looked up in `iksOks`,
// that one in `interfejs`.
constexpr int kOK = 110;  // the Code Breaker and tic-tac-toe table's "OK"
const Color kMastilo = boja(0x6a3b2a);

// Cells count row by row from the top left, with y falling as the row grows. Cell 5 has column 2
// and row 1, so it lies one `kPolje` to the right of the centre, at the height of `kTablaY`.
engine::Vec3 mestoPolja(int c) { return {float(c % 3 - 1) * kPolje, kTablaY + float(1 - c / 3) * kPolje, 0}; }

// A touchable object named `ime`: a box `w` by `h` and a shape renderer for its picture.
engine::ShapeRenderer& dugme(engine::Engine& e, const std::string& ime, engine::GameObject* parent, engine::Vec3 at,
                             float w, float h, int sloj = kSlojEkran, int red = 4) {
    auto& o = object(e, ime, at, parent);
    // The touch area is set apart from the picture. The caller draws into the returned renderer
    // and has to pass matching sizes itself.
    o.addComponent<engine::BoxCollider>().size = {w, h, 0.2f};
    return crtezNa(o, sloj, red);
}

// A mark as a sprite of the shared X or O picture, sized by the object's scale. The renderer is
// returned so that the caller can colour it or register it in `Znakovi` for the themes.
engine::SpriteRenderer& znak(engine::Engine& e, const std::string& ime, engine::GameObject* parent, engine::Vec3 at,
                             bool x, float velicina, int sloj, int red) {
    auto& o = object(e, ime, at, parent);
    o.setLocalScale({velicina, velicina, 1});
    return prikaziSliku(o, x ? znakX() : znakO(), sloj, red);
}

// The text starts empty. It is filled by the caller, by `popuniNatpis`, or by one of the text
// readers wired at the end of `buildIksOks`.
engine::TextMesh& tekst(engine::Engine& e, const std::string& ime, engine::GameObject* parent, engine::Vec3 at,
                        float visina, Color c, const char* font = "bold", int sloj = kSlojEkran, int red = 6) {
    return natpis(e, ime, parent, at, "", visina, c, font, sloj, red);
}

// Each source gets an object of its own with no parent passed, so switching a board off does not
// switch its sounds off. Both boards create sources under the same names; reach them through the
// stored pointers, not by name.
engine::AudioSource& izvor(engine::Engine& e, const char* ime, std::shared_ptr<const engine::AudioClip> clip) {
    auto& s = object(e, ime).addComponent<engine::AudioSource>();
    s.clip = std::move(clip);
    return s;
}

// The marks every theme tints.
struct Znakovi {
    std::vector<engine::Ref<engine::Renderer>> x, o;
    // A mark that skips this call keeps its own colour when the theme changes, which is what the
    // previews on the themes screen rely on.
    void dodaj(engine::SpriteRenderer& s, bool jeX) { (jeX ? x : o).emplace_back(&s); }
};

// What the scene's texts and buttons share while they are built.
struct Gradnja {
    // The members are references to locals of `buildIksOks`, so a `Gradnja` must not be kept after
    // that call returns.
    engine::Engine& e;
    const TekstTabela& interfejs;
    const TekstTabela& iksOks;
    miniigre::Natpisi& natpisi;
    Znakovi& znakovi;
    const ZvuciIksOks& zvuci;
};

// A board's cells, marks, strike-throughs, totals and result message, wired into `t`; returns
// the message's "wins" and "draw" texts for the reader.
struct DeloviTable {
    engine::TextMesh *pobedio = nullptr, *nereseno = nullptr;
};
// Called once for each board, with the manager component passed as its `TablaIksOks` base. The
// lists are filled in index order: entry c of the mark lists belongs to cell c, and entry l of
// `Linije` to `kLinije[l]`. In the member names Y stands beside X for the O player, as in
// `PoljaYPolja` and `PorukaY`.
DeloviTable tablaIgre(Gradnja& g, engine::GameObject& koren, TablaIksOks& t) {
    auto& e = g.e;
    for (int c = 0; c < 9; ++c) {
        auto& polje = object(e, imeSaBrojem("Polje", c), mestoPolja(c), &koren);
        // Slightly smaller than the cell's pitch, leaving 0.05 between neighbours so that their
        // touch boxes do not meet.
        polje.addComponent<engine::BoxCollider>().size = {kPolje - 0.05f, kPolje - 0.05f, 0.2f};
        for (bool x : {true, false}) {
            auto& s = znak(e, x ? "ZnakX" : "ZnakO", &polje, {0, 0, -0.05f}, x, 1.0f, kSlojTable, kRedZnaka);
            g.znakovi.dodaj(s, x);
            // Every cell holds both marks from the start, switched off; a move can then show one
            // without creating anything.
            s.gameObject().setActive(false);
            (x ? t.PoljaXPolja : t.PoljaYPolja).emplace_back(&s.gameObject());
        }
    }
    for (int l = 0; l < int(::iksoks::kLinije.size()); ++l) {
        const auto& cells = ::iksoks::kLinije[size_t(l)];
        // The first and last cells give the direction and length, and the middle one gives the
        // position. This needs each entry of `kLinije` to list its cells in order along the line.
        const engine::Vec3 a = mestoPolja(cells[0]), b = mestoPolja(cells[2]), s = mestoPolja(cells[1]);
        // The extra 1.1 carries the stroke 0.55 past the centre of each end cell.
        const float duzina = std::hypot(b.x - a.x, b.y - a.y) + 1.1f;
        auto& o = object(e, imeSaBrojem("Linija", l), {s.x, s.y, -0.1f}, &koren);
        // The picture is turned to run from the first cell to the last, in degrees. From cell 0 to
        // cell 8, x grows as much as y falls, which gives -45; from cell 0 to cell 6 it gives -90.
        o.setLocalEulerAngles({0, 0, std::atan2(b.y - a.y, b.x - a.x) * 180 / kPi});
        precrta(crtezNa(o, kSlojTable, kRedLinije), duzina);
        o.setActive(false);
        t.Linije.emplace_back(&o);
    }
    // The totals under the board: X wins, O wins, draws.
    auto& red = object(e, "Rezultati", {0, -3.25f, -0.1f}, &koren);
    for (int i = 0; i < 3; ++i) {
        const float x = -1.8f + 1.8f * float(i);
        // The X and O icons are registered for the theme's colours, while the draw sign keeps its
        // fixed one. `Rezultati` follows the same order: X, O, draws.
        if (i < 2) g.znakovi.dodaj(znak(e, "Ikona", &red, {x - 0.35f, 0, 0}, i == 0, 0.5f, kSlojTable, 2), i == 0);
        else ikona(noviCrtez(e, "Ikona", &red, {x - 0.35f, 0, 0}, kSlojTable, 2), Ikona::Nereseno, 0.24f, boja(0xb48ad8));
        auto& broj = tekst(e, imeSaBrojem("Broj", i), &red, {x + 0.25f, 0, 0}, 0.44f, kMastilo, "bold", kSlojTable, 2);
        broj.text = "0";
        t.Rezultati.emplace_back(&broj);
    }
    // The result message over the board.
    auto& poruka = object(e, "Poruka", {0, kTablaY, -1}, &koren);
    auto& pokrov = object(e, "PorukaPokrov", {0, 0, 0.2f}, &poruka);
    // The depths decide what a touch meets first. The message stands at z = -1, so this cover lies
    // at -0.8, in front of the cells at 0, and the OK button at -1.1 lies in front of the cover.
    // The box is 0.3 larger than the board, so the edge cells are covered too.
    pokrov.addComponent<engine::BoxCollider>().size = {kTabla + 0.3f, kTabla + 0.3f, 0.05f};
    ispuna(crtezNa(pokrov, kSlojPoruke, 0), kutija(-kTabla / 2, -kTabla / 2, kTabla / 2, kTabla / 2, 0.2f), boja(0x2a1a30, 0.35f));
    kartica(noviCrtez(e, "Kartica", &poruka, {0, 0, 0}, kSlojPoruke, 1), 4.3f, 2.5f, boja(0xfff3df));
    DeloviTable d;
    for (bool x : {true, false}) {
        // Both winners' marks sit on the same spot, so one of the two has to be switched off when
        // a win is shown.
        auto& s = znak(e, x ? "PorukaX" : "PorukaY", &poruka, {-1.4f, 0.45f, -0.05f}, x, 0.85f, kSlojPoruke, 3);
        g.znakovi.dodaj(s, x);
        (x ? t.PorukaX : t.PorukaY) = &s.gameObject();
    }
    // Anchored by its left edge just right of the winner's mark, so a longer translation grows
    // away from the mark. The draw text has no mark beside it and is centred instead.
    d.pobedio = &tekst(e, "PobedioText", &poruka, {-0.8f, 0.45f, -0.05f}, 0.42f, kMastilo, "bold", kSlojPoruke, 3);
    d.pobedio->anchor = engine::TextMesh::Anchor::MiddleLeft;
    d.pobedio->alignment = engine::HAlign::Left;
    d.nereseno = &tekst(e, "NereshenoText", &poruka, {0, 0.45f, -0.05f}, 0.42f, kMastilo, "bold", kSlojPoruke, 3);
    t.PobedioText = &d.pobedio->gameObject();
    t.NereshenoText = &d.nereseno->gameObject();
    auto& ok = dugme(e, "OKDugme", &poruka, {0, -0.55f, -0.1f}, 1.7f, 0.72f, kSlojPoruke, 4);
    pilula(ok, 1.7f, 0.72f, boja(0x7cc47a));
    auto& okTekst = tekst(e, "Natpis", &ok.gameObject(), {0, 0, -0.02f}, 0.36f, boja(0xffffff), "bold", kSlojPoruke, 5);
    okTekst.outlineWidth = 0.03f;
    okTekst.outlineColor = tamnije(boja(0x7cc47a), 0.55f);
    // Filled here once. Unlike the other captions, this one is not handed to either text reader.
    miniigre::popuniNatpis(okTekst, g.iksOks, kOK);
    // Switched off after its parts are built, so the board starts uncovered.
    poruka.setActive(false);
    t.Poruka = &poruka;
    t.zvukPotez = &izvor(e, "ZvukPotez", g.zvuci.potez);
    t.DugmeZvuk = &izvor(e, "DugmeZvuk", g.zvuci.dugme);
    return d;
}

// The statistics screen: a row label, then three numbers.
void redStatistike(Gradnja& g, engine::GameObject& ekran, float y, int unos, std::vector<engine::Ref<engine::TextMesh>>& brojevi,
                   bool ukupno = false) {
    auto& oznaka = tekst(g.e, imeSaBrojem("Oznaka", unos), &ekran, {-2.45f, y, -0.1f}, 0.3f, kMastilo, ukupno ? "bold" : "normal");
    oznaka.anchor = engine::TextMesh::Anchor::MiddleLeft;
    oznaka.alignment = engine::HAlign::Left;
    miniigre::popuniNatpis(oznaka, g.interfejs, unos);
    g.natpisi.emplace_back(&oznaka.gameObject(), unos);
    for (int i = 0; i < 3; ++i) {
        // The numbers are children of the label, so their x is relative to it: -2.45 + 2.4 = -0.05
        // for the first, then steps of 1.05. The column headings use the same -0.05 and 1.05; move
        // both together. They are appended as X wins, O wins, draws.
        auto& b = tekst(g.e, imeSaBrojem("Broj", i), &oznaka.gameObject(), {2.4f + 1.05f * float(i), 0, 0}, 0.36f,
                        ukupno ? boja(0xd8572a) : kMastilo);
        b.text = "0";
        brojevi.emplace_back(&b);
    }
}

// Builds the screen and fills the number lists of `StartScript`, one list for each row. The title
// is passed back through `naslov` because its text comes from the `IksOksXML` reader, which is
// made last.
engine::GameObject& ekranStatistike(Gradnja& g, engine::TextMesh*& naslov) {
    auto& e = g.e;
    auto& ekran = object(e, "Statistike");
    // This object is not a child of the screen, so it stays active when `buildIksOks` switches the
    // statistics off.
    auto& start = object(e, "Start").addComponent<StartScript>();
    auto& panel = object(e, "Statistika", {}, &ekran);
    start.Statistika = &panel;
    naslov = &tekst(e, "Naslov", &panel, {-0.3f, 4.3f, -0.1f}, 0.52f, boja(0xffffff));
    naslov->outlineWidth = 0.04f;
    naslov->outlineColor = kMastilo;
    ikona(dugme(e, "CloseStats", &panel, {2.25f, 4.3f, -0.1f}, 0.8f, 0.8f), Ikona::Zatvori, 0.38f, boja(0xe8524a));
    // Column headings: the X, the O and the draw sign, each over its caption.
    for (int i = 0; i < 3; ++i) {
        const float x = -0.05f + 1.05f * float(i);
        if (i < 2) g.znakovi.dodaj(znak(e, "Kolona", &panel, {x, 3.35f, -0.1f}, i == 0, 0.45f, kSlojEkran, 6), i == 0);
        else ikona(noviCrtez(e, "Kolona", &panel, {x, 3.35f, -0.1f}, kSlojEkran, 6), Ikona::Nereseno, 0.23f, boja(0xb48ad8));
        // Relies on the three caption entries being consecutive: 121, 122 and 123 for X, O and
        // draws.
        const int unos = kXPobede + i;
        auto& t = tekst(e, imeSaBrojem("Naslov", unos), &panel, {x, 2.9f, -0.1f}, 0.17f, kMastilo, "normal");
        miniigre::popuniNatpis(t, g.interfejs, unos);
        g.natpisi.emplace_back(&t.gameObject(), unos);
    }
    kartica(noviCrtez(e, "Kartica1", &panel, {0, 0.95f, 0}, kSlojEkran, 1), 5.3f, 3.5f, boja(0xfff6e6));
    // The rows use consecutive entries too: 115 for the total, then 116 to 119 for the four
    // levels. The two-player row below takes 120.
    redStatistike(g, panel, 2.2f, kUkupno, start.Total, true);
    redStatistike(g, panel, 1.55f, kUkupno + 1, start.Easy);
    redStatistike(g, panel, 0.95f, kUkupno + 2, start.Medium);
    redStatistike(g, panel, 0.35f, kUkupno + 3, start.Hard);
    redStatistike(g, panel, -0.25f, kUkupno + 4, start.Expert);
    miniigre::dugmeSaNatpisom(e, "DugmeReset1Play", g.interfejs, kResetuj, {0, -1.35f, -0.2f}, &panel, boja(0xf2b84a), g.natpisi, 2.4f);
    kartica(noviCrtez(e, "Kartica2", &panel, {0, -2.45f, 0}, kSlojEkran, 1), 5.3f, 0.95f, boja(0xeaf2ff));
    redStatistike(g, panel, -2.45f, kDvaIgracaRed, start.TwoPlayers, true);
    miniigre::dugmeSaNatpisom(e, "DugmeReset2Play", g.interfejs, kResetuj, {0, -3.55f, -0.2f}, &panel, boja(0xf2b84a), g.natpisi, 2.4f);
    ekran.addComponent<StatsSkripta>();
    return ekran;
}

// Builds one preview for each theme and hands `teme` the previews, the selection frame and the
// screen itself.
engine::GameObject& ekranTema(Gradnja& g, TemeIksOks& teme) {
    auto& e = g.e;
    auto& ekran = object(e, "Teme");
    auto& naslov = tekst(e, "Naslov", &ekran, {-0.3f, 4.3f, -0.1f}, 0.52f, boja(0xffffff));
    naslov.outlineWidth = 0.04f;
    naslov.outlineColor = kMastilo;
    miniigre::popuniNatpis(naslov, g.interfejs, kTeme);
    g.natpisi.emplace_back(&naslov.gameObject(), kTeme);
    ikona(dugme(e, "CloseThemes", &ekran, {2.25f, 4.3f, -0.1f}, 0.8f, 0.8f), Ikona::Zatvori, 0.38f, boja(0xe8524a));
    auto& okvir = object(e, "Okvir", {0, 0, 0.1f}, &ekran);
    auto& ok = crtezNa(okvir, kSlojEkran, 1);
    // The frame is 2.6 wide against a preview's 2.4, so a rim of 0.1 shows around the chosen one.
    // Its drawing order is 1, below the previews' 2. It starts in the middle of the screen and is
    // not placed on any preview here.
    ispuna(ok, kutija(-1.3f, -1.3f, 1.3f, 1.3f, 0.35f), boja(0xfff2a0, 0.95f));
    potez(ok, kutija(-1.3f, -1.3f, 1.3f, 1.3f, 0.35f), boja(0xff9a3c), 0.07f);
    teme.Okvir = &okvir;
    for (int n = 0; n < kTema; ++n) {
        // Two columns and two rows: 0 and 1 on top, 2 and 3 below. The formula has places for
        // four; a theme 4 would land on theme 2.
        const engine::Vec3 at{n % 2 ? 1.3f : -1.3f, n < 2 ? 2.0f : -0.8f, 0};
        auto& izbor = dugme(e, imeSaBrojem(TemeIksOks::kIzbor, n), &ekran, at, 2.4f, 2.4f, kSlojEkran, 2);
        tabla(izbor, n, 2.0f);
        // One cell of the small board, a third of its 2.0 width. The marks at (-p, p), (0, 0) and
        // (p, -p) therefore sit on the centres of the diagonal's cells.
        const float p = 2.0f / 3;
        // Coloured directly and left out of `Znakovi`, so each preview keeps showing its own theme
        // whichever one is chosen.
        znak(e, "X", &izbor.gameObject(), {-p, p, -0.05f}, true, 0.45f, kSlojEkran, 3).color = bojaX(n);
        znak(e, "O", &izbor.gameObject(), {0, 0, -0.05f}, false, 0.45f, kSlojEkran, 3).color = bojaO(n);
        znak(e, "X", &izbor.gameObject(), {p, -p, -0.05f}, true, 0.45f, kSlojEkran, 3).color = bojaX(n);
        // The position in `Izbori` is the theme's number, as it is in `Pozadine` and `teme.teme`.
        teme.Izbori.emplace_back(&izbor.gameObject());
    }
    mackaViri(noviCrtez(e, "Macka", &ekran, {0, -3.7f, 0}, kSlojEkran, 1));
    teme.Ekran = &ekran;
    return ekran;
}

}  // namespace

// Builds the scene from the parts up: the shared tables and lists, the statistics, the game screen
// with both boards, then the themes. The lists collected on the way are handed over near the end,
// since they are complete only once every part has added to them. Screens and boards that must not
// show at the start are switched off after they are built.
void buildIksOks(engine::Engine& e) {
    mainCamera(e, 5.0f, boja(0xf6c8a8));
    pozadina(crtezNa(object(e, "Pozadina", {0, 0, 5}), kSlojPozadine, 0));

    const TekstTabela interfejs = miniigre::interfejs(e);
    const TekstTabela iksOksTabela = TekstTabela::ucitaj(e, kIksOksMasterMind);
    miniigre::Natpisi natpisi;
    Znakovi znakovi;
    const ZvuciIksOks& zvuci = zvuciIksOks();
    // `natpisi` and `znakovi` are shared by reference, so whatever the helpers add through `g` is
    // what this function hands on below.
    Gradnja g{e, interfejs, iksOksTabela, natpisi, znakovi, zvuci};

    auto& glavni = object(e, "GLAVNI").addComponent<GlavnaSve>();
    auto& teme = object(e, "IksOksTeme").addComponent<TemeIksOks>();
    engine::TextMesh* naslovStatistike = nullptr;
    auto& statistika = ekranStatistike(g, naslovStatistike);

    // The game screen.
    auto& igra = object(e, "Igra");
    auto& gamePlay = igra.addComponent<GamePlay>();
    miniigre::dugmeSaNatpisom(e, "ExitDugme", interfejs, miniigre::kIzlaz, {-1.75f, 4.35f, -0.2f}, &igra, boja(0xe88a5a), natpisi, 1.9f);
    ikona(dugme(e, "Stats", &igra, {1.3f, 4.35f, -0.1f}, 0.8f, 0.8f), Ikona::Statistika, 0.38f, boja(0x5fa8e8));
    ikona(dugme(e, "Themes", &igra, {2.22f, 4.35f, -0.1f}, 0.8f, 0.8f), Ikona::Teme, 0.38f, boja(0xb48ad8));
    // One board picture for each theme, all in the same place. None is switched off here; `teme`
    // receives them in theme order, together with the matching pair of mark colours.
    for (int n = 0; n < kTema; ++n) {
        auto& t = object(e, imeSaBrojem("TablaTema", n), {0, kTablaY, 0.5f}, &igra);
        tabla(crtezNa(t, kSlojTable, 0), n);
        teme.Pozadine.emplace_back(&t);
        teme.teme.push_back({bojaX(n), bojaO(n)});
    }
    // In the board's layer but one step below it, so the board hides the cat's lower part and the
    // head looks over the top edge.
    mackaViri(noviCrtez(e, "MackaViri", &igra, {0, kTablaY + kTabla / 2 + 0.2f, 0.6f}, kSlojTable, -1));

    // The one-player header: the level buttons and their marker.
    auto& gornjiSingle = object(e, "GornjiSingle", {0, 3.25f, 0}, &igra);
    auto& obelezi = object(e, "Obelezi", {0, 0, 0.05f}, &gornjiSingle);
    // Drawn at order 2, below the level buttons at 4, so that the marker shows around a button and
    // not over it.
    obelezivac(crtezNa(obelezi, kSlojEkran, 2), 0.86f);
    const Color bojeTezina[4] = {boja(0x7cc47a), boja(0xf2c84a), boja(0xf2994a), boja(0xe8524a)};
    std::vector<engine::TextMesh*> tezine;
    std::vector<engine::Ref<engine::GameObject>> dugmadTezina;
    for (int i = 0; i < 4; ++i) {
        // Centres 1.333 apart, from -2.0 to about 2.0. With buttons 1.24 wide this leaves gaps of
        // about 0.09. Names, colours, captions and buttons share the index i, so a reordering has
        // to touch them all.
        auto& d = dugme(e, Manager::kImenaTezina[size_t(i)], &gornjiSingle, {-2.0f + 1.333f * float(i), 0, -0.1f}, 1.24f, 0.64f);
        pilula(d, 1.24f, 0.64f, bojeTezina[i]);
        auto& t = tekst(e, "Natpis", &d.gameObject(), {0, 0, -0.02f}, 0.26f, boja(0xffffff), "bold", kSlojEkran, 5);
        t.outlineWidth = 0.025f;
        t.outlineColor = tamnije(bojeTezina[i], 0.5f);
        tezine.push_back(&t);
        dugmadTezina.emplace_back(&d.gameObject());
    }
    // The two-player header: the X and O badges, the ring under the one whose turn it is.
    auto& gornjiMulti = object(e, "GornjiMulti", {0, 3.25f, 0}, &igra);
    engine::GameObject* prstenovi[2];
    for (int i = 0; i < 2; ++i) {
        const float x = i == 0 ? -1.1f : 1.1f;
        auto& prsten = object(e, i == 0 ? "TurnZnakX" : "TurnZnakY", {x, 0, 0.05f}, &gornjiMulti);
        prstenPoteza(crtezNa(prsten, kSlojEkran, 2), 0.55f);
        prstenovi[i] = &prsten;
        g.znakovi.dodaj(znak(e, "Znacka", &gornjiMulti, {x, 0, -0.1f}, i == 0, 0.75f, kSlojEkran, 4), i == 0);
    }
    // The scene opens in one-player mode, so this header waits switched off.
    gornjiMulti.setActive(false);

    // The boards.
    auto& single = object(e, "Singleplayer", {}, &igra);
    auto& manager = single.addComponent<Manager>();
    const DeloviTable d1 = tablaIgre(g, single, manager);
    miniigre::dugmeSaNatpisom(e, "2PL", interfejs, kDvaIgraca, {0, -4.3f, -0.2f}, &single, boja(0x5fa8e8), natpisi, 2.8f);
    // The manager gets the buttons in level order, the same order in which the marker's possible
    // places were built.
    manager.Tezine = dugmadTezina;
    manager.Obelezi = &obelezi;
    manager.GornjiSingle = &gornjiSingle;
    manager.GornjiMulti = &gornjiMulti;
    manager.zvukPobedioSi = &izvor(e, "ZvukPobedioSi", zvuci.pobeda);
    manager.zvukIzgubioSi = &izvor(e, "ZvukIzgubioSi", zvuci.poraz);
    manager.ZvukEasy = &izvor(e, "ZvukEasy", zvuci.lako);
    manager.ZvukMedium = &izvor(e, "ZvukMedium", zvuci.srednje);
    manager.ZvukHard = &izvor(e, "ZvukHard", zvuci.tesko);

    auto& multi = object(e, "Multiplayer", {}, &igra);
    auto& manager2 = multi.addComponent<Manager2P>();
    const DeloviTable d2 = tablaIgre(g, multi, manager2);
    miniigre::dugmeSaNatpisom(e, "1PL", interfejs, kJedanIgrac, {0, -4.3f, -0.2f}, &multi, boja(0x7cc47a), natpisi, 2.8f);
    manager2.TurnZnakX = prstenovi[0];
    manager2.TurnZnakY = prstenovi[1];
    // Each manager is given the other board and both headers, which is what the mode buttons "2PL"
    // and "1PL" need to change from one to the other. The link from the first manager has to wait
    // until the second board exists.
    manager2.Singleplayer = &single;
    manager2.SingleGornji = &gornjiSingle;
    manager2.GornjiMulti = &gornjiMulti;
    manager.Multiplayer = &multi;
    single.setActive(false);  // woken by the game screen
    multi.setActive(false);
    // Despite its name, this member takes the one-player board's object, not its `Manager`
    // component.
    gamePlay.Manager = &single;

    // The keyboard's focus over the cells.
    auto& fokusObj = object(e, "Fokus", {0, 0, -0.3f}, &igra);
    fokus(crtezNa(fokusObj, kSlojTable, kRedFokusa));
    fokusObj.setActive(false);
    auto& tastatura = igra.addComponent<TastaturaIksOks>();
    tastatura.jedan = &manager;
    tastatura.dva = &manager2;
    tastatura.fokus = &fokusObj;
    // Indexed by cell number. The offset keeps the focus at the depth it was created with, in
    // front of the cells and their marks.
    for (int c = 0; c < 9; ++c) tastatura.mesta.push_back(mestoPolja(c) + engine::Vec3{0, 0, -0.3f});

    auto& temeEkran = ekranTema(g, teme);
    // Taken once both boards, the headers, the messages and the statistics have registered their
    // marks. A mark added to `znakovi` after this would miss the theme's colours.
    teme.ZnakoviX = znakovi.x;
    teme.ZnakoviO = znakovi.o;

    // The order is statistics, game, themes, so the game has index 1. It is also the one screen
    // left active below.
    glavni.Ekrani = {&statistika, &igra, &temeEkran};
    statistika.setActive(false);
    temeEkran.setActive(false);

    // The game services (the play counter among them), when the game starts right here.
    servisiIgre(e, nullptr);

    auto& citac = object(e, "IksOksXML").addComponent<IksOksXML>();
    // These entries carry no number, so the position alone tells the texts apart: 0 to 3 are the
    // levels, 4 and 5 the win texts, 6 and 7 the draw texts, 8 the statistics title. In each pair
    // the one-player board comes first. Do not reorder these lines without changing the reader.
    for (engine::TextMesh* t : tezine) citac.Tekstovi.emplace_back(t);
    citac.Tekstovi.emplace_back(d1.pobedio);
    citac.Tekstovi.emplace_back(d2.pobedio);
    citac.Tekstovi.emplace_back(d1.nereseno);
    citac.Tekstovi.emplace_back(d2.nereseno);
    citac.Tekstovi.emplace_back(naslovStatistike);
    auto& opsti = object(e, "uniqueLocalization").addComponent<uniqueLocalization>();
    // Here each caption travels with its table entry, so the order does not matter. This runs last
    // because captions are collected during the whole build.
    for (auto [o, unos] : natpisi) opsti.texts.push_back({o, unos});
}

}  // namespace scenes
