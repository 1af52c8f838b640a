#pragma once
/// The dismantle dialog: one unworn piece of equipment or one relic is given up for part of the materials
/// that its levels have cost, once or doubled by a video.
#include "ui/framework/base_mono.h"
#include "ui/framework/base_wnd_singleton.h"
#include "ui/gear/gear_items.h"

namespace game {

class WndEquipResolveMono : public BaseMono {
protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

class WndEquipResolve : public BaseWndSingleton<WndEquipResolve, WndEquipResolveMono> {
public:
    void SetData(const EquipPtr& data);
    void SetData(const RelicPtr& data);
    /// Fill the display without opening.
    void RefreshData(const EquipPtr& data);
    void RefreshData(const RelicPtr& data);
};

}  // namespace game
