/*
 * Maps quality numbers and item kinds to the colours, sprite names, text ids and prices that
 * present them. Item colours and frames first turn the quality into a place from 0, by subtracting
 * 2 for equipment and 1 for relics, then share one bounds-checked lookup that falls back to grey.
 * Badge lookups work from the kind and give an empty string where it has no picture.
 */
#include "ui/framework/common/common_quality.h"

#include <array>
#include <string_view>

#include "config/text/ref_language_list.h"

namespace game::CommonFunction {
namespace {

// The rarity palette, grey first; relics read it one step lower.
constexpr engine::Color kGrey{0.7137255f, 0.76862746f, 0.8784314f};
constexpr engine::Color kGreen{0.5372549f, 0.7490196f, 0.20784314f};
constexpr engine::Color kBlue{0.3372549f, 0.7764706f, 0.87058824f};
constexpr engine::Color kPurple{0.94509804f, 0.3529412f, 0.8666667f};
constexpr engine::Color kOrange{0.93333334f, 0.67058825f, 0.16078432f};

// Heroes have their own five-step palette, so quality 1 already has a colour here while equipment
// of quality 1 is grey.
constexpr std::array<engine::Color, 5> kRoleColors = {
    engine::Color{0.3137255f, 0.92941177f, 0.4862745f}, engine::Color{0.38431373f, 0.6627451f, 1.0f},
    engine::Color{0.92941177f, 0.47058824f, 1.0f}, engine::Color{1.0f, 0.7529412f, 0.2784314f},
    engine::Color{1.0f, 0.92156863f, 0.015686275f}};

// Same order as the colours in RarityColor; reordering one alone would pair a frame with another
// rarity's colour.
constexpr std::array<std::string_view, 4> kFrameNames = {"Quality_Green", "Quality_Blue", "Quality_Purple",
                                                         "Quality_Orange"};
constexpr std::string_view kGreyFrame = "Quality_Gray";

// Green, blue, purple and orange by their place from 0; grey outside.
engine::Color RarityColor(int place) {
    constexpr std::array<engine::Color, 4> colors = {kGreen, kBlue, kPurple, kOrange};
    // Both bounds matter: equipment quality 1 gives place -1 and quality 6 gives place 4, and both
    // must end up grey rather than index the array.
    return place >= 0 && place < 4 ? colors[place] : kGrey;
}

std::string FrameName(int place) {
    return std::string(place >= 0 && place < 4 ? kFrameNames[place] : kGreyFrame);
}

constexpr int kQualityTextFirst = 2051;  // quality 2; 2050 names every other quality
constexpr int kQualityTextOther = 2050;

}  // namespace

engine::Color GetQualityColor(int quality) { return RarityColor(quality - 2); }
engine::Color GetRelicQualityColor(int quality) { return RarityColor(quality - 1); }

engine::Color GetRoleQualityColor(int quality) {
    return quality >= 1 && quality <= 5 ? kRoleColors[quality - 1] : engine::Color::White();
}

std::string GetQualityImgName(int quality, bool /*nolevel*/) { return FrameName(quality - 2); }
std::string GetRelicQualityImgName(int quality) { return FrameName(quality - 1); }

std::string GetQualityStr(int quality) {
    // Quality 4 gives 2051 + 4 - 2 = 2053, so the four texts must keep consecutive ids.
    const int id = quality >= 2 && quality <= 5 ? kQualityTextFirst + quality - 2 : kQualityTextOther;
    return RefLanguageList::Instance().GetNewLanguage(id);
}

int GetRelicQualityCost(int quality) {
    constexpr std::array<int, 4> costs = {20, 40, 270, 999};
    constexpr int kDailyShopPrice = 10;
    // Quality 2 reads costs[1] = 40; 0 or 5 lies outside the table and costs 10.
    return quality >= 1 && quality <= 4 ? costs[quality - 1] : kDailyShopPrice;
}

std::string GetEquipTypeIcon(EquipType type) {
    switch (type) {
        case EquipType::Weapon:
        case EquipType::SubWeapon:
        case EquipType::Armor:
        case EquipType::Ring:
        case EquipType::Necklace:
        case EquipType::Bracelet:
            return "Type_" + std::string(EquipTypeName(type));
        default:
            return "";
    }
}

std::string GetEquipTypeIcon(RelicType type) {
    switch (type) {
        case RelicType::Flower:
            // Goes through the equipment overload, so a change to an equipment badge carries over
            // to relics.
            return GetEquipTypeIcon(EquipType::Armor);
        case RelicType::Plume:
            return GetEquipTypeIcon(EquipType::Bracelet);
        case RelicType::Time:
            return GetEquipTypeIcon(EquipType::Necklace);
        case RelicType::Cup:
            return GetEquipTypeIcon(EquipType::Ring);
        default:
            return "";
    }
}

std::string GetRelicTypeIcon(RelicType type) {
    constexpr std::array<std::string_view, 5> names = {"Relic_Flower", "Relic_Plume", "Relic_Time",
                                                       "Relic_Cup", "Relic_Crown"};
    // The kind's numeric value picks the name: 1 takes the first entry, 0 gives place -1 and an
    // empty string. Renumbering the enum would change the pictures without a compile error.
    const int place = static_cast<int>(type) - 1;
    return place >= 0 && place < 5 ? std::string(names[place]) : "";
}

std::string GetMainRelicTypeIcon(RelicType type) {
    constexpr std::array<std::string_view, 4> names = {"Icon_Armor1", "Icon_Bracelet1", "Icon_Necklace1",
                                                       "Icon_Ring1"};
    const int place = static_cast<int>(type) - 1;
    // Kind value 5 gives place 4 and so an empty string here, while GetRelicTypeIcon has a fifth
    // name for it.
    return place >= 0 && place < 4 ? std::string(names[place]) : "";
}

}  // namespace game::CommonFunction
