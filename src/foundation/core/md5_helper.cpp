/*
 * Strips white space from JSON text, lays it out on indented lines, and computes digests of texts
 * and files. Layout starts from the compacted text, breaks it at brackets and commas, then joins
 * and indents the lines. The file digest also compacts first, so white space outside strings does
 * not affect it. Nothing parses or validates the JSON: the passes look at single characters and
 * share one way of telling strings from structure.
 */
#include "foundation/core/md5_helper.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/md5.h"

namespace game {
namespace {

bool IsWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Tells inside from outside double-quoted strings, one character at a time.
class QuoteTracker {
public:
    /// Whether `c` (after `previous`) stands inside a string, counting the quotes themselves
    /// as outside.
    bool Step(char c, char previous) {
        // An escaped quote falls through and counts as string content, as the middle quote in
        // "a\"b" does.
        if (c == '"' && previous != '\\') {
            inside_ = !inside_;
            return false;
        }
        return inside_;
    }

private:
    // Carries over between calls, so each text needs its own tracker, fed with every character in
    // order.
    bool inside_ = false;
};

bool Opens(char c) { return c == '{' || c == '['; }
bool Closes(char c) { return c == '}' || c == ']'; }
// Meant for a character that `Opens` has accepted: anything but a brace is taken as a square
// bracket.
char Closing(char open) { return open == '{' ? '}' : ']'; }
char Opening(char close) { return close == '}' ? '{' : '['; }

// The first pass: line breaks and the space after colons.
std::string BreakLines(const std::string& text) {
    std::string out;
    QuoteTracker quotes;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char previous = i > 0 ? text[i - 1] : '\0';
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        // `Step` must come first: were the quote test in front, short-circuiting would skip the
        // call and the tracker would miss the quote.
        if (quotes.Step(c, previous) || c == '"') {
            out += c;
            continue;
        }
        if (Opens(c)) {
            out += c;
            // An empty pair such as {} stays together on one line.
            if (next != Closing(c)) out += '\n';
        } else if (Closes(c)) {
            // After an equal closing bracket the break is already written, so "]]" gets one break
            // between the two. The pair "}]" gets two, and `Format` drops the empty line.
            if (previous != Opening(c) && previous != c) out += '\n';
            out += c;
            if (c == '}' && next != ',') out += '\n';
            // Before "}" no break is added, because the brace brings its own.
            if (c == ']' && next != ',' && next != '}') out += '\n';
        } else if (c == ',') {
            out += ",\n";
        } else if (c == ':') {
            out += ": ";
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

std::string Md5Helper::Compress(std::string_view json) {
    std::string out;
    out.reserve(json.size());
    QuoteTracker quotes;
    for (size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        const bool inside = quotes.Step(c, i > 0 ? json[i - 1] : '\0');
        if (inside || c == '"' || !IsWhiteSpace(c)) out += c;
    }
    return out;
}

std::string Md5Helper::Format(std::string_view json) {
    // Compacting first makes neighbouring characters meaningful: "{ }" becomes "{}" and is
    // recognised as empty.
    const std::string broken = BreakLines(Compress(json));

    std::vector<std::string> lines;
    size_t start = 0;
    // The last piece has no line break, so its end is clamped to the text's size and the next
    // start passes it, ending the loop. Empty text gives no lines.
    while (start <= broken.size()) {
        const size_t end = std::min(broken.find('\n', start), broken.size());
        if (end > start) lines.emplace_back(broken, start, end - start);
        start = end + 1;
    }
    // A line that ends with "[" takes the line after it.
    std::vector<std::string> joined;
    for (std::string& line : lines) {
        if (!joined.empty() && joined.back().ends_with('[')) {
            joined.back() += line;
        } else {
            joined.push_back(std::move(line));
        }
    }

    std::string out;
    int level = 0;
    QuoteTracker quotes;
    for (const std::string& line : joined) {
        int opened = 0;
        int closed = 0;
        for (size_t i = 0; i < line.size(); ++i) {
            const char c = line[i];
            if (quotes.Step(c, i > 0 ? line[i - 1] : '\0') || c == '"') continue;
            if (Opens(c)) ++opened;
            if (Closes(c)) ++closed;
        }
        // A line that starts with a closing bracket stands one level further out; other changes
        // take effect from the next line. For {"a":[1,2]} the joined lines are {, "a": [1, then 2,
        // ] and }, at levels 0, 1, 2, 1 and 0. `front` is valid because empty lines were dropped.
        const int indent = Closes(line.front()) ? level - 1 : level;
        if (!out.empty()) out += '\n';
        // Surplus closing brackets can push the level below 0, which would turn into a huge count
        // when cast.
        out.append(static_cast<size_t>(std::max(indent, 0)), '\t');
        out += line;
        level += opened - closed;
    }
    return out;
}

std::string Md5Helper::GetStringMD5(std::string_view content) { return engine::Md5Hex(content); }

std::string Md5Helper::GetFileStringMD5(const std::string& path) {
    std::error_code error;
    // The error-code overload reports a failed lookup without throwing, so it ends in "" too.
    if (!std::filesystem::is_regular_file(path, error)) return "";
    std::ifstream file(path, std::ios::binary);
    if (!file) return "";
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Read as text: a byte-order mark is not part of it.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // Its bytes are not white space to `Compress`, so left in they would change the digest.
    if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
    return GetStringMD5(Compress(text));
}

}  // namespace game
