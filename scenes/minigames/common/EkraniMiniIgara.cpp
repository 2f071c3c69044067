/*
 * Builds the mini-games' pause, end and result screens out of the same parts. A screen starts from
 * koren(), its root object; karta() hangs a dimmed backdrop, a touch blocker and the card on it,
 * and the buttons go on the root too, nearer the viewer than the blocker. Pictures and texts are
 * stacked by sorting order within kSlojKarticaIgre, from 0 for the backdrop to 5 for button
 * labels. Button labels are filled here and listed in natpisi, while titles and score texts come
 * back as pointers for the caller to fill. The screens are returned inactive.
 */
#include "scenes/minigames/common/EkraniMiniIgara.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/render/TextMesh.h"
#include "game/localization/IzgledJezika.h"
#include "game/localization/uniqueLocalization.h"
#include "game/minigames/common/YouWon.h"
#include "scenes/draw/Crtez.h"

namespace scenes::miniigre {

using namespace crtez;

namespace {

// Shared by karta() and the result screen's close button, which is placed from the card's right
// edge.
constexpr float kSirinaKarte = 4.5f;
const Color kMastilo = boja(0x6a3b2a);

// Takes every touch under a screen, so nothing behind it reacts.
void blokada(engine::Engine& e, engine::GameObject& koren) {
    // This box spans z 0.025 to 0.075 under the root, while a labelled button's spans -0.4 to
    // -0.2. A tap meets the button first and the blocker only where there is no button; moved in
    // front, the blocker would swallow the buttons' taps as well.
    auto& b = object(e, "blokadaEkrana", {0, 0, 0.05f}, &koren);
    b.setLayer(kSlojInterfejs);
    b.addComponent<engine::BoxCollider>().size = {40, 40, 0.05f};
}

// A card centred at y = 0 of height `h` with a title band of colour `c`; returns the card.
engine::GameObject& karta(engine::Engine& e, engine::GameObject& koren, float h, Color c) {
    ispuna(crtezNa(koren, kSlojKarticaIgre, 0), kutija(-20, -20, 20, 20), boja(0x1e1030, 0.55f));
    blokada(e, koren);
    auto& s = noviCrtez(e, "Kartica", &koren, {0, 0, -0.1f}, kSlojKarticaIgre, 1);
    // Everything on the card is measured from its top edge, vrh. With h = 4.6, vrh is 2.3 and the
    // title band runs from 1.25 to 2.1. The shapes share one renderer, so their order counts:
    // shadow, body, band, then the shine on the band.
    const float w = kSirinaKarte, vrh = h / 2;
    ispuna(s, kutija(-w / 2 + 0.08f, -vrh - 0.14f, w / 2 - 0.08f, vrh - 0.1f, 0.4f), boja(0x1e1030, 0.35f));
    oblik(s, kutija(-w / 2, -vrh, w / 2, vrh, 0.4f), uspravno(-vrh, boja(0xfff1de), vrh, boja(0xfffaf2)), kObrub, 0.06f);
    oblik(s, kutija(-w / 2 + 0.2f, vrh - 1.05f, w / 2 - 0.2f, vrh - 0.2f, 0.42f), uspravno(vrh - 1.05f, tamnije(c, 0.9f), vrh - 0.2f, svetlije(c, 0.25f)),
          kKremKuce, 0.05f);
    ispuna(s, kutija(-w / 2 + 0.5f, vrh - 0.42f, w / 2 - 0.5f, vrh - 0.3f, 0.06f), boja(0xffffff, 0.35f));
    return s.gameObject();
}

engine::TextMesh& naslovKarte(engine::Engine& e, engine::GameObject& karta, float h, Color c) {
    // h / 2 - 0.63 is about the middle of the band: 1.67 for h = 4.6. The text starts empty.
    auto& t = natpis(e, "Naslov", &karta, {0, h / 2 - 0.63f, -0.02f}, "", 0.5f, boja(0xffffff), "bold", kSlojKarticaIgre, 3);
    t.outlineWidth = 0.035f;
    t.outlineColor = c.lerp(engine::Color::black(), 0.45f);
    return t;
}

engine::GameObject& koren(engine::Engine& e, const std::string& ime) {
    auto& k = object(e, ime, {0, 0, -4});
    k.setLayer(kSlojInterfejs);
    return k;
}

}  // namespace

TekstTabela interfejs(engine::Engine& e) { return TekstTabela::ucitaj(e, "Lokalizacija/Interfejs/"); }

void popuniNatpis(engine::TextMesh& t, const TekstTabela& tabela, int unos) {
    IzgledJezika().primeni(t, tabela.jezik());
    IzgledJezika::popuni(t, tabela, unos, tabela.jezik(), true);
    // Done last, on the text as it then stands. Both ends of the range count, and in those entries
    // a line break becomes a space, so the label stays on one row; other entries keep their
    // breaks.
    if (unos >= uniqueLocalization::kJedanRedOd && unos <= uniqueLocalization::kJedanRedDo)
        std::replace(t.text.begin(), t.text.end(), '\n', ' ');
}

engine::GameObject& dugmeSaNatpisom(engine::Engine& e, const std::string& ime, const TekstTabela& tabela, int unos,
                                    engine::Vec3 at, engine::GameObject* parent, Color c, Natpisi& natpisi, float sirina) {
    auto& o = object(e, ime, at, parent);
    o.setLayer(kSlojInterfejs);
    // h is half the height, so the button is 0.72 tall, and as h is also the corner radius its
    // ends are round. The collider matches the drawn body, without the shadow.
    const float w = sirina / 2, h = 0.36f;
    o.addComponent<engine::BoxCollider>().size = {sirina, 2 * h, 0.2f};
    auto& s = crtezNa(o, kSlojKarticaIgre, 4);
    ispuna(s, kutija(-w + 0.05f, -h - 0.08f, w - 0.05f, h - 0.06f, h), boja(0x3a2010, 0.22f));
    oblik(s, kutija(-w, -h, w, h, h), uspravno(-h, tamnije(c, 0.85f), h, svetlije(c, 0.3f)), kObrub, 0.045f);
    ispuna(s, kutija(-w + 0.22f, h - 0.2f, w - 0.22f, h - 0.08f, 0.06f), boja(0xffffff, 0.45f));
    auto& t = natpis(e, "Natpis", &o, {0, 0, -0.02f}, "", 0.34f, boja(0xffffff), "bold", kSlojKarticaIgre, 5);
    t.outlineWidth = 0.03f;
    t.outlineColor = tamnije(c, 0.55f);
    popuniNatpis(t, tabela, unos);
    // Pairs the label's object with its entry number, so the holder of natpisi can tell which text
    // belongs on which label.
    natpisi.emplace_back(&t.gameObject(), unos);
    return o;
}

EkranPauze ekranPauze(engine::Engine& e, const std::string& ime, const TekstTabela& tabela, Natpisi& natpisi) {
    auto& k = koren(e, ime);
    const float h = 4.6f;
    const Color plava = boja(0x6fa8e8);
    auto& kartica = karta(e, k, h, plava);
    EkranPauze out{&k, &naslovKarte(e, kartica, h, plava)};
    // The buttons stand 1 apart and are 0.72 tall, which leaves gaps of 0.28.
    dugmeSaNatpisom(e, "Resume", tabela, kNastavi, {0, 0.6f, -0.3f}, &k, boja(0x7cc47a), natpisi);
    dugmeSaNatpisom(e, "Restart", tabela, kPonovo, {0, -0.4f, -0.3f}, &k, boja(0xf2b84a), natpisi);
    dugmeSaNatpisom(e, "Quit", tabela, kIzlaz, {0, -1.4f, -0.3f}, &k, boja(0xf27f7f), natpisi);
    // Handed over hidden; the caller makes the root active to show it.
    k.setActive(false);
    return out;
}

EkranKraja ekranKraja(engine::Engine& e, const std::string& ime, const TekstTabela& tabela, Natpisi& natpisi) {
    auto& k = koren(e, ime);
    const float h = 6.2f;
    const Color narandzasta = boja(0xf29a4a);
    auto& kartica = karta(e, k, h, narandzasta);
    EkranKraja out;
    out.koren = &k;
    out.naslov = &naslovKarte(e, kartica, h, narandzasta);
    // The score and the best, each on a soft strip.
    auto& trake = noviCrtez(e, "Trake", &kartica, {0, 0, -0.01f}, kSlojKarticaIgre, 2);
    // One strip for each row, at the same heights as the texts below: the score at 1.25, the best
    // at 0.35. The star marks the best.
    for (float y : {1.25f, 0.35f}) ispuna(trake, kutija(-1.9f, y - 0.36f, 1.9f, y + 0.36f, 0.36f), boja(0xf6e2c8));
    ispuna(trake, zvezda(-1.55f, 0.35f, 0.22f), boja(0xffc93c));
    // The two row labels are not added to natpisi, so the caller has to fill them through the
    // returned pointers. The numbers show "0" until they are set.
    out.oznakaSkora = &natpis(e, "OznakaSkor", &kartica, {-0.75f, 1.25f, -0.02f}, "", 0.34f, kMastilo, "bold", kSlojKarticaIgre, 3);
    out.skor = &natpis(e, "ScoreText", &kartica, {0.95f, 1.25f, -0.02f}, "0", 0.5f, boja(0xe0701c), "bold", kSlojKarticaIgre, 3);
    out.oznakaNajboljeg = &natpis(e, "OznakaNajbolji", &kartica, {-0.75f, 0.35f, -0.02f}, "", 0.34f, kMastilo, "bold", kSlojKarticaIgre, 3);
    out.najbolji = &natpis(e, "HighScoreText", &kartica, {0.95f, 0.35f, -0.02f}, "0", 0.5f, boja(0xb0802a), "bold", kSlojKarticaIgre, 3);
    dugmeSaNatpisom(e, "Restart", tabela, kIgrajPonovo, {0, -0.75f, -0.3f}, &k, boja(0x7cc47a), natpisi);
    dugmeSaNatpisom(e, "LeaderBoardSve", tabela, kRang, {0, -1.7f, -0.3f}, &k, boja(0x6fa8e8), natpisi);
    // The last button ends at -3.01 and the card at -3.1, so one more row needs a larger h.
    dugmeSaNatpisom(e, "Quit", tabela, kIzlaz, {0, -2.65f, -0.3f}, &k, boja(0xf27f7f), natpisi);
    k.setActive(false);
    return out;
}

EkranRezultata ekranRezultata(engine::Engine& e, const std::string& ime, engine::Camera& hud) {
    auto& k = koren(e, ime);
    const float h = 4.2f;
    // The object's name picks the look: exactly "YouLost" gives the purple card with a rain cloud,
    // and any other name gives the green one with a star.
    const bool pobeda = ime != "YouLost";
    const Color c = pobeda ? boja(0x7cc47a) : boja(0xa98be0);
    auto& kartica = karta(e, k, h, c);
    // The sign takes the title's place on the band, so this card has no title text.
    auto& slika = noviCrtez(e, "Znak", &kartica, {0, h / 2 - 0.63f, -0.03f}, kSlojKarticaIgre, 3);
    if (pobeda) {
        oblik(slika, zvezda(0, 0, 0.34f), uspravno(-0.34f, boja(0xf2b230), 0.34f, boja(0xfff2a0)), kObrub, 0.04f);
    } else {
        oblik(slika, crtez::oblak(0, 0.02f, 0.9f, 0.5f), boja(0xeef2ff), kObrub, 0.04f);
        for (float x : {-0.2f, 0.0f, 0.2f}) ispuna(slika, elipsa(x, -0.35f, 0.04f, 0.07f), boja(0x6fa8e8));
    }
    // The bulbs: a bulb and "xN".
    auto& sijalica = noviCrtez(e, "Sijalica", &kartica, {-0.6f, 0.1f, -0.02f}, kSlojKarticaIgre, 3);
    oblik(sijalica, krug(0, 0.08f, 0.3f), sjaj(-0.08f, 0.16f, 0.4f, boja(0xfffbe0), boja(0xffd25c)), kObrub, 0.04f);
    oblik(sijalica, kutija(-0.13f, -0.4f, 0.13f, -0.18f, 0.04f), boja(0xb8c0cc), kObrub, 0.035f);
    auto& broj = natpis(e, "BrojSijalica", &kartica, {0.45f, 0.1f, -0.02f}, "x0", 0.6f, kMastilo, "bold", kSlojKarticaIgre, 3);

    auto& nastavi = object(e, "DugmeContinue", {0, -1.25f, -0.3f}, &k);
    nastavi.setLayer(kSlojInterfejs);
    nastavi.addComponent<engine::BoxCollider>().size = {1.1f, 1.1f, 0.2f};
    auto& n = crtezNa(nastavi, kSlojKarticaIgre, 4);
    oblik(n, krug(0, 0, 0.52f), sjaj(-0.15f, 0.2f, 0.8f, svetlije(c, 0.4f), c), kKremKuce, 0.05f);
    oblik(n, poligon({{-0.15f, 0.25f}, {0.27f, 0}, {-0.15f, -0.25f}}), boja(0xffffff), kObrub, 0.03f);

    // Centred just inside the card's top right corner, at (2.05, 2.0). Its collider is 0.7 wide, a
    // little more than the 0.64 circle.
    auto& x = object(e, "iksic", {kSirinaKarte / 2 - 0.2f, h / 2 - 0.1f, -0.3f}, &k);
    x.setLayer(kSlojInterfejs);
    x.addComponent<engine::BoxCollider>().size = {0.7f, 0.7f, 0.2f};
    auto& xs = crtezNa(x, kSlojKarticaIgre, 4);
    oblik(xs, krug(0, 0, 0.32f), sjaj(-0.1f, 0.1f, 0.5f, boja(0xff9f9f), boja(0xe04f4f)), kKremKuce, 0.045f);
    // The sign of s flips the slope, so the two passes draw the two strokes of the cross.
    for (float s : {-1.0f, 1.0f}) potez(xs, linija({{-0.12f, s * 0.12f}, {0.12f, -s * 0.12f}}), boja(0xffffff), 0.07f);

    // Winning and losing use the same component. It is given pointers to the objects built above
    // and to the caller's camera, so these have to live as long as the panel uses them.
    auto& panel = k.addComponent<YouWon>();
    panel.iksic = &x;
    panel.DugmeContinue = &nastavi;
    panel.BrojSijalica = &broj;
    panel.HudCamera = &hud;
    k.setActive(false);
    return {&k, &panel};
}

}  // namespace scenes::miniigre
