#include "ui/fight/result/result_panel.h"

// Not built yet: the totals are kept, and opening pays and shows nothing.

namespace game {

void ResultPanel::AddGold(int) {}
void ResultPanel::AddExpAndReward(int exp, const std::vector<int>& rewards) {
    GetGameExp += exp;
    RewardList.insert(RewardList.end(), rewards.begin(), rewards.end());
}
void ResultPanel::AddEquipDrop(int dropid) { RewardList.push_back(dropid); }
void ResultPanel::AddMats(const std::string& mats) { Mats += Mats.empty() ? mats : "|" + mats; }
void ResultPanel::SetCurrentData(int) {}
void ResultPanel::OnOpen() {}

}  // namespace game
