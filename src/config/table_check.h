#pragma once
/// The content rules of a table: what its code relies on in its rows. `lab check` runs each
/// table's rules once all tables have loaded, so a rule may look into other tables, and
/// reports one line per fault that names the table, the row and the field:
///
///     RefData/Monster: rows[44] (ID 12).Model: no model "Models/Slimee"
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace game {

class TableCheck {
public:
    explicit TableCheck(std::string_view assetPath) : table_("RefData/" + std::string(assetPath)) {}

    /// A fault of one field of the row at `row` (0-based, in file order); `key` names the row
    /// for the reader (its id) and may be empty.
    void Fault(size_t row, std::string_view key, std::string_view field, std::string_view reason) {
        std::string line = fmt::format("{}: rows[{}]", table_, row);
        if (!key.empty()) line += fmt::format(" ({})", key);
        line += fmt::format(".{}: {}", field, reason);
        faults_.push_back(std::move(line));
    }
    /// A fault of the table as a whole (a row that must exist, a total over rows).
    void Fault(std::string_view reason) { faults_.push_back(fmt::format("{}: {}", table_, reason)); }

    /// Notes a row's key in `seen` and reports the row when an earlier row holds the same key:
    /// lookups take the first match, so a repeat is never found. True for the first row of a key.
    template <class K>
    bool FirstOfKey(std::set<K>& seen, size_t row, std::string_view key, std::string_view field,
                    const K& value, std::string_view reason = "repeats an earlier row, which hides it") {
        if (seen.insert(value).second) return true;
        Fault(row, key, field, reason);
        return false;
    }

    /// Runs a cell's parser and reports what it throws as a fault of that field.
    void Cell(size_t row, std::string_view key, std::string_view field, const std::function<void()>& parse) {
        try {
            parse();
        } catch (const std::exception& error) {
            Fault(row, key, field, error.what());
        }
    }

    const std::vector<std::string>& Faults() const { return faults_; }

private:
    std::string table_;
    std::vector<std::string> faults_;
};

}  // namespace game
