/*
 * Draws two pages of debug buttons in the DevGui pass and runs a connectivity test and a file read
 * as routines. Two isShow flags pick the page: QdDebug::OnGUI draws its own rows while its flag is
 * set and otherwise hands the pass to the cheat page, which draws only under its own flag. With
 * both off nothing appears. Edits on the cheat page go through setters that keep a cached value
 * and the stored one in step.
 */
#include "devtools/overlay/qd_debug.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "devtools/overlay/dev_gui.h"
#include "devtools/overlay/dev_settings.h"
#include "engine/core/log.h"
#include "engine/net/network.h"
#include "engine/platform/screen.h"
#include "engine/render/dev_widgets.h"
#include "foundation/core/debug_game.h"

namespace game::dev {
namespace {

namespace widgets = engine::dev_widgets;

// The overlay's rows are 30 px high: its type is a little smaller.
constexpr float kTypePixels = 11;

float ScreenWidth() { return float(engine::kScreenWidth); }

// One bare panel from `x` over the rows: only its widgets show.
void BeginRows(const char* id, float x, float rows) {
    // The panel reaches one button width past the right edge of the screen; for the main page,
    // where x is ScreenWidth() - width, that makes it two widths wide.
    widgets::BeginPanel(id, {x, QdDebug::yOffset, ScreenWidth() - x + QdDebug::width, QdDebug::height * rows},
                        kTypePixels);
}

bool ButtonAt(const char* label, int row) {
    return widgets::ButtonAt(label,
                             {QdDebug::xOffset, QdDebug::RowTop(row), QdDebug::width, QdDebug::height});
}

bool TextFieldAt(const char* id, std::string& text, int row) {
    return widgets::TextFieldAt(id, text,
                                {ScreenWidth() - QdDebugCheat::kFieldLeftOfEdge, QdDebug::RowTop(row),
                                 QdDebugCheat::kFieldWidth, QdDebug::height});
}

}  // namespace

// --- The cheat page -----------------------------------------------------------------------

QdDebugCheat::QdDebugCheat() : ItemInfo(CheatSting.Get()) {}

std::string QdDebugCheat::IpAndPort() {
    // An empty cache stands for "not read yet", so while the stored address is empty too, each
    // call asks the store again.
    if (ipAndPort.empty()) ipAndPort = LocalSetIpPort.Get();
    return ipAndPort;
}

void QdDebugCheat::SetIpAndPort(const std::string& value) {
    if (value == IpAndPort()) return;
    ipAndPort = value;
    LocalSetIpPort.Set(value);
}

bool QdDebugCheat::IsOpenGuideAndCG() {
    // A stored value wins over the field, which is only the default until something is stored.
    // Just 1 reads as open; any other stored number reads as closed.
    if (LocalSetIsOpenGuideAndCG.Has()) return LocalSetIsOpenGuideAndCG.Get() == 1;
    return isOpenGuideAndCG;
}

void QdDebugCheat::SetIsOpenGuideAndCG(bool value) {
    const int stored = value ? 1 : 0;
    // The write is skipped when the same number is already stored. With nothing stored, it is made
    // whatever Get would return, so that the first choice is kept too.
    if (!LocalSetIsOpenGuideAndCG.Has() || LocalSetIsOpenGuideAndCG.Get() != stored)
        LocalSetIsOpenGuideAndCG.Set(stored);
    isOpenGuideAndCG = value;
}

// Only the values in memory go back. The stored ones stay, so the next IpAndPort reads the address
// from the store, and a stored toggle still overrides the true set here.
void QdDebugCheat::ResetStatics() {
    isShow = false;
    ipAndPort.clear();
    isOpenGuideAndCG = true;
}

void QdDebugCheat::OnGuiUpdate() {
    if (!isShow) return;
    // Seven rows, 0 to 6. The panel begins 120 px left of the text fields, because the toggle's
    // name is drawn to the left of its box there.
    BeginRows("QdDebugCheat", ScreenWidth() - kFieldLeftOfEdge - 120, 7);
    if (ButtonAt("Back", 0)) {
        isShow = false;
        QdDebug::isShow = true;
    }
    // Both fields edit their members directly; ItemInfo is stored only when the Cheat button below
    // is pressed.
    TextFieldAt("##ItemInfo", ItemInfo, 1);
    TextFieldAt("##UserId", UserId, 2);
    if (ButtonAt("Cheat", 3)) CheatSting.Set(ItemInfo);
    // Unlike Back, this turns both flags off, so from the next pass neither page is drawn until a
    // flag is set again, as Start does.
    if (ButtonAt("CloseDebug", 4)) {
        isShow = false;
        QdDebug::isShow = false;
    }
    // The field edits a copy, so that a change reaches the cache and the store together through
    // SetIpAndPort.
    std::string address = IpAndPort();
    if (TextFieldAt("##IpAndPort", address, 5)) SetIpAndPort(address);
    ButtonAt("SetIPAndPort", 6);
    // The toggle's box stands where its row begins; its name goes to the left of it, clear of
    // the button that shares the row.
    const float toggleX = ScreenWidth() - kFieldLeftOfEdge;
    constexpr std::string_view kToggleName = "OpenGuideAndCG";
    widgets::TextAt(kToggleName, {toggleX - widgets::TextWidth(kToggleName) - 6, QdDebug::RowTop(6) + 8});
    bool open = IsOpenGuideAndCG();
    if (widgets::CheckboxAt("##OpenGuideAndCG", open, {toggleX, QdDebug::RowTop(6)}))
        SetIsOpenGuideAndCG(open);
    widgets::EndPanel();
}

// --- The overlay --------------------------------------------------------------------------

void QdDebug::OnEnable() { DevGui::Current().Join(engine::Delegate<void()>::Bind<&QdDebug::OnGUI>(*this)); }

void QdDebug::OnDisable() {
    if (engine::World::Exists())
        DevGui::Current().Leave(engine::Delegate<void()>::Bind<&QdDebug::OnGUI>(*this));
}

void QdDebug::Start() {
    // Places the button column flush with the right edge; ButtonAt takes its x from here for both
    // pages.
    xOffset = ScreenWidth() - width;
    isShow = true;
    debugCheat = std::make_unique<QdDebugCheat>();
}

void QdDebug::OnGUI() {
    // OnEnable joins the pass without waiting for Start, which makes the cheat page, so a pass
    // that came in between would find none.
    if (!debugCheat) return;
    if (!isShow) {
        debugCheat->OnGuiUpdate();
        return;
    }
    // Six rows, 0 to 5, of which 1 and 4 stay empty as gaps.
    BeginRows("QdDebug", xOffset, 6);
    if (ButtonAt("openDebug", 0)) {
        isShow = false;
        QdDebugCheat::isShow = true;
    }
    // Two test buttons that do nothing here.
    ButtonAt("AllHero", 2);
    ButtonAt("Allskill", 3);
    // ImGui shows only the text before "##" but forms the id from the whole label, so the button
    // has a usable id even when Name is empty.
    const std::string label = Name + "##ConnectivityTest";
    // The button comes first in the condition, so it is still drawn while a test runs; a press is
    // then ignored.
    if (ButtonAt(label.c_str(), 5) && !testing_) StartRoutine(ConnectivityTest());
    widgets::EndPanel();
}

engine::Routine QdDebug::ConnectivityTest() {
    const std::string page = DevSettings::Current().DebugPage();
    if (page.empty()) {
        engine::log::Warning("debug server: no debugPage in {}; nothing sent",
                             DevSettings::FilePath().string());
        co_return;
    }
    // Set only after the early return for an empty page, which therefore has nothing to reset. It
    // holds off a second test until the call is done.
    testing_ = true;
    auto call = engine::World::Current().Get<engine::Network>().Http().Send(
        {.method = "GET", .url = page, .timeoutSeconds = 10.0f});
    // The frame keeps the call alive; the condition only looks at it.
    co_await engine::WaitUntil([pending = call.get()] { return pending->IsDone(); });
    testing_ = false;
    const engine::HttpResponse& response = call->Response();
    // A request that ended in an error is logged by its error text and leaves the overlay open.
    if (!response.error.empty()) {
        engine::log::Info("debug server: {}", response.error);
        co_return;
    }
    engine::log::Info("debug server: {}", response.body);
    // The body must equal the greeting exactly to hide the overlay; one trailing line end is
    // enough to keep it open.
    if (response.Succeeded() && response.body == DevSettings::kGreeting) isShow = false;
}

std::string QdDebug::GetWriteToTxtPath() {
    // The file is looked for in the folder of the preferences store, so it moves when the store's
    // path does.
    return std::filesystem::path(PlayerPrefs::Store().Path()).parent_path().string() + "/DebugConfig.txt";
}

void QdDebug::ReadConfigFile() { StartRoutine(ConfigFileReader()); }

engine::Routine QdDebug::ConfigFileReader() {
    const std::string path = GetWriteToTxtPath();
    // The file is read off the step, as a loader would, and looked at once a frame.
    co_await engine::WaitFrame{};
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::log::Info("{}: cannot be read", path);
        co_return;
    }
    std::stringstream text;
    text << in.rdbuf();
    const std::string contents = text.str();
    engine::log::Info("{}: {}", path, contents);
    // An empty file leaves ResPath as it was, as does one that cannot be opened.
    if (!contents.empty()) ResPath = contents;
}

// Each entry becomes a message of its own, so an empty list logs nothing. The prefix is joined
// without a space: "ok" is logged as "Successok".
void QdDebug::Success(const std::vector<std::string>& datas) {
    for (const std::string& text : datas) DebugGame::Log("Success" + text);
}

void QdDebug::Error(std::string_view errorMessage) { DebugGame::Log("Error" + std::string(errorMessage)); }

}  // namespace game::dev
