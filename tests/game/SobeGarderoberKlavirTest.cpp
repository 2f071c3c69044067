// The dressing room and the piano room played in the real main scene: the outfit and glasses
// cycles on the cat, the dressing need, several fingers and a slide on the keyboard, the
// keyboard on a tall phone, and every key in tune.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SignalMeter.h"
#include "engine/backend/headless/Driver.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Resources.h"
#include "game/pet/KontrolaEnergija.h"
#include "game/pet/KontrolaMacke.h"
#include "game/pet/Odela.h"
#include "game/pet/rooms/SviranjeSoba.h"
#include "game/pet/rooms/dressUp.h"
#include "game/ui/glavniEkran.h"
#include "engine/render/ShapeRenderer.h"
#include "scenes/Scenes.h"
#include "scenes/main/cat/NosiOdelo.h"
#include "support/GameStatics.h"
#include "support/SceneFixtures.h"

using namespace engine;
using KM = KontrolaMacke;

namespace {

struct Kuca : ::testing::Test {
    support::GameStatics statike;
    Engine e;
    Driver drive{e};

    void SetUp() override {
        support::manualWallClock(e, DateTime::fromCivil(2026, 12, 23, 15, 0, 0), 60);
        scenes::registerAll(e);
        support::laterLaunch(e);
    }
    void otvori(const char* dugme) {
        e.scenes().load("glavna");
        drive.frames(2);
        std::string why;
        ASSERT_TRUE(drive.tap(dugme, &why)) << why;
        drive.advance(0.6);  // the piano waits for its button's press clip
    }
    // Which of the cat's glasses show: -1 none, -2 more than one.
    int naocare() {
        int koje = -1;
        for (int i = 0; i < 3; ++i)
            if (e.find("Naocare" + std::to_string(i))) koje = koje == -1 ? i : -2;
        return koje;
    }
    std::string dress() { return e.findAny("Dugmici")->getComponent<KontrolaEnergija>()->energijaSobaDressText->text; }
    SviranjeSoba& klavir() { return *e.findAny("SviranjeRoom")->getComponent<SviranjeSoba>(); }
    Vec2 tacka(const std::string& ime, float gore = 0.25f) {
        // Low on the key (white keys are only white keys there), `gore` of its height up.
        GameObject* o = e.findAny(ime);
        Camera* cam = nullptr;
        auto p = drive.screenPointOf(ime, &cam);
        EXPECT_TRUE(p && o && cam);
        Vec3 w = o->position() + Vec3{0, 2.4f * gore * o->lossyScale().y, 0};
        Vec3 s = cam->worldToScreenPoint(w);
        return {s.x, s.y};
    }
    std::set<int> upaljene() {
        std::set<int> s;
        auto& k = klavir();
        for (size_t i = 0; i < k.NoteAktivne.size(); ++i)
            if (k.NoteAktivne[i]->activeSelf()) s.insert(int(i) + 1);
        return s;
    }
};

}  // namespace

TEST_F(Kuca, TheOutfitCycleWrapsFromTheLastToTheFirstAndTheCatWearsEachTexture) {
    e.prefs().setInt("odelo", 9);
    otvori("DugmeDressUp");
    auto* du = e.findAny("DressUpRoom")->getComponent<dressUp>();
    ASSERT_TRUE(du && du->Odelo);
    const Resources paket;
    Log log;
    // The stored outfit is on from the start.
    EXPECT_TRUE(*du->Odelo->mainTexture == *Odela::ucitaj(paket, log, 9));
    for (int ocekivano : {10, 0, 1}) {
        ASSERT_TRUE(drive.tap("SkinDuggme"));
        EXPECT_EQ(e.prefs().getInt("odelo", -1), ocekivano);
        ASSERT_TRUE(du->Odelo->mainTexture);
        EXPECT_TRUE(*du->Odelo->mainTexture == *Odela::ucitaj(paket, log, ocekivano)) << ocekivano;
        drive.advance(0.1);
        EXPECT_EQ(KM::instance->trenutnaAnimacija(), dressUp::kPoziranje);  // the cat shows it off
        drive.advance(2.5);
    }
    // The next start of the scene puts the last one on again.
    e.scenes().load("glavna");
    drive.frames(2);
    auto* m = e.findAny("Glavni")->getComponent<glavniEkran>();
    ASSERT_TRUE(m->Odelo && m->Odelo->mainTexture);
    EXPECT_TRUE(*m->Odelo->mainTexture == *Odela::ucitaj(paket, log, 1));
    // Asleep on the bed the cat wears it too.
    ASSERT_TRUE(drive.tap("DugmeSpavacaSoba"));
    GameObject* spava = e.findAny("SpavanjeGame");
    ASSERT_TRUE(spava);
    spava->setActive(true);
    drive.frames(1);
    auto* nosi = spava->getComponent<scenes::NosiOdelo>();
    ASSERT_TRUE(nosi && nosi->slika);
    const ShapeLayer& sloj = nosi->slika->layers[nosi->sloj];
    EXPECT_TRUE(sloj.visible);
    ASSERT_TRUE(sloj.fill);
    EXPECT_EQ(sloj.fill->image(), m->Odelo->mainTexture);
    m->Odelo->mainTexture = nullptr;  // no outfit: the sleeping cat's own fur
    drive.frames(1);
    EXPECT_FALSE(nosi->slika->layers[nosi->sloj].visible);
}

TEST_F(Kuca, GlassesGoRoundThroughNoneAndStayOnAfterARestart) {
    ASSERT_EQ(e.prefs().getInt("naocare", 99), -1);  // the first run's none
    otvori("DugmeDressUp");
    EXPECT_EQ(naocare(), -1);
    for (int ocekivano : {0, 1, 2, -1, 0}) {
        ASSERT_TRUE(drive.tap("NaocareDuggme"));
        EXPECT_EQ(naocare(), ocekivano);
        EXPECT_EQ(e.prefs().getInt("naocare", 99), ocekivano);
        drive.advance(0.3);
    }
    ASSERT_TRUE(drive.tap("NaocareDuggme"));
    e.scenes().load("glavna");
    drive.frames(2);
    EXPECT_EQ(naocare(), 1);  // worn since the last visit, in every room
}

TEST_F(Kuca, DressingUpRaisesTheDressingNeedOnlyWhileTheRoomStaysOpen) {
    e.prefs().setInt("EnergijaSobaDress", 20);
    otvori("DugmeDressUp");
    EXPECT_TRUE(KM::DaLiJeUDressUPSoba);
    drive.advance(5);
    EXPECT_EQ(dress(), "20%");  // no change yet, no rise
    drive.tap("SkinDuggme");
    drive.advance(20);
    const int posle = std::stoi(dress());
    EXPECT_GT(posle, 30);
    ASSERT_TRUE(drive.tap("DugmeSobaIgra"));
    drive.advance(0.5);
    EXPECT_FALSE(KM::DaLiJeUDressUPSoba);
    drive.advance(20);
    EXPECT_LE(std::stoi(dress()), posle);
}

TEST_F(Kuca, TwoFingersLightTwoKeysAndEachLiftReleasesItsOwn) {
    otvori("DugmeKlavirSoba");
    EXPECT_TRUE(KM::klavirSoba);
    EXPECT_FALSE(e.find("DugmeKuhinja"));  // the house's buttons step aside for the keyboard
    e.input().touchBegin(3, tacka("Nota2"));
    e.input().touchBegin(5, tacka("Nota16"));
    drive.frames(1);
    EXPECT_EQ(upaljene(), (std::set<int>{2, 16}));
    EXPECT_TRUE(klavir().Note[1]->isPlaying());
    EXPECT_TRUE(klavir().Note[15]->isPlaying());
    e.input().touchEnd(3, tacka("Nota2"));
    drive.frames(2);
    EXPECT_EQ(upaljene(), (std::set<int>{16}));
    e.input().touchEnd(5, tacka("Nota16"));
    drive.frames(2);
    EXPECT_TRUE(upaljene().empty());
    // The close button takes the player back to where the piano was opened from.
    ASSERT_TRUE(drive.tap("CloseSviranjeDuggme"));
    drive.frames(2);
    EXPECT_FALSE(KM::klavirSoba);
    EXPECT_TRUE(e.find("DugmeKuhinja"));
    EXPECT_EQ(e.findAny("Glavni")->getComponent<glavniEkran>()->trenutna(), 0);
    drive.advance(0.5);
    EXPECT_EQ(KM::instance->trenutnaAnimacija(), 1);  // back from the piano, the cat stands at rest
    EXPECT_TRUE(e.findAny("Macka")->getComponent<Animator>()->enabled());
}

TEST_F(Kuca, AGlissandoOverTheWhiteKeysPlaysEachOfThemOnce) {
    otvori("DugmeKlavirSoba");
    auto* note = klavir().parLevo.get();
    ASSERT_TRUE(note);
    const int pre = note->particleCount();
    // The mouse (the desktop's finger) slides from the lowest key to the highest, low on the
    // keys where only white keys are, in small steps (three or more on every key).
    const Vec2 od = tacka("Nota1", 0.12f), doo = tacka("Nota19", 0.12f);
    drive.press(od);
    for (int i = 1; i <= 40; ++i) {
        drive.move(od + (doo - od) * (float(i) / 40));
        drive.frames(1);
    }
    drive.release();
    drive.frames(1);
    EXPECT_EQ(note->particleCount() - pre, 12);  // twelve white keys, one note each
    int sviraju = 0;
    for (auto& s : klavir().Note) sviraju += s->isPlaying();
    EXPECT_EQ(sviraju, 12);
    EXPECT_TRUE(upaljene().empty());
}

TEST_F(Kuca, OnATallPhoneTheKeyboardShrinksToFitAndStillPlaysWhereDrawn) {
    e.input().setScreenSize(1080, 2160);
    otvori("DugmeKlavirSoba");
    GameObject* k = e.findAny("HolderPiano");
    EXPECT_NEAR(k->localScale().x, 8.0f / 9.0f, 1e-5);  // 0.89: (1080 / 2160) / (9 / 16)
    EXPECT_NEAR(k->localScale().y, 8.0f / 9.0f, 1e-5);
    // However the house's camera frames a tall screen, the keys span the whole width and sit on
    // the bottom edge.
    Camera* cam = nullptr;
    drive.screenPointOf("Nota19", &cam);
    ASSERT_TRUE(cam);
    struct Kraj { const char* tipka; float strana, x; };
    for (const Kraj& k : {Kraj{"Nota1", -1, 0}, Kraj{"Nota19", 1, 1080}}) {
        GameObject* t = e.findAny(k.tipka);
        const float pola = 5.625f / 12 / 2 * t->lossyScale().x;  // half a white key
        const Vec3 ivica = cam->worldToScreenPoint(t->position() + Vec3{k.strana * pola, 0, 0});
        EXPECT_NEAR(ivica.x, k.x, 2) << k.tipka;
        EXPECT_NEAR(ivica.y, 0, 2) << k.tipka;
    }
    e.input().touchBegin(0, tacka("Nota19"));
    drive.frames(1);
    EXPECT_EQ(upaljene(), (std::set<int>{19}));
}

TEST_F(Kuca, EveryKeySoundsItsNoteWithinAPercent) {
    otvori("DugmeKlavirSoba");
    auto& k = klavir();
    ASSERT_GE(k.Note.size(), 19u);  // an octave and a half
    for (size_t i = 0; i < k.Note.size(); ++i) {
        auto clip = k.Note[i]->clip;
        ASSERT_TRUE(clip);
        clip->waitUntilReady();  // opening the room has the notes made, off the game thread
        const double ocekivano = 440.0 * std::pow(2.0, (59.0 + double(i) - 69.0) / 12.0);  // key 1 is B3
        const auto s = SignalMeter::mono(*clip);
        const auto deo = std::span(s).subspan(size_t(0.05 * clip->sampleRate()), size_t(0.4 * clip->sampleRate()));
        const double izmereno = SignalMeter::fundamental(deo, clip->sampleRate(), 80, 2000);
        EXPECT_NEAR(izmereno, ocekivano, ocekivano * 0.01) << "key " << i + 1;
    }
    EXPECT_EQ(SviranjeSoba::tasteri()[1].taster, Key::A);  // A is key 2, middle C
    e.input().keyPress(Key::H);  // H is A4, key 11
    drive.frames(1);
    EXPECT_EQ(upaljene(), (std::set<int>{11}));
}
