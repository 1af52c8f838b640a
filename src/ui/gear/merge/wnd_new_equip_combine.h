#pragma once
/// The merge window: three pieces of one kind and quality are merged into one piece of the next quality, paid
/// in diamonds.
#include "ui/framework/base_mono.h"
#include "ui/framework/base_wnd_singleton.h"
#include "ui/gear/gear_items.h"

namespace game {

class WndNewEquipCombineMono : public BaseMono {
protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

class WndNewEquipCombine : public BaseWndSingleton<WndNewEquipCombine, WndNewEquipCombineMono> {
public:
    /// Puts a candidate into the first empty merge slot.
    void Select(const ItemPtr& item);
    /// Takes an item out of the merge slots.
    void Inverse(const ItemPtr& item);
};

}  // namespace game
