// The hungry-cat thought cloud: it hides the light switch while it shows.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "game/pet/ugasiOblakGladnaMacka.h"
#include "support/GameStatics.h"

using namespace engine;

namespace {

// ---------------------------------------------------------------- the hungry-cat cloud

TEST(UgasiOblakGladnaMacka, TheCloudHidesTheSwitchForTwoSecondsAndGivesBackTheOneThatShowed) {
    // The third row shows the precedence: if both buttons were showing, only the off button comes
    // back. If neither was, neither appears.
    struct Slucaj {
        bool ugasi, upali;        // which buttons show before the cloud
        bool ugasiPosle, upaliPosle;
    } slucajevi[] = {{true, false, true, false}, {false, true, false, true}, {true, true, true, false},
                     {false, false, false, false}};
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(std::string("off ") + (s.ugasi ? "shown" : "hidden") + ", on " + (s.upali ? "shown" : "hidden"));
        support::resetGameStatics();
        Engine e;
        GameObject* oblak;
        GameObject* upali;
        GameObject* ugasi;
        {
            // Components come to life when this scope closes, so the button pointers set inside it
            // are in place before the cloud first shows. Hiding the cloud here keeps it from
            // taking the buttons too early.
            auto scope = e.building();
            upali = &e.createObject("UpaliSvetlo");
            ugasi = &e.createObject("UgasiSvetlo");
            oblak = &e.createObject("OblacicGladnaMacka");
            auto& c = oblak->addComponent<ugasiOblakGladnaMacka>();
            c.upaliSvetlo = upali;
            c.ugasiSvetlo = ugasi;
            oblak->setActive(false);
        }
        upali->setActive(s.upali);
        ugasi->setActive(s.ugasi);
        e.step(0.1f);
        oblak->setActive(true);
        // No step has run since the cloud was shown, so the buttons must be hidden by the showing
        // itself.
        EXPECT_FALSE(upali->activeSelf());
        EXPECT_FALSE(ugasi->activeSelf());
        // The checks sit at about 1.8 and 2.1 seconds, clear of the 2-second limit, so rounding in
        // the 0.1 steps cannot tip them.
        e.run(1.8, 0.1f);
        EXPECT_TRUE(oblak->activeSelf());
        e.run(0.3, 0.1f);
        EXPECT_FALSE(oblak->activeSelf());
        EXPECT_EQ(ugasi->activeSelf(), s.ugasiPosle);
        EXPECT_EQ(upali->activeSelf(), s.upaliPosle);
    }
}

TEST(UgasiOblakGladnaMacka, HiddenEarlyItGivesTheSwitchBackAtOnceAndCanShowAgain) {
    Engine e;
    GameObject* upali;
    GameObject* oblak;
    {
        auto scope = e.building();
        upali = &e.createObject("UpaliSvetlo");
        oblak = &e.createObject("OblacicGladnaMacka");
        // The off button stays unset, so the cloud must cope with only one of the two wired. It is
        // not hidden here either, so it shows as soon as the scope closes.
        oblak->addComponent<ugasiOblakGladnaMacka>().upaliSvetlo = upali;
    }
    EXPECT_FALSE(upali->activeSelf());
    e.run(0.5, 0.1f);
    oblak->setActive(false);
    EXPECT_TRUE(upali->activeSelf());
    oblak->setActive(true);
    EXPECT_FALSE(upali->activeSelf());
    // By now 2.4 seconds have passed since the first showing. A timer left over from it would have
    // fired after 1.5 seconds of this one, so hiding must cancel the old count.
    e.run(1.9, 0.1f);
    EXPECT_TRUE(oblak->activeSelf());  // the new showing has its own two seconds
    e.run(0.2, 0.1f);
    EXPECT_FALSE(oblak->activeSelf());
    EXPECT_TRUE(upali->activeSelf());
}

}  // namespace
