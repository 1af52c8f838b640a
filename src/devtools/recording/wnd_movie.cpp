/*
 * Runs the recording level's control panel: it builds the window from its layout, turns clicks
 * into operations of the movie step, and arms the timers that bring in the monsters. Awake builds
 * and binds the nodes, Start publishes the window through MovieLinks and fills the dropdown, and
 * Update opens the panel with time stopped. The placing buttons set what the step does next and
 * hide the panel without restarting time; the close and start buttons restart it through Resume.
 * Markers and obstacles live in the step's lists, so the handlers fetch the step through Mission()
 * and must cope with null.
 */
#include "devtools/recording/wnd_movie.h"

#include <algorithm>

#include "config/monster/ref_monster_list.h"
#include "devtools/recording/movie_rules.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/nav/navigation.h"
#include "engine/platform/input.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_file.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_widgets.h"
#include "fight/fighter/roster/room_data_manager.h"
#include "fight/mode/fight_mode_state.h"
#include "fight/mode/game_mode_base.h"
#include "fight/mode/game_mode_manager.h"
#include "fight/mode/mission_manager.h"
#include "fight/mode/missions/sub_mission_movie.h"
#include "foundation/pool/game_pool.h"
#include "foundation/timers/timer.h"

namespace game::dev {

namespace {

using Operation = SubMission_Movie::OperationType;
using PointKind = SubMission_Movie::SpawnPointType;

constexpr engine::Vec3 kMonsterFacing{0, -90, 0};

// Connects the layout to the window while it is instantiated: node names fill the window's
// references, and method names from the layout become calls on the window.
class MovieBinder final : public engine::LayoutBinder {
public:
    explicit MovieBinder(WndMovie& window) : window_(window) {}

    void Bind(std::string_view name, engine::GameObject& object) override {
        if (name == "Panel") window_.Panel = &object;
        if (name == "CurOperationTxt") {
            engine::Label* label = object.GetComponent<engine::Label>();
            // The label may sit on the named node itself or below it, on an inactive child too.
            window_.CurOperationTxt = label ? label : object.GetComponentInChildren<engine::Label>(true);
        }
        if (name == "dropdownMonster") window_.dropdownMonster = object.GetComponent<engine::Dropdown>();
        if (name == "InputFieldSpawnDelay")
            window_.InputFieldSpawnDelay = object.GetComponent<engine::InputField>();
    }

    engine::Delegate<void()> ClickMethod(std::string_view method) override {
        struct Entry {
            std::string_view name;
            void (WndMovie::*call)();
        };
        static constexpr Entry kMethods[] = {
            {"OnClickClose", &WndMovie::OnClickClose},
            {"OnClickSpawn1", &WndMovie::OnClickSpawn1},
            {"OnClickSpawn2", &WndMovie::OnClickSpawn2},
            {"OnClickTargetIdSpawn", &WndMovie::OnClickTargetIdSpawn},
            {"OnClickPutObstacle1", &WndMovie::OnClickPutObstacle1},
            {"OnClickHideSpawnPoint", &WndMovie::OnClickHideSpawnPoint},
            {"OnClickStartSpawn", &WndMovie::OnClickStartSpawn},
            {"OnClickClearObs", &WndMovie::OnClickClearObs},
            {"OnClickClearSpawn", &WndMovie::OnClickClearSpawn},
        };
        for (const Entry& entry : kMethods) {
            if (entry.name != method) continue;
            // The delegate captures the window and not the binder, because the binder is a local
            // of Build and is gone by the time a button is clicked.
            WndMovie* window = &window_;
            auto call = entry.call;
            return engine::Delegate<void()>::From([window, call] { (window->*call)(); });
        }
        // A method name outside the table gives an empty delegate.
        return {};
    }

private:
    WndMovie& window_;
};

/// The running mode, or null.
MissionManager* Level() {
    GameModeManager* manager = GameModeManager::Instance();
    return manager ? manager->CurMission.TryGet() : nullptr;
}

void SetModeState(ModeState state) {
    if (GameModeBase* mode = RunningMode()) mode->SetModeState(state);
}

}  // namespace

// MovieLinks holds the window by its MovieWindow side, so the cast gives null when nothing is
// connected or when the window is of another type.
WndMovie* WndMovie::Instance() { return dynamic_cast<WndMovie*>(MovieLinks::Current().window.Get()); }

void WndMovie::Fields(engine::FieldVisitor& v) {
    v("layout", layout)("Panel", Panel)("CurOperationTxt", CurOperationTxt)(
        "dropdownMonster", dropdownMonster)("InputFieldSpawnDelay", InputFieldSpawnDelay);
}

// A window whose Panel is already set keeps it; building again would add a second copy of the
// layout.
void WndMovie::Awake() {
    if (!Panel && !layout.empty()) Build();
}

// The rect transform and canvas are put on this object before the layout is instantiated under it.
// The four references are checked afterwards, since the binder fills them during Instantiate, and
// one missing node makes the build fail.
bool WndMovie::Build() {
    const auto* file = engine::Resources::Current().Load<engine::Layout>(layout);
    if (!file) return false;
    GameObject().GetOrAddComponent<engine::RectTransform>();
    GameObject().GetOrAddComponent<engine::Canvas>();
    MovieBinder binder(*this);
    if (!file->Instantiate(&Transform(), &binder)) return false;
    if (!Panel || !CurOperationTxt || !dropdownMonster || !InputFieldSpawnDelay) {
        engine::log::Error(
            "{}: the recording window needs \"Panel\", \"CurOperationTxt\" (a label), \"dropdownMonster\" (a "
            "dropdown) and \"InputFieldSpawnDelay\" (an input field)",
            layout);
        return false;
    }
    // The panel opens with key E; until then the grid takes the taps.
    Panel->SetActive(false);
    return true;
}

// Filling the dropdown comes before the listener is added, so a change it might report does not
// reach OnMonsterChanged. Monster 1 is the choice until the user picks another option.
void WndMovie::Start() {
    MovieLinks::Current().window.Connect(*this);
    Mission();
    FillMonsters();
    _monsterId = 1;
    if (engine::Dropdown* dropdown = dropdownMonster.TryGet())
        dropdown->onValueChanged.Add(engine::Delegate<void(int)>::Bind<&WndMovie::OnMonsterChanged>(*this));
}

// Keeps the step once found and looks again while there is none. The level's current step is tried
// first, then its whole list of steps, where the first movie step wins.
SubMission_Movie* WndMovie::Mission() {
    if (_mission) return _mission.TryGet();
    MissionManager* level = Level();
    if (!level) return nullptr;
    if (auto* current = dynamic_cast<SubMission_Movie*>(level->CurSubMission())) {
        _mission = current;
    } else {
        // The level may still be starting: its movie step is the one that made this canvas.
        for (const engine::Ref<SubMission>& step : level->Missions) {
            if (auto* movie = dynamic_cast<SubMission_Movie*>(step.TryGet())) {
                _mission = movie;
                break;
            }
        }
    }
    return _mission.TryGet();
}

void WndMovie::FillMonsters() {
    engine::Dropdown* dropdown = dropdownMonster.TryGet();
    if (!dropdown) return;
    std::vector<std::string> options;
    // Rows of other types are left out, so an option's index is not a table index: with types 0,
    // 1, 0 the third row becomes option 1. This is why the id is read back from the caption.
    for (const MonsterData& row : RefMonsterList::Instance().Rows())
        if (row.Type == 0) options.push_back(MonsterOption(row.ID, row.Name));
    dropdown->SetOptions(std::move(options));
}

void WndMovie::OnDestroy() {
    DropTimers();
    MovieLinks& links = MovieLinks::Current();
    // Another window may have connected since, and its link must stay.
    if (links.window.Get() == this) links.window.Disconnect();
}

bool WndMovie::PanelShown() const { return Panel && Panel->ActiveSelf(); }

// Time stops before anything else, so the fight stands still while the panel is open. Focus is
// switched off on the step, and the navigation grid is scanned again only when there is one with
// cells in it.
void WndMovie::Update() {
    if (!engine::World::Current().Get<engine::Input>().KeyReleased("e")) return;
    engine::World::Current().SetTimeScale(0);
    if (SubMission_Movie* mission = Mission()) mission->Focus = false;
    if (Panel) Panel->SetActive(true);
    // Placed crates change where monsters can walk.
    if (engine::Navigation* navigation = engine::World::Current().Find<engine::Navigation>();
        navigation && !navigation->Grid().IsEmpty())
        navigation->Rescan();
}

void WndMovie::ShowOperation(const char* label) {
    if (engine::Label* text = CurOperationTxt.TryGet()) text->SetText(label);
}

void WndMovie::HidePanel() {
    if (Panel) Panel->SetActive(false);
}

// HidePanel alone leaves the time scale at 0, which lets the user place things in a halted fight;
// this also sets it back to 1.
void WndMovie::Resume() {
    HidePanel();
    engine::World::Current().SetTimeScale(1);
}

void WndMovie::OnClickClose() {
    Resume();
    SetModeState(ModeState::MissionStart);
}

// The kind of point and the operation are set together, so the step never pairs the new operation
// with the kind of an earlier button. The other two marker buttons work alike.
void WndMovie::OnClickSpawn1() {
    ShowOperation("设置任意出怪点");
    if (SubMission_Movie* mission = Mission()) {
        mission->PointType = PointKind::AnyWhere;
        mission->CurOperation = Operation::AddAnyWhereSpawnPoint;
    }
    HidePanel();
}

void WndMovie::OnClickSpawn2() {
    ShowOperation("设置固定出怪点");
    if (SubMission_Movie* mission = Mission()) {
        mission->PointType = PointKind::FixedPoint;
        mission->CurOperation = Operation::AddFixedSpawnPoint;
    }
    HidePanel();
}

void WndMovie::OnClickTargetIdSpawn() {
    ShowOperation("设置指定ID出怪点");
    if (SubMission_Movie* mission = Mission()) {
        mission->PointType = PointKind::TargetIdSpawn;
        mission->CurOperation = Operation::AddTargetIdPoint;
    }
    HidePanel();
}

void WndMovie::OnClickPutObstacle1() {
    ShowOperation("放置砖块");
    // The name is set before the operation, so ObstacleName() already answers when the step starts
    // to place obstacles.
    _obstacleName = kObstacle;
    if (SubMission_Movie* mission = Mission()) mission->CurOperation = Operation::AddObstacle;
    HidePanel();
}

// Ends the placing and hands the markers' points to the level. The level's list is replaced as a
// whole, so without markers it becomes empty.
void WndMovie::OnClickHideSpawnPoint() {
    ShowOperation("出怪点设置结束");
    SubMission_Movie* mission = Mission();
    if (!mission) return;
    mission->CurOperation = Operation::Null;
    std::vector<engine::Ref<engine::Transform>> points;
    for (const engine::Ref<MovieSpawnPoint>& marker : mission->SpawnPointList) {
        if (!marker) continue;
        if (marker->SpwanPoint) points.push_back(marker->SpwanPoint);
        // Markers are hidden, not destroyed: they stay in SpawnPointList, where OnClickStartSpawn
        // still reads their monster ids.
        marker->GameObject().SetActive(false);
    }
    if (MissionManager* level = Level()) level->SpawnPoints = std::move(points);
}

// Destroys the placed obstacles, resets the ground tiles and then empties the list. Entries may
// already be dead, so each reference is tested first. The tiles stay listed, as they are reused.
void WndMovie::OnClickClearObs() {
    ShowOperation("清楚障碍");
    _obstacleName.clear();
    SubMission_Movie* mission = Mission();
    if (!mission) return;
    mission->CurOperation = Operation::ClearObs;
    for (const engine::Ref<engine::GameObject>& obstacle : mission->ObsList)
        if (obstacle) engine::Destroy(*obstacle);
    for (const engine::Ref<AdsGround>& tile : mission->GroundList)
        if (tile) tile->Reset();
    mission->ObsList.clear();
}

// With the list emptied, a later start finds no marker to spawn at. Timers armed earlier still
// fire, but do nothing once their point is gone.
void WndMovie::OnClickClearSpawn() {
    ShowOperation("清楚指定出怪点");
    SubMission_Movie* mission = Mission();
    if (!mission) return;
    mission->CurOperation = Operation::ClearSpawn;
    for (const engine::Ref<MovieSpawnPoint>& marker : mission->SpawnPointList)
        if (marker) engine::Destroy(marker->GameObject());
    mission->SpawnPointList.clear();
}

void WndMovie::OnMonsterChanged(int index) {
    const engine::Dropdown* dropdown = dropdownMonster.TryGet();
    // On a bad index or an unreadable caption the earlier _monsterId stays in use.
    if (!dropdown || index < 0 || index >= static_cast<int>(dropdown->Options.size())) {
        engine::log::Error("录制面板: 没有第 {} 个怪物选项", index);
        return;
    }
    const std::string& caption = dropdown->Options[static_cast<size_t>(index)];
    const std::optional<int> id = MonsterIdOfOption(caption);
    if (!id) {
        engine::log::Error("录制面板: 选项 \"{}\" 不以怪物编号开头", caption);
        return;
    }
    _monsterId = *id;
}

// The delay is read before Resume, so a wrong text leaves the panel open and time stopped for
// another try. The mode goes to MissionStart after the timers are armed.
void WndMovie::OnClickStartSpawn() {
    const std::string typed = InputFieldSpawnDelay ? InputFieldSpawnDelay->Text() : std::string();
    const std::optional<float> delay = SpawnDelayOf(typed);
    if (!delay) {
        engine::log::Error("录制面板: 出怪延迟 \"{}\" 不是秒数，没有出怪", typed);
        return;
    }
    Resume();
    if (SubMission_Movie* mission = Mission()) {
        for (const engine::Ref<MovieSpawnPoint>& marker : mission->SpawnPointList) {
            // An id of 0 marks a point without a monster.
            if (!marker || marker->MonsterId == 0) continue;
            SpawnAt(marker->SpwanPoint, marker->MonsterId, *delay);
        }
    }
    SetModeState(ModeState::MissionStart);
}

// Arms two timers for one marker. A delay of 2 shows the effect at 1.5 s and the monster at 2 s. A
// delay of 0.3 gives the effect max(0, -0.2) = 0 s, so the lead shrinks to 0.3 s, and a negative
// delay makes both 0.
void WndMovie::SpawnAt(const engine::Ref<engine::Transform>& point, int monsterId, float delay) {
    // Finished timers are dropped here, or the list would grow with each start.
    std::erase_if(_timers, [](const std::shared_ptr<Timer>& timer) { return !timer || timer->IsFinish(); });
    // Real-time timers: the recording runs whatever the time scale.
    std::shared_ptr<Timer> fx = Timer::AddTimer(std::max(0.0f, delay - kFxLead), {}, false, true);
    // The reference is captured by value, because the parameter refers to a marker's member and
    // the marker may be destroyed before the timer fires. For the same reason the point is tested
    // again inside.
    fx->OnCompleted(Callback<>::From([point] {
        GamePool* pool = GamePool::instance();
        if (!point || !pool) return;
        if (engine::Ref<engine::GameObject> effect = pool->GetGO(kSpawnFx, true, PoolType::Effect))
            effect->Transform().SetPosition(point->Position());
    }));
    std::shared_ptr<Timer> monster = Timer::AddTimer(std::max(0.0f, delay), {}, false, true);
    monster->OnCompleted(Callback<>::From([point, monsterId] {
        // The monster is looked up when the timer fires, so an id that is not in the table shows
        // its error after the delay, with the effect possibly already played.
        const MonsterData* row = RefMonsterList::Instance().Get(monsterId);
        if (!row) {
            engine::log::Error("录制面板: 怪物 {} 不在怪物表中", monsterId);
            return;
        }
        RoomDataManager* room = RoomDataManager::instance();
        if (!point || !room) return;
        room->CreateMonster(*row, point->Position(), kMonsterFacing, kMonsterHealth, false,
                            MonsterGroupType::Normal);
    }));
    _timers.push_back(std::move(fx));
    _timers.push_back(std::move(monster));
}

// A marker counts twice while both its timers wait: with a delay of 2 it adds 2 at first and 1
// once the effect's timer has finished.
size_t WndMovie::PendingSpawns() const {
    return static_cast<size_t>(
        std::count_if(_timers.begin(), _timers.end(),
                      [](const std::shared_ptr<Timer>& timer) { return timer && !timer->IsFinish(); }));
}

// The callbacks do not depend on the window, so timers left running would still bring in monsters
// after it is destroyed.
void WndMovie::DropTimers() {
    for (const std::shared_ptr<Timer>& timer : _timers)
        if (timer && !timer->IsFinish()) Timer::DelTimer(timer);
    _timers.clear();
}

}  // namespace game::dev
