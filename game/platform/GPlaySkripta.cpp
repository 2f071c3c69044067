/*
 * Puts the platform's game service behind messages and direct calls that take plain indexes, which
 * the id arrays translate into the service's ids. Sign-in goes through authenticate(): a
 * successful answer sets Logovan, stores the marker and informs the settings object, while scores
 * and unlocks are sent on only if Logovan is set. Two static functions work without an instance:
 * napravi() creates the lasting objects, and prijavaSaMiniIgara() decides whether to make the one
 * automatic sign-in request.
 */
#include "game/platform/GPlaySkripta.h"

#include "engine/core/Engine.h"
#include "engine/platform/HostActivity.h"
#include "game/helpers/Tekst.h"
#include "game/pet/KontrolaMacke.h"
#include "game/platform/AchCounter.h"
#include "game/platform/Komunikacija.h"
#include "game/start/Kljucevi.h"

// The row order must match the constants in Tabla, since the constructor copies the ids by
// position: index 4, WatchOut, is the row titled "Cat vs Dog".
const std::array<GPlaySkripta::Stavka, GPlaySkripta::kBrojTabela>& GPlaySkripta::tabele() {
    static const std::array<Stavka, kBrojTabela> t{{{"phlb-jump-00000001", "Jump"},
                                                    {"phlb-spik-00000002", "Cat vs Spikes"},
                                                    {"phlb-flap-00000003", "Flappy"},
                                                    {"phlb-food-00000004", "Food Drop"},
                                                    {"phlb-dogs-00000005", "Cat vs Dog"},
                                                    {"phlb-mind-00000006", "Mastermind"}}};
    return t;
}

const std::array<GPlaySkripta::Stavka, GPlaySkripta::kBrojAch>& GPlaySkripta::dostignuca() {
    // In the play counter's order.
    static const std::array<Stavka, kBrojAch> a{{
        {"phac-xo50-00000001", "Noughts and crosses", "Open tic-tac-toe 50 times"},
        {"phac-jm50-00000002", "High jumper", "Open Jump 50 times"},
        {"phac-sp50-00000003", "Spike dodger", "Open Cat vs Spikes 50 times"},
        {"phac-fl50-00000004", "Frequent flyer", "Open Flappy 50 times"},
        {"phac-fd50-00000005", "Snack catcher", "Open Food Drop 50 times"},
    }};
    return a;
}

GPlaySkripta::GPlaySkripta() {
    for (size_t i = 0; i < LeaderBoardIds.size(); ++i) LeaderBoardIds[i] = tabele()[i].id;
    for (size_t i = 0; i < AchIDs.size(); ++i) AchIDs[i] = dostignuca()[i].id;
    on("LogujSenaLeaderBord", &GPlaySkripta::LogujSenaLeaderBord);
    on("ProveriSignIn", &GPlaySkripta::ProveriSignIn);
    on("IzlogujSe", &GPlaySkripta::IzlogujSe);
    on("OtkljucajAch", &GPlaySkripta::OtkljucajAch);
    on("ShowLeaderBoard", &GPlaySkripta::ShowLeaderBoard);
    on("PrikaziRezultate", &GPlaySkripta::PrikaziRezultate);
}

engine::GameServices& GPlaySkripta::servis() const { return engine().host().gameServices(); }

void GPlaySkripta::start() {
    engine().dontDestroyOnLoad(gameObject());
    // The marker is stored after a successful sign-in, so a player who has not had one is not
    // asked at start.
    if (Kljuc::LogovanSaGoogle.exists(prefs())) LogujSenaLeaderBord();
}

void GPlaySkripta::LogujSenaLeaderBord() {
    log().info(std::string("-------Logujem se na leaderBoard ") + Tekst::istina(Logovan));
    // Logovan turns true only on a successful answer, so after a refusal the next call asks again.
    if (Logovan) return;
    // The answer may come on a later frame, when this component may be gone.
    engine::Ref<GPlaySkripta> ja(this);
    servis().authenticate([ja](bool uspeh) {
        GPlaySkripta* g = ja.get();
        if (!g || !uspeh) return;
        g->Logovan = true;
        g->prijavljen();
    });
}

void GPlaySkripta::javi(const char* kako) {
    // Without the settings object the state goes unreported; ProveriSignIn() can report it later
    // on request.
    if (find("SettingsGlavniEkran")) send("SettingsGlavniEkran", "ProverioGoogle", engine::Value(std::string(kako)));
}

void GPlaySkripta::prijavljen() {
    Kljuc::LogovanSaGoogle.mark(prefs());
    javi("logovan");
}

void GPlaySkripta::odjavljen() { javi("nijelogovan"); }

// The service's own state decides here, not Logovan, which this check leaves as it is.
void GPlaySkripta::ProveriSignIn() {
    if (servis().authenticated()) prijavljen();
    else odjavljen();
}

bool GPlaySkripta::JelLogovan() const { return servis().authenticated(); }

void GPlaySkripta::IzlogujSe() {
    // The service stays signed in and the marker stays: the next start signs in again.
    Logovan = false;
    odjavljen();
}

void GPlaySkripta::OtkljucajAch(int ach) {
    // Valid indexes are 0 to 4. The test must precede the conversion to size_t below, which would
    // turn -1 into a huge index.
    if (ach < 0 || ach >= kBrojAch) {
        log().warning("OtkljucajAch: nema dostignuca " + std::to_string(ach));
        return;
    }
    engine::Ref<GPlaySkripta> ja(this);
    // If the answer comes on a later frame, Logovan is still false when it is read below; this
    // unlock is then not sent, and a repeated call can send it.
    servis().authenticate([ja](bool uspeh) {
        if (GPlaySkripta* g = ja.get(); g && uspeh) g->Logovan = true;
    });
    // Only a sign-in that is already through counts for this unlock.
    if (Logovan) servis().reportProgress(AchIDs[size_t(ach)], 100.0, [](bool) {});
}

void GPlaySkripta::ShowLeaderBoard(int leaderBoardID) {
    if (leaderBoardID < 0 || leaderBoardID >= kBrojTabela) {
        PrikaziRezultate();
        return;
    }
    servis().showLeaderboard(LeaderBoardIds[size_t(leaderBoardID)]);
}

void GPlaySkripta::PrikaziRezultate() { servis().showLeaderboard(""); }

void GPlaySkripta::PublishScore(int leaderBoardID, long long Score) {
    log().info("GP Publish Score id:" + std::to_string(leaderBoardID) + " Score:" + std::to_string(Score));
    // Scores that arrive before sign-in are dropped, not queued; the log line above is their one
    // trace.
    if (!Logovan) return;
    if (leaderBoardID < 0 || leaderBoardID >= kBrojTabela) {
        log().warning("PublishScore: nema tabele " + std::to_string(leaderBoardID));
        return;
    }
    // The answer may outlive this component, so the callback holds a checked reference instead of
    // a plain pointer.
    engine::Ref<GPlaySkripta> ja(this);
    servis().reportScore(Score, LeaderBoardIds[size_t(leaderBoardID)], [ja](bool uspeh) {
        if (GPlaySkripta* g = ja.get())
            g->log().info(std::string("-------Logovan Sam i saljem skor success: ") + Tekst::istina(uspeh));
    });
}

void GPlaySkripta::napravi(engine::Engine& e) {
    // This object is made persistent by its component's start(), while the counter's object is
    // made persistent right here.
    if (!e.findAny("GooglePlay")) e.createObject("GooglePlay").addComponent<GPlaySkripta>();
    if (!e.findAny("brojacAchivement")) {
        auto& b = e.createObject("brojacAchivement");
        b.addComponent<AchCounter>();
        e.dontDestroyOnLoad(b);
    }
}

bool GPlaySkripta::prijavaSaMiniIgara(engine::Component& ekran) {
    // The order of the tests matters: while offline, zoviLeaderBoard stays set and a later visit
    // can still use it. Past this point the request is used up, even if the marker shows that
    // sign-in was already offered.
    if (!Komunikacija::ImaNet) return false;
    ekran.log().info(std::string("Zove leaderBoard ") + Tekst::istina(Komunikacija::ImaNet) +
                     " da li da zove logovanje " + Tekst::istina(KontrolaMacke::zoviLeaderBoard));
    if (!KontrolaMacke::zoviLeaderBoard) return false;
    KontrolaMacke::zoviLeaderBoard = false;
    engine::Preferences& p = ekran.prefs();
    if (Kljuc::leaderborad.exists(p)) return false;
    // Stored before the outcome is known, so a refused sign-in is not offered again from this
    // screen.
    Kljuc::leaderborad.mark(p);
    if (ekran.find("GooglePlay")) ekran.send("GooglePlay", "LogujSenaLeaderBord");
    return true;
}
