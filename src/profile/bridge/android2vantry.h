#pragma once
/// The application object and the platform tools.
///
/// `Android2Vantry` is a component of the lobby scene. The first one created registers, is kept
/// across scene loads, starts the SDK layer and its advertisement adapter, and then fixes the
/// number format of the process to the decimal point, before any other game code reads or
/// writes numbers; a copy in a reloaded lobby scene removes its own object. Every frame it gives
/// the SDK layer its tick. It also offers quitting, the "connecting" overlay
/// ("Canvas_OnConnecting", a template kept across scene loads while it is open) and the
/// platform tests.
///
/// `MyAndroidTools` wraps the phone platform's tool object; on this desktop build it has none,
/// so its toast does nothing, the country code is "US" and quitting ends the game.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace game {

class Android2Vantry final : public engine::Component {
public:
    static constexpr std::string_view kConnectingTemplate = "Canvas_OnConnecting";

    /// The application object, or null before the first lobby.
    static Android2Vantry* instance();
    static bool InAndroid();
    static bool InIPhone();
    /// The user's data folder.
    static std::string TxtWritePath();

    /// The connecting overlay while it is open.
    engine::Ref<engine::GameObject> onConnectingObj;

    /// Ends the game (on a phone, through the platform tool).
    void Quit();
    /// An entry point of the phone side: ends the game; the text is not read.
    void KillVantryActivity(std::string_view s);
    /// Opens the connecting overlay unless it is open.
    void OpenConnectingWnd();
    void CloseConnectingWnd();
    /// On a phone only: appends each line and a line end to `txtName` + ".txt" in the data folder.
    void WriteTxtLine(std::string_view txtName, const std::vector<std::string>& lines);
    void WriteTxtLine(std::string_view txtName, std::string_view line);
    /// "一起来玩吧~~~", whatever the draw.
    std::string GetRandomShareText();
    /// Writes to the log, for levels 1 to 300, the gold that level would give.
    void SimulationData();

protected:
    void Awake() override;
    void Update() override;

private:
    bool registered_ = false;
};

class MyAndroidTools final : public engine::Component {
public:
    /// The first tools component, or null.
    static MyAndroidTools* Ins();

    /// A short on-screen message on a phone; nothing here.
    void Log_Android(std::string_view s);
    /// "US" off a phone.
    std::string GetCountryCode();
    /// An entry point of the phone side: writes "安卓Log：" + `msg` to the debug log.
    void LogFromAndroid(std::string_view msg);
    /// Ends the game through the platform tool (on a phone only).
    void AndroidQuit();

protected:
    void Awake() override;
};

}  // namespace game
