#pragma once
/// The developer tools' own settings: the page that the overlay's connectivity test asks for.
/// They are the developer's, read from `devtools.json` beside the online settings
/// (`$XDG_CONFIG_HOME/whirlsteel/devtools.json`); nothing is built in, so with no file the test
/// sends nothing. docs/devtools.md gives the file's form.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/scene/world.h"

namespace game::dev {

class DevSettings final : public engine::Service {
public:
    /// What the debug page answers when the server is the studio's own.
    static constexpr std::string_view kGreeting = "Whirlsteel debug server";

    /// Reads the developer's file.
    DevSettings();

    static DevSettings& Current() { return engine::World::Current().Get<DevSettings>(); }
    static std::filesystem::path FilePath();

    /// Replaces the settings with those of a settings text; `source` names it in messages.
    void ReadText(std::string_view text, std::string_view source);

    /// The debug page's address, "http://host:port/path"; empty for none.
    const std::string& DebugPage() const { return debugPage_; }

private:
    std::string debugPage_;
};

}  // namespace game::dev
