// The potion dialogs' looks: a dimmed backdrop that swallows taps, a cream card with an orange
// header, the potion bottle, the message, a wide green button and a round close button.
#include <array>

#include "engine/physics/Collider.h"
#include "game/localization/TekstTabela.h"
#include "scenes/draw/Crtez.h"
#include "scenes/main/buttons/Dugme.h"
#include "scenes/rooms/bedroom/Spavaca.h"

namespace scenes {

using namespace crtez;

namespace {

// In front of the house and its buttons, so the dialog's colliders are the nearest hit.
constexpr float kDubinaDijaloga = -5;

constexpr Color kKarta = boja(0xfff6e6), kKartaDole = boja(0xffe7c4);
constexpr Color kZaglavlje = boja(0xf49a45), kZaglavljeTamno = boja(0xe07a2c);

// The dialog's texts draw above its card and button (sorting order 30).
engine::TextMesh& tekst(engine::Engine& e, const std::string& ime, engine::GameObject& parent, engine::Vec3 at,
                        const std::string& sadrzaj, float visina, const char* font, Color c) {
    return natpis(e, ime, &parent, at, sadrzaj, visina, c, font, 0, 30);
}

Dijalog karta(engine::Engine& e, const std::string& ime, const TekstoviDijaloga& t, const std::string& dugme,
              engine::GameObject* parent) {
    TekstTabela tabela;  // stays empty (and unread) when the dialog has no texts
    if (t.naslov >= 0 || t.poruka >= 0 || t.dugme >= 0) tabela = TekstTabela::ucitaj(e);
    Dijalog d;
    auto& root = object(e, ime, {0, 0, kDubinaDijaloga}, parent);
    d.koren = &root;

    auto& blokada = object(e, "blokadaDijalog", {}, &root);
    blokada.addComponent<engine::BoxCollider>().size = {40, 40, 0.1f};
    ispuna(crtezNa(blokada, 0, 0), kutija(-20, -20, 20, 20), boja(0x1a1030, 0.5f));

    auto& panel = object(e, "Panel", {0, 0.2f, -0.05f}, &root);
    const float x = 2.4f, y0 = -2.15f, y1 = 2.15f, zag = 1.2f;
    auto& s = noviCrtez(e, "Karta", &panel, {}, 0, 1);
    ispuna(s, kutija(-x + 0.1f, y0 - 0.16f, x - 0.1f, y1 - 0.2f, 0.4f), boja(0x2a1408, 0.22f));
    oblik(s, kutija(-x, y0, x, y1, 0.38f), uspravno(y0, kKartaDole, y1, kKarta), kObrub, 0.06f);
    // The header follows the card's rounded top corners.
    ispuna(s, kutija(-x + 0.03f, zag, x - 0.03f, y1 - 0.03f, 0.35f, 0.35f, 0, 0), uspravno(zag, kZaglavljeTamno, y1, kZaglavlje));
    potez(s, linija({{-x + 0.03f, zag}, {x - 0.03f, zag}}), kObrub.withAlpha(0.6f), 0.04f);
    // A few sparkles on the header.
    for (auto [sx, sy, sr] : {std::array{-1.85f, 1.85f, 0.1f}, std::array{1.6f, 1.45f, 0.08f}, std::array{-1.5f, 1.4f, 0.06f}}) {
        Path z;
        z.addStar(sx, sy, 4, sr, sr * 0.35f);
        ispuna(s, z, boja(0xfff3c0, 0.9f));
    }

    d.naslov = &tekst(e, "Naslov", panel, {0, (zag + y1) / 2, -0.05f}, tabela.tekst(t.naslov), 0.4f, "bold",
                      Color::white());
    d.naslov->outlineWidth = 0.035f;
    d.naslov->outlineColor = kZaglavljeTamno;

    auto& sjajPotiona = noviCrtez(e, "SjajPotion", &panel, {0, 0.45f, -0.04f}, 0, 2);
    ispuna(sjajPotiona, krug(0, 0, 0.62f), sjaj(0, 0, 0.62f, boja(0xfff0a8, 0.95f), boja(0xffd25c, 0)));
    ikona(e, "IkonaPotion", Ikona::Napitak, {0, 0.45f, -0.06f}, &panel, 0.5f);

    d.poruka = &tekst(e, "Poruka", panel, {0, -0.52f, -0.05f}, tabela.tekst(t.poruka), 0.26f, "normal", kObrub);
    d.dugme = &sirokoDugme(e, dugme, tabela.tekst(t.dugme), panel, {0, -1.45f, -0.15f});
    scenes::dugme(e, "WatchVideoCloseDuggme", Ikona::Zatvori, {x - 0.18f, y1 - 0.18f, -0.2f}, &panel, 0.7f);

    // On the interface layer, above every other interface drawing.
    postaviSloj(root, kSlojInterfejs);
    naSortingSloj(root, kSlojDijaloga);
    root.setActive(false);
    return d;
}

}  // namespace

Dijalog napraviWatchVideoDijalog(engine::Engine& e, const TekstoviDijaloga& t, engine::GameObject* parent) {
    return karta(e, "WatchVideoDijalog", t, "WatchDuggme", parent);
}

Dijalog napraviWatchedVideoDijalog(engine::Engine& e, const TekstoviDijaloga& t, engine::GameObject* parent) {
    return karta(e, "WatchedVideoDijalog", t, "OKDuggme", parent);
}

}  // namespace scenes
