#include "engine/text/XmlTable.h"

#include <charconv>
#include <cmath>

#include <pugixml.hpp>

namespace engine {

namespace {

// Comments and processing instructions are kept because they take a position among the entries;
// whitespace-only text is not kept, so the layout between entries takes none.
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_comments | pugi::parse_pi;

bool isTextNode(pugi::xml_node n) {
    return n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata;
}

// All text below `element`, in document order. Walks by sibling/parent links rather than by
// recursion so a deeply nested document cannot exhaust the stack.
std::string innerText(pugi::xml_node element) {
    std::string out;
    pugi::xml_node n = element.first_child();
    while (n && n != element) {
        if (isTextNode(n)) out += n.value();
        if (n.type() == pugi::node_element && n.first_child()) {
            n = n.first_child();
            continue;
        }
        while (n != element && !n.next_sibling()) n = n.parent();
        if (n != element) n = n.next_sibling();
    }
    return out;
}

std::string entryText(pugi::xml_node n) {
    if (n.type() == pugi::node_element) return innerText(n);
    return n.value();  // text, CDATA, comment and PI entries are their own content
}

std::string describeError(const pugi::xml_parse_result& r, std::string_view xml) {
    const auto offset = static_cast<size_t>(r.offset < 0 ? 0 : r.offset);
    size_t line = 1, column = 1;
    for (size_t i = 0; i < offset && i < xml.size(); ++i) {
        if (xml[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return std::string("XML parse error: ") + r.description() + " at line " + std::to_string(line) +
           ", column " + std::to_string(column) + " (offset " + std::to_string(offset) + ")";
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

XmlTable XmlTable::parse(std::string_view xml, std::string* error) {
    XmlTable table;
    pugi::xml_document doc;
    const pugi::xml_parse_result result =
        doc.load_buffer(xml.data(), xml.size(), kParseOptions, pugi::encoding_auto);
    const pugi::xml_node root = doc.document_element();
    if (result.status == pugi::status_no_document_element || (result && !root)) {
        if (error) *error = "XML parse error: no root element";
        return table;
    }
    if (!result) {
        if (error) *error = describeError(result, xml);
        return table;
    }
    table.ok_ = true;
    table.rootName_ = root.name();
    for (pugi::xml_node n : root.children()) {
        Entry e;
        e.text = entryText(n);
        for (pugi::xml_attribute a : n.attributes()) e.attributes.emplace_back(a.name(), a.value());
        table.entries_.push_back(std::move(e));
    }
    return table;
}

std::string XmlTable::text(size_t index) const {
    return index < entries_.size() ? entries_[index].text : std::string();
}

std::optional<float> XmlTable::scale(size_t index) const {
    if (index >= entries_.size() || entries_[index].attributes.empty()) return std::nullopt;
    return parseNumber(entries_[index].attributes.front().second);
}

float XmlTable::scaleOr(size_t index, float def) const { return scale(index).value_or(def); }

std::string XmlTable::attribute(size_t index, std::string_view name) const {
    if (index >= entries_.size()) return {};
    for (const auto& [key, value] : entries_[index].attributes)
        if (key == name) return value;
    return {};
}

std::optional<float> XmlTable::parseNumber(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    // from_chars never looks at the locale. It does take "inf" and "nan", which are no scale.
    float value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value,
                                           std::chars_format::general);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace engine
