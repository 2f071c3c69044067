// The packaged text tables of every language: each file the game reads parses, begins with its
// root, holds every entry the game uses (non-empty, with a numeric scale where one is read), and
// the entries the code reads are the ones the translators' catalogue (assets/TEXTS.md) lists.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "engine/storage/Resources.h"
#include "engine/text/XmlTable.h"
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
#include "game/ui/glavniEkran.h"

using namespace engine;

namespace {

// One kind of table: where it lives around the language name, and whether a reader takes its
// first attribute as the text's scale.
struct Vrsta {
    std::string folder, nastavak;
    bool skala;
    std::string putanja(const std::string& jezik) const { return folder + jezik + nastavak; }
};
const std::vector<Vrsta>& vrste() {
    static const std::vector<Vrsta> v{{"Lokalizacija/", "", true},
                                      {"Lokalizacija/Interfejs/", "", true},
                                      {"MiniGames/", "Interfejs", false},
                                      {"LokIksOksMasterMind/", "", false},
                                      {"Notifikacije/", "", false}};
    return v;
}

std::string procitaj(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// "0, 2-14, 16" -> {0, 2, ..., 14, 16}.
std::set<int> opseg(const std::string& t) {
    std::set<int> out;
    std::istringstream in(t);
    for (std::string deo; std::getline(in, deo, ',');) {
        const size_t crta = deo.find('-');
        const int od = std::stoi(deo.substr(0, crta));
        const int doo = crta == std::string::npos ? od : std::stoi(deo.substr(crta + 1));
        for (int i = od; i <= doo; ++i) out.insert(i);
    }
    return out;
}

// The catalogue's "Used (n): ..." line of each table, by the table's folder.
std::map<std::string, std::set<int>> koristeniPoKatalogu() {
    std::map<std::string, std::set<int>> out;
    std::istringstream in(procitaj(Resources::defaultRoot() / "TEXTS.md"));
    std::string folder;
    for (std::string red; std::getline(in, red);) {
        if (red.rfind("## ", 0) == 0) {
            const size_t a = red.find('`'), b = red.find("<language>");
            folder = a != std::string::npos && b != std::string::npos ? red.substr(a + 1, b - a - 1) : "";
        } else if (red.rfind("Used (", 0) == 0 && !folder.empty()) {
            const size_t dvotacka = red.find(':');
            std::string lista = red.substr(dvotacka + 1);
            if (!lista.empty() && lista.back() == '.') lista.pop_back();
            out[folder] = opseg(lista);
        }
    }
    return out;
}

// What one table file gets wrong; empty when nothing.
std::vector<std::string> greske(const Vrsta& v, const std::string& jezik, const std::set<int>& koristeni) {
    const std::filesystem::path fajl = Resources::defaultRoot() / (v.putanja(jezik) + ".xml");
    const std::string xml = procitaj(fajl);
    if (xml.empty()) return {"is missing or empty"};
    if (xml[0] != '<' || xml.rfind("<?", 0) == 0 || xml.rfind("<!", 0) == 0)
        return {"does not begin with its root element (no declaration, comment, blank or byte-order mark first)"};
    std::string zasto;
    const XmlTable t = XmlTable::parse(xml, &zasto);
    if (!t.ok()) return {"does not parse: " + zasto};
    std::vector<std::string> out;
    // Entries are read by position: a stray comment or a lost entry shifts all that follow.
    if (jezik != jezici::kEngleski) {
        const XmlTable en = XmlTable::parse(procitaj(Resources::defaultRoot() / (v.putanja(jezici::kEngleski) + ".xml")));
        if (en.ok() && en.size() != t.size())
            out.push_back("has " + std::to_string(t.size()) + " entries where English has " + std::to_string(en.size()));
    }
    for (int i : koristeni) {
        const std::string n = "entry " + std::to_string(i);
        if (size_t(i) >= t.size()) {
            out.push_back(n + " is missing (the table has " + std::to_string(t.size()) + ")");
            continue;
        }
        if (t.text(size_t(i)).empty()) out.push_back(n + " is empty");
        if (v.skala && !t.scale(size_t(i))) out.push_back(n + " has no numeric scale as its first attribute");
    }
    return out;
}

}  // namespace

// Every table of every language packaged so far is whole and readable.
TEST(TabeleJezika, EveryTableOfEveryPresentLanguageHoldsEveryUsedEntry) {
    const auto koristeni = koristeniPoKatalogu();
    ASSERT_EQ(koristeni.size(), vrste().size()) << "the catalogue lists a used set for each table";
    int prisutnih = 0;
    for (const Jezik& j : jezici::kSvi) {
        bool ima = false;
        for (const Vrsta& v : vrste()) {
            if (!Resources().exists(v.putanja(j.ime))) continue;
            ima = true;
            for (const std::string& g : greske(v, j.ime, koristeni.at(v.folder)))
                ADD_FAILURE() << v.putanja(j.ime) << ": " << g;
        }
        prisutnih += ima;
    }
    EXPECT_GE(prisutnih, 1);
    // English is every other language's fallback: all five of its tables must be there.
    for (const Vrsta& v : vrste()) EXPECT_TRUE(Resources().exists(v.putanja(jezici::kEngleski))) << v.putanja(jezici::kEngleski);
}

// All 19 languages have all five tables; a missing one is named.
TEST(TabeleJezika, AllNineteenLanguagesArePackaged) {
    std::string nedostaje;
    for (const Jezik& j : jezici::kSvi)
        for (const Vrsta& v : vrste())
            if (!Resources().exists(v.putanja(j.ime))) nedostaje += "\n  assets/" + v.putanja(j.ime) + ".xml";
    EXPECT_TRUE(nedostaje.empty()) << "missing tables:" << nedostaje;
}

// The entries the readers read are the ones the catalogue tells the translators about.
TEST(TabeleJezika, TheReadersReadOnlyEntriesTheCatalogueLists) {
    const auto koristeni = koristeniPoKatalogu();
    auto proveri = [&](const std::string& folder, std::span<const int> unosi, const char* ko) {
        for (int u : unosi) EXPECT_TRUE(koristeni.at(folder).count(u)) << ko << " reads " << folder << " entry " << u;
    };
    proveri("Lokalizacija/", xmlParser::brojkeZaTekstove, "xmlParser");
    proveri("Lokalizacija/", glavniEkran::brojkeZaPesme, "the song titles");
    const int prvaScena[] = {100, 225};  // the microphone screen's message, the continue button
    proveri("Lokalizacija/Interfejs/", prvaScena, "xmlPrvaScena");
    const int naslovMikrofona[] = {59, 91};  // the game's name in the microphone screen's title
    proveri("Lokalizacija/", naslovMikrofona, "xmlPrvaScena.VratiMiTekst2");
    std::vector<int> jedanRed;
    for (int i = uniqueLocalization::kJedanRedOd; i <= uniqueLocalization::kJedanRedDo; ++i) jedanRed.push_back(i);
    proveri("Lokalizacija/Interfejs/", jedanRed, "uniqueLocalization");
    proveri("MiniGames/", XMLFood::kUnosi, "XMLFood");
    proveri("MiniGames/", XMLJump::kUnosi, "XMLJump");
    proveri("MiniGames/", XMLMini::kUnosi, "XMLMini");
    proveri("MiniGames/", XMLSpikes::kUnosi, "XMLSpikes");
    proveri("MiniGames/", XMLWatchOut::kUnosi, "XMLWatchOut");
    proveri("MiniGames/", XMLMastermind2::kUnosi, "XMLMastermind2");
    proveri("LokIksOksMasterMind/", XMLMastermind::kUnosi, "XMLMastermind");
    proveri("LokIksOksMasterMind/", IksOksXML::kUnosi, "IksOksXML");
}
