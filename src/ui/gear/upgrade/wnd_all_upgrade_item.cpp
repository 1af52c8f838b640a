#include "ui/gear/upgrade/wnd_all_upgrade_item.h"

namespace game {

void WndAllUpgradeItem::SetData(const ItemPtr& item) { baseInfo = item; }
void WndAllUpgradeItem::ClearInfo(int index) {
    baseInfo = nullptr;
    upNumInt = 0;
    itemIndex = index;
}
void WndAllUpgradeItem::ClickReduceBtn(engine::GameObject* /*go*/) {}
void WndAllUpgradeItem::BindNode(std::string_view /*name*/, engine::GameObject& /*object*/) {}

}  // namespace game
