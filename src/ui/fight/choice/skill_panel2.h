#pragma once
/// The chapter run's passive choice: three offers (or, at a chapter's start, three fixed
/// ones), a take-all for a rewarded video, and the first choice of the player's life guided
/// to the best offer. The offers are saved at once, so that a resumed run shows them again.
/// Closing it (unless it was a start panel) advances the run level on the head-up display.
#include <cstddef>
#include <string_view>

#include "engine/core/ref.h"
#include "fight/mode/fight_panels.h"
#include "ui/fight/choice/skill_panel_base.h"

namespace game {

class SkillPanel2 : public SkillPanelBase, public FightLevelUpChoice {
public:
    static constexpr int kTitleText = 2077;
    static constexpr int kDescText = 2078;
    static constexpr int kAllGetText = 2076;
    /// The fixed offers of a chapter's start panel, in order.
    static constexpr std::string_view kStartPassives[] = {"100048", "100066", "100067"};

    void OnOpen(bool isTest) override;
    std::vector<PassiveData*> GetPassives(int n) override;
    void Close() override;
    void ShowItem(bool isShow) override;

    /// The start panel of a chapter's first level.
    void OpenOnStart() override;
    bool IsOpen() const override { return SkillPanelBase::IsOpen(); }
    /// Takes all three offers after a rewarded video.
    void AllGetBtnClick(engine::GameObject* go);

    engine::Ref<engine::GameObject> AllGetBtn;
    engine::Ref<engine::Label> Language_AllGet;
    bool isStartPanel = false;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
    /// The shared part of both openings: texts, take-all, pause.
    void OpenCommon();
    /// The first choice of the player's life: no take-all, and the general guide points at
    /// the best of the three offers; its tap confirms that one alone.
    void GuideFirstChoice();
    static constexpr size_t kGuidedOffers = 3;
    /// The number of the choice within the run, as the confirmation records it.
    virtual int ChoiceNumber() const { return 1; }
};

}  // namespace game
