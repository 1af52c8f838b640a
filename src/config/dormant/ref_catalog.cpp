/*
 * Turns a catalog asset into the row text that a table's `Add` reads, and passes rejected texts'
 * errors to the debug log.
 */
#include "config/dormant/ref_catalog.h"

#include <fmt/format.h>

#include "foundation/core/debug_game.h"
#include "foundation/json/json_utility_plus.h"
#include "foundation/json/json_writer.h"

namespace game::detail {

void InitCatalog(std::string_view assetPath, const std::function<void(std::string_view rows)>& add) {
    InitTable("RefPlayFabData", assetPath, [&add](std::string_view text, std::string_view) {
        const JsonPtr root = JsonUtilityPlus::ToObject(text);
        const JsonPtr catalog = root->Get("Catalog");
        if (!JsonUtilityPlus::IsNull(catalog)) {
            // The member goes back to text because `add` parses its input itself.
            add(JsonWriter::Write(catalog));
        } else {
            add(text);
        }
    });
}

// Only the error text is logged; the table's path is dropped.
void LogCatalogFault(std::string_view, std::string_view error) { DebugGame::LogError(error); }

}  // namespace game::detail
