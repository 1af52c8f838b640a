#include "ui/gear/cells/wnd_item_bag_mono.h"

namespace game {

void WndItemBagMono::SetData(const EquipPtr& info) { equipData = info; }
void WndItemBagMono::SetData(const RelicPtr& info) { relicData = info; }
void WndItemBagMono::SetCombineData(const ItemPtr& /*info*/, const ItemPtr& /*chosenInfo*/, bool check,
                                    bool /*canCombine*/) {
    isCheck = check;
}
void WndItemBagMono::Clear() {}
void WndItemBagMono::BindNode(std::string_view /*name*/, engine::GameObject& /*object*/) {}

}  // namespace game
