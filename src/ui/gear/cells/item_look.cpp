/*
 * Turns an item into a plain description of its look, then paints that description onto whichever
 * widgets a cell passes in. The two steps share no state: `LookOf` reads the item and `ShowLook`
 * needs just the result, so a caller can reuse the look's strings elsewhere, as the chooser rows
 * do for the quality name.
 */
#include "ui/gear/cells/item_look.h"

#include "profile/items/equip_info.h"
#include "profile/items/relic_info.h"
#include "ui/framework/common/common_quality.h"
#include "ui/framework/common/common_widgets.h"

namespace game {

ItemLook LookOf(const BaseItemInfo& item) {
    ItemLook look;
    look.icon = item.ItemIcon;
    look.name = item.ItemName;
    if (const auto* relic = dynamic_cast<const RelicInfo*>(&item)) {
        // The shift comes before the three quality lookups below, so frame, colour and quality
        // name agree: a relic of quality 2 becomes 3 here, and each lookup gets 3.
        look.shownQuality = relic->Quality + 1;
        look.typeIcon = relic->Data ? CommonFunction::GetEquipTypeIcon(relic->Data->Type) : std::string();
    } else {
        look.shownQuality = item.Quality;
        const auto* equip = dynamic_cast<const EquipInfo*>(&item);
        look.typeIcon =
            equip && equip->Data ? CommonFunction::GetEquipTypeIcon(equip->Data->EquipType()) : std::string();
    }
    look.frame = CommonFunction::GetQualityImgName(look.shownQuality);
    look.color = CommonFunction::GetQualityColor(look.shownQuality);
    look.qualityName = CommonFunction::GetQualityStr(look.shownQuality);
    return look;
}

void ShowLook(const ItemLook& look, engine::UiImage* frame, engine::UiImage* icon, engine::Label* name,
              engine::UiImage* type) {
    if (frame) frame->SetSprite(CommonFunction::loadSprite(look.frame));
    // Item icons are models drawn to the icon atlas; `SetIcon` knows both kinds.
    CommonFunction::SetIcon(icon, look.icon);
    if (name) {
        name->SetText(look.name);
        name->SetColor(look.color);
    }
    if (type) {
        // A reused cell may still show the last item's badge, so an empty name both clears the
        // sprite and hides the object; a later look with a badge switches it on again.
        type->SetSprite(look.typeIcon.empty() ? nullptr : CommonFunction::loadSprite(look.typeIcon));
        type->GameObject().SetActive(!look.typeIcon.empty());
    }
}

std::string LevelText(int level) { return "Lv." + std::to_string(level); }

}  // namespace game
