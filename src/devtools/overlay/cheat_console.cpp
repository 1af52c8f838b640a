/*
 * Builds a single hidden canvas whose widgets write straight into static switches, so the values
 * exist with or without the canvas. Load creates it and has its widgets wired once; Show refreshes
 * the texts and picks the main or the fight panel. On the fight panel, the spawn button parses the
 * typed fields and passes them to SpawnMonster. That checks the monster, delay, level and spawn
 * point first, then queues one timer for the warning effect and one for the monster itself.
 */
#include "devtools/overlay/cheat_console.h"

#include <fmt/format.h>

#include "config/monster/ref_monster_list.h"
#include "devtools/overlay/cheat_rules.h"
#include "engine/core/log.h"
#include "engine/core/parse.h"
#include "engine/nav/navigation.h"
#include "engine/platform/input.h"
#include "engine/scene/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/text_widgets.h"
#include "engine/ui/widgets.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/fighter/roster/room_data_manager.h"
#include "fight/mode/game_mode_manager.h"
#include "fight/mode/mission_manager.h"
#include "foundation/core/random_tool.h"
#include "foundation/pool/game_pool.h"
#include "foundation/timers/timer_system.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/view_binding.h"
#include "ui/framework/text_components.h"
#include "ui/framework/view_builder.h"

namespace game::dev {
namespace {

// The canvas's own texts.
enum Text : int {
    // The ids count up by one from 25900, so kTitleFight is 25901 and kClose is 25929. The order
    // has to match the language table: an entry put in the middle shifts the ids of all that
    // follow.
    kTitleMain = 25900,
    kTitleFight,
    kDeadShake,
    kHitFix,
    kGoldAnim,
    kIgnoreDamage,
    kUIInfo,
    kSelfHpBar,
    kDmgTxt,
    kEnemyBar,
    kAutoFight,
    kTimeScale,
    kSkillNum,
    kSkillSpan,
    kChapter,
    kLevelId,
    kBossId,
    kGold,
    kDiamond,
    kMaterial,
    kStartLevel,
    kMonsterId,
    kSpawnDelay,
    kSpawnIndex,
    kHealth,
    kSpawn,
    kFacingKeep,
    kFacingRandom,
    kFacingLeft,
    kClose,
};

std::string Tr(int id) { return RefLanguageList::Instance().GetNewLanguage(id); }

// A missing node or label is passed over silently, so a renamed layout node shows up only as an
// untranslated text. The search includes inactive children, because Show sets the texts before it
// switches the panels on.
void Label(engine::Transform& root, std::string_view path, int id) {
    if (engine::Transform* node = root.Find(path))
        if (engine::Label* label = node->GameObject().GetComponentInChildren<engine::Label>(true))
            label->SetText(Tr(id));
}

void Placeholder(engine::InputField* field, int id) {
    if (field && field->Placeholder) field->Placeholder->SetText(Tr(id));
}

// The listener keeps a reference to `value`, which must therefore outlive the toggle; the callers
// pass static members. The toggle is set without notifying, so placing the start state does not
// count as a change.
void BindToggle(engine::Toggle* toggle, bool& value) {
    if (!toggle) return;
    toggle->SetIsOnWithoutNotify(value);
    toggle->onValueChanged.Add(
        engine::Delegate<void(bool)>::Owned(*toggle, [&value](bool on) { value = on; }));
}

}  // namespace

// Repeats the start values written in the header, so the two must be changed together. It touches
// only the statics; widgets pick the values up in WireWidgets.
void CheatConsole::ResetSwitches() {
    DeadShake = HitFix = GoldAnim = UIInfo = SelfHpBar = DmgTxt = EnemyBar = true;
    IgnoreDamage = AutoFight = false;
    TimeScale = SkillNum = 1.0f;
    SkillSpan = 0.5f;
    Chapter = 1;
    LevelId = BossId = MonsterId = 0;
    SceneName.clear();
}

// Calling it again while a canvas exists does nothing. Awake, not this method, fills Instance, and
// a layout that fails to build leaves it empty, so a later call can try again.
void CheatConsole::Load() {
    if (Instance) return;
    CheatConsole* made = BuildView<CheatConsole>(kLayout, nullptr);
    if (!made) return;
    engine::Transform& transform = made->Transform();
    transform.SetLocalPosition({0, 0, 0});
    transform.SetLocalScale({1, 1, 1});
    made->GameObject().DontDestroyOnLoad();
    // Comes after BuildView because wiring needs the widget references that BindNode has
    // collected.
    made->Prepare();
}

void CheatConsole::Show() {
    CheatConsole* console = Instance.TryGet();
    if (!console) return;
    const bool fighting = GameModeManager::Instance() != nullptr;
    // The texts are read when shown: the canvas is made before the lobby loads its tables.
    console->SetTexts();
    console->GameObject().SetActive(true);
    // Both panels are set at each showing, since the canvas may last have been open in the other
    // state.
    CommonFunction::SetObjActive(console->goPanelMain, !fighting);
    CommonFunction::SetObjActive(console->goPanelFight, fighting);
}

// Only deactivates the canvas; Instance and the wiring stay, so Show can bring it back.
void CheatConsole::Hide() {
    if (CheatConsole* console = Instance.TryGet()) console->GameObject().SetActive(false);
}

// Offers a layout node to one field after another; the chain stops at the first Keep that accepts
// it. The strings must equal the node names in the layout, and a name that matches none is
// ignored, leaving its field empty.
void CheatConsole::BindNode(std::string_view name, engine::GameObject& object) {
    using view_binding::Keep;
    Keep(name, object, "goPanelMain", goPanelMain) || Keep(name, object, "goPanelFight", goPanelFight) ||
        Keep(name, object, "toggleDeadShake", toggleDeadShake) ||
        Keep(name, object, "toggleHitFix", toggleHitFix) ||
        Keep(name, object, "toggleGoldAnim", toggleGoldAnim) ||
        Keep(name, object, "toggleIgnoreDamage", toggleIgnoreDamage) ||
        Keep(name, object, "toggleUIInfo", toggleUIInfo) ||
        Keep(name, object, "toggleSelfHpBar", toggleSelfHpBar) ||
        Keep(name, object, "toggleDmgTxt", toggleDmgTxt) ||
        Keep(name, object, "toggleEnemyBar", toggleEnemyBar) ||
        Keep(name, object, "toggleAutoFight", toggleAutoFight) ||
        Keep(name, object, "sliderTimeScale", sliderTimeScale) ||
        Keep(name, object, "sliderSkillNum", sliderSkillNum) ||
        Keep(name, object, "sliderSkillSpan", sliderSkillSpan) ||
        Keep(name, object, "sliderChapter", sliderChapter) ||
        Keep(name, object, "txtTimeScale", txtTimeScale) || Keep(name, object, "txtSkillNum", txtSkillNum) ||
        Keep(name, object, "txtSkillSpan", txtSkillSpan) || Keep(name, object, "txtChapter", txtChapter) ||
        Keep(name, object, "InputFieldLevelId", InputFieldLevelId) ||
        Keep(name, object, "InputFieldBossId", InputFieldBossId) || Keep(name, object, "btnGold", btnGold) ||
        Keep(name, object, "btnDiamond", btnDiamond) || Keep(name, object, "btnMaterial", btnMaterial) ||
        Keep(name, object, "btnStartLevel", btnStartLevel) ||
        Keep(name, object, "InputFieldMonsterId", InputFieldMonsterId) ||
        Keep(name, object, "InputFieldSpawnDelay", InputFieldSpawnDelay) ||
        Keep(name, object, "InputFieldSpawnIndex", InputFieldSpawnIndex) ||
        Keep(name, object, "InputFieldHp", InputFieldHp) ||
        Keep(name, object, "dropdownFacing", dropdownFacing) || Keep(name, object, "btnSpawn", btnSpawn) ||
        Keep(name, object, "btnCloseMain", btnCloseMain) ||
        Keep(name, object, "btnCloseFight", btnCloseFight);
}

void CheatConsole::Awake() { Instance = engine::Ref<CheatConsole>(this); }

void CheatConsole::Prepare() {
    WireWidgets();
    // Hidden until a developer shows it; it starts when first shown.
    GameObject().SetActive(false);
    CommonFunction::SetObjActive(goPanelMain, false);
    CommonFunction::SetObjActive(goPanelFight, false);
}

// Clears Instance only if it still points here, so a canvas destroyed late cannot wipe out the
// entry of its successor.
void CheatConsole::OnDestroy() {
    if (Instance.TryGet() == this) Instance = {};
}

// Runs at each Show, so a changed language appears the next time the canvas is opened. The paths
// start at the canvas root and must follow the layout's nesting.
void CheatConsole::SetTexts() {
    engine::Transform& root = Transform();
    Label(root, "goPanelMain/Title", kTitleMain);
    Label(root, "goPanelFight/Title", kTitleFight);
    constexpr std::pair<std::string_view, int> kToggles[] = {
        {"toggleDeadShake", kDeadShake}, {"toggleHitFix", kHitFix},
        {"toggleGoldAnim", kGoldAnim},   {"toggleIgnoreDamage", kIgnoreDamage},
        {"toggleUIInfo", kUIInfo},       {"toggleSelfHpBar", kSelfHpBar},
        {"toggleDmgTxt", kDmgTxt},       {"toggleEnemyBar", kEnemyBar},
        {"toggleAutoFight", kAutoFight},
    };
    // The toggles sit under one parent, so the name alone completes the path, as in
    // "goPanelMain/Switches/toggleHitFix".
    for (const auto& [name, id] : kToggles) Label(root, fmt::format("goPanelMain/Switches/{}", name), id);
    Label(root, "goPanelMain/Sliders/TimeScaleRow/Name", kTimeScale);
    Label(root, "goPanelMain/Sliders/SkillNumRow/Name", kSkillNum);
    Label(root, "goPanelMain/Sliders/SkillSpanRow/Name", kSkillSpan);
    Label(root, "goPanelMain/Sliders/ChapterRow/Name", kChapter);
    Placeholder(InputFieldLevelId.TryGet(), kLevelId);
    Placeholder(InputFieldBossId.TryGet(), kBossId);
    Label(root, "goPanelMain/Grants/btnGold", kGold);
    Label(root, "goPanelMain/Grants/btnDiamond", kDiamond);
    Label(root, "goPanelMain/Grants/btnMaterial", kMaterial);
    Label(root, "goPanelMain/Levels/btnStartLevel", kStartLevel);
    Label(root, "goPanelMain/btnCloseMain", kClose);
    Label(root, "goPanelFight/Fields/MonsterIdRow/Name", kMonsterId);
    Label(root, "goPanelFight/Fields/SpawnDelayRow/Name", kSpawnDelay);
    Label(root, "goPanelFight/Fields/SpawnIndexRow/Name", kSpawnIndex);
    Label(root, "goPanelFight/Fields/HpRow/Name", kHealth);
    Label(root, "goPanelFight/btnSpawn", kSpawn);
    Label(root, "goPanelFight/btnCloseFight", kClose);
    // The order of the options is their meaning: the dropdown's index travels as `moveDrop` to
    // SpawnMonster, where 0 keeps the facing, 1 draws one and 2 turns left.
    if (engine::Dropdown* facing = dropdownFacing.TryGet())
        facing->SetOptions({Tr(kFacingKeep), Tr(kFacingRandom), Tr(kFacingLeft)});
}

// Must run only once for a canvas: listeners are added, not replaced, so a second run would attach
// them twice. Widgets absent from the layout are skipped one by one.
void CheatConsole::WireWidgets() {
    BindToggle(toggleDeadShake.TryGet(), DeadShake);
    BindToggle(toggleHitFix.TryGet(), HitFix);
    BindToggle(toggleGoldAnim.TryGet(), GoldAnim);
    BindToggle(toggleIgnoreDamage.TryGet(), IgnoreDamage);
    BindToggle(toggleUIInfo.TryGet(), UIInfo);
    BindToggle(toggleSelfHpBar.TryGet(), SelfHpBar);
    BindToggle(toggleDmgTxt.TryGet(), DmgTxt);
    BindToggle(toggleEnemyBar.TryGet(), EnemyBar);
    BindToggle(toggleAutoFight.TryGet(), AutoFight);
    BindSliderText(
        sliderTimeScale.TryGet(), txtTimeScale.TryGet(), [](float v) { TimeScale = v; }, "{:.1f}");
    BindSliderText(
        sliderSkillNum.TryGet(), txtSkillNum.TryGet(), [](float v) { SkillNum = v; }, "{:.0f}");
    BindSliderText(
        sliderSkillSpan.TryGet(), txtSkillSpan.TryGet(), [](float v) { SkillSpan = v; }, "{:.1f}");
    BindSliderText(
        sliderChapter.TryGet(), txtChapter.TryGet(), [](float v) { Chapter = int(v); }, "{:.0f}");
    // Start where the switches stand, and show it.
    auto place = [](engine::Slider* slider, engine::Label* txt, float value, const char* format) {
        if (!slider) return;
        // Setting the value without notifying leaves the listeners out, so the text has to be
        // written here as well. It is read back from the slider, so the label shows what the
        // slider really holds.
        slider->SetValueWithoutNotify(value);
        if (txt) txt->SetText(fmt::format(fmt::runtime(format), slider->Value()));
    };
    place(sliderTimeScale.TryGet(), txtTimeScale.TryGet(), TimeScale, "{:.1f}");
    place(sliderSkillNum.TryGet(), txtSkillNum.TryGet(), SkillNum, "{:.0f}");
    place(sliderSkillSpan.TryGet(), txtSkillSpan.TryGet(), SkillSpan, "{:.1f}");
    place(sliderChapter.TryGet(), txtChapter.TryGet(), float(Chapter), "{:.0f}");

    // The number is taken over when editing ends, and a text that does not parse leaves the old
    // value in place. The reference kept by the listener is good because the three targets are
    // static members.
    auto bindNumber = [this](engine::InputField* field, int& value) {
        if (!field) return;
        field->onEndEdit.Add(
            engine::Delegate<void(const std::string&)>::Owned(*this, [&value](const std::string& t) {
                int parsed = 0;
                if (engine::TryParse(t, parsed))
                    value = parsed;
                else
                    engine::log::Warning("cheat canvas: \"{}\" is no whole number", t);
            }));
    };
    bindNumber(InputFieldLevelId.TryGet(), LevelId);
    bindNumber(InputFieldBossId.TryGet(), BossId);
    bindNumber(InputFieldMonsterId.TryGet(), MonsterId);
    // An id of 0 means none has been chosen, and the field then stays as the layout has it.
    if (InputFieldMonsterId && MonsterId > 0) InputFieldMonsterId->SetText(std::to_string(MonsterId));

    CommonFunction::SetButtonClick(
        btnSpawn.TryGet(),
        CommonFunction::VoidDelegate::Owned(*this, [this](engine::GameObject*) { OnSpawnClicked(); }));
    // One delegate serves both close buttons; Hide is static and closes the whole canvas whichever
    // panel is up.
    auto close = CommonFunction::VoidDelegate::Owned(*this, [](engine::GameObject*) { Hide(); });
    CommonFunction::SetButtonClick(btnCloseMain.TryGet(), close);
    CommonFunction::SetButtonClick(btnCloseFight.TryGet(), close);
}

// Reads the fields afresh at the click and stops at the first text that is no number, so a typing
// error never leads to a spawn with a stale or default value.
void CheatConsole::OnSpawnClicked() {
    if (InputFieldMonsterId) {
        int id = 0;
        if (!engine::TryParse(InputFieldMonsterId->Text(), id)) {
            engine::log::Warning("cheat canvas: monster id \"{}\" is no whole number; nothing spawned",
                                 InputFieldMonsterId->Text());
            return;
        }
        // Stored before the other fields are checked, so the id is kept even when the spawn point
        // or health is then refused.
        MonsterId = id;
    }
    int index = 0, hp = 0;
    // A layout without this field falls back to spawn point 0.
    const std::string indexText = InputFieldSpawnIndex ? InputFieldSpawnIndex->Text() : "0";
    if (!engine::TryParse(indexText, index)) {
        engine::log::Warning("cheat canvas: spawn point \"{}\" is no whole number; nothing spawned",
                             indexText);
        return;
    }
    const std::string hpText = InputFieldHp ? InputFieldHp->Text() : "";
    // Health may be left empty: "" keeps hp at 0, "500" gives 500, and "abc" is logged and stops
    // the spawn.
    if (!hpText.empty() && !engine::TryParse(hpText, hp)) {
        engine::log::Warning("cheat canvas: health \"{}\" is no whole number; nothing spawned", hpText);
        return;
    }
    SpawnMonster(index, dropdownFacing ? dropdownFacing->Value() : 0, hp);
}

void CheatConsole::BindSliderText(engine::Slider* slider, engine::Label* txt, std::function<void(float)> call,
                                  std::string format) {
    // Both parts are required: without a label, `call` is not attached either.
    if (!slider || !txt) return;
    // Held as a Ref because the listener belongs to the slider and may run after the label is
    // gone; the text is then skipped.
    engine::Ref<engine::Label> label(txt);
    slider->onValueChanged.Add(
        engine::Delegate<void(float)>::Owned(*slider, [label, format = std::move(format)](float value) {
            // The format is checked only when it runs, so it must suit a float: "{:.1f}" turns 0.5
            // into "0.5", and "{:.0f}" turns 3 into "3".
            if (engine::Label* shown = label.TryGet())
                shown->SetText(fmt::format(fmt::runtime(format), value));
        }));
    if (call) slider->onValueChanged.Add(engine::Delegate<void(float)>::Owned(*slider, std::move(call)));
}

void CheatConsole::Update() {
    if (!engine::World::Current().Get<engine::Input>().KeyPressed("f")) return;
    if (!funOpen) {
        engine::log::Error("未启用Testing功能");
        return;
    }
    // The rescan comes first so that funOpen works with a current navigation map. Without a
    // navigation object the callback still runs.
    if (engine::Navigation* navigation = engine::World::Current().Find<engine::Navigation>())
        navigation->Rescan();
    funOpen(nullptr);
}

// All checks come before the first timer is queued, so a refused request leaves neither an effect
// nor a monster behind.
void CheatConsole::SpawnMonster(int index, int moveDrop, int hp) {
    const MonsterData* data = RefMonsterList::Instance().Get(MonsterId);
    if (!data) {
        engine::log::Warning("cheat canvas: no monster {} in the monster table; nothing spawned", MonsterId);
        return;
    }
    const std::optional<SpawnTiming> timing =
        SpawnTimingOf(InputFieldSpawnDelay ? InputFieldSpawnDelay->Text() : "");
    // No value means that the typed delay could not be used; there is then nothing to schedule.
    if (!timing) return;
    GameModeManager* modes = GameModeManager::Instance();
    // A missing mode manager and a manager without a mission both end up as null and share one
    // message.
    MissionManager* mission = modes ? modes->CurMission.TryGet() : nullptr;
    if (!mission) {
        engine::log::Warning("cheat canvas: no level is running; nothing spawned");
        return;
    }
    // The order of the tests matters: the range is settled before the list is indexed. With three
    // points, 0 to 2 go on to the last test, which refuses an entry whose point is gone, while -1
    // and 3 stop earlier.
    if (index < 0 || index >= int(mission->SpawnPoints.size()) || !mission->SpawnPoints[size_t(index)]) {
        engine::log::Warning("cheat canvas: the level has no spawn point {} (it has {}); nothing spawned",
                             index, mission->SpawnPoints.size());
        return;
    }
    // What both timers need, shared between them.
    struct Pending {
        // A Ref and not a pointer, as the level can be unloaded during the delay.
        engine::Ref<engine::Transform> point;
        // A copy of the table row, so typing another monster id during the delay does not change
        // the spawn already under way.
        MonsterData row;
        int health = 0;
        int moveDrop = 0;
    };
    // Shared ownership lets either timer run or be dropped first; the data goes away with the last
    // one that holds it.
    auto pending = std::make_shared<Pending>();
    pending->point = mission->SpawnPoints[size_t(index)];
    pending->row = *data;
    pending->health = TestMonsterHealth(hp);
    pending->moveDrop = moveDrop;
    TimerSystem& timers = TimerSystem::Inst();
    timers.AddTimer(timing->effectMs,
                    Callback<>::Owned(*this,
                                      [pending] {
                                          // Point and pool are looked up when the timer fires, not
                                          // when it is queued, and the effect is left out if
                                          // either has gone by then.
                                          engine::Transform* at = pending->point.TryGet();
                                          GamePool* pool = GamePool::instance();
                                          if (!at || !pool) return;
                                          if (engine::Ref<engine::GameObject> fx =
                                                  pool->GetGO(kSpawnEffect, true, PoolType::Effect))
                                              fx->Transform().SetPosition(at->Position());
                                      }),
                    false);
    timers.AddTimer(timing->monsterMs,
                    Callback<>::Owned(
                        *this,
                        [pending] {
                            // Checked again on its own, since the level may have ended between the
                            // effect and the monster.
                            engine::Transform* at = pending->point.TryGet();
                            RoomDataManager* room = RoomDataManager::instance();
                            if (!at || !room) return;
                            // The monster is created facing left, at -90 degrees of yaw.
                            engine::Ref<PlayerCtrl> monster =
                                room->CreateMonster(pending->row, at->Position(), {0, -90, 0},
                                                    pending->health, false, MonsterGroupType::Normal);
                            if (!monster) return;
                            // Facing is changed only after creation. Choice 1 draws a whole-degree
                            // yaw, choice 2 sets -90 explicitly, and 0 leaves the monster as
                            // CreateMonster delivered it.
                            if (pending->moveDrop == 1)
                                monster->Transform().SetEulerAngles({0, float(RandomTool::Range(0, 360)), 0});
                            else if (pending->moveDrop == 2)
                                monster->Transform().SetEulerAngles({0, -90, 0});
                        }),
                    true);
}

}  // namespace game::dev
