#pragma once
/// What the battle flow asks of the fight interface above it: the interface's start, the run's
/// passive book, and the panels that the steps, the doors and the modes open or fill. Each
/// panel implements its own small interface here; the fight interface connects itself
/// (`FightPanels::ui`) while it lives and answers for the panels that it holds at the time of
/// each ask, so that a panel built late (at its first reward) or put in place afterwards is the
/// one reached. While nothing is connected (tests without an interface, before the fight's
/// start) every panel reads as none and the flow goes on without it. A field of the flow that
/// refers to the interface's component is visited through `FightInterfaceField`.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/world.h"
#include "fight/fighter/damage_links.h"
#include "foundation/core/upward_link.h"

namespace engine {
class FieldVisitor;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

struct EndlessConfigData;
struct EquipData;
struct PassiveData;
class RoleInfo;
class UIFightBase;
class WndComboMono;
enum class Element : int;
enum class RewardType : int32_t;

/// The head-up display: the run level and its experience bar, the run's gold, the stage strip,
/// the warning banner and the fly-ins of pickups.
class FightConsole {
public:
    virtual ~FightConsole() = default;
    /// A gold or diamond fly-in from the world position `pos`; gold also counts up the run's
    /// gold by `value`.
    virtual void AddGold(RewardType type, engine::Vec3 pos, int value, float coin) = 0;
    /// An equipment fly-in from the world position `pos` to the bag.
    virtual void AddEquip(engine::Vec3 pos, int equipID) = 0;
    /// A relic fly-in from the world position `pos`.
    virtual void AddRelic(engine::Vec3 pos, int relicID) = 0;
    /// Shows (true) or hides the warning banner with `text`.
    virtual void ShowWarning(bool value, const std::string& text) = 0;
    /// Adds a monster's experience share to the bar; may mark a level-up.
    virtual void SetSlider(float value) = 0;
    /// Raises the bar to `value`; `backupLevel` is the run level that the value belongs to.
    virtual void SetAbsSlider(float value, int backupLevel) = 0;
    /// The stage strip of a chapter level, by level id.
    virtual void SetLevelText(int level) = 0;
    /// The stage strip of an endless level.
    virtual void SetEndlessLevelText(int level) = 0;
    /// The stage strip's element icon.
    virtual void SetLevelElement(int element) = 0;
    virtual void SetLevel(int level) = 0;
    /// Gold earned in this run, as shown.
    virtual int gold() const = 0;
    virtual void Setgold(int value) = 0;
    /// The display is bound to its view.
    virtual bool HasView() const = 0;
    /// A level-up waits for the exit door: the bar filled below the level's cap.
    virtual bool LevelUpPending() const = 0;
};

/// The end screen of a chapter run, which collects what the run earns until it opens. It is
/// also the run's result list that kills record their drops into.
class FightChapterResult : public FightResultDrops {
public:
    /// The run's gold: chapter gold, boss gold, a resumed snapshot's gold.
    virtual void AddGold(int gold) = 0;
    /// A cleared level's experience, or a boss step's rewards, or a resumed snapshot's totals.
    virtual void AddExpAndReward(int exp, const std::vector<int>& rewards) = 0;
    /// The level the run is in.
    virtual void SetCurrentData(int levelId) = 0;
    /// Pays, saves and shows the result; once a run.
    virtual void OnOpen() = 0;
};

/// The end screen of an endless run.
class FightEndlessResult {
public:
    virtual ~FightEndlessResult() = default;
    /// Gold earned in the run.
    virtual void AddGold(int gold) = 0;
    /// Opens the result for `row` (none when the hero fell in the first level); once a run.
    virtual void OnOpen(const EndlessConfigData* row) = 0;
};

/// The revive offer after the hero's death.
class FightReviveOffer {
public:
    virtual ~FightReviveOffer() = default;
    /// Starts the offer.
    virtual void OnOpen() = 0;
};

/// The level-up passive choice of a chapter run.
class FightLevelUpChoice {
public:
    virtual ~FightLevelUpChoice() = default;
    /// Opens the choice; `isTest` is the developer's opening.
    virtual void OnOpen(bool isTest) = 0;
    /// The start panel of a chapter's first level.
    virtual void OpenOnStart() = 0;
    /// The choice shows.
    virtual bool IsOpen() const = 0;
};

/// The endless run's passive choice, which the fight interface builds for the endless mode and
/// the endless mode holds.
class FightEndlessChoice {
public:
    virtual ~FightEndlessChoice() = default;
    /// `chapter`: the number of choices owed.
    virtual void OnOpen(int chapter) = 0;
};

/// The confirmations that follow a passive choice.
class FightChoiceConfirm {
public:
    virtual ~FightChoiceConfirm() = default;
    /// A confirmation shows or waits to show.
    virtual bool Busy() const = 0;
};

/// The tutorial's overlay: the tips box and the hand that leads the hero.
class FightGuide {
public:
    virtual ~FightGuide() = default;
    /// An empty text hides the box.
    virtual void SetTips(const std::string& tips) = 0;
    /// Shows the hand and starts its glide from the hero to the screen point of `Pos3d`.
    virtual void GotoPos(engine::Vec3 Pos3d) = 0;
    virtual void ActiveHand(bool active) = 0;
};

/// The adventure event window.
class FightEventWindow {
public:
    virtual ~FightEventWindow() = default;
    /// Opens event `eventId`; false when the event has no record.
    virtual bool OnOpen(int eventId) = 0;
};

/// The nine-card reward game.
class FightLotteryNine {
public:
    virtual ~FightLotteryNine() = default;
    virtual void OnOpen() = 0;
};

/// The status of a lent weapon or hero over the hero.
class FightTrialStatus {
public:
    virtual ~FightTrialStatus() = default;
    /// Starts an item loan of `count` levels.
    virtual void Init(const EquipData& equip, int count) = 0;
    /// Starts a hero loan of `count` levels.
    virtual void Init(const RoleInfo& info, int count) = 0;
    /// A level of the run was completed.
    virtual void UpdateOnLevelCompelted() = 0;
};

/// The boss's health bar, which the boss steps make and hold themselves.
class FightBossBar {
public:
    virtual ~FightBossBar() = default;
    virtual void Init(int bossid, int maxHp, Element element) = 0;
    /// Takes `hpdamage` off the shared health.
    virtual void SetValue(int hpdamage) = 0;
    /// Destroys the bar.
    virtual void Clear() = 0;
    virtual int CurHp() const = 0;
};

/// The kill-streak banner of the network arena.
class FightComboWindow {
public:
    virtual ~FightComboWindow() = default;
    /// Binds to its view.
    virtual void OnInit(WndComboMono* view) = 0;
};

/// The fight interface: its start, the run's passive book and the panels that it holds. A
/// panel that it has not (a layout that failed) reads as null; a panel built at its first ask
/// is built by the ask.
class FightInterface {
public:
    virtual ~FightInterface() = default;
    /// Builds the panels for a new fight; once, at the fight's start.
    virtual void Init() = 0;
    /// Records `addCount` copies of `dt` in the book and applies combinations; the caller gives
    /// `dt` itself to the hero.
    virtual void AddDic(const PassiveData& dt, int addCount) = 0;
    /// Takes a passive out of the book and off the hero.
    virtual void RemoveLearnSkill(const std::string& skillId) = 0;

    virtual FightConsole* Console() = 0;
    virtual FightChapterResult* ChapterResult() = 0;
    virtual FightEndlessResult* EndlessResult() = 0;
    virtual FightReviveOffer* ReviveOffer() = 0;
    /// The level-up choice, built first when it is not yet.
    virtual FightLevelUpChoice* LevelUpChoice() = 0;
    /// The level-up choice when it has been built, without building it.
    virtual FightLevelUpChoice* BuiltLevelUpChoice() = 0;
    virtual FightChoiceConfirm* ChoiceConfirm() = 0;
    virtual FightGuide* Guide() = 0;
    /// The event window, built first when it is not yet.
    virtual FightEventWindow* EventWindow() = 0;
    /// The nine-card game, built first when it is not yet.
    virtual FightLotteryNine* LotteryNine() = 0;
    virtual FightTrialStatus* TrialStatus() = 0;
    virtual FightComboWindow* Combo() = 0;
    /// Builds the endless run's passive choice, hidden, under `parent` (under the interface
    /// itself when null), just above the level-up choice when that stands under the same
    /// parent. Returns the choice's object, which implements `FightEndlessChoice`, or null when
    /// its layout failed.
    virtual engine::GameObject* BuildEndlessChoice(engine::Transform* parent) = 0;
};

/// The running world's connection to the fight interface.
class FightPanels : public engine::Service {
public:
    static FightPanels& Current() { return engine::World::Current().Get<FightPanels>(); }
    /// The connected interface, or null.
    static FightInterface* Ui() { return Current().ui.Get(); }
    /// The connected interface's head-up display, or null.
    static FightConsole* Console() {
        FightInterface* ui = Ui();
        return ui ? ui->Console() : nullptr;
    }

    UpwardLink<FightInterface> ui;
};

/// The visit of a field that refers to the fight interface's component (the mode manager's
/// "UIFightBase"): reading it from a scene, writing it and re-pointing it in a clone need the
/// component's type, which lives above the flow. The fight's setup fills the slot once per
/// process (`RegisterFightComponents`); while it is empty, a visit logs an error and leaves
/// the field as it is.
class FightInterfaceField {
public:
    using VisitSlot = void (*)(engine::FieldVisitor& visitor, std::string_view name,
                               engine::Ref<UIFightBase>& field);

    /// The process's slot.
    static FightInterfaceField& Slots();
    /// Visits `field` under `name` through the slot.
    static void Visit(engine::FieldVisitor& visitor, std::string_view name, engine::Ref<UIFightBase>& field);

    VisitSlot visit = nullptr;
};

}  // namespace game
