// Switching languages: the main scene's texts, the start scene's, the general reader's and the
// mini-games', their fonts for Thai and shaping for Arabic, sizes, the line-break rule of the
// pause and end buttons, the keyboard shortcuts and what happens without a table.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/backend/headless/Driver.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/render/TextMesh.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Resources.h"
#include "engine/text/ArabicShaper.h"
#include "game/helpers/SortingSlojevi.h"
#include "game/helpers/TextLayer.h"
#include "game/helpers/textLayers.h"
#include "game/localization/IksOksXML.h"
#include "game/localization/Jezici.h"
#include "game/localization/XMLFood.h"
#include "game/localization/XMLJump.h"
#include "game/localization/XMLMastermind.h"
#include "game/localization/XMLMastermind2.h"
#include "game/localization/XMLMini.h"
#include "game/localization/XMLSpikes.h"
#include "game/localization/XMLWatchOut.h"
#include "game/localization/uniqueLocalization.h"
#include "game/localization/xmlParser.h"
#include "game/localization/xmlPrvaScena.h"
#include "scenes/Scenes.h"
#include "support/GameStatics.h"
#include "support/SceneFixtures.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// Its letters join, so the shaped string differs from the raw one; the checks that a text is not
// equal to its raw form depend on that.
const std::string kMacka = "\xd9\x82\xd8\xb7\xd8\xa9";  // "cat" in Arabic
const std::string kTajlandski = "\xe0\xb9\x81\xe0\xb8\xa1\xe0\xb8\xa7";  // "cat" in Thai

// A table of `n` entries: entry i says tekst(i) at scale skala(i).
std::string tabela(int n, const std::function<std::string(int)>& tekst, const std::function<float(int)>& skala) {
    // Texts go in unescaped, so a `tekst` that returned < or & would break the table. Entries
    // carry no number of their own: readers find entry i by its position, so the loop has to start
    // at 0 and leave no gaps. A scale such as 1.19 fits in the stream's default six digits.
    std::ostringstream s;
    s << "<r>";
    for (int i = 0; i < n; ++i) s << "<t s=\"" << skala(i) << "\">" << tekst(i) << "</t>";
    s << "</r>";
    return s.str();
}
// The same table with scale 1 on every entry, for tests where size plays no part.
std::string tabela(int n, const std::function<std::string(int)>& tekst) {
    return tabela(n, tekst, [](int) { return 1.0f; });
}
std::string broj(int i) { return std::to_string(i); }

// Text tables of a few languages in a folder of their own: English says "en<i>", Arabic the
// Arabic word and i, Thai the Thai word and i; the main table's scales are 1 + i / 100.
struct Tabele {
    support::TempDir folder{"purr-jezici"};
    Tabele() {
        // Only these three languages get tables. Tests that pick Poljski, Srpski or Francuski on
        // this folder rely on the absence and expect the English texts.
        const std::pair<const char*, std::function<std::string(int)>> jezici[] = {
            {"Engleski", [](int i) { return "en" + broj(i); }},
            {"Arapski", [](int i) { return kMacka + " " + broj(i); }},
            {"Tajlandski", [](int i) { return kTajlandski + broj(i); }},
        };
        for (const auto& [ime, tekst] : jezici) {
            const std::string j = ime;
            // Entry i differs from its neighbours in both text and scale, so a reader that is off
            // by one fails: entry 19 must show its own number at scale 1.19. With 93 entries the
            // last valid one is 92.
            folder.write("Lokalizacija/" + j + ".xml", tabela(93, tekst, [](int i) { return 1 + float(i) / 100; }));
            // 226 entries make 225 the last one, which is the entry the start scene's continue
            // text shows.
            folder.write("Lokalizacija/Interfejs/" + j + ".xml", tabela(226, tekst));
            folder.write("MiniGames/" + j + "Interfejs.xml", tabela(99, tekst));
            folder.write("LokIksOksMasterMind/" + j + ".xml", tabela(111, tekst));
        }
    }
};

// The main scene on those tables, in language `jezik`.
struct Glavna {
    // Member order matters: the driver is built from the engine, so it comes after it, and the
    // engine is destroyed before the tables folder it reads from.
    support::GameStatics statike;
    Tabele tabele;
    Engine e;
    Driver drive{e};
    xmlParser* citac = nullptr;

    explicit Glavna(const std::string& jezik) {
        support::manualWallClock(e, DateTime::fromCivil(2026, 12, 23, 15, 0, 0), 60);
        // The resource root and the stored language are both set before the load, because the
        // reader fills its texts during the scene's first frames.
        e.resources().setRoot(tabele.folder.path());
        scenes::registerAll(e);
        support::laterLaunch(e);
        e.prefs().setString("jezik", jezik);
        e.scenes().load("glavna");
        drive.frames(2);
        citac = e.findAny("Lokalizacija")->getComponent<xmlParser>();
    }
    // PromeniJezik takes no argument and picks the language up from the "jezik" preference, so the
    // preference has to be written first.
    void promeni(const std::string& jezik) {
        e.prefs().setString("jezik", jezik);
        citac->PromeniJezik();
    }
    // Every text the reader fills, with its entry.
    std::vector<std::pair<TextMesh*, int>> tekstovi() const {
        // Texts and entry numbers are parallel lists matched by index, so a slot with no text is
        // skipped without shifting the numbers of those after it. The additional texts bring their
        // own numbers in dodatniBrojevi. The pointers are raw and belong to the loaded scene.
        std::vector<std::pair<TextMesh*, int>> out;
        for (size_t i = 0; i < citac->Tekstovi.size(); ++i)
            if (auto* t = citac->Tekstovi[i].get()) out.push_back({t, xmlParser::brojkeZaTekstove[i]});
        for (size_t i = 0; i < citac->dodatniTekstovi.size(); ++i)
            if (auto* t = citac->dodatniTekstovi[i].get()) out.push_back({t, citac->dodatniBrojevi[i]});
        return out;
    }
};

}  // namespace

TEST(Jezici, ArabicShapesEveryTextOfTheMainSceneAndEnglishBringsThePlainTextsBack) {
    Glavna g("Arapski");
    const auto tekstovi = g.tekstovi();
    // The screens, hints, song list, credits cover and potion dialogs all hand their texts in.
    ASSERT_GE(tekstovi.size(), 30u);
    // Each text is checked against the entry paired with it, so two swapped numbers fail even
    // though all the texts share the same Arabic word.
    for (auto [t, unos] : tekstovi) {
        SCOPED_TRACE(t->gameObject().name() + " entry " + broj(unos));
        const std::string sirov = kMacka + " " + broj(unos);
        EXPECT_EQ(t->text, ArabicShaper::shape(sirov));
        // Without this check the one above would also pass if shape() handed its input back
        // unchanged.
        EXPECT_NE(t->text, sirov);
        // The local scale becomes the table's own number, so entry 25 gives exactly 1.25.
        EXPECT_FLOAT_EQ(t->gameObject().localScale().x, 1 + float(unos) / 100);
    }
    g.promeni("Engleski");
    // The same TextMesh pointers are read again: a language change rewrites the texts in place.
    for (auto [t, unos] : tekstovi) EXPECT_EQ(t->text, "en" + broj(unos));
    // One line for the load and one for the switch, so each language was applied exactly once.
    EXPECT_EQ(g.e.log().count("Izabran je jezik Arapski"), 1u);
    EXPECT_EQ(g.e.log().count("Izabran je jezik Engleski"), 1u);
}

TEST(Jezici, ThaiSwitchesEveryTextToTheThaiFontAndTheNextLanguageBringsEachOwnFontBack) {
    Glavna g("Engleski");
    const auto tekstovi = g.tekstovi();
    // The fonts are noted before the switch, in the order of `tekstovi`, so that svoj[i] can be
    // compared with text i at the end.
    std::vector<std::string> svoj;
    for (auto [t, unos] : tekstovi) svoj.push_back(t->font);
    // The scene must use at least two fonts; with a single one, a reader that put the same font
    // back on everything would pass unnoticed.
    EXPECT_NE(std::find(svoj.begin(), svoj.end(), "bold"), svoj.end());    // titles and hints
    EXPECT_NE(std::find(svoj.begin(), svoj.end(), "normal"), svoj.end());  // lines
    g.promeni("Tajlandski");
    for (auto [t, unos] : tekstovi) {
        EXPECT_EQ(t->font, "thai") << t->gameObject().name();
        // Thai text arrives as it stands in the table; only the font changes.
        EXPECT_EQ(t->text, kTajlandski + broj(unos));
    }
    // Polish comes after Thai in the shortcut order; its table is not here, so English texts.
    g.promeni("Poljski");
    // The font follows the chosen language and not the table that was found: Polish gets its words
    // from the English table, yet each text leaves the Thai font for its own.
    for (size_t i = 0; i < tekstovi.size(); ++i) {
        EXPECT_EQ(tekstovi[i].first->font, svoj[i]);
        EXPECT_EQ(tekstovi[i].first->text, "en" + broj(tekstovi[i].second));
    }
    EXPECT_EQ(g.e.log().count("nema tabele Lokalizacija/Poljski, koristim Lokalizacija/Engleski"), 1u);
}

TEST(Jezici, ThaiMaterialsAndTheSettingsScreensLanguageName) {
    Engine e;
    auto& o = e.createObject("Naziv");
    auto& t = o.addComponent<TextMesh>();
    t.font = "bold";
    // Materials are compared by pointer, so this one and the Thai one have to be separate objects.
    const auto svoj = std::make_shared<Material>();
    t.material = svoj;
    IzgledJezika izgled;
    izgled.materijalTajlandski = std::make_shared<Material>();

    // The number is a language's place in the list of names: here 0 is English, 6 Arabic, 17 Thai
    // and 18 Polish.
    izgled.nazivJezika(t, 17);
    EXPECT_EQ(t.text, "ภาษาไทย");
    EXPECT_EQ(t.font, "thai");
    EXPECT_EQ(t.material, izgled.materijalTajlandski);
    // The text's own "bold" and material must survive the Thai step, which overwrote both on the
    // TextMesh, so they have to be remembered from before it.
    izgled.nazivJezika(t, 18);
    EXPECT_EQ(t.text, "Polish");
    EXPECT_EQ(t.font, "bold");
    EXPECT_EQ(t.material, svoj);
    izgled.nazivJezika(t, 6);
    EXPECT_EQ(t.text, ArabicShaper::shape("العربية"));
    EXPECT_NE(t.text, "العربية");
    EXPECT_EQ(t.font, "bold");
    // Wired normal ones win over each text's own.
    izgled.fontNormalni = "normal";
    // The text was already remembered as "bold" by the earlier calls; the newly wired font still
    // wins on the next call.
    izgled.nazivJezika(t, 0);
    EXPECT_EQ(t.text, "English");
    EXPECT_EQ(t.font, "normal");
}

TEST(Jezici, ALanguageWithoutTablesShowsEnglishWithOneLineForTheTable) {
    Glavna g("Srpski");
    for (auto [t, unos] : g.tekstovi()) EXPECT_EQ(t->text, "en" + broj(unos));
    // Every text falls back to English, but the notice belongs to the table, so it appears once
    // however many texts are filled.
    EXPECT_EQ(g.e.log().count("nema tabele Lokalizacija/Srpski, koristim Lokalizacija/Engleski"), 1u);
}

TEST(Jezici, TheShortcutsStartAtTheFirstNameWhateverIsStoredAndWrapBothWays) {
    Glavna g("Ruski");
    // The shortcut position ignores the stored language: Ruski is stored and the position is still
    // 0.
    EXPECT_EQ(g.citac->brojPom, 0);
    // A press needs a frame in which it is seen, and the release needs one too, so that the next
    // press of the same key counts as a new one. The result is the language stored after the step.
    auto taster = [&](Key k) {
        g.e.input().keyPress(k);
        g.drive.frames(1);
        g.e.input().keyRelease(k);
        g.drive.frames(1);
        return g.e.prefs().getString("jezik");
    };
    EXPECT_EQ(taster(Key::X), "Grcki");     // back from the first name: the last
    EXPECT_EQ(taster(Key::Z), "Engleski");  // on from the last: the first
    EXPECT_EQ(taster(Key::Z), "Francuski");
    EXPECT_EQ(taster(Key::Z), "Spanski");
    EXPECT_EQ(taster(Key::X), "Francuski");
    // The position went 0, last, 0, 1, 2, 1 over the five presses above. Five more steps on from 1
    // reach 6, the seventh name.
    EXPECT_EQ(g.citac->brojPom, 1);
    // Applied at once: Arabic is the seventh name of the shortcut order.
    for (int i = 0; i < 5; ++i) taster(Key::Z);
    EXPECT_EQ(g.e.prefs().getString("jezik"), "Arapski");
    // The first text in the reader's list shows entry 19, hence the number after the word.
    EXPECT_EQ(g.tekstovi().front().first->text, ArabicShaper::shape(kMacka + " 19"));

}

TEST(Jezici, TheStartSceneShortcutStepsForwardFromItsOwnFirstName) {
    support::GameStatics statike;
    Tabele tabele;
    Engine e;
    e.resources().setRoot(tabele.folder.path());
    scenes::registerAll(e);
    e.prefs().setString("jezik", "Tajlandski");
    e.scenes().load("prvaScena");
    Driver drive(e);
    drive.frames(2);
    auto* prva = e.findAny("Lokalizacija")->getComponent<xmlPrvaScena>();
    EXPECT_EQ(prva->TextContinue->font, "thai");
    EXPECT_EQ(prva->TextContinue->text, kTajlandski + "225");
    // X does nothing in this scene, unlike in the main scene, where it steps back.
    e.input().keyPress(Key::X);
    drive.frames(1);
    EXPECT_EQ(e.prefs().getString("jezik"), "Tajlandski");
    e.input().keyPress(Key::Z);
    drive.frames(1);
    // The step starts from the first name, English, and not from the stored Thai, so it lands on
    // the second name, French.
    EXPECT_EQ(e.prefs().getString("jezik"), "Francuski");
    EXPECT_EQ(prva->TextContinue->text, "en225");  // no French table here: English
    EXPECT_EQ(prva->TextContinue->font, "bold");
}

TEST(Jezici, TheStartSceneReaderScalesItsTwoTextsAndServesTheMicrophoneTitle) {
    support::TempDir folder("purr-jezici");
    // Entry 100 has a scale unlike the rest, so the microphone text (0.5) and the continue text
    // (0.8) cannot be mixed up. The line break in each text shows whether a reader keeps it.
    folder.write("Lokalizacija/Interfejs/Arapski.xml",
                 tabela(226, [](int i) { return kMacka + "\n" + broj(i); }, [](int i) { return i == 100 ? 0.5f : 0.8f; }));
    folder.write("Lokalizacija/Arapski.xml", tabela(93, [](int i) { return kMacka + broj(i); }));
    Engine e;
    e.resources().setRoot(folder.path());
    e.prefs().setString("jezik", "Arapski");
    // While this guard is held, the objects under construction do not start. The reader can
    // therefore be added first and given its texts afterwards; moving the guard into a scope that
    // closes at once ends the building.
    auto gradi = e.building();
    auto tekst = [&](const char* ime) { return &e.createObject(ime).addComponent<TextMesh>(); };
    auto& r = e.createObject("Lokalizacija").addComponent<xmlPrvaScena>();
    r.TextMic = tekst("Mic");
    r.TextContinue = tekst("Continue");
    r.otherTexts = {tekst("Naslov"), tekst("Ucitava")};
    // Parallel to otherTexts: the second text, index 1, shows entry 224.
    r.indexes = {101, 224};
    { auto kraj = std::move(gradi); }
    e.step(0.02f);
    EXPECT_EQ(r.TextMic->text, ArabicShaper::shape(kMacka + "\n100"));
    EXPECT_FLOAT_EQ(r.TextMic->gameObject().localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(r.TextContinue->gameObject().localScale().y, 0.8f);
    EXPECT_EQ(r.otherTexts[1]->text, ArabicShaper::shape(kMacka + "\n224"));
    EXPECT_FLOAT_EQ(r.otherTexts[1]->gameObject().localScale().x, 1.0f);  // the others keep theirs
    EXPECT_EQ(e.log().count("Jezik je Arapski"), 1u);
    // VratiMiTekst2 reads the main table and not the interface one: the expected text has no line
    // break, which only the main table's entries lack.
    EXPECT_EQ(r.VratiMiTekst2(59), ArabicShaper::shape(kMacka + "59"));
    // The line break becomes a space before shaping, so the shaper sees a single line.
    EXPECT_EQ(r.OblikujUJedanRed(kMacka + "\n1"), ArabicShaper::shape(kMacka + " 1"));
}

TEST(Jezici, TheGeneralReaderKeepsTheSceneSizeTimesTheCurrentScaleAndPutsButtonsOnOneLine) {
    support::TempDir folder("purr-jezici");
    auto dvaReda = [](int i) { return "a" + broj(i) + "\nb"; };
    folder.write("Lokalizacija/Interfejs/Engleski.xml", tabela(226, dvaReda, [](int) { return 0.5f; }));
    folder.write("Lokalizacija/Interfejs/Francuski.xml", tabela(226, dvaReda, [](int) { return 0.8f; }));
    Engine e;
    e.resources().setRoot(folder.path());
    auto& koren = e.createObject("Pauza");
    auto& r = koren.addComponent<uniqueLocalization>();
    // 104 and 111 are the entries put on one line; 103 and 112 sit just outside them and must keep
    // their break.
    for (int unos : {103, 104, 111, 112}) {
        auto& o = e.createObject("Tekst" + broj(unos), &koren);
        // z differs from x and y, so the check on z shows that all of the scene's size is
        // multiplied, not set to one value.
        o.setLocalScale({2, 2, 1});
        o.addComponent<TextMesh>();
        r.texts.push_back({&o, unos});
    }
    r.texts.push_back({nullptr, 105});  // an entry without a text is skipped
    // Going back and forth shows that each size is worked out from the scene's own. French must
    // give 2 * 0.8 = 1.6 every time; multiplying the current size instead would give 2 * 0.5 * 0.8
    // = 0.8 at the second step.
    for (const char* jezik : {"Engleski", "Francuski", "Engleski", "Francuski"}) {
        r.ChangeLanguage(jezik);
        const float s = std::string(jezik) == "Engleski" ? 0.5f : 0.8f;
        for (size_t i = 0; i < 4; ++i) {
            const auto& u = r.texts[i];
            EXPECT_FLOAT_EQ(u.textScale, s);
            const Vec3 v = u.textTransform->localScale();
            EXPECT_FLOAT_EQ(v.x, 2 * s) << jezik << " " << u.xmlIndex;
            EXPECT_FLOAT_EQ(v.z, s) << jezik << " " << u.xmlIndex;
        }
    }
    auto tekst = [&](size_t i) { return r.texts[i].textTransform->getComponent<TextMesh>()->text; };
    EXPECT_EQ(tekst(0), "a103\nb");
    EXPECT_EQ(tekst(1), "a104 b");
    EXPECT_EQ(tekst(2), "a111 b");
    EXPECT_EQ(tekst(3), "a112\nb");
    EXPECT_TRUE(r.basicPosAndScalesSet);
    // The choice is stored under two keys, and both have to agree.
    EXPECT_EQ(e.prefs().getString("jezik"), "Francuski");
    EXPECT_EQ(e.prefs().getString("language"), "Francuski");
    EXPECT_EQ(e.log().count("Jezik je : Francuski"), 2u);  // not the main scene, and it has children
    EXPECT_FLOAT_EQ(r.VratiVelicinu(104), 0.8f);
    // Choosing by index only stores the number; the language in "jezik" stays as it was.
    r.ChangeLanguageByIndex(7);
    EXPECT_EQ(e.prefs().getInt("setovan_indeks_jezik_a"), 7);
    EXPECT_EQ(e.prefs().getString("jezik"), "Francuski");

    // Another reader of the same entry keeps its line break.
    auto& start = e.createObject("Start").addComponent<xmlPrvaScena>();
    start.otherTexts = {&e.createObject("Dugme").addComponent<TextMesh>()};
    start.indexes = {104};
    // Called directly, with no frame run. It reads "jezik", which is still Francuski, and the
    // French entry 104 holds the same words as the English one.
    start.PromeniJezik();
    EXPECT_EQ(start.otherTexts[0]->text, "a104\nb");
}

TEST(Jezici, ACommentInATableShiftsEveryLaterEntryByOne) {
    support::TempDir folder("purr-jezici");
    // The reader counts child nodes, comments included: nula is 0, napomena 1, jedan 2 and dva 3.
    // A note added to a table therefore moves every number after it.
    folder.write("Lokalizacija/Interfejs/Engleski.xml", "<r><t>nula</t><!--napomena--><t>jedan</t><t>dva</t></r>");
    Engine e;
    e.resources().setRoot(folder.path());
    auto& r = e.createObject("Start").addComponent<xmlPrvaScena>();
    for (int i = 0; i < 4; ++i) r.otherTexts.push_back(&e.createObject("T" + broj(i)).addComponent<TextMesh>());
    r.indexes = {0, 1, 2, 3};
    r.PromeniJezik();
    EXPECT_EQ(r.otherTexts[0]->text, "nula");
    EXPECT_EQ(r.otherTexts[1]->text, "napomena");
    EXPECT_EQ(r.otherTexts[2]->text, "jedan");
    EXPECT_EQ(r.otherTexts[3]->text, "dva");
}

TEST(Jezici, EachMiniGameReaderFillsItsSlotsFromItsTableAndShapesThemInArabic) {
    Tabele tabele;
    struct Citac {
        const char* ime;
        // The component type is fixed at compile time, so each reader needs its own function; all
        // return the common base, through which the loop below handles them alike.
        std::function<CitacMiniIgre&(GameObject&)> dodaj;
    } citaci[] = {
        {"XMLFood", [](GameObject& o) -> CitacMiniIgre& { return o.addComponent<XMLFood>(); }},
        {"XMLJump", [](GameObject& o) -> CitacMiniIgre& { return o.addComponent<XMLJump>(); }},
        {"XMLMini", [](GameObject& o) -> CitacMiniIgre& { return o.addComponent<XMLMini>(); }},
        {"XMLSpikes", [](GameObject& o) -> CitacMiniIgre& { return o.addComponent<XMLSpikes>(); }},
        {"XMLWatchOut", [](GameObject& o) -> CitacMiniIgre& { return o.addComponent<XMLWatchOut>(); }},
        {"XMLMastermind2", [](GameObject& o) -> CitacMiniIgre& { return o.addComponent<XMLMastermind2>(); }},
        {"XMLMastermind", [](GameObject& o) -> CitacMiniIgre& { return o.addComponent<XMLMastermind>(); }},
        {"IksOksXML", [](GameObject& o) -> CitacMiniIgre& { return o.addComponent<IksOksXML>(); }},
    };
    for (const auto& c : citaci) {
        SCOPED_TRACE(c.ime);
        for (const char* jezik : {"Arapski", "Engleski"}) {
            // A new engine for each language, so that neither texts nor preferences carry over;
            // the tables folder is shared by all of them.
            Engine e;
            e.resources().setRoot(tabele.folder.path());
            e.prefs().setString("jezik", jezik);
            auto gradi = e.building();
            auto& o = e.createObject(c.ime);
            CitacMiniIgre& r = c.dodaj(o);
            // One text per entry the reader asks for, added while the build is still open, since
            // the reader fills its slots as soon as it ends.
            for (size_t i = 0; i < r.unosi().size(); ++i) {
                auto& t = e.createObject("T" + broj(int(i))).addComponent<TextMesh>();
                t.gameObject().setLocalScale({3, 3, 3});
                r.Tekstovi.push_back(&t);
            }
            { auto kraj = std::move(gradi); }  // created: the reader runs
            for (size_t i = 0; i < r.unosi().size(); ++i) {
                const int unos = r.unosi()[i];
                const TextMesh& t = *r.Tekstovi[i];
                // Only the first oblikovanih() slots are shaped; any later slot shows the Arabic
                // as it stands in the table.
                const bool oblikovan = int(i) < r.oblikovanih() && std::string(jezik) == "Arapski";
                const std::string sirov = std::string(jezik) == "Arapski" ? kMacka + " " + broj(unos) : "en" + broj(unos);
                EXPECT_EQ(t.text, oblikovan ? ArabicShaper::shape(sirov) : sirov) << "slot " << i;
                EXPECT_EQ(t.gameObject().localScale().x, 3);  // no scale is applied
            }
        }
    }
}

TEST(Jezici, TextLayersPutTheirTextOnTheNamedLayer) {
    support::GameStatics statike;
    SortingSlojevi::imenuj("TextMeni", 7);
    Engine e;
    auto gradi = e.building();
    auto& a = e.createObject("A");
    auto& ta = a.addComponent<TextMesh>();
    auto& la = a.addComponent<TextLayer>();
    la.NazivLayera = "TextMeni";
    la.sortingOrder = 4;
    auto& b = e.createObject("B");
    auto& tb = b.addComponent<TextMesh>();
    // Starts away from 0, so that landing on "Default" is a visible change.
    tb.sortingLayer = 3;
    auto& lb = b.addComponent<textLayers>();
    // In textLayers this field sets the order within the layer, as the check for sortingOrder 9
    // shows; the layer itself is named by sortingID.
    lb.sortingLayer = 9;
    auto& c = e.createObject("C");
    auto& tc = c.addComponent<TextMesh>();
    tc.sortingLayer = 2;
    c.addComponent<TextLayer>().NazivLayera = "NemaGa";
    { auto kraj = std::move(gradi); }
    e.step(0.02f);
    EXPECT_EQ(ta.sortingLayer, 7);
    EXPECT_EQ(ta.sortingOrder, 4);
    EXPECT_EQ(tb.sortingLayer, 0);  // "Default"
    EXPECT_EQ(tb.sortingOrder, 9);
    EXPECT_EQ(tc.sortingLayer, 2);  // an unknown layer changes nothing, and says so
    EXPECT_TRUE(e.log().contains("Nema sloja NemaGa"));
    lb.sortingID = "TextMeni";
    // Changing sortingID is followed by a RefreshText message, sent by object and method name,
    // which puts the text on layer 7 without another frame.
    e.send("B", "RefreshText");
    EXPECT_EQ(tb.sortingLayer, 7);
}
