#pragma once
/// The cheat canvas "Canvas_Cheat": a main panel of switches and sliders for the fight's looks
/// and a fight panel that spawns test monsters at the level's spawn points. Only `--dev` loads
/// it (key F2 shows it); the switches are kept here and nothing of the game reads them.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/delegate.h"
#include "engine/core/ref.h"
#include "ui/framework/base_mono.h"

namespace engine {
class Dropdown;
class InputField;
class Label;
class Object;
class Slider;
class Toggle;
}  // namespace engine

namespace game::dev {

class CheatConsole final : public BaseMono {
public:
    static constexpr std::string_view kLayout = "UI/Layouts/Dev/Canvas_Cheat";
    /// The pooled warning effect shown where a test monster is about to appear.
    static constexpr std::string_view kSpawnEffect = "109022";

    static inline engine::Ref<CheatConsole> Instance;

    // The canvas's switches, with their start values.
    static inline bool DeadShake = true, HitFix = true, GoldAnim = true, IgnoreDamage = false, UIInfo = true,
                       SelfHpBar = true, DmgTxt = true, EnemyBar = true, AutoFight = false;
    static inline float TimeScale = 1.0f, SkillNum = 1.0f, SkillSpan = 0.5f;
    static inline int Chapter = 1, LevelId = 0, BossId = 0, MonsterId = 0;
    static inline std::string SceneName;
    /// Puts the switches back to their start values (a new run).
    static void ResetSwitches();

    /// Run by the key F; nothing in the game sets it.
    engine::Delegate<void(engine::Object*)> funOpen;

    engine::Ref<engine::GameObject> goPanelMain, goPanelFight;
    engine::Ref<engine::Toggle> toggleDeadShake, toggleHitFix, toggleGoldAnim, toggleIgnoreDamage,
        toggleUIInfo, toggleSelfHpBar, toggleDmgTxt, toggleEnemyBar, toggleAutoFight;
    engine::Ref<engine::Slider> sliderTimeScale, sliderSkillNum, sliderSkillSpan, sliderChapter;
    engine::Ref<engine::Label> txtTimeScale, txtSkillNum, txtSkillSpan, txtChapter;
    engine::Ref<engine::InputField> InputFieldLevelId, InputFieldBossId;
    engine::Ref<engine::GameObject> btnGold, btnDiamond, btnMaterial, btnStartLevel;
    engine::Ref<engine::InputField> InputFieldMonsterId, InputFieldSpawnDelay, InputFieldSpawnIndex,
        InputFieldHp;
    engine::Ref<engine::Dropdown> dropdownFacing;
    engine::Ref<engine::GameObject> btnSpawn, btnCloseMain, btnCloseFight;

    /// Creates the canvas from "Canvas_Cheat" once, kept across scene loads.
    static void Load();
    /// Shows the canvas with the panel that fits: the fight panel while a run is on.
    static void Show();
    static void Hide();

    /// Every change of `slider` writes its value, formatted by `format` ("{:.1f}"), into `txt`;
    /// `call`, when given, listens too.
    static void BindSliderText(engine::Slider* slider, engine::Label* txt, std::function<void(float)> call,
                               std::string format);

    /// Spawns `MonsterId` at spawn point `index` of the running level after the delay typed
    /// in `InputFieldSpawnDelay`, with its warning effect half a second earlier. `moveDrop` 1
    /// faces it a random way, 2 faces it left. A delay that is no number, an index that names
    /// no spawn point or an unknown monster is logged and spawns nothing.
    void SpawnMonster(int index, int moveDrop, int hp);

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    /// Once its nodes are bound: texts, widgets, hidden.
    void Prepare();
    void WireWidgets();
    void OnSpawnClicked();
    void SetTexts();
};

}  // namespace game::dev
