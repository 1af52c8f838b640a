#pragma once
/// The nine-offer passive choice: nine cards of which up to `maxChosenNum` are ticked and then
/// confirmed together; one rewarded video raises the number that may be ticked. It is opened
/// with the number of pages owed (`showCount`); each page's offers are saved with its number
/// in the endless choice record, so that a resumed run shows them again. No flow of the game
/// opens it.
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "ui/fight/choice/skill_panel_base.h"

namespace game {

class SkillToggleItem;

class NineSkillsPanel : public SkillPanelBase {
public:
    static constexpr int kCounterText = 2154;
    static constexpr int kTitleText = 2176;
    static constexpr int kGetText = 1108;
    static constexpr int kDescText = 2152;
    static constexpr int kGetMoreText = 2153;
    /// How many cards may be ticked when a page opens.
    static constexpr int kChosenAtOpen = 3;
    /// Rewarded videos that may raise `maxChosenNum` on one page.
    static constexpr int MaxVideoNum = 1;

    /// Owes `showCount` more pages and shows the offers while any is owed.
    void OnOpen(int showCount);
    using SkillPanelBase::OnOpen;
    /// The saved offers of the current page, else the older draw saved for it.
    std::vector<PassiveData*> GetPassives(int n) override;
    /// The next page, or closing after the last.
    void CheckPassiveItem() override;
    void ShowItem(bool isShow) override;

    /// A ticked card is unticked (false); an unticked one is ticked while fewer than
    /// `maxChosenNum` are (true); otherwise false.
    bool SetChosen(SkillToggleItem& item);
    /// Confirms the ticked offers in the order they were ticked.
    void AllGetBtnClick(engine::GameObject* go);
    /// A rewarded video allows one card more.
    void GetMoreClick(engine::GameObject* go);

    /// The page being shown: 0 for the first of a run, counting from the difficulty level.
    int Page() const;
    /// The ticked offers, in the order ticked.
    std::vector<PassiveData*> Chosen() const;

    int maxChosenNum = kChosenAtOpen;
    engine::Ref<engine::GameObject> GetBtn, GetBtn_Count, GetMoreChanceBtn;
    engine::Ref<engine::Label> GetBtn_Txt, GetBtn_Count_Txt, GetMoreChanceBtn_Txt;
    std::vector<engine::Ref<SkillToggleItem>> skillToggleItems;
    std::vector<engine::Ref<SkillToggleItem>> skillChosenToggleItems;
    int nowVideoNum = MaxVideoNum;
    /// Pages still owed.
    int showCount = 0;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;

private:
    /// The counter, title, explanation and which buttons show.
    void Refresh();
};

}  // namespace game
