#pragma once
/// The older single-panel passive choice: three offers, a button to the pause window's list of
/// learned passives, and a re-roll for a rewarded video that draws new offers with at least
/// one above quality 1. The offers are saved with the level id, so that the same level shows
/// them again until a re-roll is paid. No flow of the game opens it; the interface root keeps
/// it for its reference to the confirmation panel. Closing it advances the run level on the
/// head-up display.
#include <string_view>

#include "engine/core/ref.h"
#include "ui/fight/choice/skill_panel_base.h"

namespace game {

class SkillPanel : public SkillPanelBase {
public:
    static constexpr int kTitleText = 2048;
    static constexpr int kDescText = 2075;
    static constexpr int kChangeText = 2074;
    static constexpr int kChangeDesText = 2196;

    /// Shows the offers unless `isTest`.
    void OnOpen(bool isTest) override;
    /// The saved offers of the current level while no re-roll is pending; else a new draw,
    /// saved with the level id.
    std::vector<PassiveData*> GetPassives(int n) override;
    void Close() override;
    void ShowItem(bool isShow) override;

    engine::Ref<engine::GameObject> HaveLearnBtn, ChangeBtn;
    engine::Ref<engine::Label> Language_Change, Language_ChangeDes;
    /// A paid re-roll waits for the next draw.
    bool _changeRandom = false;
    /// The next draw lifts one offer above quality 1.
    bool needUP = false;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;

private:
    void OnHaveLearnClick(engine::GameObject* go);
    void OnChangeClick(engine::GameObject* go);
};

}  // namespace game
