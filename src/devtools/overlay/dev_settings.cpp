/*
 * Loads one optional setting, the debug page's address, from a JSON file. The constructor locates
 * and reads the file, and ReadText alone checks and stores the value. A missing file or key leaves
 * the address empty without a message, while a wrong form is logged as an error.
 */
#include "devtools/overlay/dev_settings.h"

#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "foundation/json/json_utility_plus.h"
#include "services/settings/online_settings.h"

namespace game::dev {

DevSettings::DevSettings() {
    const std::filesystem::path file = FilePath();
    std::error_code error;
    // The error_code overload reports a failed query without throwing, and the file then counts as
    // absent.
    if (file.empty() || !std::filesystem::is_regular_file(file, error)) return;
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    ReadText(text.str(), file.string());
}

std::filesystem::path DevSettings::FilePath() {
    const std::filesystem::path online = OnlineSettings::FilePath();
    // An empty path is passed on as it is; joining the name to it would give a file in the working
    // directory.
    return online.empty() ? online : online.parent_path() / "devtools.json";
}

void DevSettings::ReadText(std::string_view text, std::string_view source) {
    // Cleared first, so that each early return below leaves no address from an earlier text.
    debugPage_.clear();
    const JsonPtr root = JsonUtilityPlus::ToObject(std::string(text));
    if (!root || root->GetValueType() != JsonValueType::Object) {
        engine::log::Error("{}: not a settings object; the developer settings stay empty", source);
        return;
    }
    if (!root->HasKey("debugPage")) return;
    const JsonPtr page = root->Get("debugPage");
    if (!page || page->GetValueType() == JsonValueType::NullNode) return;
    if (page->GetValueType() != JsonValueType::String) {
        engine::log::Error("{}: debugPage must be a text", source);
        return;
    }
    // The test is a plain request, as the page is asked for; anything else is a mistake.
    const std::string address = page->GetString();
    if (address.rfind("http://", 0) != 0) {
        engine::log::Error("{}: debugPage must be an http:// address", source);
        return;
    }
    debugPage_ = address;
}

}  // namespace game::dev
