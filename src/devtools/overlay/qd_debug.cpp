#include "devtools/overlay/qd_debug.h"

#include <imgui.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "devtools/overlay/dev_gui.h"
#include "devtools/overlay/dev_settings.h"
#include "engine/core/log.h"
#include "engine/net/network.h"
#include "engine/platform/screen.h"
#include "foundation/core/debug_game.h"

namespace game::dev {
namespace {

// The overlay's rows are 30 px high: ImGui's own font at its own size fits them, where the
// engine scales the overlay up for the big windows.
constexpr float kSmallType = 0.37f;
constexpr ImGuiWindowFlags kBare = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                   ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                                   ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav;

float ScreenWidth() { return float(engine::kScreenWidth); }

// One bare window over the rows, so that nothing of it but the widgets takes the pointer.
void BeginRows(const char* id, float x, float rows) {
    ImGui::SetNextWindowPos(ImVec2(x, QdDebug::yOffset));
    ImGui::SetNextWindowSize(ImVec2(ScreenWidth() - x + QdDebug::width, QdDebug::height * rows));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(4, 4));
    // Opaque enough to read over the game.
    ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0.16f, 0.35f, 0.66f, 0.92f));
    ImGui::PushStyleColor(ImGuiCol_FrameBg, ImVec4(0.10f, 0.12f, 0.25f, 0.92f));
    ImGui::Begin(id, nullptr, kBare);
    ImGui::SetWindowFontScale(kSmallType);
}

void EndRows() {
    ImGui::End();
    ImGui::PopStyleColor(2);
    ImGui::PopStyleVar(3);
}

// The window's origin is its top-left corner; rectangles are given on the screen.
void PlaceAt(float x, float y) {
    const ImVec2 origin = ImGui::GetWindowPos();
    ImGui::SetCursorPos(ImVec2(x - origin.x, y - origin.y));
}

bool TextFieldAt(const char* id, std::string& text, float row) {
    PlaceAt(ScreenWidth() - QdDebugCheat::kFieldLeftOfEdge, QdDebug::RowTop(int(row)));
    ImGui::PushItemWidth(QdDebugCheat::kFieldWidth);
    char buffer[256] = {};
    text.copy(buffer, sizeof buffer - 1);
    const bool changed = ImGui::InputText(id, buffer, sizeof buffer);
    ImGui::PopItemWidth();
    if (changed) text = buffer;
    return changed;
}

}  // namespace

namespace qd_detail {
bool ButtonAt(const char* label, float x, float y, float w, float h) {
    PlaceAt(x, y);
    return ImGui::Button(label, ImVec2(w, h));
}
}  // namespace qd_detail

// --- The cheat page -----------------------------------------------------------------------

QdDebugCheat::QdDebugCheat() : ItemInfo(CheatSting.Get()) {}

std::string QdDebugCheat::IpAndPort() {
    if (ipAndPort_.empty()) ipAndPort_ = LocalSetIpPort.Get();
    return ipAndPort_;
}

void QdDebugCheat::SetIpAndPort(const std::string& value) {
    if (value == IpAndPort()) return;
    ipAndPort_ = value;
    LocalSetIpPort.Set(value);
}

bool QdDebugCheat::IsOpenGuideAndCG() {
    if (LocalSetIsOpenGuideAndCG.Has()) return LocalSetIsOpenGuideAndCG.Get() == 1;
    return isOpenGuideAndCG_;
}

void QdDebugCheat::SetIsOpenGuideAndCG(bool value) {
    const int stored = value ? 1 : 0;
    if (!LocalSetIsOpenGuideAndCG.Has() || LocalSetIsOpenGuideAndCG.Get() != stored)
        LocalSetIsOpenGuideAndCG.Set(stored);
    isOpenGuideAndCG_ = value;
}

void QdDebugCheat::ResetStatics() {
    isShow = false;
    ipAndPort_.clear();
    isOpenGuideAndCG_ = true;
}

void QdDebugCheat::OnGuiUpdate() {
    if (!isShow) return;
    using qd_detail::ButtonAt;
    const float x = QdDebug::xOffset, w = QdDebug::width, h = QdDebug::height;
    BeginRows("QdDebugCheat", ScreenWidth() - kFieldLeftOfEdge - 120, 7);
    if (ButtonAt("Back", x, QdDebug::RowTop(0), w, h)) {
        isShow = false;
        QdDebug::isShow = true;
    }
    TextFieldAt("##ItemInfo", ItemInfo, 1);
    TextFieldAt("##UserId", UserId, 2);
    if (ButtonAt("Cheat", x, QdDebug::RowTop(3), w, h)) CheatSting.Set(ItemInfo);
    if (ButtonAt("CloseDebug", x, QdDebug::RowTop(4), w, h)) {
        isShow = false;
        QdDebug::isShow = false;
    }
    std::string address = IpAndPort();
    if (TextFieldAt("##IpAndPort", address, 5)) SetIpAndPort(address);
    ButtonAt("SetIPAndPort", x, QdDebug::RowTop(6), w, h);
    // The toggle's box stands where its row begins; its name goes to the left of it, clear of
    // the button that shares the row.
    const float toggleX = ScreenWidth() - kFieldLeftOfEdge;
    const char* toggleName = "OpenGuideAndCG";
    PlaceAt(toggleX - ImGui::CalcTextSize(toggleName).x - 6, QdDebug::RowTop(6) + 8);
    ImGui::TextUnformatted(toggleName);
    PlaceAt(toggleX, QdDebug::RowTop(6));
    bool open = IsOpenGuideAndCG();
    if (ImGui::Checkbox("##OpenGuideAndCG", &open)) SetIsOpenGuideAndCG(open);
    EndRows();
}

// --- The overlay --------------------------------------------------------------------------

void QdDebug::OnEnable() { DevGui::Current().Join(engine::Delegate<void()>::Bind<&QdDebug::OnGUI>(*this)); }

void QdDebug::OnDisable() {
    if (engine::World::Exists())
        DevGui::Current().Leave(engine::Delegate<void()>::Bind<&QdDebug::OnGUI>(*this));
}

void QdDebug::Start() {
    xOffset = ScreenWidth() - width;
    isShow = true;
    debugCheat_ = std::make_unique<QdDebugCheat>();
}

void QdDebug::OnGUI() {
    if (!debugCheat_) return;
    if (!isShow) {
        debugCheat_->OnGuiUpdate();
        return;
    }
    using qd_detail::ButtonAt;
    BeginRows("QdDebug", xOffset, 6);
    if (ButtonAt("openDebug", xOffset, RowTop(0), width, height)) {
        isShow = false;
        QdDebugCheat::isShow = true;
    }
    // Two test buttons that do nothing here.
    ButtonAt("AllHero", xOffset, RowTop(2), width, height);
    ButtonAt("Allskill", xOffset, RowTop(3), width, height);
    const std::string label = Name + "##ConnectivityTest";
    if (ButtonAt(label.c_str(), xOffset, RowTop(5), width, height) && !testing_) StartRoutine(ConnectivityTest());
    EndRows();
}

engine::Routine QdDebug::ConnectivityTest() {
    const std::string page = DevSettings::Current().DebugPage();
    if (page.empty()) {
        engine::log::Warning("debug server: no debugPage in {}; nothing sent", DevSettings::FilePath().string());
        co_return;
    }
    testing_ = true;
    auto call = engine::World::Current().Get<engine::Network>().Http().Send(
        {.method = "GET", .url = page, .timeoutSeconds = 10.0f});
    co_await engine::WaitUntil([call] { return call->IsDone(); });
    testing_ = false;
    const engine::HttpResponse& response = call->Response();
    if (!response.error.empty()) {
        engine::log::Info("debug server: {}", response.error);
        co_return;
    }
    engine::log::Info("debug server: {}", response.body);
    if (response.Succeeded() && response.body == DevSettings::kGreeting) isShow = false;
}

std::string QdDebug::GetWriteToTxtPath() {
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
    if (!contents.empty()) ResPath = contents;
}

void QdDebug::Success(const std::vector<std::string>& datas) {
    for (const std::string& text : datas) DebugGame::Log("Success" + text);
}

void QdDebug::Error(std::string_view errorMessage) { DebugGame::Log("Error" + std::string(errorMessage)); }

}  // namespace game::dev
