#include "ui/gear/bag/wnd_equip_resolve.h"

namespace game {

void WndEquipResolveMono::BindNode(std::string_view /*name*/, engine::GameObject& /*object*/) {}

void WndEquipResolve::SetData(const EquipPtr& /*data*/) {}
void WndEquipResolve::SetData(const RelicPtr& /*data*/) {}
void WndEquipResolve::RefreshData(const EquipPtr& /*data*/) {}
void WndEquipResolve::RefreshData(const RelicPtr& /*data*/) {}

}  // namespace game
