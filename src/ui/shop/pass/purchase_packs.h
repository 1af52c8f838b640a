#pragma once
/// The real-money products of the fight's purchase panel: six diamond packs, bought any number
/// of times, and the newbie gift, bought once. Prices are in yuan, shown until the store knows
/// its own price texts.
#include <array>
#include <string>
#include <string_view>

namespace game::purchase_packs {

struct DiamondPack {
    std::string_view productId;
    int titleText;
    int priceYuan;
    int diamonds;
};

inline constexpr std::array<DiamondPack, 6> kDiamondPacks = {{
    {"gem01", 2141, 6, 80},
    {"gem02", 2142, 30, 500},
    {"gem03", 2143, 68, 1200},
    {"gem04", 2144, 128, 2500},
    {"gem05", 2145, 328, 6500},
    {"gem06", 2146, 648, 14000},
}};

struct NewbieGift {
    std::string_view productId;
    int priceYuan;
    int diamonds;
    int gold;
    int revives;
};

inline constexpr NewbieGift kNewbieGift{"gift01", 12, 300, 10000, 5};
/// The struck-through price is this many times the price.
inline constexpr int kGiftOriginalMultiple = 4;

/// "￥" and the price.
std::string YuanText(int price);
/// The struck-through form of a price text.
std::string StruckText(std::string_view price);

}  // namespace game::purchase_packs
