#pragma once
/// The common functions that move the currencies: gold, diamonds, energy and the
/// hero-experience currency in the save store, the flights that carry a gain to its balance,
/// the icon flight to a lobby tab, and the older unit-bucket gold of the older offline window.
///
/// A gain of gold, diamonds or energy flies from the window's fly layer to the balance text
/// and reaches the save store when the flight lands, about 1.1 s later; the caller's callback
/// runs when the flight starts. A flight whose object ends before it lands (the scene is left,
/// the program exits) credits its amount then, so every gain is credited exactly once. A
/// spend that the balance cannot pay shows a toast and never runs the callback. Main thread
/// only; the balances are read from the save store on each call.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/world.h"
#include "foundation/core/upward_link.h"
#include "foundation/events/callback.h"
#include "profile/common/common_inventory.h"
#include "profile/links/task_links.h"

namespace engine {
class Transform;
}

namespace game {

/// The lobby main page's places that flights use, as the lobby windows provide them.
class LobbyFlyPlaces {
public:
    virtual ~LobbyFlyPlaces() = default;
    /// Whether the main page's window object is bound to its view.
    virtual bool IsBound() = 0;
    /// The fly layer: flights start at its position; home is local (0,0,0).
    virtual engine::Transform* objParentFly() = 0;
    virtual engine::Transform* txtGold() = 0;
    virtual engine::Transform* txtDiamond() = 0;
    virtual engine::Transform* txtEnergy() = 0;
    /// The pager's tab button whose key equals `key` without regard to case ("equip",
    /// "shop"); null when there is none.
    virtual engine::Transform* GetBtnTransform(std::string_view key) = 0;
};

/// The fight's purchase panel, the flights' places while a fight runs.
class FightFlyPlaces {
public:
    virtual ~FightFlyPlaces() = default;
    virtual engine::Transform* objParentFly() = 0;
    virtual engine::Transform* txtGold() = 0;
    virtual engine::Transform* txtDiamond() = 0;
};

/// The running world's connections for the currency functions. The program connects the
/// lobby main page while the lobby's windows are bound, and the fight's purchase panel while
/// a fight runs (its game-mode manager exists). With neither connected a gain is credited at
/// once, without a flight.
///
/// It also serves the inventory functions' lobby (`InventoryCache::lobby`) and the task
/// models' main window (`TaskLinks::mainWindow`), which the program connects to it.
class CurrencyLinks : public engine::Service, public InventoryLobby, public LobbyMainWindow {
public:
    static CurrencyLinks& Current() { return engine::World::Current().Get<CurrencyLinks>(); }

    UpwardLink<LobbyFlyPlaces> mainPage;
    UpwardLink<FightFlyPlaces> fight;

    void PlayFx_ItemFlyToBottom(std::string_view icon, std::string_view tab,
                                const Callback<>& landed) override;
    bool IsMainWindowBound() override;
};

/// The twelve unit buckets of the older gold, each worth 1000 of the one below.
enum class CurrencyType { A = 1, K, M, B, T, AA, AB, AC, AD, AE, AF, AG };

/// An exact decimal number that keeps its scale: 3.0 and 3 differ in print, as the unit
/// texts need.
struct GoldDecimal {
    int64_t units = 0;
    /// Decimal places: the value is units / 10^scale.
    int scale = 0;

    /// Printed with the places that the scale holds, trailing zeros kept ("2.00").
    std::string ToString() const;
    double ToDouble() const;
    bool operator<(const GoldDecimal& other) const;
    bool operator>=(const GoldDecimal& other) const { return !(*this < other); }
};

namespace CommonFunction {

/// Gold per diamond in the currency exchange.
inline constexpr int Diamond2Gold = 24;
/// The shop's colour of a price that the balance cannot pay.
inline constexpr engine::Color colorRed{1.0f, 0.33333334f, 0.33333334f, 1.0f};

/// Gold += value at once, counted as gold earned by the season pass and the tasks; no event
/// and no flight.
void PlayerAddGold(int64_t value);
/// Adds with a flight ("Gold_fly") or spends gold; a short balance shows toast 1010.
void ProcessingPlayerGold(int value, bool isAdd, const Callback<>& ac = {});
/// The same for diamonds ("Diamond_fly").
void ProcessingPlayerCT(int value, bool isAdd, const Callback<>& ac = {});
/// The same for energy ("Energy_fly", always from the lobby main page). Adding has no cap.
/// Spending costs nothing during the first tutorial steps (4 or less); a short balance opens
/// the energy window and shows toast 2100; falling below the cap starts the regeneration
/// count now.
void ProcessingPlayerEnergy(int value, bool isAdd, const Callback<>& ac = {});
/// The hero-experience currency, added or spent at once; with `playFx` an add flies
/// "Icon_EXP" to the equipment tab. A short balance shows toast 2260.
void ProcessingPlayerEXP(int num, bool isAdd, const Callback<>& ac = {}, bool playFx = false);
/// Whether the gold balance pays `use`.
bool CanBuyByGD(int64_t use);

/// The currency flight: the template "Effect/UI/" + `fxName` placed under `parent` flies to
/// `to` in 1 s after 0.1 s on unscaled time, then `landed` runs and the main page's fly layer
/// goes home. A missing template, parent or target runs `landed` at once. `landed` is the
/// gain's credit: it also runs when the flight's object ends before it lands, exactly once.
void PlayCurrencyAnim(std::string_view fxName, engine::Transform* parent, engine::Transform* to,
                      const Callback<>& landed);
/// The icon flight ("Effect/UI/Item_fly" holding the icon) from the main page's fly layer to
/// the lobby tab `to`, on game time. Nothing flies, and `landed` never runs, when the main
/// page is not bound, the tab, the icon or the template is missing.
void PlayFx_ItemFlyToBottom(std::string_view iconName, std::string_view to, const Callback<>& landed);
/// The same, starting under `from`. Nothing calls it.
void PlayFx_ItemFlyToBottom(std::string_view iconName, engine::Transform* from, std::string_view to,
                            const Callback<>& landed);

// The older unit-bucket gold: texts such as "12.5k" or "3aa" (no unit means A).
/// Adds or spends an amount given as unit text, then saves and sends "RefreshCurrency".
void ProcessingPlayerGD(std::string_view str, bool isAdd);
/// The whole part of |d| and its thousandths (rounded, halves to even).
void ProcessingPlayerGD2(const GoldDecimal& d, int& a, int& b);
/// The buckets' balance expressed in `unit` (lower case; "" counts as "a"), to 2 places; 0 for
/// an unknown unit.
GoldDecimal GetTheGDByEnum(std::string_view unit);
/// Whether the buckets pay `price`. Nothing calls it.
bool CanBuyByGD(std::string_view price);
/// `price` times `multiple` as unit text: "1.5k" × 2 is "3.0k", "999" × 2 is "2.00k".
std::string GoldParams(std::string_view price, int multiple);
/// Whether A at level ALvl exceeds B at level BLvl. Nothing calls it.
bool AToBCanLarger(std::string_view A, int ALvl, std::string_view B, int BLvl);
/// A gold flight on the lobby main page that adds `golds` to the buckets when it lands.
void GoldFlyEffect(std::string_view golds);

}  // namespace CommonFunction
}  // namespace game
