#pragma once
/// The fixed look of items by quality and kind: colours, frame sprites, quality names and the
/// type badges that every cell and tooltip shares.
///
/// Equipment, passives, talents and rewards count quality from 1 (grey) to 5 (orange); relics
/// count from 0, so their colours and frames are the equipment's one quality lower.
#include <string>

#include "config/gear/ref_equip_list.h"
#include "config/gear/ref_relic_list.h"
#include "engine/core/math.h"

namespace game::CommonFunction {

/// Equipment, passives, talents and rewards: 2 green, 3 blue, 4 purple, 5 orange, else grey.
engine::Color GetQualityColor(int quality);
/// Relics: 1 green, 2 blue, 3 purple, 4 orange, else grey.
engine::Color GetRelicQualityColor(int quality);
/// Heroes: 1 green, 2 blue, 3 violet, 4 amber, 5 yellow, else white.
engine::Color GetRoleQualityColor(int quality);

/// The frame sprite of an equipment quality: "Quality_Green" .. "Quality_Orange" for 2..5,
/// "Quality_Gray" otherwise. `nolevel` changes nothing.
std::string GetQualityImgName(int quality, bool nolevel = false);
/// The frame sprite of a relic quality: "Quality_Green" .. "Quality_Orange" for 1..4.
std::string GetRelicQualityImgName(int quality);
/// The name of an equipment quality in the saved language (texts 2050-2054).
std::string GetQualityStr(int quality);
/// The daily shop's diamond price of a relic by quality.
int GetRelicQualityCost(int quality);

/// "Type_" and the kind's name for wearable kinds; "" for items, materials and fragments.
std::string GetEquipTypeIcon(EquipType type);
/// The equipment badge that stands for a relic slot kind ("" for the crown and unknown kinds).
std::string GetEquipTypeIcon(RelicType type);
/// "Relic_" and the kind's name; nothing shows it.
std::string GetRelicTypeIcon(RelicType type);
/// The picture of an empty relic slot of that kind ("Icon_Armor1", ...).
std::string GetMainRelicTypeIcon(RelicType type);

}  // namespace game::CommonFunction
