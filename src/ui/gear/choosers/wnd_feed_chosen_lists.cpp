#include "ui/gear/choosers/wnd_feed_chosen_lists.h"

namespace game {

void WndAllChosenListItem::SetData(const ItemPtr& item, int /*index*/) { itemInfo = item; }
void WndAllChosenListItem::BindNode(std::string_view /*name*/, engine::GameObject& /*object*/) {}

void WndAllChosenList_Upgrade::OnOpenEquip(int /*index*/) {}
void WndAllChosenList_Upgrade::OnOpenRelic(int /*index*/) {}
void WndAllChosenList_Upgrade::OnClose(engine::GameObject* /*go*/) {}
void WndAllChosenList_Upgrade::BindNode(std::string_view /*name*/, engine::GameObject& /*object*/) {}

void WndEquipChosenList_Upgrade::OnOpen(int /*index*/) {}
void WndEquipChosenList_Upgrade::OnClose(engine::GameObject* /*go*/) {}
void WndEquipChosenList_Upgrade::BindNode(std::string_view /*name*/, engine::GameObject& /*object*/) {}

void WndRelicChosenList_Upgrade::OnOpen(int /*index*/) {}
void WndRelicChosenList_Upgrade::OnClose(engine::GameObject* /*go*/) {}
void WndRelicChosenList_Upgrade::BindNode(std::string_view /*name*/, engine::GameObject& /*object*/) {}

}  // namespace game
