#include "engine/storage/Resources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/text/XmlTable.h"

using engine::Resources;

namespace {

const std::filesystem::path kData = std::filesystem::path(PURR_TEST_DATA_DIR) / "text";

// A small asset tree under tests/data/text/res; tests/data/text/secret.xml lies outside it.
class ResourcesTest : public ::testing::Test {
protected:
    ResourcesTest() : res(kData / "res") { res.setLog(&log); }
    engine::Log log;
    Resources res;
};

}  // namespace

TEST_F(ResourcesTest, TextAssetsAreFoundByPathWithoutExtension) {
    const auto english = res.loadText("Lokalizacija/Engleski");
    ASSERT_TRUE(english);
    std::string why;
    const auto table = engine::XmlTable::parse(*english, &why);
    ASSERT_TRUE(table.ok()) << why;
    EXPECT_EQ(table.text(1), "Sleep");
    EXPECT_EQ(table.scale(1), std::optional<float>(0.8f));

    EXPECT_NE(res.loadText("Lokalizacija/Interfejs/Engleski")->find("Continue"), std::string::npos);
    EXPECT_EQ(res.loadText("Both"), "<r>from xml</r>");  // .xml before .txt
    EXPECT_EQ(res.loadText("OnlyText"), "only txt");
    EXPECT_EQ(res.loadText("Plain"), "no extension");
    EXPECT_EQ(res.loadText("Both.txt"), "from txt");  // the exact name comes last

    EXPECT_EQ(res.loadText("Lokalizacija/Klingonski"), std::nullopt);
    EXPECT_EQ(res.loadText("Lokalizacija"), std::nullopt);  // a folder is no asset
    EXPECT_EQ(log.count("Resources"), 0u);                   // absent is not an error
}

TEST_F(ResourcesTest, BytesComeFromTheFirstExtensionThatExists) {
    const auto png = res.loadBytes("Odela/Textura3", {".png", ".jpg"});
    ASSERT_TRUE(png);
    ASSERT_EQ(png->size(), 10u);  // binary data, NUL and CR LF included, is read as is
    EXPECT_EQ((*png)[0], 0x89);
    EXPECT_EQ((*png)[8], 0x00);

    const auto jpg = res.loadBytes("Odela/Textura3", {"jpg", "png"});  // the dot is optional
    ASSERT_TRUE(jpg);
    EXPECT_EQ(std::string(jpg->begin(), jpg->end()), "jpg bytes");

    EXPECT_EQ(res.loadBytes("Odela/Textura3", {".bmp"}), std::nullopt);
    EXPECT_EQ(res.loadBytes("Odela/Textura3", {}), std::nullopt);
    EXPECT_TRUE(res.loadBytes("Plain", {""}));
    EXPECT_EQ(res.loadBytes("Odela/Textura3", {"/../../secret.xml"}), std::nullopt);
}

TEST_F(ResourcesTest, ExistsAnswersForAnyExtension) {
    EXPECT_TRUE(res.exists("Lokalizacija/Engleski"));
    EXPECT_TRUE(res.exists("Odela/Textura3"));
    EXPECT_TRUE(res.exists("Plain"));
    EXPECT_FALSE(res.exists("Odela/Textura"));  // a prefix of a name is not the name
    EXPECT_FALSE(res.exists("Odela/Textura4"));
    EXPECT_FALSE(res.exists("Odela"));
    EXPECT_FALSE(res.exists("Nowhere/Engleski"));
}

// Paths built from stored values must never reach a file outside the asset root.
TEST_F(ResourcesTest, PathsLeavingTheRootAreRefused) {
    ASSERT_TRUE(std::filesystem::exists(kData / "secret.xml"));
    const std::string absolute = (kData / "secret").string();
    const std::string refused[] = {
        "../secret",
        "Lokalizacija/../../secret",
        absolute,
        "/etc/passwd",
        std::string("Lokalizacija/Engleski\0", 22),
        std::string("Lokalizacija/\0../../secret", 26),
        "..\\secret",
        "Lokalizacija/./Engleski",
        "Lokalizacija//Engleski",
        "Lokalizacija/",
        "",
    };
    for (const std::string& path : refused) {
        EXPECT_FALSE(Resources::isSafePath(path)) << path;
        EXPECT_EQ(res.loadText(path), std::nullopt) << path;
        EXPECT_EQ(res.loadBytes(path, {".xml", ""}), std::nullopt) << path;
        EXPECT_FALSE(res.exists(path)) << path;
    }
    EXPECT_EQ(log.count("refused asset path"), 3 * std::size(refused));
    for (const std::string& line : log.matching("refused"))
        EXPECT_EQ(line.find('\0'), std::string::npos);  // the log line stays printable

    EXPECT_TRUE(Resources::isSafePath("Lokalizacija/Interfejs/Engleski"));
    EXPECT_TRUE(Resources::isSafePath("MiniGames/EngleskiInterfejs"));
    EXPECT_TRUE(Resources::isSafePath("a..b/c.d"));  // dots inside a name are fine
}

TEST(ResourcesRootTest, DefaultRootIsTheBuiltInFolderUnlessTheEnvironmentSaysOtherwise) {
    const char* old = std::getenv("PURR_ASSETS");
    const std::string saved = old ? old : "";

    ::unsetenv("PURR_ASSETS");
    EXPECT_EQ(Resources().root(), std::filesystem::path(PURR_ASSETS_DIR));
    ::setenv("PURR_ASSETS", "", 1);
    EXPECT_EQ(Resources::defaultRoot(), std::filesystem::path(PURR_ASSETS_DIR));
    ::setenv("PURR_ASSETS", kData.c_str(), 1);
    EXPECT_EQ(Resources().root(), kData);

    if (old) ::setenv("PURR_ASSETS", saved.c_str(), 1);
    else ::unsetenv("PURR_ASSETS");

    Resources r(kData);
    EXPECT_TRUE(r.loadText("secret"));  // the same file is fine when it is inside the root
    r.setRoot(kData / "res");
    EXPECT_EQ(r.root(), kData / "res");
    EXPECT_EQ(r.loadText("secret"), std::nullopt);
}
