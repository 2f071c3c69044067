// The start scene's microphone screens: cards over the room (the loading bar below them stays
// in view), each with a microphone picture, its words from the tables and its buttons.
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "game/localization/xmlPrvaScena.h"
#include "game/start/MikrofonDugmici.h"
#include "game/start/MikrofonEkranPrvaScenaAndroid.h"
#include "game/start/MikrofonEkranPrvaScenaAndroid2.h"
#include "game/start/mikrofonEkran.h"
#include "scenes/draw/Crtez.h"
#include "scenes/draw/OkvirTeksta.h"
#include "scenes/main/buttons/Dugme.h"
#include "scenes/start/Pocetna.h"

namespace scenes::pocetna {

using namespace crtez;

namespace {

constexpr float kSirina = 4.8f;
constexpr Color kTekst = boja(0x6a3b2a);

// Shows a button held down while its state machine's "dugmePritisnuto" is set.
class PritisnutoDugme : public engine::Component {
public:
    void update() override {
        auto* a = gameObject().getComponent<engine::Animator>();
        const float s = a && a->getBool("dugmePritisnuto") ? 0.92f : 1.0f;
        gameObject().setLocalScale({s, s, 1});
    }
};

void drziSe(engine::GameObject& dugme) {
    dugme.addComponent<engine::Animator>();
    dugme.addComponent<PritisnutoDugme>();
}

// A card `visina` tall whose top edge is at `vrh`, on `sloj`; it takes the touches on it, so
// nothing under it reacts. Returns its root (hidden).
engine::GameObject& kartica(engine::Engine& e, const char* ime, float vrh, float visina, int sloj) {
    auto& koren = object(e, ime, {0, 0, -3});
    koren.setLayer(sloj);
    auto& s = crtezNa(koren, kSlojEkran, 0);
    ispuna(s, kutija(-kSirina / 2 + 0.1f, vrh - visina - 0.14f, kSirina / 2 - 0.1f, vrh - 0.1f, 0.4f), boja(0x3a2010, 0.22f));
    oblik(s, kutija(-kSirina / 2, vrh - visina, kSirina / 2, vrh, 0.4f), uspravno(vrh - visina, boja(0xfff1de), vrh, boja(0xfffaf2)),
          kObrub, 0.06f);
    auto& blok = object(e, "blokadaMikrofona", {0, vrh - visina / 2, 0.05f}, &koren);
    blok.addComponent<engine::BoxCollider>().size = {kSirina, visina, 0.05f};
    return koren;
}

// The microphone in a soft circle, at the card's top.
void slika(engine::Engine& e, engine::GameObject& koren, float y) {
    auto& s = noviCrtez(e, "Krug", &koren, {0, y, -0.05f}, kSlojEkran, 1);
    oblik(s, krug(0, 0, 0.55f), sjaj(-0.15f, 0.2f, 0.8f, boja(0xffe6f0), boja(0xf7b6cf)), kObrub, 0.05f);
    auto& ik = ikona(e, "Mikrofon", Ikona::Snimanje, {0, y, -0.06f}, &koren, 0.42f);
    naSortingSloj(ik, kSlojEkran);
    for (auto* r : ik.getComponents<engine::ShapeRenderer>()) r->sortingOrder = 2;
}

engine::TextMesh& tekst(engine::Engine& e, const char* ime, engine::GameObject& koren, float y, float visina, bool podebljano,
                        int redova) {
    auto& t = natpis(e, ime, &koren, {0, y, -0.05f}, {}, visina, kTekst, podebljano ? "bold" : "normal", kSlojEkran, 3);
    okvirTeksta(t, kSirina - 0.5f, redova);
    return t;
}

// The wide green button "OKDdduggme" at `y`, its label filled by the reader.
engine::TextMesh& dugmeOk(engine::Engine& e, engine::GameObject& koren, const char* ime, float y, float sirina) {
    auto& natpis = sirokoDugme(e, ime, {}, koren, {0, y, -0.1f}, sirina);
    okvirTeksta(natpis, sirinaNatpisa(sirina));
    auto& d = *natpis.gameObject().parent();
    naSortingSloj(d, kSlojEkran);
    drziSe(d);
    return natpis;
}

// The round cross "xDugme" on the card's top right corner.
void dugmeX(engine::Engine& e, engine::GameObject& koren, float vrh) {
    auto& x = dugme(e, MikrofonDugmici::kX, Ikona::Zatvori, {kSirina / 2 - 0.25f, vrh - 0.2f, -0.2f}, &koren, 0.75f);
    naSortingSloj(x, kSlojEkran);
    drziSe(x);
}

}  // namespace

MikrofonEkrani mikrofonEkrani(engine::Engine& e, engine::Camera& hud, engine::GameObject& loader, xmlPrvaScena& jezik) {
    MikrofonEkrani m;

    // The first: why the game would like the microphone; OK goes on to the phone's question.
    {
        const float vrh = 2.7f, h = 4.3f;
        auto& k = kartica(e, "MikrofonEkranAndroid", vrh, h, kSlojInterfejs);
        slika(e, k, vrh - 0.85f);
        auto& naslov = tekst(e, "Naslov", k, vrh - 2.25f, 0.24f, true, 4);
        auto& ok = dugmeOk(e, k, MikrofonDugmici::kOk, vrh - h + 0.75f, 2.4f);
        dugmeX(e, k, vrh);
        postaviSloj(k, kSlojInterfejs);
        auto& c = k.addComponent<MikrofonEkranPrvaScenaAndroid>();
        c.hudCamera = &hud;
        c.loader = &loader;
        c.xmlParser = &jezik;
        c.titleText = &naslov;
        c.slovaURedu = 28;
        jezik.otherTexts.push_back(&ok);
        jezik.indexes.push_back(102);
        k.setActive(false);
        m.prvi = &k;
    }

    // The second: the microphone was refused; its OK opens the phone's settings for the game.
    {
        const float vrh = 2.7f, h = 4.6f;
        auto& k = kartica(e, "MikrofonEkranAndroid2", vrh, h, kSlojInterfejs);
        slika(e, k, vrh - 0.85f);
        auto& naslov = tekst(e, "Naslov", k, vrh - 1.8f, 0.36f, true, 1);
        auto& poruka = tekst(e, "Poruka", k, vrh - 2.75f, 0.26f, false, 3);
        auto& ok = dugmeOk(e, k, MikrofonDugmici::kOk, vrh - h + 0.75f, 3.6f);
        dugmeX(e, k, vrh);
        postaviSloj(k, kSlojInterfejs);
        auto& c = k.addComponent<MikrofonEkranPrvaScenaAndroid2>();
        c.hudCamera = &hud;
        c.loader = &loader;
        jezik.TextMic = &poruka;
        jezik.otherTexts.insert(jezik.otherTexts.end(), {&naslov, &ok});
        jezik.indexes.insert(jezik.indexes.end(), {101, 103});
        k.setActive(false);
        m.drugi = &k;
    }

    // The older one, picked through the main camera; nothing shows it but the scene wiring,
    // and the fake loader takes it down when loading begins.
    {
        const float vrh = 2.2f, h = 3.2f;
        auto& k = kartica(e, "MikrofonEkranStari", vrh, h, 0);
        slika(e, k, vrh - 0.85f);
        auto& naslov = tekst(e, "Naslov", k, vrh - 1.8f, 0.36f, true, 1);
        auto& ok = dugmeOk(e, k, "OKDugme", vrh - h + 0.7f, 2.4f);
        postaviSloj(k, 0);
        k.addComponent<mikrofonEkran>().loader = &loader;
        jezik.otherTexts.insert(jezik.otherTexts.end(), {&naslov, &ok});
        jezik.indexes.insert(jezik.indexes.end(), {101, 102});
        k.setActive(false);
        m.stari = &k;
    }
    return m;
}

}  // namespace scenes::pocetna
