// The Cat vs Dog scene "watchOut": the two backgrounds, the carriers with their runners, the end
// lines, the hit effect, the HUD, the tutorial and the pause and end cards. The order objects are
// made in is the order their components run in: the cards come first, so a back key that pauses
// the game is not also taken by the pause card in the same frame.
#include <array>
#include <string>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/localization/XMLWatchOut.h"
#include "game/localization/uniqueLocalization.h"
#include "game/minigames/common/KrajIgrice.h"
#include "game/minigames/common/PauseScript.h"
#include "game/minigames/watchout/KontrolaWatchOut.h"
#include "game/minigames/watchout/ObjasnjenjeWatch.h"
#include "game/minigames/watchout/PustiEfekat.h"
#include "game/minigames/watchout/SkriptaOpet.h"
#include "game/minigames/watchout/TriggerMali.h"
#include "game/platform/GPlaySkripta.h"
#include "scenes/draw/Crtez.h"
#include "scenes/minigames/common/EkraniMiniIgara.h"
#include "scenes/minigames/common/DeloviMiniIgara.h"
#include "scenes/minigames/watchout/TipkeStrana.h"
#include "scenes/minigames/watchout/Trkac.h"
#include "scenes/minigames/watchout/WatchOut.h"
#include "scenes/minigames/watchout/WatchOutSlike.h"
#include "scenes/minigames/watchout/ZvuciWatchOut.h"
#include "scenes/services/Servisi.h"

namespace scenes {

using namespace crtez;
using namespace watchout;

namespace {

constexpr float kDubinaPozadine = 5;
const Color kMastilo = boja(0x6a3b2a);

// The turn's colours, in the order they come: the ground shows them as they are, the skyline
// a shade deeper.
constexpr std::array<Color, KontrolaWatchOut::kBoja> kBoje{
    boja(0x9ed98f), boja(0x8ccbed), boja(0xc3a8ec), boja(0xf7b58c),
    boja(0xf3da6a), boja(0xf3a0bf), boja(0x7fd1c4), boja(0xe2c491)};

// Pictures go up as the jump game's do.
using miniigre::slika;

engine::AudioSource& izvor(engine::GameObject& o, std::shared_ptr<const engine::AudioClip> clip) {
    auto& s = o.addComponent<engine::AudioSource>();
    s.clip = std::move(clip);
    return s;
}

// A background: its sky, its skyline and its ground; the last two take the turn's colour.
struct Pozadina {
    engine::GameObject* koren;
    engine::SpriteRenderer *sivo, *belo;
};
Pozadina pozadina(engine::Engine& e, const std::string& ime, bool prva) {
    auto& k = object(e, ime, {0, 0, kDubinaPozadine});
    slika(e, "Nebo", &k, {}, nebo(prva), kSlojPozadine, 0);
    auto& sivo = slika(e, prva ? "Sivo" : "Sivo2", &k, {0, 0, -0.1f}, obrisi(prva), kSlojPozadine, 1);
    auto& belo = slika(e, prva ? "Belo" : "Belo2", &k, {0, KontrolaWatchOut::kNosac.y, -0.2f}, tlo(prva), kSlojPozadine, 2);
    Pozadina out{&k, sivo.getComponent<engine::SpriteRenderer>(), belo.getComponent<engine::SpriteRenderer>()};
    for (auto* s : {out.sivo, out.belo}) s->color = kBoje[0];
    return out;
}

// A leap `visina` high over `kTrajanjeSkoka` seconds, an arc through nine keys.
std::shared_ptr<engine::AnimationClip> skok(float visina) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = KontrolaWatchOut::kSkok;
    clip->length = kTrajanjeSkoka;
    std::vector<engine::Keyframe> keys;
    for (int i = 0; i <= 8; ++i) {
        const float s = float(i) / 8;
        keys.push_back({s * kTrajanjeSkoka, 4 * visina * s * (1 - s)});
    }
    clip->curve(engine::AnimProperty::PositionY, std::move(keys));
    return clip;
}

// A runner on its carrier: a kinematic body, its collider, its jump, its looks and its shadow.
// A small one is a trigger that feels the big one and has its knocked-down look ready.
engine::GameObject& trkac(engine::Engine& e, const std::string& ime, engine::GameObject& nosac, bool levi, bool veliki,
                          engine::GameObject& senka) {
    const float x = levi ? -KontrolaWatchOut::kPocetakX : KontrolaWatchOut::kPocetakX;
    const float smer = levi ? 1.f : -1.f;
    auto& o = object(e, ime, {x, 0, 0}, &nosac);
    auto& telo = o.addComponent<engine::Rigidbody>();
    telo.isKinematic = true;
    telo.useGravity = false;
    const Telo& t = veliki ? kPas : kMacka;
    auto& kutija = o.addComponent<engine::BoxCollider>();
    kutija.center = {smer * t.napred, t.cy, 0};
    kutija.size = {t.w, t.h, 0.6f};
    o.addComponent<engine::Animation>().addClip(skok(veliki ? kSkokPsa : kSkokMacke));

    auto izgled = [&](Korak k) { return veliki ? pas(k) : macka(k); };
    auto& sprajt = slika(e, "Sprajt", &o, {}, izgled(Korak::Prvi), kSlojTrkaca, veliki ? 4 : 3);
    auto* r = sprajt.getComponent<engine::SpriteRenderer>();
    r->flipX = !levi;
    auto& trk = o.addComponent<Trkac>();
    trk.slika = r;
    trk.slike = {izgled(Korak::Prvi).slika, izgled(Korak::Drugi).slika, izgled(Korak::Skok).slika};
    trk.senka = &senka;
    trk.sirinaSenke = veliki ? 1.1f : 0.7f;
    if (!veliki) {
        kutija.isTrigger = true;
        auto& pala = slika(e, "Efekat", &o, {}, mackaPala(), kSlojTrkaca, 3);
        pala.getComponent<engine::SpriteRenderer>()->flipX = !levi;
        pala.setActive(false);
        auto& mali = o.addComponent<TriggerMali>();
        mali.Efekat = &pala;
        mali.Sprajt = &sprajt;
    }
    return o;
}

// The bang where the dog caught the cat: it pops up with its sound each time it is shown.
void efekatUdarca(engine::Engine& e) {
    auto& drzac = object(e, "PustiEfekat");
    drzac.addComponent<PustiEfekat>();
    auto& u = slika(e, "Udarac", &drzac, {0, 0, -0.5f}, udarac(), kSlojUdarca, 0);
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "Pop";
    clip->length = 0.3f;
    clip->uniformScale({{0, 0.2f}, {0.1f, 1.25f}, {0.3f, 1.0f}});
    clip->curve(engine::AnimProperty::RotationZ, {{0, -25}, {0.3f, 0}});
    auto& anim = u.addComponent<engine::Animation>();
    anim.addClip(clip);
    anim.playAutomatically = "Pop";
    izvor(u, zvuciWatchOut().udarac).playOnAwake = true;
    u.setActive(false);
}

// The end line on one side: tall, past the screen's edge.
void krajLinija(engine::Engine& e, const std::string& ime, float x) {
    auto& o = object(e, ime, {x, 0, 0});
    auto& b = o.addComponent<engine::BoxCollider>();
    b.size = {0.3f, 10, 2};
    b.isTrigger = true;
    o.addComponent<SkriptaOpet>();
}

// A tutorial panel: a card with a text the reader fills, and the tapping hand when `ruka`.
engine::TextMesh& panel(engine::Engine& e, const std::string& ime, engine::GameObject& overlay, float x, bool siroka,
                        float visinaTeksta, bool ruka) {
    auto& p = object(e, ime, {}, &overlay);
    p.setLayer(kSlojInterfejs);
    slika(e, "Kartica", &p, {x, 2.1f, 0}, karticaSaveta(siroka), kSlojSavet, 0);
    auto& t = natpis(e, "Tekst", &p, {x, 2.1f, -0.01f}, "", visinaTeksta, kMastilo, "bold", kSlojSavet, 1);
    if (ruka) slika(e, "Ruka", &p, {x, -0.2f, -0.01f}, rukaTapa(), kSlojSavet, 2);
    p.setActive(false);
    return t;
}

}  // namespace

void buildWatchOut(engine::Engine& e) {
    e.physics().gravity = {0, -20, 0};
    auto& kamera = mainCamera(e, 5.0f, boja(0x73bde8));
    (void)kamera;
    auto& hudCam = hudKamera(e);
    const auto& zvuci = zvuciWatchOut();
    auto& hud = object(e, "HUD");
    hud.setLayer(kSlojInterfejs);

    // The cards, before everything that reads the back key (see the top).
    const TekstTabela interfejs = miniigre::interfejs(e);
    miniigre::Natpisi natpisi;
    const miniigre::EkranPauze pauza = miniigre::ekranPauze(e, "PauzaEkran", interfejs, natpisi);
    auto& pauzaSkripta = pauza.koren->addComponent<PauseScript>();
    pauzaSkripta.HUD = &hud;
    pauzaSkripta.HudCamera = &hudCam;
    const miniigre::EkranKraja kraj = miniigre::ekranKraja(e, "KrajEkran", interfejs, natpisi);
    auto& krajIgrice = kraj.koren->addComponent<KrajIgrice>();
    krajIgrice.KojaIgrica = GPlaySkripta::Tabla::WatchOut;
    krajIgrice.imeIgre = "WatchOut";
    krajIgrice.HudCamera = &hudCam;

    // The backgrounds; the second waits for the colours to come round.
    const Pozadina prva = pozadina(e, "PrvaPozadina", true);
    const Pozadina druga = pozadina(e, "DrugaPozadina", false);
    druga.koren->setActive(false);

    // The carriers, each with its shadow and its two runners.
    auto& levo = object(e, "Levo", KontrolaWatchOut::kNosac);
    auto& desno = object(e, "Desno", KontrolaWatchOut::kNosac);
    auto& senkaLevo = slika(e, "Senka", &levo, {-KontrolaWatchOut::kPocetakX, 0.02f, 0.1f}, senka(), kSlojTrkaca, 0);
    auto& senkaDesno = slika(e, "Senka", &desno, {KontrolaWatchOut::kPocetakX, 0.02f, 0.1f}, senka(), kSlojTrkaca, 0);
    std::array<engine::GameObject*, 4> delovi{
        &trkac(e, "LeviVeliki", levo, true, true, senkaLevo), &trkac(e, "LeviMali", levo, true, false, senkaLevo),
        &trkac(e, "DesniVeliki", desno, false, true, senkaDesno), &trkac(e, "DesniMali", desno, false, false, senkaDesno)};
    // One runner a side is out at a time (the turn's set-up picks which); two on one carrier
    // would touch each other.
    delovi[KontrolaWatchOut::LeviMali]->setActive(false);
    delovi[KontrolaWatchOut::DesniVeliki]->setActive(false);
    krajLinija(e, "KrajLevo", -kKrajX);
    krajLinija(e, "KrajDesno", kKrajX);
    efekatUdarca(e);

    // The HUD: the score, the pause button, the line between the halves.
    auto& brojka = natpis(e, "Brojka", &hud, {0, 3.85f, -0.1f}, "0", 1.0f, boja(0xffffff), "bold", 0, 9);
    brojka.outlineWidth = 0.06f;
    brojka.outlineColor = kMastilo;
    auto& dugme = slika(e, "PauzaDugme", &hud, {2.2f, 4.4f, -0.1f}, miniigre::dugmePauza(), 0, 10);
    dugme.addComponent<engine::BoxCollider>().size = {0.84f, 0.84f, 0.2f};
    auto& linija = noviCrtez(e, "Razdelnik", &hud, {0, 0, 0.5f}, 0, 0);
    for (float y = -4.6f; y < 3.0f; y += 0.5f) ispuna(linija, kutija(-0.025f, y, 0.025f, y + 0.28f, 0.02f), boja(0xffffff, 0.35f));

    // The tutorial, over the world until the player has read it.
    auto& overlay = object(e, "Objasnjenje");
    overlay.setLayer(kSlojInterfejs);
    auto& tekstSredina = panel(e, "PanelSredina", overlay, 0, true, 0.27f, false);
    auto& tekstDesno = panel(e, "PanelDesno", overlay, 1.35f, false, 0.19f, true);
    auto& tekstLevo = panel(e, "PanelLevo", overlay, -1.35f, false, 0.19f, true);
    auto& tekstTap = panel(e, "PanelTap", overlay, 0, true, 0.4f, true);
    tekstSredina.gameObject().parent()->setActive(true);

    // The controller, inactive until the tutorial lets the game start.
    auto& kontrolaO = object(e, "Kontrola");
    auto& k = kontrolaO.addComponent<KontrolaWatchOut>();
    k.Levo = &levo;
    k.Desno = &desno;
    for (size_t i = 0; i < delovi.size(); ++i) k.Delovi[i] = delovi[i];
    k.Jump = &izvor(kontrolaO, zvuci.skok);
    k.GameOver = &izvor(kontrolaO, zvuci.krajIgre);
    k.Poen = &izvor(kontrolaO, zvuci.poen);
    k.Belo = prva.belo;
    k.Sivo = prva.sivo;
    k.Belo2 = druga.belo;
    k.Sivo2 = druga.sivo;
    k.Boje = kBoje;
    k.PrvaPozadina = prva.koren;
    k.DrugaPozadina = druga.koren;
    k.Brojka = &brojka;
    k.ScoreText = kraj.skor;
    k.HighscoreText = kraj.najbolji;
    k.KrajEkran = kraj.koren;
    k.PauzaEkran = pauza.koren;
    k.HUD = &hud;
    k.HudCamera = &hudCam;
    kontrolaO.addComponent<watchout::TipkeStrana>().kontrola = &k;
    kontrolaO.setActive(false);

    auto& objasnjenje = overlay.addComponent<ObjasnjenjeWatch>();
    objasnjenje.Sredina = tekstSredina.gameObject().parent();
    objasnjenje.Desno = tekstDesno.gameObject().parent();
    objasnjenje.Levo = tekstLevo.gameObject().parent();
    objasnjenje.Tap = tekstTap.gameObject().parent();
    objasnjenje.Kontrola = &kontrolaO;
    objasnjenje.kontrola = &k;
    objasnjenje.HudCamera = &hudCam;
    postaviSloj(hud, kSlojInterfejs);
    postaviSloj(overlay, kSlojInterfejs);

    // The game services (the leaderboard), when the game starts right here.
    servisiIgre(e, nullptr);

    // The mini-games table's texts in the reader's slot order, and the interface table's for a
    // language chosen later.
    auto& citac = object(e, "XMLWatchOut").addComponent<XMLWatchOut>();
    citac.Tekstovi = {kraj.naslov, kraj.oznakaSkora, kraj.oznakaNajboljeg, pauza.naslov,
                      &tekstSredina, &tekstDesno, &tekstLevo, &tekstTap};
    auto& opsti = object(e, "uniqueLocalization").addComponent<uniqueLocalization>();
    for (auto [o, unos] : natpisi) opsti.texts.push_back({o, unos});
}

}  // namespace scenes
