#include "engine/text/XmlTable.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using engine::XmlTable;

namespace {

// A table laid out as the language files are: one entry per line, indented.
constexpr const char* kTable = R"(<Jezik>
    <t scale="1.2">Play</t>
    <t size="0.75" id="sleep">Sleep</t>
    <t>No scale</t>
    <t scale="1,5">Comma</t>
</Jezik>
)";

}  // namespace

TEST(XmlTableTest, EntriesAreTheRootsChildrenByPosition) {
    std::string why;
    const XmlTable t = XmlTable::parse(kTable, &why);
    ASSERT_TRUE(t.ok()) << why;
    EXPECT_EQ(t.rootName(), "Jezik");
    ASSERT_EQ(t.size(), 4u);  // the line breaks and indentation are not entries
    EXPECT_EQ(t.text(0), "Play");
    EXPECT_EQ(t.text(3), "Comma");

    EXPECT_EQ(t.scale(0), std::optional<float>(1.2f));
    EXPECT_EQ(t.scale(1), std::optional<float>(0.75f));  // first attribute, whatever its name
    EXPECT_EQ(t.attribute(1, "id"), "sleep");
    EXPECT_EQ(t.attribute(1, "scale"), "");
    EXPECT_EQ(t.scale(2), std::nullopt);
    EXPECT_EQ(t.scale(3), std::nullopt);  // a comma is not a decimal point here
    EXPECT_EQ(t.scaleOr(2, 1.0f), 1.0f);
    EXPECT_EQ(t.scaleOr(0, 1.0f), 1.2f);

    // out of range is empty, never a crash
    EXPECT_EQ(t.text(4), "");
    EXPECT_EQ(t.scale(4), std::nullopt);
    EXPECT_EQ(t.scaleOr(99, 2.5f), 2.5f);
    EXPECT_EQ(t.attribute(99, "id"), "");
}

// Anything that is not whitespace takes a position, so a stray comment shifts what follows.
TEST(XmlTableTest, EveryNonWhitespaceNodeIsAnEntry) {
    std::string why;
    const XmlTable t = XmlTable::parse(
        "<r>\n  <a>zero</a>\n  <!-- note -->\n  <b>two</b>\n  loose text\n"
        "  <![CDATA[<raw> & co]]>\n  <?hint x?>\n  <c>six</c>\n</r>", &why);
    ASSERT_TRUE(t.ok()) << why;
    ASSERT_EQ(t.size(), 7u);
    EXPECT_EQ(t.text(0), "zero");
    EXPECT_EQ(t.text(1), " note ");  // a comment entry reads as its content
    EXPECT_EQ(t.text(2), "two");
    EXPECT_EQ(t.text(3), "\n  loose text\n  ");
    EXPECT_EQ(t.text(4), "<raw> & co");
    EXPECT_EQ(t.text(5), "x");
    EXPECT_EQ(t.text(6), "six");
    EXPECT_EQ(t.scale(1), std::nullopt);  // only elements have attributes
}

TEST(XmlTableTest, InnerTextDropsMarkupAndDecodesEntities) {
    struct Case {
        const char* xml;
        const char* text;
    };
    const Case cases[] = {
        {"<r><t>Fish &amp; chips &lt;3 &#x0644;&#1575;</t></r>", "Fish & chips <3 لا"},
        {"<r><t>Tap <b>the <i>cat</i></b>!</t></r>", "Tap the cat!"},
        {"<r><t>a<!-- hidden -->b<?pi skip?>c</t></r>", "abc"},
        {"<r><t>x<![CDATA[ & y]]></t></r>", "x & y"},
        {"<r><t>line one\r\nline two</t></r>", "line one\nline two"},
        {"<r><t/></r>", ""},
        // whitespace-only runs are dropped everywhere, so a space between two inline elements
        // goes too; tables put the space inside the element
        {"<r><t><b>Hello</b> <i>world</i></t></r>", "Helloworld"},
    };
    for (const auto& c : cases) {
        std::string why;
        const XmlTable t = XmlTable::parse(c.xml, &why);
        ASSERT_TRUE(t.ok()) << c.xml << ": " << why;
        ASSERT_EQ(t.size(), 1u) << c.xml;
        EXPECT_EQ(t.text(0), c.text) << c.xml;
    }
}

TEST(XmlTableTest, ScaleIsADecimalNumberWithAPoint) {
    struct Case {
        const char* value;
        std::optional<float> scale;
    };
    const Case cases[] = {
        {"1", 1.0f},        {"0.8", 0.8f},       {" 1.5 ", 1.5f}, {"+2", 2.0f},
        {"-0.25", -0.25f},  {".5", 0.5f},        {"1e1", 10.0f},  {"1,5", std::nullopt},
        {"", std::nullopt}, {"abc", std::nullopt}, {"1.5x", std::nullopt},
        {"nan", std::nullopt}, {"inf", std::nullopt}, {"0x10", std::nullopt}, {"+-1", std::nullopt},
    };
    for (const auto& c : cases) {
        std::string why;
        const XmlTable t = XmlTable::parse(std::string("<r><t s=\"") + c.value + "\">x</t></r>", &why);
        ASSERT_TRUE(t.ok()) << why;
        EXPECT_EQ(t.scale(0), c.scale) << '"' << c.value << '"';
    }
}

// Decided: the first element is the root even when a declaration, comment or processing
// instruction comes before it; nothing in front of it is an entry and nothing is reported.
TEST(XmlTableTest, NodesBeforeTheRootElementAreSkipped) {
    std::string why;
    const XmlTable t = XmlTable::parse(
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- English -->\n<?app v?>\n"
        "<Jezik><t s=\"2\">first</t></Jezik>\n<!-- after the root -->\n", &why);
    ASSERT_TRUE(t.ok()) << why;
    EXPECT_EQ(t.rootName(), "Jezik");
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t.text(0), "first");
    EXPECT_EQ(t.scale(0), std::optional<float>(2.0f));
}

TEST(XmlTableTest, BrokenDocumentsReportWhatAndWhere) {
    struct Case {
        const char* xml;
        const char* where;  // part of the message
    };
    const Case cases[] = {
        {"<r>\n  <t>one</t>\n  <t>two</x>\n</r>", "line 3"},
        {"<r>\n<t a=1>x</t></r>", "line 2"},
        {"<r><t>unclosed</t>", "line 1"},
        {"", "no root"},
        {"   \n<!-- only a comment -->\n", "no root"},
        {"just text", "no root"},
    };
    for (const auto& c : cases) {
        std::string why;
        const XmlTable t = XmlTable::parse(c.xml, &why);
        EXPECT_FALSE(t.ok()) << c.xml;
        EXPECT_EQ(t.size(), 0u) << c.xml;
        EXPECT_EQ(t.text(0), "") << c.xml;
        EXPECT_NE(why.find("XML parse error"), std::string::npos) << why;
        EXPECT_NE(why.find(c.where), std::string::npos) << c.xml << " -> " << why;
    }
    EXPECT_FALSE(XmlTable().ok());
}
