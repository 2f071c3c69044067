// The piano room's component on a small scene: several fingers at once, slides across the keys,
// the close button, the keyboard's fit to the screen, the letter keys, and what opening and
// closing the room does to the rest of the house.
#include <gtest/gtest.h>

#include <set>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/headless/Driver.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/pet/KontrolaMacke.h"
#include "game/pet/rooms/SviranjeSoba.h"

using namespace engine;
using KM = KontrolaMacke;

namespace {

// Records the main screen's close message and closes the room as the main screen does.
struct Glavni : Component {
    int prethodna = 0;
    GameObject* soba = nullptr;
    Glavni() { on("UkljuciPrethodnu", &Glavni::UkljuciPrethodnu); }
    void UkljuciPrethodnu() {
        ++prethodna;
        // Null until Klavir sets it. Deactivating here closes the room while the message that
        // asked for it is still being handled, so the room's component must cope with being
        // switched off in the middle of its own frame.
        if (soba) soba->setActive(false);
    }
};

constexpr int kTipki = 8;
constexpr float kSirinaTipke = 0.6f;

// A whole scene in one object. `drive` is built from `e`, so `e` must stay declared before it, and
// the pointers refer to objects created in `e`, so they are good only as long as this struct
// lives.
struct Klavir {
    Engine e;
    Driver drive{e};
    Camera* hud = nullptr;
    GameObject* soba = nullptr;
    GameObject* holder = nullptr;
    GameObject* macka = nullptr;
    GameObject* kontrola = nullptr;
    GameObject* slusanje = nullptr;
    GameObject* red = nullptr;
    GameObject* redIznad = nullptr;
    Animator* kuce = nullptr;
    ParticleSystem* levo = nullptr;
    ParticleSystem* desno = nullptr;
    Glavni* glavni = nullptr;
    SviranjeSoba* sv = nullptr;
    std::vector<AudioSource*> note;
    std::vector<GameObject*> aktivne, neaktivne;

    explicit Klavir(int sirina = 540, int visina = 960) {
        // KontrolaMacke keeps static state, such as klavirSoba, that outlives an Engine. It is
        // cleared here and again in the destructor, so no test starts with a room left open by
        // another.
        KM::resetStatics();
        e.input().setScreenSize(sirina, visina);
        // The scope stays open to the end of the constructor, so it covers both the adding of the
        // room's component and the filling of its fields further down.
        auto scope = e.building();
        auto& h = e.createObject("HudCamera");
        h.setTag("MainCamera");
        h.setLocalPosition({0, 0, -10});
        hud = &h.addComponent<Camera>();
        macka = &e.createObject("MackaCela");
        macka->setLocalPosition({0, 0, 0});
        kontrola = &e.createObject("KontrolaMacke");
        slusanje = &e.createObject("Slusanje");
        red = &e.createObject("DugmiciDole");
        redIznad = &e.createObject("DugmiciDoleIznad");
        auto& g = e.createObject("Glavni");
        glavni = &g.addComponent<Glavni>();

        soba = &e.createObject("SviranjeRoom");
        glavni->soba = soba;
        auto& kuceO = e.createObject("MackaZaKlavirom", soba);
        kuce = &kuceO.addComponent<Animator>();
        levo = &e.createObject("ParLevo", soba).addComponent<ParticleSystem>();
        desno = &e.createObject("ParDesno", soba).addComponent<ParticleSystem>();
        for (auto* p : {levo, desno}) {
            // With no emission of their own and a lifetime no test reaches, the systems hold just
            // the particles that played notes add. That is what lets odsvirano() use a particle
            // count as a note count.
            p->playOnAwake = false;
            p->looping = false;
            p->emissionRate = 0;
            p->startLifetime = 1000;  // every emitted particle stays to be counted
            p->maxParticles = 1000;
        }
        holder = &e.createObject("HolderPiano", soba);
        holder->setLocalPosition({0, -3, 0});
        for (int n = 1; n <= kTipki; ++n) {
            auto& o = e.createObject("Nota" + std::to_string(n), holder);
            // The keys are centred on x = 0 and numbered from 1: key 1 is at (1 - 0.5 - 4) * 0.6 =
            // -2.1 and key 8 at 2.1. Each collider is as wide as the step between keys, so a
            // sliding finger crosses no gap.
            o.setLocalPosition({(float(n) - 0.5f - kTipki / 2.0f) * kSirinaTipke, 0, 0});
            o.addComponent<BoxCollider>().size = {kSirinaTipke, 2, 0.2f};
            neaktivne.push_back(&e.createObject("Neaktivna", &o));
            aktivne.push_back(&e.createObject("Aktivna", &o));
            aktivne.back()->setActive(false);
            auto& s = o.addComponent<AudioSource>();
            // 16000 samples at 8000 a second make a two-second note, long enough to be still
            // sounding when the tests look at isPlaying some frames later.
            s.clip = AudioClip::make("nota", 8000, 1, std::vector<float>(16000, 0.1f));
            note.push_back(&s);
        }
        auto& close = e.createObject("CloseSviranjeDuggme", soba);
        // The button covers y from 3.6 to 4.4, far above the keys, which end at y = -2, so a touch
        // hits one or the other.
        close.setLocalPosition({2, 4, 0});
        close.addComponent<BoxCollider>().size = {0.8f, 0.8f, 0.2f};

        sv = &soba->addComponent<SviranjeSoba>();
        sv->celaMacka = macka;
        sv->gradientPar = Gradient{{0, Color::hex(0xff0000)}, {1, Color::hex(0x0000ff)}};
        sv->parLevo = levo;
        sv->parDesno = desno;
        sv->HolderPiano = holder;
        // The three lists run in parallel: index i of each belongs to key i + 1.
        for (size_t i = 0; i < note.size(); ++i) {
            sv->NoteNeaktivne.push_back(neaktivne[i]);
            sv->NoteAktivne.push_back(aktivne[i]);
            sv->Note.push_back(note[i]);
        }
        sv->DugmiciGlavni.push_back(red);
        sv->DugmiciGlavniIznad.push_back(redIznad);
        sv->HudCamera = hud;
        sv->Slushanje = slusanje;
        sv->kontrolaMacke = kontrola;
        sv->KucheAnim = kuce;
    }
    ~Klavir() { KM::resetStatics(); }

    // Where key n (from 1) is on screen, `gore` of the way up from its bottom.
    Vec2 tipka(float n, float gore = 0.5f) {
        // n may be fractional: a whole number is the middle of a key and n + 0.5 its right edge,
        // so 1.4 is still key 1 and 1.6 is key 2. The x follows the holder's current scale, so
        // call this after the first frame, when the keyboard has been fitted. The height is taken
        // at scale 1: `gore` 0 is y = -4 and 1 is y = -2.
        Vec3 w{(n - 0.5f - kTipki / 2.0f) * kSirinaTipke * holder->localScale().x, -3 + (gore - 0.5f) * 2, 0};
        Vec3 s = hud->worldToScreenPoint(w);
        return {s.x, s.y};
    }
    std::set<int> upaljene() const {
        std::set<int> s;
        for (size_t i = 0; i < aktivne.size(); ++i) {
            // The dark and the lit picture of a key must swap together. Checking it here makes
            // each test that asks for the lit keys also fail when both or neither of a pair is
            // showing.
            EXPECT_NE(aktivne[i]->activeSelf(), neaktivne[i]->activeSelf()) << "key " << i + 1;
            if (aktivne[i]->activeSelf()) s.insert(int(i) + 1);
        }
        return s;
    }
    // A played note adds one particle to each side, so the left system alone gives the number of
    // notes so far, repeats included.
    int odsvirano() const { return levo->particleCount(); }
};

}  // namespace

TEST(SviranjeSoba, TwoFingersLightTwoKeysAndLiftingOneReleasesOnlyItsKey) {
    Klavir t;
    t.drive.frames(1);
    t.e.input().touchBegin(0, t.tipka(2));
    t.e.input().touchBegin(1, t.tipka(6));
    t.drive.frames(1);
    EXPECT_EQ(t.upaljene(), (std::set<int>{2, 6}));
    EXPECT_TRUE(t.note[1]->isPlaying());
    EXPECT_TRUE(t.note[5]->isPlaying());
    EXPECT_FALSE(t.note[0]->isPlaying());
    EXPECT_EQ(t.odsvirano(), 2);
    EXPECT_EQ(t.desno->particleCount(), 2);

    t.drive.frames(5);  // held: nothing more plays
    EXPECT_EQ(t.upaljene(), (std::set<int>{2, 6}));
    EXPECT_EQ(t.odsvirano(), 2);

    t.e.input().touchEnd(0, t.tipka(2));
    t.drive.frames(2);
    EXPECT_EQ(t.upaljene(), (std::set<int>{6}));
    // -1 means that the finger is on no key; otherwise the answer is a key number from 1.
    EXPECT_EQ(t.sv->tipkaPrsta(0), -1);
    EXPECT_EQ(t.sv->tipkaPrsta(1), 6);
    t.e.input().touchEnd(1, t.tipka(6));
    t.drive.frames(2);
    EXPECT_TRUE(t.upaljene().empty());
}

TEST(SviranjeSoba, AGlissandoPlaysEachKeyOnceAsTheFingerEntersIt) {
    Klavir t;
    t.drive.frames(1);
    t.e.input().touchBegin(3, t.tipka(1.05f));
    t.drive.frames(1);
    // Slide right in small steps across keys 1 to 7, several moves inside each key.
    for (float x = 1.05f; x < 7.4f; x += 0.3f) {
        // x goes from 1.05 to 7.35 in steps of 0.3, giving three or four moves inside each key,
        // while the finger also climbs from 0.3 to about 0.66 of the key's height. Rounding x
        // gives the key: 1.35 is key 1, 1.65 is key 2.
        t.e.input().touchMove(3, t.tipka(x, 0.3f + 0.4f * (x - 1)  / 7));
        t.drive.frames(1);
        EXPECT_EQ(t.upaljene(), (std::set<int>{int(x + 0.5f)})) << x;  // only the key under the finger
    }
    EXPECT_EQ(t.odsvirano(), 7);
    // All seven still sound, so leaving a key puts out its light but does not cut its note short.
    for (int n = 1; n <= 7; ++n) EXPECT_TRUE(t.note[size_t(n - 1)]->isPlaying()) << n;
    EXPECT_FALSE(t.note[7]->isPlaying());

    // Sliding on within key 7 plays nothing more; back onto key 6 plays it again.
    t.e.input().touchMove(3, t.tipka(6.8f));
    t.drive.frames(1);
    t.e.input().touchMove(3, t.tipka(6.3f, 0.8f));
    t.drive.frames(1);
    // 6.8 rounds to key 7, where the finger already was, and 6.3 to key 6, so the seven notes of
    // the slide become eight.
    EXPECT_EQ(t.odsvirano(), 8);
}

TEST(SviranjeSoba, TheCloseButtonReturnsToTheRoomBeforeWhileAnotherFingerHoldsAKey) {
    Klavir t;
    t.drive.frames(1);
    t.e.input().touchBegin(0, t.tipka(4));
    t.drive.frames(2);
    Vec3 c = t.hud->worldToScreenPoint({2, 4, 0});
    t.e.input().touchBegin(1, {c.x, c.y});
    t.drive.frames(1);
    EXPECT_EQ(t.glavni->prethodna, 1);
    EXPECT_TRUE(t.e.log().contains("klik na close"));
    EXPECT_FALSE(t.soba->activeSelf());
    // A finger that slides onto the close button does not close.
    Klavir u;
    // Building `u` has reset the statics that `t` shares, so `t` must not be run from here on.
    u.drive.frames(1);
    u.e.input().touchBegin(0, u.tipka(8));
    u.drive.frames(1);
    Vec3 d = u.hud->worldToScreenPoint({2, 4, 0});
    // The touch began on key 8 and only moves to the button. Closing takes a touch that begins
    // there.
    u.e.input().touchMove(0, {d.x, d.y});
    u.drive.frames(1);
    EXPECT_EQ(u.glavni->prethodna, 0);
}

TEST(SviranjeSoba, TheKeyboardIsScaledToTheScreensAspect) {
    struct Slucaj {
        int w, h;
        // The expected scale is width / height divided by 9/16: 1080 x 2160 gives 0.5 / 0.5625 =
        // 8/9, and 1200 x 1600 gives 0.75 / 0.5625 = 4/3. The depth keeps its scale of 1.
        float r;
    } slucajevi[] = {{1080, 1920, 1.0f}, {1080, 2160, 8.0f / 9.0f}, {540, 960, 1.0f}, {720, 1280, 1.0f}, {1200, 1600, 4.0f / 3.0f}};
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        Klavir t(s.w, s.h);
        t.drive.frames(1);
        EXPECT_NEAR(t.holder->localScale().x, s.r, 1e-5);
        EXPECT_NEAR(t.holder->localScale().y, s.r, 1e-5);
        EXPECT_FLOAT_EQ(t.holder->localScale().z, 1);
    }
    // 1080 x 2160 is the tall phone: a tenth narrower (8/9 = 0.889), and the keys still play where drawn.
    Klavir t(1080, 2160);
    t.drive.frames(1);
    // 0.9 of the way up is y = -2.2. At scale 8/9 the key's top comes down from -2 to about -2.11,
    // so the touch is still on the key, though near its edge.
    t.e.input().touchBegin(0, t.tipka(8, 0.9f));
    t.drive.frames(1);
    EXPECT_EQ(t.upaljene(), (std::set<int>{8}));
}

TEST(SviranjeSoba, OpeningHidesTheHouseAndPosesTheCatWhichMovesOnlyWhileANoteSounds) {
    Klavir t;
    t.drive.frames(1);
    EXPECT_TRUE(KM::klavirSoba);
    EXPECT_EQ(t.macka->localPosition().z, 2);
    for (auto* o : {t.kontrola, t.slusanje, t.red, t.redIznad}) EXPECT_FALSE(o->activeSelf()) << o->name();
    // The pose is picked at random on each opening, so either number is right here; the loop at
    // the end checks that both occur.
    EXPECT_TRUE(t.sv->anim() == 100 || t.sv->anim() == 101);
    EXPECT_TRUE(t.e.log().contains("aniamcija je " + std::to_string(t.sv->anim())));
    EXPECT_EQ(t.kuce->getInteger("MackaAnimacija"), t.sv->anim());
    EXPECT_TRUE(t.kuce->enabled());
    t.drive.advance(0.15);
    EXPECT_FALSE(t.kuce->enabled());  // holds its pose

    t.sv->SvirajTipku(3);
    t.drive.frames(1);
    EXPECT_TRUE(t.kuce->enabled());
    // The second note comes 0.3 s after the first. The cat still moves 0.3 s after that and has
    // stopped by 0.55 s, so a pose lasts between those two times. Without a restart the first
    // note's pose would have run out before the check at about 0.6 s.
    t.drive.advance(0.3);
    t.sv->SvirajTipku(4);  // a new note restarts the short pose
    t.drive.advance(0.3);
    EXPECT_TRUE(t.kuce->enabled());
    t.drive.advance(0.25);
    EXPECT_FALSE(t.kuce->enabled());

    t.soba->setActive(false);
    EXPECT_EQ(t.macka->localPosition().z, 0);
    EXPECT_TRUE(t.kuce->enabled());
    for (auto* o : {t.kontrola, t.red, t.redIznad}) EXPECT_TRUE(o->activeSelf()) << o->name();
    EXPECT_FALSE(t.slusanje->activeSelf());  // the listening overlay is not the room's to show

    // Both poses come up over a few openings.
    std::set<int> poze;
    // No frame runs between the calls, so opening picks the pose at once, inside setActive. If
    // both poses are equally likely, twenty openings miss one of them about twice in a million
    // runs.
    for (int i = 0; i < 20; ++i) {
        t.soba->setActive(true);
        poze.insert(t.sv->anim());
        t.soba->setActive(false);
    }
    EXPECT_EQ(poze, (std::set<int>{100, 101}));
}

TEST(SviranjeSoba, ParticlesTakeTheirColoursFromTheGradient) {
    Klavir t;
    t.drive.frames(1);
    std::set<int> crvene;
    for (int i = 0; i < 12; ++i) {
        t.sv->SvirajTipku(1 + i % kTipki);
        for (auto* p : {t.levo, t.desno}) {
            Color c = p->startColor;
            // A point at t between red and blue is (1 - t, 0, t), so red and blue add up to 1
            // wherever the colour was taken.
            EXPECT_NEAR(c.r + c.b, 1.0f, 1e-4);  // on the way from red to blue
            EXPECT_FLOAT_EQ(c.g, 0);
            // Tenths of red serve as bins. A colour fixed at one end, or chosen from just a few
            // points, would fill too few of them.
            crvene.insert(int(c.r * 10));
        }
    }
    EXPECT_GT(crvene.size(), 4u);  // from all along it
    EXPECT_EQ(t.odsvirano(), 12);
    // Keys count from 1, so 0 and 9 are the nearest numbers outside on either side; both must be
    // ignored without an out-of-range access to the lists.
    t.sv->SvirajTipku(0);
    t.sv->SvirajTipku(kTipki + 1);
    EXPECT_EQ(t.odsvirano(), 12);  // no such keys
}

TEST(SviranjeSoba, LetterKeysPlayAndLightTheirPianoKeys) {
    Klavir t;
    t.drive.frames(1);
    t.e.input().keyPress(Key::A);  // A plays key 2
    t.drive.frames(1);
    EXPECT_TRUE(t.note[1]->isPlaying());
    EXPECT_EQ(t.upaljene(), (std::set<int>{2}));
    t.drive.frames(3);
    EXPECT_EQ(t.odsvirano(), 1);  // held, not repeated
    t.e.input().keyRelease(Key::A);
    t.drive.frames(1);
    EXPECT_TRUE(t.upaljene().empty());

    // The row is a keyboard: every key from 1 up, one letter each.
    std::set<int> tipke;
    std::set<Key> tasteri;
    for (const auto& [taster, tipka] : SviranjeSoba::tasteri()) {
        tipke.insert(tipka);
        tasteri.insert(taster);
    }
    // Sets drop duplicates, so equal sizes mean that no letter and no key occurs twice. With n
    // different keys, a smallest of 1 and a largest of n, no key between can be missing.
    EXPECT_EQ(tipke.size(), SviranjeSoba::tasteri().size());
    EXPECT_EQ(tasteri.size(), SviranjeSoba::tasteri().size());
    EXPECT_EQ(*tipke.begin(), 1);
    EXPECT_EQ(*tipke.rbegin(), int(tipke.size()));
}

TEST(SviranjeSoba, OnlyTenFingersWithIdsUpToNineAreFollowed) {
    Klavir t;
    t.drive.frames(1);
    t.e.input().touchBegin(12, t.tipka(5));
    t.drive.frames(1);
    EXPECT_EQ(t.odsvirano(), 0);
    EXPECT_TRUE(t.upaljene().empty());
    // While it stays down it takes one of the ten places: the tenth new finger is not followed.
    for (int f = 0; f < 10; ++f) t.e.input().touchBegin(f, t.tipka(float(1 + f % kTipki)));
    t.drive.frames(1);
    // Finger 12 and fingers 0 to 8 fill the ten places, so nine notes play. Finger 8 shares key 1
    // with finger 0, and its touch counts as a note although that key is already lit.
    EXPECT_EQ(t.odsvirano(), 9);
    for (int f = 0; f < 10; ++f) t.e.input().touchEnd(f, t.tipka(float(1 + f % kTipki)));
    t.e.input().touchEnd(12, t.tipka(5));
    t.drive.frames(2);
    for (int f = 0; f < 10; ++f) t.e.input().touchBegin(f, t.tipka(float(1 + f % kTipki)));
    t.drive.frames(1);
    // With finger 12 gone all ten are followed: 9 + 10 = 19 notes. They cover only eight keys, as
    // fingers 8 and 9 fall on keys 1 and 2 again.
    EXPECT_EQ(t.odsvirano(), 19);
    EXPECT_EQ(t.upaljene().size(), size_t(kTipki));
}
