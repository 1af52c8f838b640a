/*
 * Converts between JSON text and typed fields in both directions, using the same field-visiting
 * interface for each. Reading tidies and parses the text, then walks the fields, looking each one
 * up by name and leaving it alone when the text lacks it. A mismatch is logged with its path and
 * counted, and reading goes on, so one pass reports many faults; success means a count of zero.
 * Writing walks the fields in the same way and fills an ordered tree that is then printed. Both
 * walks keep a current node, which nested lists and records move and must put back.
 */
#include "engine/assets/json_fields.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/assets/json_reader.h"
#include "engine/core/log.h"

namespace engine {

namespace assets {

namespace {

using nlohmann::json;

// Trailing commas are blanked out rather than removed so that the parser's line and column
// numbers still point into the original text.
std::string BlankTrailingCommas(std::string_view text) {
    // Works on a copy of equal length: in `[1, 2, ]` the comma at index 5 becomes a space. Strings
    // and comments are tracked so that commas and brackets inside them do not count.
    std::string out(text);
    enum class Mode { Code, String, LineComment, BlockComment } mode = Mode::Code;
    // Index of the latest comma that has been followed by nothing but blanks and comments, or npos
    // when there is none.
    size_t pendingComma = std::string::npos;
    for (size_t i = 0; i < out.size(); ++i) {
        const char c = out[i];
        const char next = i + 1 < out.size() ? out[i + 1] : '\0';
        switch (mode) {
            case Mode::String:
                if (c == '\\') {
                    // Skips the escaped character, so that an escaped quote does not end the
                    // string.
                    ++i;
                } else if (c == '"') {
                    mode = Mode::Code;
                }
                continue;
            case Mode::LineComment:
                if (c == '\n') mode = Mode::Code;
                continue;
            case Mode::BlockComment:
                if (c == '*' && next == '/') {
                    mode = Mode::Code;
                    ++i;
                }
                continue;
            case Mode::Code:
                break;
        }
        if (c == '/' && next == '/') {
            mode = Mode::LineComment;
            ++i;
        } else if (c == '/' && next == '*') {
            mode = Mode::BlockComment;
            ++i;
        } else if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            // Blanks do not end a pending comma.
        } else if (c == '}' || c == ']') {
            // Just one comma is remembered, so `[1,,]` loses its second comma and the parser still
            // rejects the first.
            if (pendingComma != std::string::npos) out[pendingComma] = ' ';
            pendingComma = std::string::npos;
        } else {
            // Anything else is content, which makes an earlier comma a real separator.
            pendingComma = c == ',' ? i : std::string::npos;
            if (c == '"') mode = Mode::String;
        }
    }
    return out;
}

// The parser's message without its exception prefix: "parse error at line 2, column 7: ...".
std::string ParseReason(const json::parse_error& error) {
    // The library's text starts with a bracketed exception id. If the expected phrase is absent,
    // only that id is cut off, and failing that the whole message is kept.
    std::string_view what = error.what();
    constexpr std::string_view kAt = "parse error at ";
    if (auto at = what.find(kAt); at != std::string_view::npos)
        return std::string(what.substr(at + kAt.size()));
    if (auto close = what.find("] "); close != std::string_view::npos)
        return std::string(what.substr(close + 2));
    return std::string(what);
}

bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

// Counted in bytes, not characters.
constexpr size_t kDescribedTextLength = 40;

}  // namespace

// On failure the reason is logged and `out` keeps its former value, because the assignment happens
// only after a complete parse.
bool ParseJsonText(std::string_view text, std::string_view source, json& out) {
    // Tested first so that an empty file gets a plain message rather than the parser's complaint
    // about an unexpected end.
    if (IsBlank(text)) {
        log::Error("{}: the text is empty", source);
        return false;
    }
    try {
        out = json::parse(BlankTrailingCommas(text), nullptr, true, /*ignore_comments=*/true);
        return true;
    } catch (const json::parse_error& error) {
        log::Error("{}: {}", source, ParseReason(error));
        return false;
    }
}

// Renders a value for the "found ..." part of a fault. Objects and lists are named by kind alone,
// which keeps a large subtree out of the log, and long text is cut: 41 bytes show as the first 40
// and three dots.
std::string Describe(const json& value) {
    switch (value.type()) {
        case json::value_t::null:
            return "null";
        case json::value_t::boolean:
            return value.get<bool>() ? "true" : "false";
        case json::value_t::string: {
            const auto& text = value.get_ref<const std::string&>();
            if (text.size() <= kDescribedTextLength) return "text \"" + text + "\"";
            return "text \"" + text.substr(0, kDescribedTextLength) + "...\"";
        }
        case json::value_t::object:
            return "an object";
        case json::value_t::array:
            return "a list";
        default:
            // Reached by numbers, which are shown as JSON would write them.
            return value.dump();
    }
}

JsonFieldReader::JsonFieldReader(std::string_view source, std::string entry, ReferenceResolver* references)
    : source_(source), entry_(std::move(entry)), references_(references) {}

// Records a fault without stopping anything; the caller decides whether to go on. entry_ is empty
// at the top of a record, and the message then leaves the path out.
void JsonFieldReader::Fault(std::string_view reason) {
    ++faults_;
    if (entry_.empty()) {
        log::Error("{}: {}", source_, reason);
    } else {
        log::Error("{}: {}: {}", source_, entry_, reason);
    }
}

// Finds a member of the current node and, when found, also adds its name to entry_: "rows[2]"
// becomes "rows[2].speed". The caller must therefore hold a Restore on entry_ before calling. Null
// means there is nothing to read, which callers treat as "keep the present value" and not as a
// fault.
const json* JsonFieldReader::Member(std::string_view name) {
    // An empty name stands for the current node itself, which is how a list element is read; List
    // has already put its index into entry_.
    if (name.empty()) return current_;
    if (!current_ || !current_->is_object()) return nullptr;
    auto it = current_->find(name);
    if (it == current_->end()) return nullptr;
    if (!entry_.empty()) entry_ += '.';
    entry_ += name;
    return &*it;
}

// Changes current_ for good, so a caller that has to come back must save it beforehand. After a
// fault current_ is unchanged.
bool JsonFieldReader::EnterObject(const json& object) {
    if (!object.is_object()) {
        Fault("expected an object, found " + Describe(object));
        return false;
    }
    current_ = &object;
    return true;
}

namespace {

// Restores the reader's position after a member has been read.
template <class Position>
struct Restore {
    Position& position;
    // The copy is taken at construction, so a Restore has to be declared before the position
    // changes. The destructor then covers every early return.
    Position saved;
    explicit Restore(Position& p) : position(p), saved(p) {}
    ~Restore() { position = saved; }
};

// Reads an integer within [lo, hi]. The unsigned branch compares with hi alone, so lo must not be
// above 0 nor hi below 0, which holds for the full-width limits passed here.
bool ReadInteger(const json& v, int64_t lo, int64_t hi, int64_t& out, std::string& reason) {
    // The parser stores non-negative integers as unsigned. Checking them first catches values
    // above the signed 64-bit maximum, which would turn negative in the branch below.
    if (v.is_number_unsigned()) {
        const uint64_t u = v.get<uint64_t>();
        if (u > static_cast<uint64_t>(hi)) {
            reason = std::to_string(u) + " is out of range";
            return false;
        }
        out = static_cast<int64_t>(u);
        return true;
    }
    if (v.is_number_integer()) {
        out = v.get<int64_t>();
    } else if (v.is_number_float()) {
        // Some writers put integers as "3.0"; a real fraction is a fault, never truncated.
        const double d = v.get<double>();
        // 2^63 is exact as a double but one too large for int64_t, hence the half-open range. The
        // test must come before the cast, whose result is undefined outside that range; NaN fails
        // the comparison with its own floor.
        constexpr double kTwoTo63 = 9223372036854775808.0;
        if (d != std::floor(d) || !(d >= -kTwoTo63 && d < kTwoTo63)) {
            reason = "expected an integer, found " + Describe(v);
            return false;
        }
        out = static_cast<int64_t>(d);
    } else {
        reason = "expected an integer, found " + Describe(v);
        return false;
    }
    // Reached by negative integers and by whole floats such as 3.0, which have not been compared
    // with the limits yet.
    if (out < lo || out > hi) {
        reason = std::to_string(out) + " is out of range";
        return false;
    }
    return true;
}

bool ReadNumber(const json& v, double& out, std::string& reason) {
    if (!v.is_number()) {
        reason = "expected a number, found " + Describe(v);
        return false;
    }
    out = v.get<double>();
    return true;
}

// The range is checked as a double before narrowing, so 1e39 is reported instead of being
// converted to a float that cannot hold it.
bool ReadFloat(const json& v, float& out, std::string& reason) {
    double d = 0;
    if (!ReadNumber(v, d, reason)) return false;
    if (std::fabs(d) > std::numeric_limits<float>::max()) {
        reason = Describe(v) + " is out of range for a float";
        return false;
    }
    out = static_cast<float>(d);
    return true;
}

// Reads a fixed group of floats (vector, rotation, colour) from [a, b, ...] or {"x": a, ...}.
template <size_t N>
bool ReadFloats(const json& v, const char* const (&names)[N], float* (&&parts)[N], std::string& reason) {
    // A list must have exactly N numbers, whereas an object may leave some out. Parts are written
    // one by one, so a failure can leave the first ones changed; callers pass the parts of a copy
    // for that reason.
    if (v.is_array()) {
        if (v.size() != N) {
            reason = "expected " + std::to_string(N) + " numbers, found " + std::to_string(v.size());
            return false;
        }
        for (size_t i = 0; i < N; ++i) {
            if (!ReadFloat(v[i], *parts[i], reason)) return false;
        }
        return true;
    }
    if (v.is_object()) {
        for (size_t i = 0; i < N; ++i) {
            auto it = v.find(names[i]);
            // An absent component keeps its value: {"y": 2} read over (1, 5, 3) gives (1, 2, 3).
            if (it == v.end()) continue;
            if (!ReadFloat(*it, *parts[i], reason)) {
                // Puts the component before the reason, as in "y: expected a number, found null".
                reason.insert(0, std::string(names[i]) + ": ");
                return false;
            }
        }
        return true;
    }
    reason = "expected " + std::to_string(N) + " numbers, found " + Describe(v);
    return false;
}

constexpr const char* kXy[] = {"x", "y"};
constexpr const char* kXyz[] = {"x", "y", "z"};
constexpr const char* kXyzw[] = {"x", "y", "z", "w"};
constexpr const char* kRgba[] = {"r", "g", "b", "a"};

// Reads one value into a slot; false with a reason on a mismatch.
struct SlotReader {
    // std::visit picks the overload from the pointer type held in the slot, so a type added to
    // FieldSlot needs an overload here and in SlotWriter before the code compiles. Whichever
    // overload runs, a failed read leaves the target as it was. The members are references, so a
    // reader should not outlive the call that made it.
    const json& v;
    std::string& reason;

    bool operator()(bool* out) const {
        if (!v.is_boolean()) {
            reason = "expected true or false, found " + Describe(v);
            return false;
        }
        *out = v.get<bool>();
        return true;
    }
    bool operator()(int32_t* out) const {
        // Read at full width and narrowed after the check, so 3000000000 is reported as out of
        // range for 32 bits instead of wrapping.
        int64_t wide = 0;
        if (!ReadInteger(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), wide,
                         reason)) {
            // Adds the width to a range fault only; a fault of kind, such as a fraction, keeps its
            // text.
            if (reason.ends_with("out of range")) reason += " for a 32-bit integer";
            return false;
        }
        *out = static_cast<int32_t>(wide);
        return true;
    }
    bool operator()(int64_t* out) const {
        if (!ReadInteger(v, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), *out,
                         reason)) {
            if (reason.ends_with("out of range")) reason += " for a 64-bit integer";
            return false;
        }
        return true;
    }
    bool operator()(float* out) const { return ReadFloat(v, *out, reason); }
    bool operator()(double* out) const { return ReadNumber(v, *out, reason); }
    bool operator()(std::string* out) const {
        // Null counts as empty text, unlike for numbers and booleans, where it is a fault.
        if (v.is_null()) {
            out->clear();
            return true;
        }
        if (!v.is_string()) {
            reason = "expected text, found " + Describe(v);
            return false;
        }
        *out = v.get<std::string>();
        return true;
    }
    bool operator()(Vec2* out) const {
        // Starting from the present value lets an object give some components only, and writing
        // back at the end means a bad second component does not leave the first one changed.
        Vec2 r = *out;
        if (!ReadFloats(v, kXy, {&r.x, &r.y}, reason)) return false;
        *out = r;
        return true;
    }
    bool operator()(Vec3* out) const {
        Vec3 r = *out;
        if (!ReadFloats(v, kXyz, {&r.x, &r.y, &r.z}, reason)) return false;
        *out = r;
        return true;
    }
    bool operator()(Vec4* out) const {
        Vec4 r = *out;
        if (!ReadFloats(v, kXyzw, {&r.x, &r.y, &r.z, &r.w}, reason)) return false;
        *out = r;
        return true;
    }
    bool operator()(Quat* out) const {
        Quat r = *out;
        if (!ReadFloats(v, kXyzw, {&r.x, &r.y, &r.z, &r.w}, reason)) return false;
        *out = r;
        return true;
    }
    bool operator()(Color* out) const {
        Color r = *out;
        // An opaque colour may be written with three components.
        if (v.is_array() && v.size() == 3) {
            // Alpha is not among the parts, so it keeps the value the field had before. The names
            // are unused for a list; they merely fill the parameter.
            if (!ReadFloats(v, kXyz, {&r.r, &r.g, &r.b}, reason)) return false;
        } else if (!ReadFloats(v, kRgba, {&r.r, &r.g, &r.b, &r.a}, reason)) {
            return false;
        }
        *out = r;
        return true;
    }
};

}  // namespace

// The slot is left alone both when the member is missing and when it has the wrong kind, but only
// the second is a fault.
void JsonFieldReader::Value(std::string_view name, FieldSlot slot) {
    Restore<std::string> restore(entry_);
    const json* v = Member(name);
    if (!v) return;
    std::string reason;
    if (!std::visit(SlotReader{*v, reason}, slot)) Fault(reason);
}

// Enums are stored as numbers. Any integer that fits 64 bits is handed to the slot; whether it
// matches an enumerator is not checked here.
void JsonFieldReader::Enum(std::string_view name, EnumSlot slot) {
    Restore<std::string> restore(entry_);
    const json* v = Member(name);
    if (!v) return;
    int64_t value = 0;
    std::string reason;
    if (!ReadInteger(*v, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), value,
                     reason)) {
        // Writing the enumerator's name is a likely slip, so text gets a message that asks for the
        // number.
        Fault(v->is_string() ? "expected the enum's number, found " + Describe(*v) : reason);
        return;
    }
    slot.Set(value);
}

// Null clears the reference. Otherwise the value must be text starting with '@', and the rest is
// passed to the resolver: "@Door/Handle" is looked up as "Door/Handle". The form is checked before
// the resolver, so malformed values are reported as such even when there is none.
void JsonFieldReader::Reference(std::string_view name, RefSlot& slot) {
    Restore<std::string> restore(entry_);
    const json* v = Member(name);
    if (!v) return;
    if (v->is_null()) {
        slot.Set(nullptr);
        return;
    }
    const bool isPath = v->is_string() && v->get_ref<const std::string&>().starts_with('@');
    if (!isPath) {
        Fault("expected a reference \"@path\" or null, found " + Describe(*v));
        return;
    }
    if (!references_) {
        Fault("a plain record cannot refer to objects");
        return;
    }
    std::string reason;
    if (!references_->Resolve(std::string_view(v->get_ref<const std::string&>()).substr(1), slot, reason)) {
        Fault(reason);
    }
}

// Null empties the list, while a missing member leaves it as it is. Otherwise the list takes the
// size of the JSON array and each element is read in place, with a faulty element not stopping
// those after it.
void JsonFieldReader::List(std::string_view name, ListSlot& slot) {
    Restore<std::string> restoreEntry(entry_);
    const json* v = Member(name);
    if (!v) return;
    if (v->is_null()) {
        slot.Resize(0);
        return;
    }
    if (!v->is_array()) {
        Fault("expected a list, found " + Describe(*v));
        return;
    }
    Restore<const json*> restoreCurrent(current_);
    slot.Resize(v->size());
    const size_t base = entry_.size();
    for (size_t i = 0; i < v->size(); ++i) {
        // Cuts off the previous element's index, so the path goes from "items[0]" to "items[1]"
        // instead of growing.
        entry_.resize(base);
        entry_ += '[';
        entry_ += std::to_string(i);
        entry_ += ']';
        // The element is made the current node, so a visit with an empty name reads it directly
        // and one with a real name looks inside it.
        current_ = &(*v)[i];
        slot.VisitElement(i, *this);
    }
}

// Reads a nested object by making it the current node while its fields are visited. Null is a
// fault here, unlike in List.
void JsonFieldReader::Record(std::string_view name, RecordSlot& slot) {
    Restore<std::string> restoreEntry(entry_);
    const json* v = Member(name);
    if (!v) return;
    // Declared before EnterObject moves current_, so the fields that follow this record are looked
    // up in the parent again.
    Restore<const json*> restoreCurrent(current_);
    if (!EnterObject(*v)) return;
    slot.VisitFields(*this);
}

}  // namespace assets

namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// A float written as the double whose shortest form is the float's shortest form, so that
// 0.1f is written "0.1" and reads back as 0.1f.
double ShortestDouble(float value) {
    // Infinity and NaN have no JSON number and are passed on as they are; the library prints them
    // as null.
    if (!std::isfinite(value)) return value;
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    double out = value;
    // Widening 0.1f directly would print 0.10000000149011612. Going through the text "0.1" gives
    // the double nearest to 0.1, which prints short and narrows back to the same float.
    if (error == std::errc()) std::from_chars(buffer, end, out);
    return out;
}

// Builds the keyed form that ReadFloats accepts, with the components in the order given.
ordered_json Floats(std::initializer_list<std::pair<const char*, float>> parts) {
    ordered_json out = ordered_json::object();
    for (const auto& [name, value] : parts) out[name] = ShortestDouble(value);
    return out;
}

// The writing counterpart of SlotReader. Every overload returns ordered_json, as std::visit needs
// one common result type.
struct SlotWriter {
    ordered_json operator()(bool* v) const { return *v; }
    ordered_json operator()(int32_t* v) const { return *v; }
    ordered_json operator()(int64_t* v) const { return *v; }
    ordered_json operator()(float* v) const { return ShortestDouble(*v); }
    ordered_json operator()(double* v) const { return *v; }
    ordered_json operator()(std::string* v) const { return *v; }
    ordered_json operator()(Vec2* v) const { return Floats({{"x", v->x}, {"y", v->y}}); }
    ordered_json operator()(Vec3* v) const { return Floats({{"x", v->x}, {"y", v->y}, {"z", v->z}}); }
    ordered_json operator()(Vec4* v) const {
        return Floats({{"x", v->x}, {"y", v->y}, {"z", v->z}, {"w", v->w}});
    }
    ordered_json operator()(Quat* v) const {
        return Floats({{"x", v->x}, {"y", v->y}, {"z", v->z}, {"w", v->w}});
    }
    ordered_json operator()(Color* v) const {
        return Floats({{"r", v->r}, {"g", v->g}, {"b", v->b}, {"a", v->a}});
    }
};

// Builds an insertion-ordered JSON tree, so members come out in declaration order.
class JsonFieldWriter final : public FieldVisitor {
public:
    // Keeps a pointer to the caller's root, which must outlive the writer.
    explicit JsonFieldWriter(ordered_json& root) : current_(&root) {}

    void Value(std::string_view name, FieldSlot slot) override {
        Slot(name) = std::visit(SlotWriter{}, slot);
    }
    void Enum(std::string_view name, EnumSlot slot) override { Slot(name) = slot.Get(); }
    // The link itself is not written. Null is a value that the reader accepts even without a
    // resolver.
    void Reference(std::string_view name, RefSlot&) override { Slot(name) = nullptr; }
    void List(std::string_view name, ListSlot& slot) override {
        ordered_json& list = Slot(name);
        list = ordered_json::array();
        ordered_json* parent = current_;
        for (size_t i = 0; i < slot.Size(); ++i) {
            // Each element starts as null and is filled through a pointer to it. Adding another
            // may move the elements, so the pointer is taken anew every round and used only until
            // the next push_back.
            list.push_back(nullptr);
            current_ = &list.back();
            slot.VisitElement(i, *this);
        }
        // Back to the enclosing node, or the fields after this list would be written into its last
        // element.
        current_ = parent;
    }
    void Record(std::string_view name, RecordSlot& slot) override {
        ordered_json& record = Slot(name);
        // Set before the fields are visited, so a record without fields comes out as {} and not as
        // null.
        record = ordered_json::object();
        ordered_json* parent = current_;
        current_ = &record;
        slot.VisitFields(*this);
        current_ = parent;
    }

private:
    // The member to fill, or for "" (a list element) the element itself.
    ordered_json& Slot(std::string_view name) {
        if (name.empty()) return *current_;
        // Creates the member on first use, which fixes its place in the output.
        return (*current_)[std::string(name)];
    }

    ordered_json* current_;
};

// A negative indent prints everything on one line; otherwise it is the number of spaces per level.
std::string Dump(const ordered_json& value, int indent) {
    // Invalid UTF-8 in a text field is replaced rather than thrown out of a save.
    return value.dump(indent, ' ', false, json::error_handler_t::replace);
}

}  // namespace

namespace detail {

// False means that the text did not parse or that at least one field was faulty. In the second
// case the fields that could be read have already been stored, so the record may be partly
// updated.
bool ReadJsonRecord(std::string_view text, RecordSlot& record, std::string_view source) {
    json document;
    if (!assets::ParseJsonText(text, source, document)) return false;
    assets::JsonFieldReader reader(source, "");
    reader.ReadFields(document, record);
    return reader.Faults() == 0;
}

bool ReadJsonRows(std::string_view text, ListSlot& rows, std::string_view source) {
    json document;
    if (!assets::ParseJsonText(text, source, document)) return false;
    // The starting path makes faults read like "rows[3].name".
    assets::JsonFieldReader reader(source, "rows");
    // Checked here because List would take null for an empty list; as a whole document, null is a
    // fault and the rows stay as they were.
    if (!document.is_array()) {
        reader.Fault("expected a list of rows, found " + assets::Describe(document));
        return false;
    }
    reader.ReadValue(document, rows);
    return reader.Faults() == 0;
}

// The record is taken by mutable reference because writing uses the same VisitFields as reading.
std::string WriteJsonRecord(RecordSlot& record, int indent) {
    ordered_json root = ordered_json::object();
    JsonFieldWriter writer(root);
    record.VisitFields(writer);
    return Dump(root, indent);
}

std::string WriteJsonRows(ListSlot& rows, int indent) {
    ordered_json root;
    JsonFieldWriter writer(root);
    // The empty name makes the root itself the list, so the output is a bare array, [] when there
    // are no rows, which is the form ReadJsonRows expects.
    writer.List("", rows);
    return Dump(root, indent);
}

}  // namespace detail

}  // namespace engine
