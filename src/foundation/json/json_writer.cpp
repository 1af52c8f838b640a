/*
 * Walks a node tree depth first and appends every piece to one string. `WriteValue` picks the form
 * by the kind held and comes back to itself through the object and array forms, so a container
 * must not contain itself. Each public `Write` call uses a fresh writer and takes its text once,
 * at the end.
 */
#include "foundation/json/json_writer.h"

#include "engine/core/format.h"
#include "engine/core/text.h"

namespace game {

namespace {

class Writer {
public:
    Writer() { document_.reserve(JsonWriter::BUILDER_CAPACITY); }

    void WriteValue(const JsonHeld& held) {
        // An exact type match wins in this overload set, so a boolean takes its own form and is
        // not written as a number.
        std::visit(
            detail::Overload{[this](std::monostate) { document_ += "\"\""; },
                             [this](JsonNullMember) { document_ += "\"\""; },
                             [this](const std::shared_ptr<JsonObject>& object) { WriteObject(*object); },
                             [this](const std::shared_ptr<JsonArray>& array) { WriteArray(*array); },
                             [this](const std::string& text) { WriteText(text); },
                             [this](bool v) { document_ += v ? "true" : "false"; },
                             [this](int64_t v) { document_ += std::to_string(v); },
                             [this](int32_t v) { document_ += std::to_string(v); },
                             [this](double v) { document_ += engine::ToString(v); },
                             [this](float v) { document_ += engine::ToString(v); }},
            held.value);
    }

    std::string Take() { return std::move(document_); }

private:
    void WriteText(const std::string& text) {
        // A blank text counts as null and goes out empty.
        if (engine::Trim(text).empty()) {
            document_ += "\"\"";
            return;
        }
        // Trimming only serves the test above: " a " keeps both its spaces here.
        document_ += '"';
        document_ += text;
        document_ += '"';
    }
    void WriteObject(const JsonObject& object) {
        document_ += '{';
        bool first = true;
        // `ForEach` skips freed places and passes no index, so a flag decides where commas go.
        object.ForEach([&](const std::string& key, const JsonHeld& value) {
            if (!first) document_ += ',';
            first = false;
            document_ += '"';
            document_ += key;
            document_ += "\":";
            WriteValue(value);
        });
        document_ += '}';
    }
    void WriteArray(const JsonArray& array) {
        document_ += '[';
        for (size_t i = 0; i < array.size(); ++i) {
            if (i > 0) document_ += ',';
            WriteValue(array[i]);
        }
        document_ += ']';
    }

    std::string document_;
};

}  // namespace

// No node gives no characters at all, while a null node gives two quotes.
std::string JsonWriter::Write(const JsonPtr& node) { return node ? Write(*node) : std::string(); }

std::string JsonWriter::Write(const JsonValue& node) {
    Writer writer;
    // `IsNull` also covers blank texts and the shared null node; a default `JsonHeld` writes them
    // all as two quotes.
    if (node.IsNull()) {
        writer.WriteValue(JsonHeld());
    } else {
        writer.WriteValue(node.Held());
    }
    return writer.Take();
}

}  // namespace game
