#include "profile/bridge/android2vantry.h"

#include <clocale>
#include <cmath>

#include <fmt/format.h>

#include "config/role/ref_talent_effect_list.h"
#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "engine/core/user_folder.h"
#include "engine/scene/world.h"
#include "foundation/core/debug_game.h"
#include "foundation/core/random_tool.h"
#include "foundation/core/singleton.h"
#include "services/ads/ads_adapter.h"
#include "services/sdk/tolvane_plugin.h"

namespace game {

Android2Vantry* Android2Vantry::instance() { return ComponentInstance<Android2Vantry>::Get(); }

bool Android2Vantry::InAndroid() { return false; }
bool Android2Vantry::InIPhone() { return false; }
std::string Android2Vantry::TxtWritePath() { return engine::UserDataFolder(); }

void Android2Vantry::Awake() {
    if (!ComponentInstance<Android2Vantry>::RegisterFirst(*this)) {
        engine::Destroy(GameObject());
        return;
    }
    registered_ = true;
    if (!Transform().Parent()) GameObject().DontDestroyOnLoad();
    // Starts the SDK layer and its advertisement adapter, then the adapter itself, before any
    // window can ask for a video.
    TLPlugin::TolvanePlugin::InitPlugins();
    if (AdsAdapter* ads = AdsAdapter::Instance()) ads->Init(nullptr);
    // Numbers read and write with a decimal point, whatever the user's locale says.
    std::setlocale(LC_NUMERIC, "C");
}

void Android2Vantry::Update() {
    if (registered_) TLPlugin::TolvanePlugin::Update();
}

void Android2Vantry::Quit() {
    if (InAndroid()) {
        if (MyAndroidTools* tools = MyAndroidTools::Ins()) tools->AndroidQuit();
        return;
    }
    engine::World::Current().Quit();
}

void Android2Vantry::KillVantryActivity(std::string_view /*s*/) { engine::World::Current().Quit(); }

void Android2Vantry::OpenConnectingWnd() {
    if (onConnectingObj) return;
    const auto* original = engine::Resources::Current().Load<engine::Template>(kConnectingTemplate);
    if (original == nullptr) return;
    // The overlay is a canvas of its own and keeps its authored scale: a root canvas here is
    // drawn at the scale it has, so a zero scale would hide it.
    onConnectingObj = original->Instantiate();
    if (onConnectingObj) onConnectingObj->DontDestroyOnLoad();
}

void Android2Vantry::CloseConnectingWnd() {
    if (onConnectingObj) engine::Destroy(*onConnectingObj);
    onConnectingObj = nullptr;
}

void Android2Vantry::WriteTxtLine(std::string_view /*txtName*/, const std::vector<std::string>& /*lines*/) {
    // Only the phone build keeps these files.
}

void Android2Vantry::WriteTxtLine(std::string_view txtName, std::string_view line) {
    WriteTxtLine(txtName, std::vector<std::string>{std::string(line)});
}

std::string Android2Vantry::GetRandomShareText() {
    (void)RandomTool::Range(1, 4);
    return "一起来玩吧~~~";
}

void Android2Vantry::SimulationData() {
    const auto& rows = RefTalentEffectList::Instance().Rows();
    const int cost = rows.empty() ? 0 : rows[0].Cost;
    for (int level = 1; level <= 300; ++level) {
        const double growth = std::pow(1.05, std::min(std::max(level - 1, 0), 100));
        const auto gold = static_cast<int64_t>(std::ceil(growth * cost));
        engine::log::Debug("{}级时给金币{}", level, gold);
    }
}

// --- MyAndroidTools --------------------------------------------------------------------------

MyAndroidTools* MyAndroidTools::Ins() { return ComponentInstance<MyAndroidTools>::Get(); }

void MyAndroidTools::Awake() { ComponentInstance<MyAndroidTools>::RegisterFirst(*this); }

void MyAndroidTools::Log_Android(std::string_view /*s*/) {}

std::string MyAndroidTools::GetCountryCode() { return "US"; }

void MyAndroidTools::LogFromAndroid(std::string_view msg) { DebugGame::Log(fmt::format("安卓Log：{}", msg)); }

void MyAndroidTools::AndroidQuit() {}

}  // namespace game
