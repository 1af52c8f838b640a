/*
 * Formats price texts: 48 becomes "￥48", and StruckText wraps that in red strike-through markup.
 */
#include "ui/shop/pass/purchase_packs.h"

namespace game::purchase_packs {

std::string YuanText(int price) { return "￥" + std::to_string(price); }

std::string StruckText(std::string_view price) { return "<s color=@FF0000>" + std::string(price) + "</s>"; }

}  // namespace game::purchase_packs
