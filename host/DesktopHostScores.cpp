// The desktop game service's scores view: the best score on every leaderboard and every
// achievement, unlocked or not, as the stand-in service holds them, over the game.
#include <numbers>

#include "host/DesktopHost.h"
#include "host/HostDrawing.h"
#include "host/HostPlaceholder.h"

namespace {

using engine::Color;
using hostdraw::part;
using hostdraw::shape;

constexpr float kHalf = 4.55f;    // the panel's half height
// The panel made by build is 4.9 wide, so rows 4.4 wide leave 0.25 free on each side.
constexpr float kRowsX = 2.2f;    // rows span -kRowsX .. kRowsX
constexpr float kBoardRow = 0.42f, kAchievementRow = 0.46f, kHeader = 0.42f;
constexpr Color kRow = Color::hex(0xfbe9d0), kRowAlt = Color::hex(0xf6dfc0);
constexpr Color kMarked = Color::hex(0xffd9a3), kAccent = Color::hex(0xe8893a);
constexpr Color kGold = Color::hex(0xf6c343), kLocked = Color::hex(0xd9cbb8);

engine::Path rowShape(float h) {
    engine::Path p;
    // The shape is 0.05 lower than the step between rows, 0.025 at each edge, which leaves a gap
    // between neighbours: a board row of 0.42 is drawn 0.37 high.
    p.addRoundedRect({-kRowsX, -h / 2 + 0.025f, 2 * kRowsX, h - 0.05f}, 0.12f);
    return p;
}

void header(engine::Engine& e, engine::GameObject& root, const std::string& name, const std::string& title, float y) {
    hostdraw::alignedText(part(e, name, root, {-kRowsX + 0.05f, y, 0}), title, 0.24f, kAccent, 3, engine::HAlign::Left);
}

}  // namespace

// Works down the panel with y as the centre of the line being placed, so a change from one kind of
// line to another moves by half of each height. The rows neither scroll nor shrink, so kHalf has
// to leave room for both lists.
void DesktopHost::showScores(const std::string& marked) {
    if (busy("showLeaderboard")) return;
    engine::Engine& e = engine_;
    const DesktopGameServices& g = games_;
    const std::string who = g.authenticated() ? std::string("Signed in as ") + DesktopGameServices::kPlayer
                                              : std::string("Not signed in: sign in from the settings");
    auto& p = build("ScoresView", "Leaderboards", who, kHalf);
    // Valid only after build, which has just pointed screen_ at the new root.
    engine::GameObject& root = *screen_;

    // build puts the subtitle 1.6 below the panel's top, so the list starts at 1.95 below it; the
    // header's centre is 4.55 - 1.95 - 0.21 = 2.39.
    float y = kHalf - 1.95f - kHeader / 2;
    header(e, root, "ScoresViewBoards", "Best scores", y);
    // Half a header and half a row, 0.42 in all, bring y from 2.39 to 1.97.
    y -= kHeader / 2 + kBoardRow / 2;
    int i = 0;
    for (const auto& b : g.catalogue().leaderboards) {
        auto& row = part(e, "ScoresViewBoard" + std::to_string(i), root, {0, y, 0.1f});
        // An empty `marked`, as showAchievements passes, marks no row.
        const bool mark = !marked.empty() && b.id == marked;
        // Only the marked row gets an outline with a width; the others pass 0.
        shape(row, rowShape(kBoardRow), mark ? kMarked : (i % 2 ? kRowAlt : kRow), 2, mark ? kAccent : kRow,
              mark ? 0.04f : 0.0f);
        hostdraw::alignedText(part(e, "ScoresViewBoardName" + std::to_string(i), row, {-kRowsX + 0.18f, 0, -0.01f}),
                              b.title, 0.2f, hostdraw::kInk, 3, engine::HAlign::Left);
        // Empty until a score is stored, so a stored zero shows as "0" and not as "no score yet".
        const auto best = g.best(b.id);
        hostdraw::alignedText(part(e, "ScoresViewBoardScore" + std::to_string(i), row, {kRowsX - 0.18f, 0, -0.01f}),
                              best ? std::to_string(*best) : "no score yet", best ? 0.22f : 0.16f,
                              best ? hostdraw::kInk : hostdraw::kSoftInk, 3, engine::HAlign::Right, best ? "bold" : "normal");
        y -= kBoardRow;
        ++i;
    }

    // The loop leaves y at the centre of a row that is not there. Adding half a row returns to the
    // last row's lower edge, then half a header and a gap of 0.05 go down; as both halves are
    // 0.21, y drops by just 0.05.
    y -= kHeader / 2 - kBoardRow / 2 + 0.05f;
    header(e, root, "ScoresViewAchievements", "Achievements", y);
    y -= kHeader / 2 + kAchievementRow / 2;
    i = 0;
    for (const auto& a : g.catalogue().achievements) {
        auto& row = part(e, "ScoresViewAchievement" + std::to_string(i), root, {0, y, 0.1f});
        const bool done = g.unlocked(a.id);
        shape(row, rowShape(kAchievementRow), i % 2 ? kRowAlt : kRow, 2, kRow, 0);
        engine::Path star;
        star.addStar(0, 0, 5, 0.16f, 0.075f, std::numbers::pi_v<float> / 2);
        shape(part(e, "ScoresViewStar" + std::to_string(i), row, {-kRowsX + 0.28f, 0, -0.01f}), star,
              done ? kGold : kLocked, 3, done ? Color::hex(0xb8801f) : Color::hex(0xa8977f), 0.025f);
        const engine::HAlign levo = engine::HAlign::Left;
        // Title and description share a left edge that clears the star, one 0.08 above the row's
        // middle and the other 0.1 below it.
        hostdraw::alignedText(part(e, "ScoresViewAchievementName" + std::to_string(i), row, {-kRowsX + 0.55f, 0.08f, -0.01f}),
                              a.title, 0.18f, done ? hostdraw::kInk : hostdraw::kSoftInk, 3, levo);
        hostdraw::alignedText(part(e, "ScoresViewAchievementText" + std::to_string(i), row, {-kRowsX + 0.55f, -0.1f, -0.01f}),
                              a.description, 0.13f, hostdraw::kSoftInk, 3, levo, "normal");
        hostdraw::alignedText(part(e, "ScoresViewAchievementState" + std::to_string(i), row, {kRowsX - 0.18f, 0, -0.01f}),
                              done ? "Unlocked" : "Locked", 0.16f, done ? Color::hex(0x4f8a3c) : hostdraw::kSoftInk, 3,
                              engine::HAlign::Right, done ? "bold" : "normal");
        y -= kAchievementRow;
        ++i;
    }

    // The same pair of messages as the store and service pages use, so the game hears of this
    // screen in the same way.
    p.whenClosed = {{"Komunikacija", "ChartboostSklonjen", ""}};
    post("Komunikacija", "ChartboostPrikazan", "");
    log("scores view shown" + (marked.empty() ? std::string() : " at " + marked));
}
