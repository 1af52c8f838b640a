#include "ui/gear/choosers/wnd_relic_chosen_list.h"

namespace game {

void WndRelicChosenListItem::SetData(const RelicPtr& relic) { relicInfo = relic; }
void WndRelicChosenListItem::SetDataWithUpgrade(const RelicPtr& relic, int /*index*/) { relicInfo = relic; }
void WndRelicChosenListItem::UseRelic(engine::GameObject* /*go*/) {}
void WndRelicChosenListItem::BindNode(std::string_view /*name*/, engine::GameObject& /*object*/) {}

void WndRelicChosenList::OnOpen(RelicType /*type*/) {}
void WndRelicChosenList::OnClose(engine::GameObject* /*go*/) {}
void WndRelicChosenList::BindNode(std::string_view /*name*/, engine::GameObject& /*object*/) {}

}  // namespace game
