/*
 * Lets arena code reach scene objects without holding the components that own them. The normal,
 * lava and team components each register themselves in Awake, and the static getters here look the
 * matching one up on each call, giving an empty list or null when it is absent. The normal
 * component also runs the rank panel, whose open flag, switch objects, rows and button size change
 * together in SetRankPanel.
 */
#include "fight/mode/dormant/my_game_mgr_extensions.h"

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets.h"
#include "fight/fighter/roster/room_data_manager.h"
#include "fight/mode/dormant/my_game_manager.h"
#include "ui/framework/common/common_widgets.h"

namespace game {

MyGameMgr_Extensions_Normal* MyGameMgr_Extensions_Normal::instance() {
    return ArenaInstance<MyGameMgr_Extensions_Normal>::Get();
}

void MyGameMgr_Extensions_Normal::Awake() {
    // The slot is chosen by the type named here, not by the object's own type, so a lava-guide
    // extension that inherits this Awake registers as the normal one. With several, the last to
    // wake is the one found.
    ArenaInstance<MyGameMgr_Extensions_Normal>::Set(*this);
    if (rankPanelSwitchBtn)
        rankPanelSwitchBtn->onClick.Add(
            engine::Delegate<void()>::Bind<&MyGameMgr_Extensions_Normal::OnClickRankPanelSwitch>(*this));
}

void MyGameMgr_Extensions_Normal::Start() {
    if (RoomDataManager* room = RoomDataManager::instance()) room->RankShowCount = kRankShowCount;
    // Applies the flag's stored value, so rows and switch match it from the start; without a
    // button the panel is left as the scene has it.
    if (rankPanelSwitchBtn) SetRankPanel(rankPanelIsOpen);
}

void MyGameMgr_Extensions_Normal::SetRankPanel(bool open) {
    rankPanelIsOpen = open;
    CommonFunction::SetObjActive(rankPanelSwitchObj_UP, open);
    CommonFunction::SetObjActive(rankPanelSwitchObj_DOWN, !open);
    const size_t rows = open ? kOpenRows : kClosedRows;
    // Rows are shown from the top: when closed, indexes 0 to 4 stay on and the rest go off. A list
    // shorter than the limit shows all its rows.
    for (size_t i = 0; i < rankItemList.size(); ++i) CommonFunction::SetObjActive(rankItemList[i], i < rows);
    if (rankPanelSwitchBtn)
        if (auto* rect = rankPanelSwitchBtn->GameObject().GetComponent<engine::RectTransform>())
            rect->SetSizeDelta(open ? kOpenSize : kClosedSize);
}

void MyGameMgr_Extensions_LavaGuide::SetStep(int step) {
    if (ArenaHandGuide* guide = ArenaLinks::Current().handGuide.Get()) guide->SetStep(step);
}

MyGameMgr_Extensions_Lava* MyGameMgr_Extensions_Lava::instance() {
    return ArenaInstance<MyGameMgr_Extensions_Lava>::Get();
}

void MyGameMgr_Extensions_Lava::Awake() { ArenaInstance<MyGameMgr_Extensions_Lava>::Set(*this); }

MyGameMgr_Extensions_Team* MyGameMgr_Extensions_Team::instance() {
    return ArenaInstance<MyGameMgr_Extensions_Team>::Get();
}

void MyGameMgr_Extensions_Team::Awake() { ArenaInstance<MyGameMgr_Extensions_Team>::Set(*this); }

std::vector<engine::Ref<engine::Transform>> MyGameMgr_Extensions::GetRebornPositionList() {
    auto* normal = MyGameMgr_Extensions_Normal::instance();
    // The caller gets a copy of the list, so adding or removing entries there leaves the
    // component's own list alone; the references still point to the same scene objects.
    return normal ? normal->rebornPosTransList : std::vector<engine::Ref<engine::Transform>>{};
}

std::vector<engine::Ref<engine::GameObject>> MyGameMgr_Extensions::GetrankItemList() {
    auto* normal = MyGameMgr_Extensions_Normal::instance();
    return normal ? normal->rankItemList : std::vector<engine::Ref<engine::GameObject>>{};
}

engine::Ref<engine::GameObject> MyGameMgr_Extensions::GetRankItemSelf() {
    auto* normal = MyGameMgr_Extensions_Normal::instance();
    return normal ? normal->rankItemSelf : nullptr;
}

std::vector<RebornPosition> MyGameMgr_Extensions::GetTeamRebornPositionList() {
    auto* team = MyGameMgr_Extensions_Team::instance();
    return team ? team->teamRebornPositionList : std::vector<RebornPosition>{};
}

std::vector<engine::Ref<engine::Label>> MyGameMgr_Extensions::GetTowerCountTextList() {
    auto* team = MyGameMgr_Extensions_Team::instance();
    return team ? team->towerCountTextList : std::vector<engine::Ref<engine::Label>>{};
}

engine::Ref<engine::Label> MyGameMgr_Extensions::GetNewModeTimeText() {
    auto* lava = MyGameMgr_Extensions_Lava::instance();
    return lava ? lava->newModeTimeText : nullptr;
}

engine::Ref<engine::Label> MyGameMgr_Extensions::GetAliveCountText() {
    auto* lava = MyGameMgr_Extensions_Lava::instance();
    return lava ? lava->AliveCount : nullptr;
}

engine::Ref<engine::Label> MyGameMgr_Extensions::GetWarlockTimeText() {
    auto* lava = MyGameMgr_Extensions_Lava::instance();
    return lava ? lava->WarlockTimeText : nullptr;
}

}  // namespace game
