// Where the cat answers touches: points sampled all over the cat as it is drawn, in several
// poses, each picked the way the pet controller picks, must land on the collider of the part a
// player sees there (head and ears, belly and chest, each arm with its paw, the legs and feet,
// and the tail, which hops the cat like a stepped-on foot).
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/ShapeRenderer.h"
#include "scenes/main/cat/Macka.h"
#include "scenes/main/cat/MackaPoza.h"
#include "support/GameStatics.h"

using namespace engine;

namespace {

enum class Deo { Glava, Stomak, LevaRuka, DesnaRuka, Noge, Rep, Nista };

const char* kolajder(Deo d) {
    switch (d) {
    case Deo::Glava: return "GlavaKol";
    case Deo::Stomak: return "StomakKol";
    case Deo::LevaRuka: return "LevaRukaKol";
    case Deo::DesnaRuka: return "DesnaRukaKol";
    case Deo::Noge: return "NogaKol";
    case Deo::Rep: return "NogaKol";
    case Deo::Nista: break;
    }
    return "";
}
const char* ime(Deo d) {
    const char* imena[] = {"head", "belly", "left arm", "right arm", "legs and feet", "tail", "-"};
    return imena[int(d)];
}

// The part a drawing belongs to, from the nearest ancestor with a telling name.
Deo deoOd(const GameObject* o) {
    static const std::map<std::string, Deo, std::less<>> imena = {
        {"MackaLobanja", Deo::Glava},  {"MackaUvoL", Deo::Glava},     {"MackaUvoD", Deo::Glava},
        {"MackaTeloCrtez", Deo::Stomak}, {"MackaRukaL", Deo::LevaRuka}, {"MackaRukaD", Deo::DesnaRuka},
        {"MackaNogaL", Deo::Noge},     {"MackaNogaD", Deo::Noge},     {"MackaRep", Deo::Rep},
    };
    for (; o; o = o->parent()) {
        if (o->name() == "MackaSenka" || o->name() == "MackaBrkoviL" || o->name() == "MackaBrkoviD") return Deo::Nista;
        auto it = imena.find(o->name());
        if (it != imena.end()) return it->second;
    }
    return Deo::Nista;
}

struct Rezultat {
    int uzoraka = 0, pogodaka = 0;
    std::vector<std::string> promasaji;
};

struct Macka {
    support::GameStatics statics;
    Engine e;
    Camera* cam = nullptr;
    scenes::MackaDelovi m;

    Macka() {
        e.input().setScreenSize(540, 960);
        auto& c = e.createObject("Main Camera");
        c.setTag("MainCamera");
        c.setLocalPosition({0, 0, -10});
        cam = &c.addComponent<Camera>();
        cam->orthographicSize = 5;
        cam->backgroundColor = Color::black();
        m = scenes::napraviMacku(e, nullptr, {0, -3.3f, 0}, 1.15f);
    }

    // The cat in pose `poza` after `sekundi`, every part painted flat in its own colour, picked
    // at every sixth pixel that lies well inside one part.
    std::map<Deo, Rezultat> uzorci(int poza, float sekundi, bool obucena) {
        if (obucena) m.poza->postaviOdelo(std::make_shared<const Image>(8, 8, Rgba8{40, 90, 200, 255}));
        m.animator->setInteger("MackaAnimacija", poza);
        e.run(sekundi, 1.0f / 60);
        m.poza->setEnabled(false);  // holds the pose while it is painted over
        for (auto* r : m.koren->getComponentsInChildren<ShapeRenderer>()) {
            // What does not show (the shirt and sleeves with no outfit on) stays hidden.
            const Deo d = r->finalColor().a < 0.5f ? Deo::Nista : deoOd(&r->gameObject());
            r->material = nullptr;
            r->color = Color::white();
            const Color c{float(int(d) + 1) / 8.0f, 0, 0, 1};
            for (auto& l : r->layers) {
                if (d == Deo::Nista) {
                    l.visible = false;
                    continue;
                }
                if (l.fill) l.fill = Paint(c);
                if (l.stroke) l.stroke = Paint(c);
            }
        }
        SceneRenderer crtac(e);
        Image img(540, 960);
        crtac.render(img);
        auto deoNa = [&](int x, int y) -> int {
            const auto p = img.pixel(x, y);
            if (p.g > 0 || p.b > 0) return -1;
            return int(std::lround(p.r / 255.0 * 8)) - 1;
        };
        std::map<Deo, Rezultat> out;
        const int r = 4;  // well inside: every pixel this close is the same part
        for (int y = r; y < img.height() - r; y += 6)
            for (int x = r; x < img.width() - r; x += 6) {
                const int d = deoNa(x, y);
                if (d < 0 || d >= int(Deo::Nista)) continue;
                bool unutra = true;
                for (int dy = -r; dy <= r && unutra; dy += 2)
                    for (int dx = -r; dx <= r && unutra; dx += 2) unutra = deoNa(x + dx, y + dy) == d;
                if (!unutra) continue;
                Rezultat& rez = out[Deo(d)];
                ++rez.uzoraka;
                RaycastHit hit;
                const Vec2 tacka{float(x) + 0.5f, float(img.height() - y) - 0.5f};
                std::string pogodjeno;
                if (e.physics().raycast(cam->screenPointToRay(tacka), hit, 50) && hit.gameObject) pogodjeno = hit.gameObject->name();
                if (pogodjeno == kolajder(Deo(d))) {
                    ++rez.pogodaka;
                } else if (rez.promasaji.size() < 4) {
                    const Vec3 w = cam->screenToWorldPoint({tacka.x, tacka.y, 10});
                    std::ostringstream s;
                    s << "(" << w.x << ", " << w.y << ") -> " << (pogodjeno.empty() ? "nothing" : pogodjeno);
                    rez.promasaji.push_back(s.str());
                }
            }
        return out;
    }
};

}  // namespace

TEST(MackaDodir, EveryDrawnPartAnswersAsThePartAPlayerSees) {
    struct Poza {
        int broj;
        float sekundi;
        bool obucena;  // in an outfit: the shirt and its sleeves over the body and arms
        const char* opis;
    } poze[] = {{1, 1.0f, false, "rest"},          {1, 1.0f, true, "rest, dressed"},
                {28, 0.5f, false, "left paw waving"}, {29, 0.5f, true, "right paw waving, dressed"},
                {19, 1.0f, false, "purring"},       {30, 0.5f, false, "hopping"},
                {100, 1.3f, true, "dancing, dressed"}, {42, 2.0f, false, "asleep"}};
    for (const Poza& p : poze) {
        SCOPED_TRACE(p.opis);
        Macka t;
        auto rez = t.uzorci(p.broj, p.sekundi, p.obucena);
        for (Deo d : {Deo::Glava, Deo::Stomak, Deo::LevaRuka, Deo::DesnaRuka, Deo::Noge, Deo::Rep}) {
            const Rezultat& r = rez[d];
            if (r.uzoraka == 0) continue;  // hidden in this pose
            std::string primeri;
            for (auto& s : r.promasaji) primeri += "\n  " + s;
            EXPECT_GE(r.pogodaka, r.uzoraka * 99 / 100)
                << ime(d) << ": " << r.pogodaka << " of " << r.uzoraka << " points answer as " << kolajder(d) << primeri;
        }
        // The big parts are in every pose.
        EXPECT_GT(rez[Deo::Glava].uzoraka, 200);
        EXPECT_GT(rez[Deo::Stomak].uzoraka, 100);
    }
}
