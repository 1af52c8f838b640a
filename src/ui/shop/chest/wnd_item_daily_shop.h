#pragma once
/// The shop page's daily shop section: three discounted offers a day, a video refresh and the
/// countdown to the next daily set. The shop page builds it from its own layout into the page
/// and drives it from its ticker.
#include <cstdint>

#include "ui/framework/base_mono.h"

namespace game {

class WndItemDailyShop : public BaseMono {
public:
    /// When the shop page opens: collects the offer cells on first use and redraws them.
    void SetData();
    /// Redraws every offer.
    void RefreshData();
    /// Every second, with the current time in seconds since 1970.
    void Countdown(int64_t dt);
    void RefreshLocalText();
};

}  // namespace game
