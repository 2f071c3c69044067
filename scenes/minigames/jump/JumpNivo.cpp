// The jump level's pieces: the ground, the pools of platforms and items with one piece built
// per child, the bones and the magnet of the first screens, and the first game's tutorial.
#include <cmath>
#include <functional>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/minigames/jump/DupliPoeniSve.h"
#include "game/minigames/jump/EliseSve.h"
#include "game/minigames/jump/FederiSve.h"
#include "game/minigames/jump/GenerishiPomociIMonstere.h"
#include "game/minigames/jump/HolderGoreDolePlatforme.h"
#include "game/minigames/jump/HolderLazne2.h"
#include "game/minigames/jump/HolderLaznePlatforme.h"
#include "game/minigames/jump/HolderLevoDesno2Platforme.h"
#include "game/minigames/jump/HolderLevoDesnoPlatforme.h"
#include "game/minigames/jump/HolderNestajajuceplatforme.h"
#include "game/minigames/jump/HolderObicnePlatforme.h"
#include "game/minigames/jump/HolderPojavljivanjePlatforme.h"
#include "game/minigames/jump/HolderPomeranjePlatforme.h"
#include "game/minigames/jump/HolderPrekidaciPlatforme.h"
#include "game/minigames/jump/Koska.h"
#include "game/minigames/jump/KontrolaPlatformi.h"
#include "game/minigames/jump/Magnet.h"
#include "game/minigames/jump/MegaSize.h"
#include "game/minigames/jump/MonsteriSve.h"
#include "game/minigames/jump/NestajanjeSprite.h"
#include "game/minigames/jump/ObicnaSprite.h"
#include "game/minigames/jump/PlatformaKojaNestaje.h"
#include "game/minigames/jump/Platt.h"
#include "game/minigames/jump/PojavljivanjePlatforma.h"
#include "game/minigames/jump/PomeranjePlatforma.h"
#include "game/minigames/jump/PrekidacPlatforma.h"
#include "game/minigames/jump/RaketeSve.h"
#include "game/minigames/jump/StitoviSve.h"
#include "game/minigames/jump/SveKoske.h"
#include "game/minigames/jump/TrampolineSve.h"
#include "game/minigames/jump/UgasiCaleta.h"
#include "scenes/draw/Crtez.h"
#include "scenes/minigames/jump/Jump.h"
#include "scenes/minigames/jump/JumpDelovi.h"
#include "scenes/minigames/jump/JumpPokreti.h"

namespace scenes::jump {

using namespace crtez;

namespace {

constexpr engine::Vec2 kDaska{0.86f, 0.2f};  // a platform's collider
constexpr float kDaleko = -1000;              // where pool pieces wait (out of every view)

// The box is a trigger, so it reports an overlap without pushing anything apart; what a landing or
// a touch does is left to the scripts. The offset shifts the box from the object's origin and is
// zero unless given.
engine::BoxCollider2D& okidac(engine::GameObject& o, engine::Vec2 size, engine::Vec2 offset = {}) {
    auto& c = o.addComponent<engine::BoxCollider2D>();
    c.size = size;
    c.offset = offset;
    c.isTrigger = true;
    return c;
}

engine::CircleCollider2D& okidacKrug(engine::GameObject& o, float r) {
    auto& c = o.addComponent<engine::CircleCollider2D>();
    c.radius = r;
    c.isTrigger = true;
    return c;
}

// Registers a single state, so its name and length are the whole animation; callers hand the
// returned animator to the component that moves, breaks or fades the piece.
engine::Animator& animator(engine::GameObject& o, const char* stanje, float duzina) {
    auto& a = o.addComponent<engine::Animator>();
    a.addState({stanje, duzina, true});
    return a;
}

// A platform: the piece (which the pool places), its collider child named as the cat knows
// it, and that child's picture, whose recycler returns the piece.
struct Daska {
    // The three are nested, piece over collider child over picture, so placing or switching off
    // this outer one takes the other two along.
    engine::GameObject* komad;
    engine::GameObject* dete;
    engine::GameObject* slika;
};
// The child's name selects how the cat treats the landing, while izgled changes just the picture,
// so the two must be chosen together. Without a position the plank is parked at y = -1000; the
// tutorial passes real places instead. The piece comes back active, so pool builders switch it off
// themselves once they have added their components.
Daska daska(engine::Engine& e, const std::string& ime, engine::GameObject* parent, const char* imeDeteta, Platforma izgled,
            engine::Vec3 at = {0, kDaleko, 0}) {
    auto& komad = object(e, ime, at, parent);
    auto& dete = object(e, imeDeteta, {}, &komad);
    okidac(dete, kDaska);
    auto& s = slika(e, "Slika", &dete, {}, platforma(izgled), kSlojPlatformi, 0);
    return {&komad, &dete, &s};
}

// Calls napravi with 0 to n - 1; builders use that index for numbered names and, for the switch
// platforms, for the direction. An n of zero leaves the pool without children.
void ponovljeno(engine::GameObject& pool, int n, const std::function<void(engine::GameObject&, int)>& napravi) {
    for (int i = 0; i < n; ++i) napravi(pool, i);
}

void obicna(engine::Engine& e, engine::GameObject& pool, int i) {
    auto d = daska(e, imeSaBrojem("ObicnaPlatforma", i), &pool, "PlatformaDete", Platforma::Obicna);
    d.slika->addComponent<ObicnaSprite>();
    d.komad->setActive(false);
}

// A fake platform: the biscuit, and its two halves for when it breaks.
void lazna(engine::Engine& e, engine::GameObject& pool, int i, Platforma izgled, bool kreceSe) {
    // Built by hand instead of through daska, because the breaking script needs the whole picture
    // and both halves under the collider child. With kreceSe the piece also gets a sideways motion
    // and its own name.
    auto& komad = object(e, imeSaBrojem(kreceSe ? "Lazna2Platforma" : "LaznaPlatforma", i), {0, kDaleko, 0}, &pool);
    if (kreceSe) {
        auto& k = komad.addComponent<KretanjePoAnimaciji>();
        // This animator sits on the outer piece and the breaking one on the child, so a sweeping
        // biscuit can break without the two states sharing an animator.
        k.animator = &animator(komad, "LevoDesno", 3.4f);
        k.amplituda = 1.9f;
    }
    // Still and sweeping biscuits use the same child name, so a landing looks the same to the cat
    // on either.
    auto& dete = object(e, "PlatformaLazna", {}, &komad);
    okidac(dete, kDaska);
    auto& lom = dete.addComponent<LomljenjeLazne>();
    lom.animator = &animator(dete, "Cela", 1);
    auto& s = slika(e, "Slika", &dete, {}, platforma(izgled), kSlojPlatformi, 0);
    s.addComponent<ObicnaSprite>();
    lom.cela = s.getComponent<engine::SpriteRenderer>();
    // The halves sit 0.22 to each side, about a quarter of the 0.86 plank, so together they cover
    // the place of the whole biscuit.
    lom.leva = &slika(e, "PolaLeva", &dete, {-0.22f, 0, 0}, polaLazne(true), kSlojPlatformi, 1);
    lom.desna = &slika(e, "PolaDesna", &dete, {0.22f, 0, 0}, polaLazne(false), kSlojPlatformi, 1);
    // The halves start hidden, or they would be drawn over the whole biscuit, since their order is
    // 1 against its 0.
    lom.leva->setActive(false);
    lom.desna->setActive(false);
    komad.setActive(false);
}

// Shared by the up-and-down platforms and both left-and-right kinds; uspravno picks the axis as
// well as the state's name. The period becomes the length of the animator's state, so speed is
// changed there and reach by amplituda. Both are set per pool, not per piece.
void pokretna(engine::Engine& e, engine::GameObject& pool, int i, const char* ime, const char* imeDeteta, Platforma izgled,
              bool uspravno, float amplituda, float period) {
    auto d = daska(e, imeSaBrojem(ime, i), &pool, imeDeteta, izgled);
    d.slika->addComponent<ObicnaSprite>();
    auto& k = d.komad->addComponent<KretanjePoAnimaciji>();
    k.animator = &animator(*d.komad, uspravno ? "GoreDole" : "LevoDesno", period);
    k.uspravno = uspravno;
    k.amplituda = amplituda;
    d.komad->setActive(false);
}

void prekidac(engine::Engine& e, engine::GameObject& pool, int i) {
    auto d = daska(e, imeSaBrojem("PrekidacPlatforma", i), &pool, "PlatformaPrekidac", Platforma::Prekidac);
    d.slika->addComponent<ObicnaSprite>();
    auto& p = d.komad->addComponent<PrekidacPlatforma>();
    // The outer slots put a plank's edge at 1.9 + 0.43 = 2.33 units from the middle, the same
    // reach as the wide left-and-right platforms have when placed at x = 0.
    p.Pozicije = {-1.9f, 0, 1.9f};
    p.Kontra = i % 2 == 1;  // every other one runs the slots the other way
    d.komad->setActive(false);
}

// An item of a pool: the piece named as the cat knows it, with its collider, and its picture
// (whose recycler returns the piece) `slikaY` below or above it; a sound when it goes while seen.
engine::GameObject& predmetBazena(engine::Engine& e, engine::GameObject& pool, const std::string& ime, Predmet izgled,
                                  float slikaY, bool lebdi, engine::AudioSource* zvuk) {
    // Leaves out the collider and returns the piece active: the caller adds a box or a circle to
    // suit the item, and switches it off if it belongs to a pool. The starting place is the
    // parking height, so an item used directly, like the magnet, must be moved afterwards.
    auto& o = object(e, ime, {0, kDaleko, 0}, &pool);
    auto& s = slika(e, "Slika", &o, {0, slikaY, 0}, predmet(izgled), kSlojPredmeta, 0);
    // The recycler goes on the picture's object, not on the piece, because it is the picture's
    // leaving the view that sends the piece back.
    s.addComponent<UgasiCaleta>();
    if (lebdi) s.addComponent<Lebdenje>();
    auto& z = o.addComponent<ZvukNestanka>();
    z.slika = s.getComponent<engine::SpriteRenderer>();
    // May be null: springs and trampolines pass no sound.
    z.zvuk = zvuk;
    return o;
}

// A spring or a trampoline: stretches when the cat is thrown off it.
void odskocna(engine::Engine& e, engine::GameObject& pool, const char* ime, bool trambolina) {
    auto& o = predmetBazena(e, pool, ime, trambolina ? Predmet::Trambolina : Predmet::FederSabijen, trambolina ? -0.12f : -0.25f,
                            false, nullptr);
    // The trampoline's box spans -0.15 to 0.15 around the origin and the spring's sits 0.05 lower,
    // from -0.2 to 0.1. The pictures are lowered separately, by 0.12 and 0.25, so changing one
    // does not move the other.
    okidac(o, {0.4f, 0.3f}, {0, trambolina ? 0 : -0.05f});
    auto& a = animator(o, "Miruje", 1);
    auto& od = o.addComponent<Odskakanje>();
    od.animator = &a;
    // Looks the picture up by the name predmetBazena gave it; renaming it there without changing
    // it here would leave nothing to dereference.
    od.slika = o.findChild("Slika")->getComponent<engine::SpriteRenderer>();
    od.mirno = predmet(trambolina ? Predmet::Trambolina : Predmet::FederSabijen).slika;
    // A spring swaps its pressed picture for the released one; a trampoline has a single picture,
    // so null stands for no swap.
    od.napeto = trambolina ? nullptr : predmet(Predmet::Feder).slika;
    od.trambolina = trambolina;
    o.setActive(false);
}

// Pool pickups carry no number in their names, unlike the platforms, because the name is what the
// cat recognises them by. They share one circle of radius 0.24 whatever their picture.
void pickup(engine::Engine& e, engine::GameObject& pool, const char* ime, Predmet izgled, engine::AudioSource* zvuk) {
    auto& o = predmetBazena(e, pool, ime, izgled, 0, true, zvuk);
    okidacKrug(o, 0.24f);
    o.setActive(false);
}

// A monster: the piece holds "Monster" with its collider and picture; the picture's recycler
// returns the piece, and a stomp takes the piece away (with its squash).
engine::GameObject& monsterNa(engine::Engine& e, engine::GameObject& komad, engine::AudioSource* zvuk) {
    // Returns the inner object, not the piece, so that the caller can decide about recycling: the
    // pool adds a recycler to it, while the tutorial's monster goes without one.
    auto& m = object(e, "Monster", {}, &komad);
    okidac(m, {0.5f, 0.45f});
    // The picture is put on the monster object itself, with no child for it, and must come before
    // the lookup of the renderer below.
    prikaziSliku(m, predmet(Predmet::Monster), kSlojPredmeta, 1);
    m.addComponent<Lebdenje>().visina = 0.025f;
    // The sound sits on the outer piece although the renderer it watches is on the child, since a
    // stomp takes the whole piece away.
    auto& z = komad.addComponent<ZvukNestanka>();
    z.slika = m.getComponent<engine::SpriteRenderer>();
    z.zvuk = zvuk;
    return m;
}

void monster(engine::Engine& e, engine::GameObject& pool, int i, engine::AudioSource* zvuk) {
    auto& komad = object(e, imeSaBrojem("MonsterKomad", i), {0, kDaleko, 0}, &pool);
    monsterNa(e, komad, zvuk).addComponent<UgasiCaleta>();
    komad.setActive(false);
}

// Builds the pool's object, fills it with n pieces as direct children and returns its holder
// component. Pool is the holder's type and cannot be deduced, so each call names it.
template <class Pool>
Pool& bazen(engine::Engine& e, const char* ime, int n, const std::function<void(engine::GameObject&, int)>& napravi) {
    auto& o = object(e, ime);
    ponovljeno(o, n, napravi);
    // The holder is added after the pieces, so whenever it looks over its children they are
    // already there; adding it first would let it start on an empty pool.
    return o.addComponent<Pool>();
}

// A bone of the first screens: its own picture switches it off once it has gone by.
engine::GameObject& koska(engine::Engine& e, engine::GameObject& sve, engine::Vec3 at, engine::AudioSource* zvuk) {
    auto& k = object(e, "Koska", at, &sve);
    // Puts the bone on the layer the magnet's area touches; on another layer it could still be
    // drawn but would not be pulled in.
    k.setLayer(kSlojKoski);
    okidacKrug(k, 0.2f);
    k.addComponent<Koska>();
    prikaziSliku(k, predmet(Predmet::Koska), kSlojPredmeta, 2);
    k.addComponent<Platt>();
    auto& z = k.addComponent<ZvukNestanka>();
    // The bone draws itself, so the renderer is found on the same object, and only once
    // prikaziSliku has added it.
    z.slika = k.getComponent<engine::SpriteRenderer>();
    z.zvuk = zvuk;
    return k;
}

}  // namespace

engine::TextMesh& oblacicSaveta(engine::Engine& e, const std::string& ime, engine::GameObject* parent, engine::Vec3 at,
                                float sirina) {
    auto& o = object(e, ime, at, parent);
    auto& s = crtezNa(o, kSlojSaveta, 0);
    // Works in half sizes around the origin: for sirina = 4.2 the bubble runs from -2.1 to 2.1 and
    // is 0.84 high.
    const float w = sirina / 2, h = 0.42f;
    // The shadow is drawn first so the bubble covers it. It is 0.05 narrower on each side and
    // reaches 0.07 below, leaving a thin dark rim along the bottom.
    ispuna(s, kutija(-w + 0.05f, -h - 0.07f, w - 0.05f, h - 0.05f, h), boja(0x2a1a40, 0.16f));
    oblik(s, kutija(-w, -h, w, h, h), boja(0xfffaf2, 0.96f), kObrub, 0.04f);
    // Order 1 keeps the text above the bubble, which has order 0 in the same layer. It starts
    // empty and is filled through the returned reference.
    auto& t = natpis(e, "Tekst", &o, {0, 0, -0.01f}, "", 0.26f, boja(0x6a3b2a), "bold", kSlojSaveta, 1);
    o.addComponent<Lebdenje>().visina = 0.04f;
    return t;
}

// Builds in order of need: item pools, the placer that draws on them, the platform pools, then the
// pieces of the first screens, and last the controller that is handed the pools and the tutorial.
// The result holds plain pointers into the scene and owns none of it, so it must not be used after
// the scene is gone.
Nivo napraviNivo(engine::Engine& e, const ZvuciNestanka& z) {
    Nivo n;
    // The ground of the first screen: six landing spots along the grass. It stays: until the
    // camera has risen past it, the death line lies below it and a fall lands on the grass.
    auto& tloO = object(e, "Tlo", {0, -4.5f, 0});
    slika(e, "TloSlika", &tloO, {}, tlo(), kSlojPlatformi, -1);
    for (int i = 0; i < 6; ++i) {
        // The -0.1 cancels half the collider's height of 0.2: its middle is at -4.6 and its top at
        // -4.5, level with the ground object's origin. The spots carry the ordinary platform's
        // child name, so landing on grass works like landing on a plank. The table must keep at
        // least six entries.
        auto& d = object(e, "PlatformaDete", {KontrolaPlatformi::Pozicije16_9[size_t(i)], -0.1f, 0}, &tloO);
        okidac(d, kDaska);
    }

    // Items first: the ordinary platforms' placer needs them.
    auto& federi = bazen<FederiSve>(e, "FederiSve", velicinaBazena(kNajvise.federi),
                                    [&](engine::GameObject& p, int) { odskocna(e, p, "Feder", false); });
    // Sizes come from the densest pattern: ten per pattern times five live patterns makes 50
    // trampolines. A pattern that uses more needs its number raised in kNajvise, or the pool can
    // run dry.
    auto& trampoline = bazen<TrampolineSve>(e, "TrampolineSve", velicinaBazena(kNajvise.trampoline),
                                            [&](engine::GameObject& p, int) { odskocna(e, p, "Odskocna", true); });
    auto& elise = bazen<EliseSve>(e, "EliseSve", velicinaBazena(kNajvise.elise),
                                  [&](engine::GameObject& p, int) { pickup(e, p, "Elisa", Predmet::Elisa, z.pokupljeno); });
    auto& rakete = bazen<RaketeSve>(e, "RaketeSve", velicinaBazena(kNajvise.rakete),
                                    [&](engine::GameObject& p, int) { pickup(e, p, "Raketa", Predmet::Raketa, z.pokupljeno); });
    auto& dupli = bazen<DupliPoeniSve>(e, "DupliPoeniSve", velicinaBazena(kNajvise.dupli),
                                       [&](engine::GameObject& p, int) { pickup(e, p, "DupliPoeni", Predmet::Dupli, z.pokupljeno); });
    auto& stitovi = bazen<StitoviSve>(e, "StitoviSve", velicinaBazena(kNajvise.stitovi),
                                      [&](engine::GameObject& p, int) { pickup(e, p, "Stit", Predmet::Stit, z.pokupljeno); });
    // Monsters are numbered on the outer piece, because the name that matters to the cat is that
    // of the child inside.
    auto& monsteri = bazen<MonsteriSve>(e, "MonsteriSve", velicinaBazena(kNajvise.monsteri),
                                        [&](engine::GameObject& p, int i) { monster(e, p, i, z.gazenje); });
    // A new kind of item needs its pool wired here as well as built above; the placer knows the
    // pools through these seven pointers alone.
    auto& placer = object(e, "PomociIMonsteri").addComponent<GenerishiPomociIMonstere>();
    placer.FederiHolder1 = &federi;
    placer.TrampolineHolder1 = &trampoline;
    placer.EliseHolder1 = &elise;
    placer.RaketeHolder1 = &rakete;
    placer.DupliHolder1 = &dupli;
    placer.StitoviHolder1 = &stitovi;
    placer.MonsteriHolder1 = &monsteri;

    // The start field is added to the pattern share: 48 + 15 * 5 = 123 pieces.
    auto& obicne = bazen<HolderObicnePlatforme>(e, "HolderObicnePlatforme", kPocetnoPolje + velicinaBazena(kNajvise.obicne),
                                                [&](engine::GameObject& p, int i) { obicna(e, p, i); });
    obicne.PomociIMonsteriHolder = &placer;
    auto& lazne = bazen<HolderLaznePlatforme>(e, "HolderLaznePlatforme", velicinaBazena(kNajvise.lazne),
                                              [&](engine::GameObject& p, int i) { lazna(e, p, i, Platforma::Lazna, false); });
    auto& prekidaci = bazen<HolderPrekidaciPlatforme>(e, "HolderPrekidaciPlatforme", velicinaBazena(kNajvise.prekidaci),
                                                      [&](engine::GameObject& p, int i) { prekidac(e, p, i); });
    auto& goreDole = bazen<HolderGoreDolePlatforme>(e, "HolderGoreDolePlatforme", velicinaBazena(kNajvise.goreDole),
                                                    [&](engine::GameObject& p, int i) {
                                                        // Swings 0.5 units about its place, so neighbours in
                                                        // a pattern need that much more room above and below
                                                        // than still planks do.
                                                        pokretna(e, p, i, "GoreDolePlatforma", "PlatformaDeteGore",
                                                                 Platforma::GoreDole, true, 0.5f, 2.2f);
                                                    });
    auto& levoDesno = bazen<HolderLevoDesnoPlatforme>(e, "HolderLevoDesnoPlatforme", velicinaBazena(kNajvise.levoDesno),
                                                      [&](engine::GameObject& p, int i) {
                                                          // An amplitude of 0.42 is just under half a plank,
                                                          // so these sway close to their place and can stand
                                                          // side by side in a row.
                                                          pokretna(e, p, i, "LevoDesnoPlatforma", "PlatformaDeteLevo",
                                                                   Platforma::LevoDesno, false, 0.42f, 2.4f);
                                                      });
    auto& levoDesno2 = bazen<HolderLevoDesno2Platforme>(e, "HolderLevoDesno2Platforme", velicinaBazena(kNajvise.levoDesno2),
                                                        [&](engine::GameObject& p, int i) {
                                                            // Uses the same child name as the narrow kind but
                                                            // sweeps 1.9 units, so one of these takes up nearly
                                                            // a whole row: placed at x = 0, its edge reaches
                                                            // 2.33.
                                                            pokretna(e, p, i, "LevoDesno2Platforma", "PlatformaDeteLevo",
                                                                     Platforma::LevoDesno2, false, 1.9f, 3.4f);
                                                        });
    auto& lazne2 = bazen<HolderLazne2>(e, "HolderLazne2", velicinaBazena(kNajvise.lazne2),
                                       [&](engine::GameObject& p, int i) { lazna(e, p, i, Platforma::Lazna2, true); });

    // The bones and the magnet of the first screens (every game).
    auto& sveKoske = object(e, "SveKoske");
    sveKoske.setLayer(kSlojKoski);
    sveKoske.addComponent<SveKoske>();
    // Four arches of five bones, alternately left and right. The first has y0 = 1.5 and strana =
    // -1: it starts at (-2.2, 1.5), peaks at (-1.4, 2.7) for j = 2 and ends at (-0.6, 1.5). The
    // last peaks at 11.1 + 1.2 = 12.3, below the generated patterns.
    for (int luk = 0; luk < 4; ++luk) {
        const float y0 = 1.5f + 3.2f * float(luk), strana = luk % 2 ? 1.0f : -1.0f;
        for (int j = 0; j < 5; ++j) {
            // The cast comes before the division; in whole numbers t would stay 0 until the last
            // bone.
            const float t = float(j) / 4;
            koska(e, sveKoske, {strana * (2.2f - 1.6f * t), y0 + 1.2f * std::sin(t * kPi), 0}, z.pokupljeno);
        }
    }
    auto& magnetMesto = object(e, "MagnetPocetni");
    auto& magnet = predmetBazena(e, magnetMesto, "Magnet", Predmet::Magnet, 0, true, z.pokupljeno);
    okidacKrug(magnet, 0.24f);
    magnet.addComponent<Magnet>();
    // Replaces the parking place given by predmetBazena. The magnet is not switched off like a
    // pooled item, as it waits here from the start.
    magnet.setPosition({1.5f, 0.9f, 0});

    // The first game's tutorial: its own way up to the generated patterns (which begin at 15).
    auto& tut = object(e, "Tutorijal");
    n.tutorijal = &tut;
    // The hints are pushed in the order their texts are filled in: platforms, monsters, then
    // dragging further down. Moving one of these calls would put the wrong text in a bubble.
    n.saveti.push_back(&oblacicSaveta(e, "SavetPlatforme", &tut, {0.3f, 0.15f, 0}, 4.2f));
    n.saveti.push_back(&oblacicSaveta(e, "SavetMonsteri", &tut, {0.9f, 6.75f, 0}, 3.6f));
    int i = 0;
    // The steps rise by one to two units up to 4.7 and then leave gaps on purpose. From 4.7 to 9.9
    // the way goes over the monster's plank at 5.4, the vanishing ones at 6.9 and 8.0 and the
    // first appearing one at 9.0; from 9.9 to 13.4 over the appearing ones at 10.3 and 11.3 and
    // the draggable one at 12.4. Moving any of those can break the climb.
    for (engine::Vec3 m : {engine::Vec3{-1.2f, -1.8f, 0}, {1.3f, -0.7f, 0}, {-0.6f, 1.3f, 0}, {1.6f, 2.5f, 0}, {-1.5f, 3.5f, 0},
                           {-0.2f, 4.7f, 0}, {-1.9f, 9.9f, 0}, {-1.4f, 13.4f, 0}, {0.6f, 14.4f, 0}})
        daska(e, imeSaBrojem("TutorijalPlatforma", i++), &tut, "PlatformaDete", Platforma::Obicna, m);
    // A monster to stomp, off to the side.
    daska(e, "MonsterPlatforma", &tut, "PlatformaDete", Platforma::Obicna, {1.7f, 5.4f, 0});
    // Stands 0.5 above its plank's origin: the plank's top is at 5.5 and the monster's box begins
    // at 5.9 - 0.225 = 5.675, so the two do not overlap.
    monsterNa(e, object(e, "TutorijalMonster", {1.7f, 5.9f, 0}, &tut), z.gazenje);
    // One that vanishes once used, and one that goes when landed on.
    auto nestaje = daska(e, "NestajeKadSkocis", &tut, "PlatformaDeteNestaje", Platforma::Nestaje, {-1.5f, 6.9f, 0});
    // The vanishing script and the fade both sit on the outer piece, while the renderer to be
    // faded has to be fetched from the picture below it.
    nestaje.komad->addComponent<PlatformaKojaNestaje>();
    auto& bledi = nestaje.komad->addComponent<Bledenje>();
    bledi.animator = &animator(*nestaje.komad, "Stoji", 1);
    bledi.slika = nestaje.slika->getComponent<engine::SpriteRenderer>();
    // No script is added here, so its child's name is all that sets this plank's behaviour apart
    // from an ordinary one.
    daska(e, "JednomSamo", &tut, "PlatformaKadSkocis", Platforma::KadSkocis, {0.5f, 8.0f, 0});
    auto& mega = predmetBazena(e, tut, "MegaSize", Predmet::MegaSize, 0, true, z.pokupljeno);
    okidacKrug(mega, 0.24f);
    mega.addComponent<MegaSize>();
    // Hangs 0.7 above the tutorial plank at (-1.9, 9.9), so the two should be moved together.
    mega.setLocalPosition({-1.9f, 10.6f, 0});

    // The appearing set: one of the three shows at a time, each landing hands on to the next.
    auto& pojav = object(e, "HolderPojavljivanjePlatforme", {}, &tut);
    // Built without places and switched off; the positions come from the tutorial's setup
    // component below, which needs one for each of the three.
    for (int k = 0; k < 3; ++k) {
        auto d = daska(e, imeSaBrojem("Pojavljivanje", k), &pojav, "PlatformaPojavljivanje", Platforma::Pojavljivanje);
        d.komad->addComponent<PojavljivanjePlatforma>();
        d.komad->setActive(false);
    }
    pojav.addComponent<HolderPojavljivanjePlatforme>();
    // The chain of draggable platforms, with the hint shown the first time one is put up.
    auto& pomer = object(e, "HolderPomeranjePlatforme", {}, &tut);
    for (int k = 0; k < 3; ++k) {
        // Takes the child's name from the platform's own class, so the name the dragging looks for
        // cannot drift from the one given here.
        auto d = daska(e, imeSaBrojem("Pomeranje", k), &pomer, PomeranjePlatforma::kVuce, Platforma::Pomeranje);
        d.slika->addComponent<ObicnaSprite>();
        // The arrows hang on the outer piece, not on the collider child, and start hidden; the
        // platform gets a pointer to them so it can show them.
        auto& strelice = slika(e, "Strelice", d.komad, {0, 0.42f, 0}, strelicePomeranja(), kSlojSaveta, 0);
        strelice.addComponent<Lebdenje>().visina = 0.06f;
        strelice.setActive(false);
        d.komad->addComponent<PomeranjePlatforma>().Strelice = &strelice;
        d.komad->setActive(false);
    }
    auto& tapMove = object(e, "TapMove", {}, &tut);
    n.saveti.push_back(&oblacicSaveta(e, "SavetVuci", &tapMove, {}, 3.4f));
    // The wrapper is switched off, not the bubble, so the chain can bring up the hint with one
    // object and place it without touching the text.
    tapMove.setActive(false);
    auto& lanac = pomer.addComponent<HolderPomeranjePlatforme>();
    lanac.TapMove = &tapMove;
    // Two platforms that may vanish by themselves a moment after they come into view.
    auto& nestajuce = object(e, "HolderNestajajuceplatforme", {}, &tut);
    for (int k = 0; k < 2; ++k) {
        auto d = daska(e, imeSaBrojem("NestajeSama", k), &nestajuce, "PlatformaDete", Platforma::Nestaje);
        // This script on the picture is what differs from the earlier vanishing plank: it lets the
        // platform start to go once it is seen, without a landing.
        d.slika->addComponent<NestajanjeSprite>();
        d.komad->addComponent<PlatformaKojaNestaje>();
        auto& b = d.komad->addComponent<Bledenje>();
        b.animator = &animator(*d.komad, "Stoji", 1);
        b.slika = d.slika->getComponent<engine::SpriteRenderer>();
        d.komad->setActive(false);
    }
    nestajuce.addComponent<HolderNestajajuceplatforme>();
    // Hands over the places for the groups built above. The lists must match the pieces in number,
    // three appearing and two vanishing, and in child order; the draggable chain gets one place
    // because its platforms are put up one after another.
    auto& postavka = tut.addComponent<PostavkaTutorijala>();
    postavka.pojavljivanje = &pojav;
    postavka.mestaPojavljivanja = {{0.9f, 9.0f, 0}, {1.6f, 10.3f, 0}, {-0.4f, 11.3f, 0}};
    postavka.pomeranje = &pomer;
    postavka.mestoPomeranja = {1.6f, 12.4f, 0};
    postavka.nestajuce = &nestajuce;
    postavka.mestaNestajucih = {{2.1f, 7.9f, 0}, {-0.1f, 9.6f, 0}};
    // Switched off last, once its parts are wired, so nothing in it shows until the tutorial is
    // asked for.
    tut.setActive(false);

    // Comes last because it points to what was built before it. The item pools are absent on
    // purpose: it reaches them through the ordinary platforms' holder and its placer.
    auto& kontrola = object(e, "KontrolaPlatformi").addComponent<KontrolaPlatformi>();
    kontrola.Obicne = &obicne;
    kontrola.Lazne = &lazne;
    kontrola.Prekidaci = &prekidaci;
    kontrola.GoreDole = &goreDole;
    kontrola.LevoDesno = &levoDesno;
    kontrola.LevoDesno2 = &levoDesno2;
    kontrola.Lazne2 = &lazne2;
    kontrola.Tutorijal = &tut;
    n.kontrola = &kontrola;
    return n;
}

}  // namespace scenes::jump
