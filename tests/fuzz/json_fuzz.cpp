// A libFuzzer target over the texts that reach the game from outside its code: the game's JSON
// reader (saved entries, server answers) and the cell parsers of the tables.
//
// Each input is read as JSON, written, and read again; the second text must write back
// unchanged. The same input is then given to every cell parser. Errors that the readers
// report are expected; a crash, a hang, undefined behaviour or a broken round trip is a find.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/parse.h"
#include "foundation/core/value_parse_tool.h"
#include "foundation/json/json_parser_plus.h"
#include "foundation/json/json_utility_plus.h"
#include "foundation/json/json_writer.h"

namespace {

// Range lists add up to a million ids a range; longer cells would spend the run filling lists.
constexpr size_t kMaxRangeCellBytes = 64;

void FuzzJson(std::string_view text) {
    std::string written;
    try {
        written = game::JsonWriter::Write(game::JsonUtilityPlus::ToObject(text));
    } catch (const game::JsonParseError&) {
        return;
    } catch (const engine::ParseError&) {
        return;
    }
    std::string again;
    try {
        again = game::JsonWriter::Write(game::JsonUtilityPlus::ToObject(written));
    } catch (const std::exception&) {
        // Texts are written unescaped, so a quote or backslash decoded from "\u" breaks the
        // written text; that is the format as saved data has it.
        if (text.find("\\u") != std::string_view::npos) return;
        std::fprintf(stderr, "written text does not read again: %s\n", written.c_str());
        std::abort();
    }
    if (again != written && text.find("\\u") == std::string_view::npos) {
        std::fprintf(stderr, "round trip changed the text:\n%s\n%s\n", written.c_str(), again.c_str());
        std::abort();
    }
    try {
        game::JsonUtilityPlus::UnEscapeJavascriptString(text);
    } catch (const game::JsonParseError&) {
    }
    const std::string escaped = game::JsonUtilityPlus::EscapeJavascriptString(text);
    if (game::JsonUtilityPlus::UnEscapeJavascriptString(escaped) != text) {
        std::fprintf(stderr, "escaping does not round-trip\n");
        std::abort();
    }
}

template <class F>
void Cell(F&& parse) {
    try {
        parse();
    } catch (const engine::ParseError&) {
    } catch (const std::out_of_range&) {
    }
}

void FuzzCells(std::string_view text) {
    using game::ValueParseTool;
    Cell([&] { ValueParseTool::ToInt(text); });
    Cell([&] { ValueParseTool::ToFloat(text); });
    Cell([&] { ValueParseTool::ToBool(text); });
    Cell([&] { ValueParseTool::ToStrs(text, '|'); });
    Cell([&] { ValueParseTool::ToInts(text, '|'); });
    Cell([&] { ValueParseTool::ToFloats(text, '|'); });
    Cell([&] { ValueParseTool::ToVector(text, '|'); });
    Cell([&] { ValueParseTool::ToRanges(text, ';', '_', true); });
    Cell([&] { ValueParseTool::ToRanges(text, ';', '_', false, false); });
    if (text.size() <= kMaxRangeCellBytes) {
        std::vector<int> ids{1, 2};
        Cell([&] { ValueParseTool::AddIntRanges(ids, text, ';', '_'); });
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    FuzzJson(text);
    FuzzCells(text);
    return 0;
}
