// The interface as laid out on screen: no button sits on another or leaves the screen, and the
// tip, the needs bar, the hungry cloud, the cat's thought bubble and the room's own touch
// objects stay clear of the buttons, in every room and on every menu screen, at the aspect
// ratios of common phones and tablets.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/headless/Driver.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/pet/rooms/ColliderClickToggleFeedback.h"
#include "game/ui/glavniEkran.h"
#include "game/ui/miniGamesEkran.h"
#include "scenes/Scenes.h"
#include "scenes/draw/Slojevi.h"
#include "scenes/main/cat/MuveLete.h"
#include "support/GameStatics.h"
#include "support/SceneFixtures.h"

using namespace engine;

namespace {

struct Box {
    std::string name;
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;  // screen pixels, origin bottom-left
    const GameObject* owner = nullptr;  // what it was measured from
    void add(Vec3 s) {
        x0 = std::min(x0, s.x), y0 = std::min(y0, s.y), x1 = std::max(x1, s.x), y1 = std::max(y1, s.y);
    }
    bool valid() const { return x1 > x0 && y1 > y0; }
};

bool overlap(const Box& a, const Box& b) {
    const float slack = 1;  // touching edges are fine
    return a.x0 + slack < b.x1 && b.x0 + slack < a.x1 && a.y0 + slack < b.y1 && b.y0 + slack < a.y1;
}

std::string describe(const Box& b) {
    char s[160];
    std::snprintf(s, sizeof s, "%s [%.0f..%.0f x %.0f..%.0f]", b.name.c_str(), b.x0, b.x1, b.y0, b.y1);
    return s;
}

Box colliderBox(const Camera& cam, const BoxCollider& c) {
    Box b{c.gameObject().name()};
    b.owner = &c.gameObject();
    for (float sx : {-0.5f, 0.5f})
        for (float sy : {-0.5f, 0.5f})
            b.add(cam.worldToScreenPoint(
                c.gameObject().transformPoint({c.center.x + sx * c.size.x, c.center.y + sy * c.size.y, c.center.z})));
    return b;
}

Box colliderBox(const Camera& cam, const SphereCollider& c) {
    Box b{c.gameObject().name()};
    b.owner = &c.gameObject();
    const float r = c.radius * std::max(c.gameObject().lossyScale().x, c.gameObject().lossyScale().y);
    const Vec3 m = c.worldCenter();
    for (float sx : {-1.f, 1.f})
        for (float sy : {-1.f, 1.f}) b.add(cam.worldToScreenPoint({m.x + sx * r, m.y + sy * r, m.z}));
    return b;
}

// Everything drawn by `o` and below it.
Box drawnBox(const Camera& cam, GameObject& o) {
    Box b{o.name()};
    b.owner = &o;
    for (auto* r : o.getComponentsInChildren<Renderer>(true)) {
        RectF l = r->localBounds();
        if (l.empty()) continue;
        for (float x : {l.x, l.right()})
            for (float y : {l.y, l.bottom()}) b.add(cam.worldToScreenPoint(r->gameObject().transformPoint({x, y, 0})));
    }
    return b;
}

bool under(const GameObject* o, std::string_view ancestor) {
    for (; o; o = o->parent())
        if (o->name() == ancestor) return true;
    return false;
}

// The main scene opened at a screen size.
struct Kuca {
    support::GameStatics statike;
    Engine e;
    Driver drive{e};
    Camera* hud = nullptr;
    Camera* glavna = nullptr;

    bool open(int w, int h) {
        e.input().setScreenSize(w, h);
        support::laterLaunch(e);
        scenes::registerAll(e);
        e.scenes().load("glavna");
        drive.frames(5);
        for (auto* c : Camera::all(e)) (c->gameObject().name() == "HudCamera" ? hud : glavna) = c;
        return hud && glavna;
    }

    // Each pair of elements that should not overlap but do, and each button not wholly on screen.
    std::vector<std::string> faults() {
        std::vector<Box> buttons, things;
        for (auto& up : e.objects()) {
            GameObject* o = up.get();
            if (!o->activeInHierarchy()) continue;
            const bool naHudu = o->layer() == scenes::kSlojInterfejs;
            const Camera& cam = naHudu ? *hud : *glavna;
            std::optional<Box> b;
            if (auto* c = o->getComponent<BoxCollider>(); c && c->enabled()) b = colliderBox(cam, *c);
            else if (auto* s = o->getComponent<SphereCollider>(); s && s->enabled()) b = colliderBox(cam, *s);
            if (!b) continue;
            // The piano's keys lie side by side and on each other as a keyboard does.
            if (naHudu && o->name().rfind("Nota", 0) != 0) buttons.push_back(*b);
            // The room's small touch objects; furniture and the cat may sit behind the buttons.
            else if (o->name() == "SmehPero" || o->name() == "KovcegDuggme" || o->name() == "PoklonceCol")
                things.push_back(*b);
        }
        const float W = float(e.input().screenWidth()), H = float(e.input().screenHeight());
        for (auto& up : e.objects()) {
            GameObject* o = up.get();
            if (o->name().rfind("Potreba", 0) == 0 && o->activeInHierarchy()) things.push_back(drawnBox(*hud, *o));
            if (o->name() == "Oblak" && under(o, "MackaCela")) things.push_back(drawnBox(*glavna, *o));
            // A thought bubble's cloud (its close and app buttons sit on it, as they should).
            if (o->name().rfind("Misao", 0) == 0 && o->name().ends_with("Oblak") && o->activeInHierarchy())
                things.push_back(drawnBox(*hud, *o));
        }
        for (auto* t : e.findObjectsOfType<ColliderClickToggleFeedback>()) {
            // The tip's box as the toggle draws it (interface pixels from the top).
            const float w = std::min(W - ColliderClickToggleFeedback::kIvicaSaveta, ColliderClickToggleFeedback::kSirinaSavetaMax);
            const float x = (W - w) / 2 + t->lowSatietyTipOffset.x, top = t->lowSatietyTipOffset.y;
            things.push_back(Box{"savet " + t->gameObject().name(), x, H - top - ColliderClickToggleFeedback::kVisinaSaveta, x + w, H - top});
        }

        auto jeSavet = [](const Box& b) { return b.name.rfind("savet ", 0) == 0; };
        auto jeIgracka = [](const Box& b) {
            return b.name == "SmehPero" || b.name == "KovcegDuggme" || b.name == "PoklonceCol";
        };
        std::vector<std::string> out;
        // Two looks of one button (the play room's button and its lit twin) share a place.
        // The song bar and its drop-down arrow are one control.
        auto twins = [](const Box& a, const Box& b) {
            auto pair = [&](const char* x, const char* y) { return (a.name == x && b.name == y) || (a.name == y && b.name == x); };
            return b.name == a.name + "Iznad" || a.name == b.name + "Iznad" || pair("DugggmePesmaAktivna", "ColCarrols");
        };
        for (size_t i = 0; i < buttons.size(); ++i) {
            const Box& a = buttons[i];
            if (a.x0 < -1 || a.y0 < -1 || a.x1 > W + 1 || a.y1 > H + 1) out.push_back(describe(a) + " leaves the screen");
            for (size_t j = i + 1; j < buttons.size(); ++j)
                if (!twins(a, buttons[j]) && overlap(a, buttons[j])) out.push_back(describe(a) + " on " + describe(buttons[j]));
            for (const Box& t : things)
                if (t.valid() && !twins(a, t) && !(a.owner && t.owner && a.owner->isChildOf(t.owner)) && overlap(a, t))
                    out.push_back(describe(t) + " on " + describe(a));
        }
        for (size_t i = 0; i < things.size(); ++i)
            for (size_t j = i + 1; j < things.size(); ++j)
                // A tip is short and may pass over the room's toys; never over a button, the
                // needs bar or the cloud.
                if (things[i].valid() && things[j].valid() && !(jeSavet(things[i]) && jeIgracka(things[j])) &&
                    !(jeSavet(things[j]) && jeIgracka(things[i])) && overlap(things[i], things[j]))
                    out.push_back(describe(things[i]) + " on " + describe(things[j]));
        return out;
    }
};

}  // namespace

TEST(Raspored, NothingSitsOnAButtonInAnyRoomAtThreeAspects) {
    struct Size { int w, h; const char* aspect; };
    for (auto s : {Size{540, 960, "9:16"}, Size{540, 1170, "9:19.5"}, Size{720, 960, "3:4"}}) {
        SCOPED_TRACE(s.aspect);
        Kuca fresh;
        ASSERT_TRUE(fresh.open(s.w, s.h));
        auto* g = fresh.e.findAny("Glavni")->getComponent<glavniEkran>();
        for (int soba : {0, 1, 2, 3, 4, 6, 7}) {
            g->UkljuciSobu(soba);
            fresh.drive.frames(3);
            // What may come up in the play room: a gift to open, the video chest, the hungry cloud,
            // a thought bubble.
            for (const char* ime : {"PoklonKutija", "KovcegDuggme", "Oblak", "MisaoPuppyGarden"})
                if (auto* o = fresh.e.findAny(ime); o && soba == 0) o->setActive(true);
            for (const auto& f : fresh.faults()) ADD_FAILURE() << s.aspect << " room " << soba << ": " << f;
        }
    }
}

// Every menu screen's buttons at the same three aspects: none on another, none off the screen.
// The mini-games list's rows count only by the part of them in the list's window (the frame
// over the rest takes the touches).
TEST(Raspored, NoMenuButtonSitsOnAnotherAtThreeAspects) {
    struct Size { int w, h; const char* aspect; };
    for (auto s : {Size{540, 960, "9:16"}, Size{540, 1170, "9:19.5"}, Size{720, 960, "3:4"}}) {
        SCOPED_TRACE(s.aspect);
        Kuca k;
        ASSERT_TRUE(k.open(s.w, s.h));
        const float W = float(s.w), H = float(s.h);
        for (int ekran : {2, 3, 4, 6, 7, 8, 9}) {
            k.e.send("KontrolaEkrana", "UpaliEkran", ekran);
            k.drive.frames(2);
            auto* mini = k.e.find("KontrolaEkrana/MiniGamesEkran") ? k.e.findAny("MiniGamesEkran")->getComponent<miniGamesEkran>()
                                                                   : nullptr;
            std::vector<Box> dugmad;
            for (auto* c : k.e.findObjectsOfType<BoxCollider>()) {
                GameObject& o = c->gameObject();
                if (!o.activeInHierarchy() || !under(&o, "KontrolaEkrana") || o.name().rfind("blokada", 0) == 0) continue;
                Box b = colliderBox(*k.hud, *c);
                if (mini && under(&o, "HolderSlider")) {
                    const Vec3 vrh = k.hud->worldToScreenPoint(mini->gameObject().transformPoint({0, mini->vrhProzora, 0}));
                    const Vec3 dno = k.hud->worldToScreenPoint(mini->gameObject().transformPoint({0, mini->dnoProzora, 0}));
                    b.y0 = std::max(b.y0, dno.y), b.y1 = std::min(b.y1, vrh.y);
                    if (!b.valid()) continue;
                }
                dugmad.push_back(b);
            }
            ASSERT_GE(dugmad.size(), 2u) << "screen " << ekran;
            for (size_t i = 0; i < dugmad.size(); ++i) {
                const Box& a = dugmad[i];
                if (a.x0 < -1 || a.y0 < -1 || a.x1 > W + 1 || a.y1 > H + 1)
                    ADD_FAILURE() << s.aspect << " screen " << ekran << ": " << describe(a) << " leaves the screen";
                for (size_t j = i + 1; j < dugmad.size(); ++j)
                    if (overlap(a, dugmad[j]))
                        ADD_FAILURE() << s.aspect << " screen " << ekran << ": " << describe(a) << " on " << describe(dugmad[j]);
            }
        }
    }
}

TEST(Raspored, TheFliesNeverCrossTheCatsFace) {
    Kuca k;
    ASSERT_TRUE(k.open(540, 960));
    GameObject* glava = k.e.findAny("GlavaKol");
    ASSERT_TRUE(glava);
    auto* kol = glava->getComponent<BoxCollider>();
    ASSERT_TRUE(kol);
    auto* muve = k.e.findObjectOfType<scenes::MuveLete>();
    ASSERT_TRUE(muve);
    int videno = 0;
    for (int frejm = 0; frejm < 600; ++frejm) {  // ten seconds of their loops
        k.drive.frames(1);
        // The face: eyes, nose and mouth, the middle of the head as it moves (not the ears on
        // top nor the chin the flies may pass under).
        Box glavaBox = colliderBox(*k.glavna, *kol);
        const float w = glavaBox.x1 - glavaBox.x0, h = glavaBox.y1 - glavaBox.y0;
        Box lice{"lice", glavaBox.x0 + 0.2f * w, glavaBox.y0 + 0.25f * h, glavaBox.x1 - 0.2f * w, glavaBox.y0 + 0.8f * h};
        for (auto& m : muve->muve) {
            GameObject* f = m.get();
            if (!f || !f->activeInHierarchy()) continue;
            ++videno;
            Vec3 s = k.glavna->worldToScreenPoint(f->position());
            EXPECT_FALSE(s.x > lice.x0 && s.x < lice.x1 && s.y > lice.y0 && s.y < lice.y1)
                << "frame " << frejm << ": a fly at " << s.x << ", " << s.y << " on " << describe(lice);
            if (HasFailure()) return;
        }
    }
    EXPECT_GT(videno, 0);
}
