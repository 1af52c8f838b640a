#include "ui/shop/chest/wnd_item_daily_shop.h"

namespace game {

void WndItemDailyShop::SetData() {}

void WndItemDailyShop::RefreshData() {}

void WndItemDailyShop::Countdown(int64_t /*dt*/) {}

void WndItemDailyShop::RefreshLocalText() {}

}  // namespace game
