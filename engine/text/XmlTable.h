#pragma once
// A parsed XML document read as a table of entries addressed by position.
//
// The root is the document's first element (a declaration, comment or processing instruction in
// front of it is skipped). The root's child nodes are the entries, counted from 0; element names
// are not looked at. Whitespace-only text is dropped while parsing, so the line breaks and
// indentation between entries are not entries (the same holds inside an entry: in
// "<b>Hi</b> <i>cat</i>" the lone space is gone, so put it inside an element); every other node (element, comment, processing
// instruction, text run, CDATA) is one, so a stray comment shifts the entries after it by one.
//
// The table keeps its own copy of what it needs (texts and attributes), so it is a plain value:
// cheap to move, safe to keep after the source text is gone.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class XmlTable {
public:
    XmlTable() = default;

    // Parses `xml`. On a parse error: ok() is false, size() is 0 and `error` (when given) says
    // what and where (line/column/offset).
    static XmlTable parse(std::string_view xml, std::string* error = nullptr);

    bool ok() const { return ok_; }

    size_t size() const { return entries_.size(); }

    // Inner text: for an element, all text and CDATA inside it in document order, markup removed,
    // entities decoded; for a text, CDATA, comment or processing-instruction entry, its own
    // content. "" when out of range.
    std::string text(size_t index) const;

    // The entry's first attribute, whatever its name, read as a decimal number with a point
    // (never the locale's separator). nullopt when there is no attribute, it is not a finite
    // number, or the index is out of range.
    std::optional<float> scale(size_t index) const;
    float scaleOr(size_t index, float def) const;

    // Named attribute of an element entry, "" if none.
    std::string attribute(size_t index, std::string_view name) const;

    std::string rootName() const { return rootName_; }

    // The number reading used by scale(): optional surrounding whitespace, an optional sign,
    // digits with an optional '.' fraction and exponent. "1,5", "", "nan" and "inf" are refused.
    static std::optional<float> parseNumber(std::string_view text);

private:
    struct Entry {
        std::string text;
        std::vector<std::pair<std::string, std::string>> attributes;  // in document order
    };

    bool ok_ = false;
    std::string rootName_;
    std::vector<Entry> entries_;
};

}  // namespace engine
