/*
 * Puts the developer tools into scenes as they load and toggles them by key. InstallOverlayTools
 * adds a scene-loaded handler that builds the kept tools in the lobby scene and a test panel at
 * each load of the fight scene, and leaves references to them in the OverlayTools service.
 * DevToolKeys reads that service to find what to show or hide. It is itself added with the kept
 * tools, so the keys come with the first load of the lobby.
 */
#include "devtools/overlay/overlay_tools.h"

#include "devtools/dev_tools.h"
#include "devtools/overlay/cheat_console.h"
#include "devtools/overlay/diagnostics.h"
#include "devtools/overlay/qd_debug.h"
#include "devtools/overlay/test_panel.h"
#include "engine/platform/input.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/game_object.h"
#include "profile/launch/launch_manager.h"
#include "ui/framework/text_components.h"
#include "ui/framework/view_builder.h"

namespace game::dev {
namespace {

constexpr std::string_view kLobbyScene = "Scene_Ui_New";

void Toggle(engine::GameObject* object) {
    if (object) object->SetActive(!object->ActiveSelf());
}

// Labels of a built panel follow the chosen language and its font.
void Localise(engine::GameObject& root) {
    UITextCollecter& texts = root.GetOrAddComponent<UITextCollecter>();
    texts.GetAllText();
    texts.RefreshFont();
}

void InstallKept(OverlayTools& installed) {
    // The tools object outlives scene changes, so a later load of the lobby must not build a
    // second set.
    if (installed.tools) return;
    engine::Ref<engine::GameObject> tools =
        engine::GameObject::Create(std::string(OverlayTools::kToolsObject));
    tools->DontDestroyOnLoad();
    tools->AddComponent<QdDebug>().Name = "Ping";
    // The flag is off by default, and OnGUI would then draw nothing.
    tools->AddComponent<ShowFPS>().isShow = true;
    tools->AddComponent<DebugScreen>();
    tools->AddComponent<BuildSceneTool>();
    tools->AddComponent<DevToolKeys>();
    // Stored before the panels are built, because the guard above tests this reference: a log
    // panel that cannot be built does not lead to a second tools object at the next lobby load.
    installed.tools = tools;

    if (LogUI* log = BuildView<LogUI>(LogUI::kLayout, nullptr)) {
        Localise(log->GameObject());
        log->GameObject().SetActive(false);
        installed.log = engine::Ref<LogUI>(log);
    }
    CheatConsole::Load();
    // Load returns nothing that is used here, so the console is reached through Instance and
    // skipped when that is empty.
    if (CheatConsole* console = CheatConsole::Instance.TryGet()) Localise(console->GameObject());
}

void InstallInFight(OverlayTools& installed) {
    TestPanel* panel = BuildView<TestPanel>(TestPanel::kLayout, nullptr);
    if (!panel) return;
    panel->GameObject().SetName(std::string(OverlayTools::kTestPanelObject));
    Localise(panel->GameObject());
    panel->GameObject().SetActive(false);
    // Overwritten at each fight load, so that the key reaches the newest panel.
    installed.testPanel = engine::Ref<TestPanel>(panel);
}

}  // namespace

void DevToolKeys::Update() {
    const engine::Input& input = engine::World::Current().Get<engine::Input>();
    OverlayTools* installed = OverlayTools::Find();
    if (!installed) return;
    if (input.KeyPressed("f2")) {
        CheatConsole* console = CheatConsole::Instance.TryGet();
        // A missing console and an inactive one are treated alike: both lead to Show.
        if (console && console->GameObject().ActiveSelf())
            CheatConsole::Hide();
        else
            CheatConsole::Show();
    }
    if (input.KeyPressed("f3") && installed->log) Toggle(&installed->log->GameObject());
    // An empty reference makes the key do nothing, as before the first fight.
    if (input.KeyPressed("f4") && installed->testPanel) Toggle(&installed->testPanel->GameObject());
}

void RegisterOverlayComponents() {
    using engine::RegisterComponent;
    RegisterComponent<QdDebug>("QdDebug");
    RegisterComponent<CheatConsole>("CheatConsole");
    RegisterComponent<ShowFPS>("ShowFPS");
    RegisterComponent<DebugScreen>("DebugScreen");
    RegisterComponent<LogUI>("LogUI");
    RegisterComponent<WndFpsMono>("WndFpsMono");
    RegisterComponent<DrawGiz>("DrawGiz");
    RegisterComponent<TestPanel>("TestPanel");
    RegisterComponent<BuildSceneTool>("BuildSceneTool");
    RegisterComponent<DevToolKeys>("DevToolKeys");
}

void InstallOverlayTools(engine::World& world) {
    // The service has to exist before a scene loads: the handler below and OverlayTools::Find only
    // look it up, and their callers give up when it is missing.
    world.Get<OverlayTools>();
    // The handler refers to the world without owning it, and looks the service up at each load
    // instead of keeping a pointer that could go stale.
    world.Scenes().sceneLoaded.Add(engine::Delegate<void(engine::Scene&, engine::LoadSceneMode)>::From(
        [&world](engine::Scene& scene, engine::LoadSceneMode) {
            OverlayTools* installed = world.Find<OverlayTools>();
            if (!installed) return;
            if (scene.Name() == kLobbyScene) InstallKept(*installed);
            if (scene.Name() == LaunchManager::kFightSceneName) InstallInFight(*installed);
        }));
}

}  // namespace game::dev
