#pragma once
/// How a piece of gear looks in every cell, row and popup of the gear windows: its quality
/// frame, its icon, its type badge and its name, coloured by quality.
///
/// Equipment counts quality from 1 to 5 and relics from 0 to 4; a relic is drawn one step up
/// the equipment scale, so a relic of quality 0 has the grey frame of an equipment piece of
/// quality 1. Every place that shows a piece goes through `LookOf`, so the two scales never mix.
#include <string>

#include "engine/core/math.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "profile/items/base_item_info.h"

namespace game {

struct ItemLook {
    /// The quality on the equipment scale (1 grey to 5 orange).
    int shownQuality = 1;
    /// "Quality_Gray" .. "Quality_Orange".
    std::string frame;
    std::string icon;
    /// "Type_Weapon", ... ; empty for kinds without a badge.
    std::string typeIcon;
    /// The piece's name in the saved language.
    std::string name;
    engine::Color color;
    /// The quality's name in the saved language.
    std::string qualityName;
};

ItemLook LookOf(const BaseItemInfo& item);

/// Puts the look on the parts that a cell has; any of them may be null.
void ShowLook(const ItemLook& look, engine::UiImage* frame, engine::UiImage* icon,
              engine::Label* name = nullptr, engine::UiImage* type = nullptr);

/// "Lv." and the level.
std::string LevelText(int level);

}  // namespace game
