// The mini-games screen: a card whose list scrolls under a frame that holds the title, the
// scores button and the close button. The list holds the seven games as tiles (a game not in
// this build yet is veiled with an hourglass) and, under "More games", the house's other apps.
#include <array>

#include "engine/animation/Animation.h"
#include "engine/physics/Collider.h"
#include "game/platform/SestrinskeAplikacije.h"
#include "game/ui/miniGamesEkran.h"
#include "scenes/draw/Crtez.h"
#include "scenes/draw/OkvirTeksta.h"
#include "scenes/main/buttons/Dugme.h"
#include "scenes/main/screens/Ekrani.h"

namespace scenes::glavna {

using namespace crtez;

namespace {

// Only the strip between kDnoProzora and kVrhProzora shows the list: 3.95 - 1.15 = 2.8 down to
// -4.3 + 0.45 = -3.85. The rest of the card's height belongs to the frame.
constexpr float kSirina = 4.9f, kVrh = 3.95f, kDno = -4.3f;
constexpr float kVrhProzora = kVrh - 1.15f, kDnoProzora = kDno + 0.45f;
// Tiles two by two, then the heading, then the app rows.
constexpr float kPlocicaW = 2.2f, kPlocicaH = 1.5f, kKorakPlocica = 1.64f, kRedAppH = 0.92f;
constexpr Color kTekst = boja(0x6a3b2a);

// The picture goes by the tile's index in miniGamesEkran::igre(), not by the game's name, so
// reordering that list means reordering these cases too. Index 6, and any other without a case,
// falls to the default. Shapes drawn later cover earlier ones.
void slika(engine::ShapeRenderer& s, int igra) {
    switch (igra) {
    case 0:  // the jump game: platforms rising, an arrow up
        for (int i = 0; i < 3; ++i)
            oblik(s, kutija(-0.4f + 0.22f * float(i), -0.34f + 0.24f * float(i), -0.04f + 0.22f * float(i), -0.22f + 0.24f * float(i), 0.05f),
                  boja(0x58c46a), kObrub, 0.03f);
        oblik(s, poligon({{0.16f, 0.02f}, {0.28f, 0.02f}, {0.28f, 0.2f}, {0.38f, 0.2f}, {0.22f, 0.38f}, {0.06f, 0.2f}, {0.16f, 0.2f}}),
              boja(0xf29a4a), kObrub, 0.03f);
        break;
    case 1:  // the flying cat: a round body with a wing through a gap
        oblik(s, kutija(0.3f, 0.12f, 0.46f, 0.5f), boja(0x58c46a), kObrub, 0.025f);
        oblik(s, kutija(0.3f, -0.5f, 0.46f, -0.12f), boja(0x58c46a), kObrub, 0.025f);
        oblik(s, elipsa(-0.12f, 0, 0.26f, 0.2f), boja(0xf2a65a), kObrub, 0.03f);
        oblik(s, elipsa(-0.2f, 0.1f, 0.14f, 0.08f), boja(0xfff1de), kObrub, 0.025f);
        ispuna(s, krug(0.0f, 0.05f, 0.035f), kObrub);
        break;
    case 2:  // food falling into a bowl
        oblik(s, elipsa(0.05f, 0.3f, 0.18f, 0.1f), boja(0x6fa8e8), kObrub, 0.025f);
        oblik(s, poligon({{-0.13f, 0.3f}, {-0.25f, 0.4f}, {-0.25f, 0.2f}}), boja(0x6fa8e8), kObrub, 0.025f);
        oblik(s, kutija(-0.42f, -0.45f, 0.42f, -0.12f, 0, 0, 0.2f, 0.2f), boja(0xf27fb0), kObrub, 0.03f);
        break;
    case 3:  // cat and dog: two faces eye to eye
        oblik(s, krug(-0.22f, 0, 0.22f), boja(0xf2a65a), kObrub, 0.03f);
        oblik(s, poligon({{-0.4f, 0.1f}, {-0.36f, 0.34f}, {-0.24f, 0.2f}}), boja(0xf2a65a), kObrub, 0.025f);
        oblik(s, krug(0.24f, 0, 0.22f), boja(0xc9a27a), kObrub, 0.03f);
        oblik(s, elipsa(0.42f, 0.05f, 0.07f, 0.17f), boja(0x8a6a4a), kObrub, 0.025f);
        break;
    case 4: {  // spikes on both walls
        for (int i = 0; i < 4; ++i) {
            // Spike centres come out at -0.36, -0.12, 0.12 and 0.36. The tips at x -0.28 and 0.28
            // leave a gap of 0.56 for the ball, which is 0.28 across.
            const float y = -0.36f + 0.24f * float(i);
            oblik(s, poligon({{-0.46f, y - 0.1f}, {-0.28f, y}, {-0.46f, y + 0.1f}}), boja(0xb0b8c8), kObrub, 0.02f);
            oblik(s, poligon({{0.46f, y - 0.1f}, {0.28f, y}, {0.46f, y + 0.1f}}), boja(0xb0b8c8), kObrub, 0.02f);
        }
        oblik(s, krug(0, 0.05f, 0.14f), boja(0xf2a65a), kObrub, 0.025f);
        break;
    }
    case 5: {  // the colour code: four balls
        const Color b[] = {boja(0xf25c5c), boja(0x4f9be8), boja(0xffd23c), boja(0x58c46a)};
        for (int i = 0; i < 4; ++i) oblik(s, krug(-0.36f + 0.24f * float(i), 0, 0.1f), b[i], kObrub, 0.025f);
        break;
    }
    default: {  // noughts and crosses
        Path mreza;
        // All four lines go into one path, so a single stroke draws the whole grid.
        mreza.moveTo(-0.13f, -0.4f).lineTo(-0.13f, 0.4f).moveTo(0.13f, -0.4f).lineTo(0.13f, 0.4f);
        mreza.moveTo(-0.4f, -0.13f).lineTo(0.4f, -0.13f).moveTo(-0.4f, 0.13f).lineTo(0.4f, 0.13f);
        potez(s, mreza, kObrub, 0.04f);
        potez(s, linija({{-0.36f, 0.36f}, {-0.2f, 0.2f}}), boja(0xf25c5c), 0.05f);
        potez(s, linija({{-0.36f, 0.2f}, {-0.2f, 0.36f}}), boja(0xf25c5c), 0.05f);
        potez(s, krug(0, 0, 0.08f), boja(0x4f9be8), 0.05f);
        potez(s, linija({{0.2f, -0.36f}, {0.36f, -0.2f}}), boja(0xf25c5c), 0.05f);
        potez(s, linija({{0.2f, -0.2f}, {0.36f, -0.36f}}), boja(0xf25c5c), 0.05f);
        break;
    }
    }
}

// An hourglass: this game is on its way.
void pescanik(engine::ShapeRenderer& s) {
    oblik(s, kutija(-0.22f, 0.3f, 0.22f, 0.36f, 0.02f), boja(0x8a6a4a), kObrub, 0.02f);
    oblik(s, kutija(-0.22f, -0.36f, 0.22f, -0.3f, 0.02f), boja(0x8a6a4a), kObrub, 0.02f);
    // One six-point outline makes both bulbs: the points at y 0 stand 0.06 apart and form the
    // neck.
    oblik(s, poligon({{-0.17f, 0.3f}, {0.17f, 0.3f}, {0.03f, 0}, {0.17f, -0.3f}, {-0.17f, -0.3f}, {-0.03f, 0}}), boja(0xeaf4ff),
          kObrub, 0.025f);
    ispuna(s, poligon({{-0.12f, -0.28f}, {0.12f, -0.28f}, {0, -0.1f}}), boja(0xf2c46a));
}

// The tilt goes 7, -7, then only 4 degrees, so the shake dies down, and it ends on 0 so that the
// tile is left upright.
std::shared_ptr<engine::AnimationClip> trese() {
    auto c = std::make_shared<engine::AnimationClip>();
    c->name = "Uskoro";
    c->curve(engine::AnimProperty::RotationZ, {{0, 0}, {0.07f, 7}, {0.14f, -7}, {0.21f, 4}, {0.28f, 0}});
    return c;
}

// Builds one game tile under the list and returns it, so that miniIgre can add it to the screen's
// rows. The object is named after igra.dugme, and every tile gets its veil, whether the game is
// ready or not; the veil starts hidden.
engine::GameObject& plocica(Okruzenje& o, const miniGamesEkran::Igra& igra, int i, int naziv, engine::Vec3 at,
                            engine::GameObject& lista, Color c) {
    auto& d = object(o.e, igra.dugme, at, &lista);
    d.setLayer(kSlojInterfejs);
    d.addComponent<engine::BoxCollider>().size = {kPlocicaW, kPlocicaH, 0.2f};
    auto& a = d.addComponent<engine::Animation>();
    a.addClip(engine::AnimationClip::buttonPress("click_Button1"));
    a.addClip(trese());
    auto& s = crtezNa(d, kSlojEkran, kRedSadrzaja);
    const float w = kPlocicaW / 2, h = kPlocicaH / 2;
    // The shadow is drawn first and the tile over it. It reaches 0.08 below the tile and is 0.05
    // narrower on each side, so only a strip along the bottom shows.
    ispuna(s, kutija(-w + 0.05f, -h - 0.08f, w - 0.05f, h - 0.1f, 0.25f), boja(0x3a2010, 0.16f));
    oblik(s, kutija(-w, -h, w, h, 0.25f), uspravno(-h, c, h, svetlije(c, 0.35f)), kKremKuce, 0.05f);
    potez(s, kutija(-w, -h, w, h, 0.25f), kObrub.withAlpha(0.7f), 0.02f);
    ispuna(s, krug(0, 0.2f, 0.48f), boja(0xffffff, 0.55f));
    auto& sl = noviCrtez(o.e, "Slika", &d, {0, 0.2f, -0.02f}, kSlojEkran, kRedSadrzaja + 1);
    slika(sl, i);
    auto& t = tekstIzTabele(o, "Ime", naziv, {0, -0.5f, -0.03f}, &d, 0.2f, boja(0xffffff), kSlojEkran, kRedSadrzaja + 3, true,
                            kPlocicaW - 0.16f);
    t.outlineWidth = 0.03f;
    t.outlineColor = tamnije(c, 0.55f);
    // The veil's order, +2, lies between the picture's +1 and the name's +3: it greys the picture
    // while the name stays readable.
    auto& uskoro = noviCrtez(o.e, "Uskoro", &d, {0, 0, -0.04f}, kSlojEkran, kRedSadrzaja + 2);
    ispuna(uskoro, kutija(-w, -h, w, h, 0.25f), boja(0x8c8296, 0.55f));
    auto& p = noviCrtez(o.e, "Pescanik", &uskoro.gameObject(), {0, 0.2f, -0.01f}, kSlojEkran, kRedSadrzaja + 2);
    pescanik(p);
    // The hourglass is a child of the veil, so this one switch hides or shows both.
    uskoro.gameObject().setActive(false);
    return d;
}

// A row of one of the house's other apps: its badge and its name.
engine::GameObject& redAplikacije(Okruzenje& o, const SestrinskaAplikacija& app, const std::string& dugme, engine::Vec3 at,
                                  engine::GameObject& lista, Color c) {
    auto& d = object(o.e, dugme, at, &lista);
    d.setLayer(kSlojInterfejs);
    // Half sizes, 2.15 and 0.46, since the boxes below are drawn around the row's centre.
    const float w = 4.3f / 2, h = kRedAppH / 2;
    d.addComponent<engine::BoxCollider>().size = {2 * w, 2 * h, 0.2f};
    d.addComponent<engine::Animation>().addClip(engine::AnimationClip::buttonPress("click_Button1"));
    auto& s = crtezNa(d, kSlojEkran, kRedSadrzaja);
    oblik(s, kutija(-w, -h, w, h, 0.22f), boja(0xfff3dc), kObrub, 0.035f);
    // The badge is a square: the row's height less 0.1 above and below gives 0.72, so it runs from
    // x -2.03 to -1.31. The star below is centred at -1.67, halfway between.
    oblik(s, kutija(-w + 0.12f, -h + 0.1f, -w + 0.12f + 2 * h - 0.2f, h - 0.1f, 0.16f), uspravno(-h, c, h, svetlije(c, 0.4f)),
          kObrub, 0.03f);
    ispuna(s, zvezda(-w + 0.12f + h - 0.1f, 0, 0.2f), boja(0xffffff, 0.9f));
    auto& t = natpis(o.e, "Ime", &d, {0.45f, -0.02f, -0.03f}, app.ime, 0.28f, kTekst, "bold", kSlojEkran, kRedSadrzaja + 2);
    okvirTeksta(t, 3.0f);
    return d;
}

}  // namespace

// Builds the whole screen once under koren and leaves it inactive. The miniGamesEkran component is
// added before the tiles because its redovi and ostaleIgre lists are filled as each row is made.
// Depth matters throughout: a smaller z is nearer the player, so the frame at -0.3 lies over the
// list at -0.1.
void miniIgre(Okruzenje& o, engine::GameObject& koren) {
    koren.setLayer(kSlojInterfejs);
    ispuna(crtezNa(koren, kSlojEkran, 0), kutija(-20, -20, 20, 20), boja(0x1e1030, 0.55f));
    // A touch blocker 40 units wide and high. At z 0.05 it lies behind the list and the buttons,
    // so it takes only the touches that they leave.
    auto& blok = object(o.e, "blokadaEkrana", {0, 0, 0.05f}, &koren);
    blok.addComponent<engine::BoxCollider>().size = {40, 40, 0.05f};
    const float w = kSirina / 2;
    const Color zuta = boja(0xf2b84a), krem0 = boja(0xfff1de), krem1 = boja(0xfffaf2);
    // The card's own gradient colour at height y, from 0 at kDno to 1 at kVrh. The frame pieces
    // use it to blend into the card: at 2.8 it is 7.1 / 8.25, about 0.86 of the way to krem1.
    auto krem = [&](float y) { return krem0.lerp(krem1, (y - kDno) / (kVrh - kDno)); };
    ispuna(crtezNa(object(o.e, "Kartica", {0, 0, -0.05f}, &koren), kSlojEkran, kRedKarte),
           kutija(-w, kDno, w, kVrh, 0.35f), uspravno(kDno, krem0, kVrh, krem1));

    // The list, scrolled by its height.
    auto& lista = object(o.e, "HolderSlider", {0, 0.1f, -0.1f}, &koren);
    auto& ekran = koren.addComponent<miniGamesEkran>();
    uvezi(o, ekran);
    ekran.HolderSlider = &lista;
    ekran.vrhProzora = kVrhProzora;
    ekran.dnoProzora = kDnoProzora;
    ekran.vrhOkvira = kVrh;
    ekran.dnoOkvira = kDno;
    ekran.polaReda = kPlocicaH / 2;
    // At the list's start its first tile sits just under the frame's top.
    const float pocetak = kVrhProzora - 0.15f - 0.1f;
    // Text ids and colours are matched to igre by index. The ids skip 44 and 47, so they can't be
    // worked out from the index. The loop runs to igre.size() and operator[] checks no bounds, so
    // a longer igre needs longer arrays here.
    const std::array<int, 7> nazivi{40, 41, 42, 43, 45, 46, 48};
    const std::array<Color, 7> boje{boja(0x7cc47a), boja(0x6fa8e8), boja(0xf27fb0), boja(0xf2a65a),
                                    boja(0xa98be0), boja(0x5bb8c4), boja(0xe07a7a)};
    const auto& igre = miniGamesEkran::igre();
    float y = pocetak;
    for (size_t i = 0; i < igre.size(); ++i) {
        const int r = int(i) / 2;
        // The seventh, alone on its row, sits in the middle.
        const float x = i + 1 == igre.size() ? 0 : (i % 2 ? 1.16f : -1.16f);
        // With pocetak at 2.55, the row centres are 1.8, 0.16, -1.48 and -3.12, in the list's own
        // coordinates. The step of 1.64 leaves 0.14 between tiles 1.5 high.
        y = pocetak - kPlocicaH / 2 - kKorakPlocica * float(r);
        ekran.redovi.push_back(&plocica(o, igre[i], int(i), nazivi[i], {x, y, 0}, lista, boje[i]));
    }
    // After the loop y still holds the last tile's centre, so the heading lands at -3.12 - 0.75 -
    // 0.55 = -4.42 and the first app row at -5.33.
    y -= kPlocicaH / 2 + 0.55f;
    auto& naslov = object(o.e, "OstaleIgreNaslov", {0, y, 0}, &lista);
    tekstIzTabele(o, "Tekst", 7, {}, &naslov, 0.32f, kTekst, kSlojEkran, kRedSadrzaja, true, kSirina - 0.6f);
    // The heading counts as a row as well, which keeps redovi in order from top to bottom.
    ekran.redovi.push_back(&naslov);
    y -= 0.45f + kRedAppH / 2;
    // The rows share what is left down to the list's end: scrolled as far as it goes, the last
    // row sits just over the frame's bottom.
    const float poslednji = kDnoProzora + 0.15f - miniGamesEkran::GranicaGore + kRedAppH / 2;
    const size_t n = SestrinskeAplikacije::kSve.size();
    // There are n - 1 gaps between n rows. The test keeps a single row from dividing by zero and
    // an empty list from wrapping n - 1 round. More apps make the step smaller; below kRedAppH,
    // 0.92, the rows would overlap.
    const float korak = n > 1 ? (y - poslednji) / float(n - 1) : 0;
    const std::array<Color, 5> bojeApp{boja(0xf2a65a), boja(0x6fa8e8), boja(0x5bb8c4), boja(0xe07a7a), boja(0xa98be0)};
    for (size_t i = 0; i < n; ++i) {
        const SestrinskaAplikacija& app = SestrinskeAplikacije::kSve[i];
        // The same string names the row's object and goes into ostaleIgre, so the two must stay
        // equal.
        const std::string dugme = std::string("OstaleIgre") + app.kljuc;
        ekran.ostaleIgre.push_back({dugme, std::string("OstaleIgre: ") + app.ime});
        // The colours repeat after five rows: index 5 takes colour 0 again.
        ekran.redovi.push_back(&redAplikacije(o, app, dugme, {0, y - korak * float(i), 0}, lista, bojeApp[i % bojeApp.size()]));
    }
    postaviSloj(lista, kSlojInterfejs);

    // The frame over the list: the card's top with the title band and its buttons, and its
    // bottom edge; both take the touches on them, so only the list's window is live.
    auto okvir = [&](const char* ime, const char* blokada, float y0, float y1, float r0, float r1) {
        auto& f = object(o.e, ime, {0, 0, -0.3f}, &koren);
        auto& s = crtezNa(f, kSlojEkran, kRedOkvira);
        // The corner radii go top pair first, then bottom pair. The upper piece passes 0 and 0.35,
        // so its outer corners are round and its edge along the window is straight; the lower
        // piece is the reverse.
        ispuna(s, kutija(-w, y0, w, y1, r1, r1, r0, r0), uspravno(y0, krem(y0), y1, krem(y1)));
        // The piece itself sits at y 0, so the blocker is moved to the middle of its band: for the
        // upper one (2.8 + 3.95) / 2 = 3.375, with a height of 1.15.
        auto& b = object(o.e, blokada, {0, (y0 + y1) / 2, 0}, &f);
        b.addComponent<engine::BoxCollider>().size = {kSirina, y1 - y0, 0.05f};
        return &f;
    };
    auto* gore = okvir("OkvirGore", "blokadaGore", kVrhProzora, kVrh, 0, 0.35f);
    okvir("OkvirDole", "blokadaDole", kDno, kDnoProzora, 0.35f, 0);
    // The outline is a separate object, nearer and one order higher than the frame pieces, so they
    // can't cover half of its line.
    auto& obrub = crtezNa(object(o.e, "Obrub", {0, 0, -0.32f}, &koren), kSlojEkran, kRedOkvira + 1);
    potez(obrub, kutija(-w, kDno, w, kVrh, 0.35f), kObrub, 0.06f);
    potez(obrub, linija({{-w + 0.15f, kVrhProzora}, {w - 0.15f, kVrhProzora}}), kObrub.withAlpha(0.35f), 0.03f);
    potez(obrub, linija({{-w + 0.15f, kDnoProzora}, {w - 0.15f, kDnoProzora}}), kObrub.withAlpha(0.35f), 0.03f);
    trakaNaslova(o, *gore, kVrh, kSirina, 39, zuta, kRedOkvira + 1, 0.6f);
    // At z -0.4 this button and the scores button lie in front of blokadaGore at -0.3. Any farther
    // back, the blocker over the title band would take their touches.
    auto& x = dugme(o.e, "MiniDuugmmeClose", Ikona::Zatvori, {w - 0.2f, kVrh - 0.1f, -0.4f}, &koren, 0.8f);
    naSortingSloj(x, kSlojEkran);
    auto& rezultati = meniDugme(o, "RezultatiDugme", -1, {-w + 0.6f, kVrh - 0.61f, -0.4f}, &koren, 0.7f, boja(0xa98be0), 0.62f);
    auto& pe = noviCrtez(o.e, "Pehar", &rezultati, {0, 0.01f, -0.03f}, kSlojEkran, kRedDugmeta + 2);
    // The cup's handles reach 0.21 from its centre, so at 1.5 times they reach 0.315 and still fit
    // the button's 0.7 width.
    pe.gameObject().setLocalScale({1.5f, 1.5f, 1});
    pehar(pe);
    postaviSloj(koren, kSlojInterfejs);
    // Comes last, once everything is built; the screen shows when its root is made active.
    koren.setActive(false);
}

}  // namespace scenes::glavna
