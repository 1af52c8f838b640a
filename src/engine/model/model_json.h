#pragma once
/// Private to the model library: JSON parsing and typed reads shared by the model and motion
/// set readers. Only the JSON library's forward declarations are included here.
#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine::model {

/// One row of a table from the names written in the files to the values they stand for.
template <class T>
struct NamedValue {
    std::string_view name;
    T value;
};

/// Typed reads that log `<source>: <entry>: <reason>` and count faults; a failed read leaves
/// the target as it was.
class JsonChecker {
public:
    explicit JsonChecker(std::string_view source) : source_(source) {}

    void Fault(std::string_view entry, std::string_view reason);
    int Faults() const { return faults_; }
    const std::string& Source() const { return source_; }

    bool Number(const nlohmann::json& value, std::string_view entry, float& out);
    bool Integer(const nlohmann::json& value, std::string_view entry, int& out);
    bool Flag(const nlohmann::json& value, std::string_view entry, bool& out);
    bool Text(const nlohmann::json& value, std::string_view entry, std::string& out);
    /// True for an object; anything else is reported as `expected <shape>, found ...`.
    bool Object(const nlohmann::json& value, std::string_view entry, std::string_view shape = "an object");
    /// "#RRGGBB", "#RGB" or "#RRGGBBAA".
    bool Colour(const nlohmann::json& value, std::string_view entry, Color& out);
    /// [x, y, z]; `least` members at minimum, the rest stay as they were.
    bool Vector(const nlohmann::json& value, std::string_view entry, Vec3& out, int least = 3);
    /// Reports each member of an object whose name is not among `known`.
    void OnlyKnown(const nlohmann::json& object, std::string_view entry,
                   std::initializer_list<std::string_view> known);
    /// A text that names one of `rows`; any other is reported as `unknown <what> "<text>"`
    /// followed by the names in table order.
    template <class T, std::size_t N>
    bool Choice(const nlohmann::json& value, std::string_view entry, std::string_view what,
                const NamedValue<T> (&rows)[N], T& out) {
        std::string text;
        if (!Text(value, entry, text)) return false;
        std::string names;
        for (const NamedValue<T>& row : rows) {
            if (row.name == text) {
                out = row.value;
                return true;
            }
            if (!names.empty()) names += ", ";
            names += row.name;
        }
        Fault(entry, "unknown " + std::string(what) + " \"" + text + "\" (" + names + ")");
        return false;
    }

private:
    std::string source_;
    int faults_ = 0;
};

/// "#rrggbb" (or "#rrggbbaa" when not opaque): how colours are written back.
std::string ColourText(const Color& colour);

}  // namespace engine::model
