#pragma once
/// The fight's head-up display: the run level ("Lv." and a number) with its experience bar,
/// the run's gold, the stage strip and the warning banner, over its view
/// `WndGameConsoleMono`. It owns the run-level logic: killed monsters fill the bar, a full bar
/// below the level's cap marks a pending level-up (`IsLevelUp`) that the exit door turns into
/// a passive choice, and closing that choice advances the run level (`ResetSlider`).
///
/// Gold, diamonds, equipment and relics picked up in the world fly to the display as icons.
#include <string>

#include "config/level/ref_level_list.h"
#include "config/reward/ref_reward_list.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "fight/mode/fight_panels.h"
#include "ui/fight/hud/wnd_game_console_mono.h"
#include "ui/framework/base_mono.h"
#include "ui/framework/base_wnd_singleton.h"

namespace game {

class WndGameConsole : public BaseWndSingleton<WndGameConsole, WndGameConsoleMono>, public FightConsole {
public:
    /// Binds to the view and resets the display for a new run.
    void OnInit(WndGameConsoleMono* view) override;

    /// Adds a monster's experience share to the bar; may mark a level-up.
    void SetSlider(float value) override;
    /// Raises the bar to `value` (the end of a spawning step, a resumed run); may mark a
    /// level-up. `backupLevel` is the run level that the value belongs to.
    void SetAbsSlider(float value, int backupLevel) override;
    /// Closing a level-up choice: advances the run level.
    void ResetSlider();
    /// The bar to 0 and its maximum to `value`.
    void SetSliderMax(float value);

    /// A gold or diamond fly-in from the world position `pos`; gold also counts up the run's
    /// gold by `value`.
    void AddGold(RewardType type, engine::Vec3 pos, int value, float coin) override;
    /// An equipment fly-in from the world position `pos` to the bag.
    void AddEquip(engine::Vec3 pos, int equipID) override;
    /// A relic fly-in from the world position `pos`.
    void AddRelic(engine::Vec3 pos, int relicID) override;
    /// Shows (true) or hides the warning banner with `text`.
    void ShowWarning(bool value, const std::string& text) override;
    /// The stage strip of a chapter level, by level id.
    void SetLevelText(int level) override;
    /// The stage strip of an endless level.
    void SetEndlessLevelText(int level) override;
    /// The stage strip's element icon (an endless run's element of the day).
    void SetLevelElement(int element) override;
    /// The experience bar, 0 to 1.
    float SliderValue() const { return _slider; }

    /// The run level, 1 at the start of a fight.
    int Level() const { return _levelBackup; }
    void SetLevel(int level) override;
    /// Gold earned in this run, as shown.
    int gold() const override { return _gold; }
    void Setgold(int value) override;
    bool HasView() const override { return static_cast<bool>(mono); }
    bool LevelUpPending() const override { return IsLevelUp; }

    /// A level-up is pending: the bar is full and the run level is below the level's cap.
    bool IsLevelUp = false;

private:
    /// The bar's value, clamped to 0 .. `_sliderMax`, shown on the view's fill.
    void SetBar(float value);
    /// The level row whose `MaxLevel` caps the run level: of `levelId` above 0, else of the
    /// current mission.
    static const LevelData* CapRow(int levelId);
    void ShowGold();
    void ShowLevel();

    int _levelBackup = 1;
    int _gold = 0;
    /// The gold the label shows; it counts up to `_gold` when a coin lands.
    int _shownGold = 0;
    float _slider = 0.0f;
    float _sliderMax = 1.0f;
};

}  // namespace game
