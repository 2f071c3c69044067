// Every text the language readers fill in the start and main scenes, in every language packaged,
// measured as the scene draws it (its font, its size on the 540 x 960 screen) against the box
// the scene gives it and against the screen's edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/backend/headless/Driver.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TextRenderer.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Resources.h"
#include "game/localization/IzgledJezika.h"
#include "game/localization/Jezici.h"
#include "game/localization/xmlParser.h"
#include "game/localization/xmlPrvaScena.h"
#include "game/ui/glavniEkran.h"
#include "game/ui/settingsCeoEkran.h"
#include "scenes/Scenes.h"
#include "scenes/draw/OkvirTeksta.h"
#include "support/GameStatics.h"
#include "support/SceneFixtures.h"

using namespace engine;

namespace {

constexpr int kSirina = 540, kVisina = 960;

// A text to measure and its number in the language table. The number is used only in failure
// messages; -1 stands for a text that comes from no table entry.
struct Tekst {
    TextMesh* t;
    int unos;
};

std::string putanja(const GameObject& o) {
    return o.parent() ? putanja(*o.parent()) + "/" + o.name() : o.name();
}

// The camera that draws `o`'s layer (the last one, as it draws on top).
const Camera* kamera(Engine& e, const GameObject& o) {
    const Camera* out = nullptr;
    for (const Camera* c : e.findObjectsOfType<Camera>())
        if (c->drawsLayer(o.layer())) out = c;
    return out;
}

class Merac {
public:
    Merac() : text_(fonts_) { ok_ = fonts_.loadDefaults(); }
    bool ok() const { return ok_; }

    // What is wrong with `t` as drawn now; empty when it fits.
    std::string proveri(Engine& e, const Tekst& x) {
        const TextMesh& t = *x.t;
        const GameObject& o = t.gameObject();
        // An empty stream means that the text fits. The box and screen checks both append to it,
        // so one text can be reported for several reasons at once.
        std::ostringstream zasto;
        auto opis = [&]() -> std::ostringstream& {
            zasto << putanja(o) << " (entry " << x.unos << ") \"" << t.text << "\": ";
            return zasto;
        };
        if (t.text.empty()) {
            opis() << "empty";
            return zasto.str();
        }
        const Camera* cam = kamera(e, o);
        if (!cam) {
            opis() << "no camera draws it";
            return zasto.str();
        }
        // orthographicSize is half the height the camera sees. With a size of 5 the screen is 10
        // units high, so a unit is 960 / 10 = 96 pixels, and a line height of 0.5 at scale 1 is
        // drawn at 48 pixels.
        const float ppu = float(kVisina) / (2 * cam->orthographicSize);  // pixels per world unit
        const float skala = o.lossyScale().x;
        TextStyle st;
        st.font = t.font;
        st.size = t.lineHeight * skala * ppu;
        const TextMetrics m = text_.measure(t.text, st);
        // The outline sticks out on both sides of the text, hence twice its width.
        const float sirina = m.width + 2 * t.outlineWidth * skala * ppu;
        // A text that is not empty but has no width would pass each check below, so it is reported
        // here as a font that cannot draw it.
        if (m.width <= 0) {
            opis() << "measures nothing in font " << t.font;
            return zasto.str();
        }
        if (const auto* k = o.getComponent<scenes::OkvirTeksta>()) {
            // The box is scaled by the parent alone, while the text above also takes its own
            // object's scale. Shrinking a text's object therefore makes the text smaller but
            // leaves its box as it was: 2 units under an unscaled parent at 96 pixels a unit stay
            // 192 pixels.
            const float kutija = k->sirina * (o.parent() ? o.parent()->lossyScale().x : 1) * ppu;
            if (sirina > kutija + 0.5f)
                opis() << "is " << std::lround(sirina - kutija) << " px wider than its box of " << std::lround(kutija) << " px; ";
            if (m.lines > k->redova) opis() << "has " << m.lines << " lines where its box has room for " << k->redova << "; ";
        }
        // Centred on its object (every text here is): its ends must be on the screen.
        const Vec3 sredina = cam->worldToScreenPoint(o.position());
        const float levo = sredina.x - sirina / 2, desno = sredina.x + sirina / 2;
        // Half a pixel is allowed at each edge, as in the box check, so that rounding in the
        // measurement is not taken for an overflow. This check also covers texts that have no box.
        if (levo < -0.5f || desno > kSirina + 0.5f)
            opis() << "runs off the screen (" << std::lround(levo) << " to " << std::lround(desno) << " px of " << kSirina << ")";
        return zasto.str();
    }

private:
    // Keep this before text_: members are built in the order they are declared, and text_ is
    // constructed from it.
    FontLibrary fonts_;
    TextRenderer text_;
    bool ok_ = false;
};

// One scene loaded in one language. `statike` is declared first, so it is set up before the engine
// and torn down after it.
struct Scena {
    support::GameStatics statike;
    Engine e;
    Driver drive{e};
    Scena(const std::string& scena, const std::string& jezik) {
        e.input().setScreenSize(kSirina, kVisina);
        support::manualWallClock(e, DateTime::fromCivil(2026, 12, 23, 15, 0, 0), 60);
        scenes::registerAll(e);
        if (scena != scenes::kStartScene) support::laterLaunch(e);
        // The language must be stored before the load, so that whatever reads it while the scene
        // comes up finds it. The two frames that follow let the scene settle before its texts are
        // measured.
        e.prefs().setString("jezik", jezik);
        e.scenes().load(scena);
        drive.frames(2);
    }
};

// `folder` must end in a slash, as the language's name is appended directly. Languages without a
// table are left out rather than reported, so callers check that the result is not empty.
std::vector<std::string> prisutni(const std::string& folder) {
    std::vector<std::string> out;
    for (const Jezik& j : jezici::kSvi)
        if (Resources().exists(folder + j.ime)) out.push_back(j.ime);
    return out;
}

}  // namespace

TEST(TekstoviUOkviru, EveryTextOfTheMainSceneFitsItsBoxInEveryLanguage) {
    Merac merac;
    ASSERT_TRUE(merac.ok()) << "the game's fonts are not installed";
    const auto jezici = prisutni("Lokalizacija/");
    ASSERT_FALSE(jezici.empty());
    for (const std::string& jezik : jezici) {
        // A new scene for each language, so no font, size or text is carried over from the one
        // before.
        Scena s("glavna", jezik);
        auto* citac = s.e.findAny("Lokalizacija")->getComponent<xmlParser>();
        ASSERT_TRUE(citac);
        std::vector<Tekst> tekstovi;
        for (size_t i = 0; i < citac->Tekstovi.size(); ++i)
            if (auto* t = citac->Tekstovi[i].get()) tekstovi.push_back({t, xmlParser::brojkeZaTekstove[i]});
        // Texts and entry numbers are matched by index, so dodatniBrojevi needs a number for each
        // text in dodatniTekstovi. Empty places in the list are skipped.
        for (size_t i = 0; i < citac->dodatniTekstovi.size(); ++i)
            if (auto* t = citac->dodatniTekstovi[i].get()) tekstovi.push_back({t, citac->dodatniBrojevi[i]});
        // A floor on the number of texts: if the scene lost its references, the loop below would
        // have little to measure and the test would pass without showing anything.
        ASSERT_GE(tekstovi.size(), 30u);
        for (const Tekst& t : tekstovi)
            if (auto greska = merac.proveri(s.e, t); !greska.empty()) ADD_FAILURE() << jezik << ": " << greska;

        // The song bar shows each title in turn, as the main screen fills it.
        auto* glavni = s.e.findAny("Glavni")->getComponent<glavniEkran>();
        TextMesh* ime = glavni->ImePesme.get();
        ASSERT_TRUE(ime);
        const TekstTabela tabela = TekstTabela::ucitaj(s.e);
        IzgledJezika izgled;
        izgled.primeni(*ime, jezik);
        // All titles go through the same TextMesh, so each is measured right after it is filled
        // in, before the next replaces it.
        for (int unos : glavniEkran::brojkeZaPesme) {
            IzgledJezika::popuni(*ime, tabela, unos, jezik, true);
            if (auto greska = merac.proveri(s.e, {ime, unos}); !greska.empty()) ADD_FAILURE() << jezik << ": " << greska;
        }
    }
}

TEST(TekstoviUOkviru, EveryLanguagesNameFitsTheSettingsLanguageButton) {
    Merac merac;
    ASSERT_TRUE(merac.ok()) << "the game's fonts are not installed";
    Scena s("glavna", "Engleski");
    auto* p = s.e.findAny("SettingsGlavniEkran")->getComponent<settingsCeoEkran>();
    ASSERT_TRUE(p && p->ImeJezika);
    TextMesh& ime = *p->ImeJezika;
    // This goes over all languages in the list, packaged or not, since the button can be given
    // each of their names. Only this one text changes, so a single scene serves for all.
    for (size_t i = 0; i < jezici::kSvi.size(); ++i) {
        p->fontovi.nazivJezika(ime, int(i));
        if (auto greska = merac.proveri(s.e, {&ime, -1}); !greska.empty()) ADD_FAILURE() << jezici::kSvi[i].ime << ": " << greska;
    }
}

TEST(TekstoviUOkviru, EveryTextOfTheStartSceneFitsItsBoxInEveryLanguage) {
    Merac merac;
    ASSERT_TRUE(merac.ok()) << "the game's fonts are not installed";
    const auto jezici = prisutni("Lokalizacija/Interfejs/");
    ASSERT_FALSE(jezici.empty());
    for (const std::string& jezik : jezici) {
        Scena s(scenes::kStartScene, jezik);
        auto* citac = s.e.findAny("Lokalizacija")->getComponent<xmlPrvaScena>();
        ASSERT_TRUE(citac);
        std::vector<Tekst> tekstovi;
        if (auto* t = citac->TextMic.get()) tekstovi.push_back({t, 100});
        if (auto* t = citac->TextContinue.get()) tekstovi.push_back({t, 225});
        // Stops at the shorter of the two lists, so a text without a number is not measured.
        for (size_t i = 0; i < citac->otherTexts.size() && i < citac->indexes.size(); ++i)
            if (auto* t = citac->otherTexts[i].get()) tekstovi.push_back({t, citac->indexes[i]});
        ASSERT_GE(tekstovi.size(), 2u);
        // The game's name over the room, and the first microphone screen's title as it is
        // filled when the host shows that screen.
        if (auto* o = s.e.findAny("Naziv")) tekstovi.push_back({o->getComponent<TextMesh>(), 59});
        // The title is filled when this message arrives, so it can be looked up and measured only
        // after it and the frame that follows.
        s.drive.host("Komunikacija", "PrikaziPrviDijalog", std::string("microphone"));
        s.drive.frames(1);
        if (auto* o = s.e.find("MikrofonEkranAndroid/Naslov")) tekstovi.push_back({o->getComponent<TextMesh>(), 91});
        // The two lookups by name skip an object they do not find; this second floor notices when
        // too few texts were collected.
        ASSERT_GE(tekstovi.size(), 4u);
        for (const Tekst& t : tekstovi)
            if (auto greska = merac.proveri(s.e, t); !greska.empty()) ADD_FAILURE() << jezik << ": " << greska;
    }
}
