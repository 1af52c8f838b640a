/*
 * Moves currencies in and out of the saved game data and flies their icons across the interface.
 * Gold, diamond and energy gains are stored in the landing callback, or at once when no effect can
 * be made, and the caller's own callback does not wait for the landing; a spend checks the
 * balance, stores, refreshes and then calls back. A separate gold balance is kept as twelve
 * buckets, each unit worth a thousand of the one below, in one saved JSON object. Price texts are
 * parsed into a scaled integer and a unit name, which the bucket functions add, compare or print.
 */
#include "ui/framework/common/common_currency.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphic.h"
#include "foundation/events/messenger.h"
#include "foundation/events/messenger_event.h"
#include "foundation/events/mgr_broad_cast.h"
#include "foundation/json/json_utility_plus.h"
#include "profile/common/common_time.h"
#include "profile/links/lobby_windows.h"
#include "profile/save/game_data_manager.h"
#include "profile/save/saved_json.h"
#include "profile/tasks/mgr_season_pass.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/wnd_new_hint.h"
#include "ui/framework/fly/ui_fly.h"

namespace game {

namespace GDM = GameDataManager;

namespace {

constexpr std::string_view kFxFolder = "Effect/UI/";
constexpr std::string_view kItemFly = "Item_fly";
constexpr std::string_view kGoldFly = "Gold_fly";
constexpr std::string_view kDiamondFly = "Diamond_fly";
constexpr std::string_view kEnergyFly = "Energy_fly";
constexpr std::string_view kExpIcon = "Icon_EXP";
constexpr std::string_view kEquipTab = "equip";
constexpr float kFlyDelay = 0.1f;
constexpr float kFlySeconds = 1.0f;

// Toasts of a refused spend.
constexpr int kTooLittleMoney = 1010;
constexpr int kTooLittleEnergy = 2100;
constexpr int kTooLittleExp = 2260;
// The last tutorial step in which spending energy is free.
constexpr int kFreeEnergyGuideStep = 4;

LobbyFlyPlaces* MainPage() { return CurrencyLinks::Current().mainPage.Get(); }
FightFlyPlaces* Fight() { return CurrencyLinks::Current().fight.Get(); }

void Toast(int languageId) { WndNewHint::Instance().Show(languageId); }

void RefreshCurrency() { Messenger::Broadcast(MessengerEvent::RefreshCurrency); }

// Puts the main page's fly layer back home, so that the next flight starts there unless a
// window moves it again.
void ResetFlyLayer() {
    LobbyFlyPlaces* page = MainPage();
    if (!page) return;
    if (engine::Transform* layer = page->objParentFly()) layer->SetLocalPosition({0, 0, 0});
}

const engine::Template* LoadFx(std::string_view name) {
    const std::string path = std::string(kFxFolder) + std::string(name);
    engine::Resources& resources = engine::Resources::Current();
    // A missing effect comes back as null before any load is tried; callers take null to mean that
    // nothing can fly.
    if (resources.Locate(path + ".json").empty()) return nullptr;
    return resources.Load<engine::Template>(path);
}

// Where a gold or diamond gain flies: the fight's purchase panel while a fight runs, else the
// lobby main page.
struct FlyPlaces {
    engine::Transform* parent = nullptr;
    engine::Transform* to = nullptr;
};

FlyPlaces GoldPlaces(bool diamond) {
    // A fight takes precedence even when one of its places is null: there is no second try in the
    // lobby, and PlayCurrencyAnim then lands at once.
    if (FightFlyPlaces* fight = Fight())
        return {fight->objParentFly(), diamond ? fight->txtDiamond() : fight->txtGold()};
    if (LobbyFlyPlaces* page = MainPage())
        return {page->objParentFly(), diamond ? page->txtDiamond() : page->txtGold()};
    return {};
}

void ShowIconOn(engine::GameObject& effect, std::string_view iconName) {
    std::vector<engine::UiImage*> images;
    effect.GetComponentsInChildren(images, true);
    if (images.empty()) {
        // Without an image to carry the icon the effect is only hidden; FlyItem still launches it.
        effect.SetActive(false);
        return;
    }
    CommonFunction::SetIcon(images.front(), iconName);
}

bool HasIcon(std::string_view iconName) {
    if (iconName.empty()) return false;
    if (CommonFunction::loadSprite(iconName)) return true;
    // A name without a sprite still passes when a JSON file of that name exists under Models/.
    return !engine::Resources::Current().Locate("Models/" + std::string(iconName) + ".json").empty();
}

void FlyItem(std::string_view iconName, engine::Transform* from, std::string_view to,
             const Callback<>& landed) {
    LobbyFlyPlaces* page = MainPage();
    // From here to the launch, each early return drops `landed` uncalled, unlike PlayCurrencyAnim,
    // so nothing that must happen may depend on it.
    if (!page || !page->IsBound()) return;
    engine::Transform* tab = page->GetBtnTransform(to);
    if (!tab || !HasIcon(iconName)) return;
    const engine::Template* fx = LoadFx(kItemFly);
    if (!fx) return;
    engine::Transform* parent = from ? from : page->objParentFly();
    if (!parent) return;
    engine::Ref<engine::GameObject> effect = fx->Instantiate(parent);
    if (!effect) return;
    ShowIconOn(*effect, iconName);
    // The effect is a child of its starting place, so local zero starts the flight at `from`, or
    // at the fly layer when `from` is null.
    effect->Transform().SetLocalPosition({0, 0, 0});
    effect->Transform().SetLocalScale({1, 1, 1});
    UiFly::Launch(*effect, tab->Position(),
                  {.delay = kFlyDelay,
                   .seconds = kFlySeconds,
                   .unscaled = false,
                   .settle = UiFly::Settle::OnLanding,
                   .landed = landed,
                   .afterLanding = Callback<>::From(&ResetFlyLayer)});
}

}  // namespace

void CurrencyLinks::PlayFx_ItemFlyToBottom(std::string_view icon, std::string_view tab,
                                           const Callback<>& landed) {
    // The qualifier is needed: the bare name would find this member first.
    CommonFunction::PlayFx_ItemFlyToBottom(icon, tab, landed);
}

bool CurrencyLinks::IsMainWindowBound() {
    LobbyFlyPlaces* page = mainPage.Get();
    return page && page->IsBound();
}

namespace CommonFunction {

// Sends no currency refresh itself; ProcessingPlayerGold broadcasts one right after it.
void PlayerAddGold(int64_t value) {
    GDM::PlayerCurrencyGD.Set(GDM::PlayerCurrencyGD.Get() + value);
    MgrSeasonPass::Broadcast(MgrSeasonPass::TaskType::GetMoney_Total, {}, value);
}

void PlayCurrencyAnim(std::string_view fxName, engine::Transform* parent, engine::Transform* to,
                      const Callback<>& landed) {
    const engine::Template* fx = to && parent ? LoadFx(fxName) : nullptr;
    engine::Ref<engine::GameObject> effect = fx ? fx->Instantiate(parent) : engine::Ref<engine::GameObject>();
    if (!effect) {
        // Gains are stored inside `landed`, so it runs even when a place, the template or the
        // instance is missing; only the animation is lost.
        landed();
        return;
    }
    effect->Transform().SetLocalPosition({0, 0, 0});
    effect->Transform().SetLocalScale({1, 1, 1});
    UiFly::Launch(*effect, to->Position(),
                  {.delay = kFlyDelay,
                   .seconds = kFlySeconds,
                   .unscaled = true,
                   .settle = UiFly::Settle::OnEnd,
                   .landed = landed,
                   .afterLanding = Callback<>::From(&ResetFlyLayer)});
}

void PlayFx_ItemFlyToBottom(std::string_view iconName, std::string_view to, const Callback<>& landed) {
    FlyItem(iconName, nullptr, to, landed);
}

void PlayFx_ItemFlyToBottom(std::string_view iconName, engine::Transform* from, std::string_view to,
                            const Callback<>& landed) {
    // Passing null on would make FlyItem start from the fly layer instead, so a missing start
    // means no flight here.
    if (!from) return;
    FlyItem(iconName, from, to, landed);
}

// On a gain `ac` runs as soon as the flight is launched, perhaps before the gold is added, so it
// must not count on the new balance. On a spend it runs after the new balance is stored, and not
// at all when the spend is refused: with 50 gold a price of 80 only shows the toast, with 100 it
// stores 20 and calls `ac`.
void ProcessingPlayerGold(int value, bool isAdd, const Callback<>& ac) {
    if (isAdd) {
        const FlyPlaces places = GoldPlaces(false);
        PlayCurrencyAnim(kGoldFly, places.parent, places.to, Callback<>::From([value] {
                             PlayerAddGold(value);
                             RefreshCurrency();
                         }));
        ac();
        return;
    }
    const int64_t gold = GDM::PlayerCurrencyGD.Get();
    if (gold < value) {
        Toast(kTooLittleMoney);
        return;
    }
    GDM::PlayerCurrencyGD.Set(gold - value);
    RefreshCurrency();
    ac();
}

void ProcessingPlayerCT(int value, bool isAdd, const Callback<>& ac) {
    if (isAdd) {
        // Read at launch, because the fight may be over by the time the landing callback runs.
        const bool inFight = Fight() != nullptr;
        const FlyPlaces places = GoldPlaces(true);
        PlayCurrencyAnim(kDiamondFly, places.parent, places.to, Callback<>::From([value, inFight] {
                             if (!inFight)
                                 MgrBroadCast::SendBroadCast(BroadCastType::UIRefreshCommonCurrency2);
                             // The balance is read at landing, not at launch, so gains and spends
                             // made during the flight are kept.
                             GDM::PlayerCurrencyCT.Set(GDM::PlayerCurrencyCT.Get() + value);
                             RefreshCurrency();
                         }));
        ac();
        return;
    }
    const int diamonds = GDM::PlayerCurrencyCT.Get();
    if (diamonds < value) {
        Toast(kTooLittleMoney);
        return;
    }
    GDM::PlayerCurrencyCT.Set(diamonds - value);
    RefreshCurrency();
    ac();
}

void ProcessingPlayerEnergy(int value, bool isAdd, const Callback<>& ac) {
    if (isAdd) {
        // The fight is not asked for a place here. Without a lobby page both places are null, and
        // the energy is added at once.
        LobbyFlyPlaces* page = MainPage();
        PlayCurrencyAnim(kEnergyFly, page ? page->objParentFly() : nullptr,
                         page ? page->txtEnergy() : nullptr, Callback<>::From([value] {
                             GDM::Energy.Set(GDM::Energy.Get() + value);
                             RefreshCurrency();
                         }));
        ac();
        return;
    }
    // The cost becomes zero instead of the function returning, so the refresh and `ac` still run.
    // Step 4 is still free, step 5 pays.
    if (GDM::HandGuideLevel.Get() <= kFreeEnergyGuideStep) value = 0;
    const int energy = GDM::Energy.Get();
    if (energy < value) {
        if (LobbyWindows* windows = ProfileLinks::Current().windows.Get()) windows->OpenAddEnergy();
        Toast(kTooLittleEnergy);
        return;
    }
    GDM::Energy.Set(energy - value);
    // The time is stamped only when a spend crosses from full to below full. With a maximum of 30,
    // going from 32 to 27 stamps it, while 32 to 31 and 27 to 22 leave the earlier stamp alone.
    if (energy >= GDM::Energy_Max && energy - value < GDM::Energy_Max)
        GDM::EnergyCounter.Set(NowUnixSeconds());
    RefreshCurrency();
    ac();
}

void ProcessingPlayerEXP(int num, bool isAdd, const Callback<>& ac, bool playFx) {
    if (isAdd) {
        // Stored at once, unlike the other currencies; the flight is for show and carries an empty
        // landing callback.
        GDM::PlayerCurrencyEXP.Set(GDM::PlayerCurrencyEXP.Get() + num);
        if (playFx) PlayFx_ItemFlyToBottom(kExpIcon, kEquipTab, {});
    } else {
        const int exp = GDM::PlayerCurrencyEXP.Get();
        if (exp < num) {
            Toast(kTooLittleExp);
            return;
        }
        GDM::PlayerCurrencyEXP.Set(exp - num);
    }
    // Runs before the broadcast, so that listeners see whatever `ac` changes. A refused spend has
    // already returned and reaches neither.
    ac();
    if (CurrencyLinks::Current().IsMainWindowBound())
        Messenger::Broadcast(MessengerEvent::RefreshEXPWhenUpdate);
}

// Checks the plain gold number; the overload that takes a text reads the unit buckets instead.
bool CanBuyByGD(int64_t use) { return GDM::PlayerCurrencyGD.Get() >= use; }

}  // namespace CommonFunction

// --- Unit-bucket gold ----------------------------------------------------------------------

namespace {

// The index is the power of a thousand: "K" at 1 is worth 1000 of "A", "M" at 2 a thousand "K".
// The names are also the keys of the saved JSON, so a renamed unit would no longer find its saved
// amount.
constexpr std::array<std::string_view, 12> kUnitNames = {"A",  "K",  "M",  "B",  "T",  "AA",
                                                         "AB", "AC", "AD", "AE", "AF", "AG"};
constexpr int kTopUnit = static_cast<int>(kUnitNames.size()) - 1;
constexpr int kBucketMax = 999;
constexpr int kBucketWorth = 1000;
// What any bucket two or more units up adds to a balance read in a lower unit.
constexpr int kFarUnitsWorth = 999'000;

// Meant for n from 0 to 18, as 10 to the 19th overflows 64 bits; a negative n gives 1.
int64_t Pow10(int n) {
    int64_t p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

// Needs `scale` to be no smaller than d.scale, because a negative exponent would change the scale
// but not the units. 12.5 is {125, 1} and becomes {12500, 3} at scale 3.
GoldDecimal Rescaled(GoldDecimal d, int scale) {
    d.units *= Pow10(scale - d.scale);
    d.scale = scale;
    return d;
}

GoldDecimal Add(GoldDecimal a, GoldDecimal b) {
    // Both sides are brought to the finer scale, which loses nothing: 1.5 + 0.25 is {150, 2} +
    // {25, 2}, so {175, 2}.
    const int scale = std::max(a.scale, b.scale);
    a = Rescaled(a, scale);
    b = Rescaled(b, scale);
    return {a.units + b.units, scale};
}

GoldDecimal Times(GoldDecimal d, int64_t m) { return {d.units * m, d.scale}; }

// Rounded to `places` decimals, halves to even; a number with fewer places stays as it is.
GoldDecimal Round(GoldDecimal d, int places) {
    if (d.scale <= places) return d;
    const int64_t div = Pow10(d.scale - places);
    int64_t q = d.units / div;
    const int64_t r = d.units % div;
    const int64_t twice = 2 * std::llabs(r);
    // 2.125 to two places has q 212 and remainder 5, an exact half on an even q, so it stays 2.12;
    // 2.135 has the odd q 213 and becomes 2.14. The direction comes from d.units because q can be
    // 0 and carry no sign: -0.7 to no places has to become -1.
    if (twice > div || (twice == div && q % 2 != 0)) q += d.units < 0 ? -1 : 1;
    return {q, places};
}

// Divided by 1000 exactly, with the fewest places that hold the quotient but no fewer than
// the dividend had.
GoldDecimal Thousandth(GoldDecimal d) {
    GoldDecimal q{d.units, d.scale + 3};
    // 1500 starts as {1500, 3} and sheds two zeros to end as {15, 1}, which is 1.5. The scale
    // bound also ends the loop for zero, whose units would divide by ten for ever.
    while (q.scale > d.scale && q.units % 10 == 0) {
        q.units /= 10;
        --q.scale;
    }
    return q;
}

struct UnitText {
    GoldDecimal amount;
    std::string unit;
};

// "12.5k": the amount from the digits and points of the text, and as unit the text with the
// amount's printed form taken out. A text whose digits do not read as a number is 0 of "".
UnitText ParseUnitText(std::string_view text) {
    std::string digits;
    for (char c : text)
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') digits += c;
    const size_t point = digits.find('.');
    const bool oneOrNoPoint = point == std::string::npos || digits.find('.', point + 1) == std::string::npos;
    const bool hasDigit = std::any_of(digits.begin(), digits.end(), [](char c) { return c != '.'; });
    // More digits than a 64-bit number holds are not an amount either.
    if (!oneOrNoPoint || !hasDigit || digits.size() > 18) return {};
    GoldDecimal amount;
    for (char c : digits) {
        if (c == '.') continue;
        amount.units = amount.units * 10 + (c - '0');
    }
    // "12.5k" gives the digits "12.5", units 125 and scale 1. The scale keeps trailing zeros, so
    // 12.50 prints as "12.50" again and can be found in the text and cut out, leaving the unit.
    amount.scale = point == std::string::npos ? 0 : static_cast<int>(digits.size() - point - 1);
    std::string unit(text);
    const std::string printed = amount.ToString();
    for (size_t at = unit.find(printed); at != std::string::npos; at = unit.find(printed, at))
        unit.erase(at, printed.size());
    return {amount, unit};
}

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast matters: tolower is undefined for negative values, which bytes outside ASCII give
    // where char is signed.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string Upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// The bucket index of a unit name in lower case ("a" 0 .. "ag" 11); -1 for any other text.
int LowerUnitIndex(std::string_view unit) {
    for (int i = 0; i <= kTopUnit; ++i)
        if (Lower(kUnitNames[i]) == unit) return i;
    return -1;
}

using Buckets = std::array<int, 12>;

Buckets ReadBuckets() {
    const JsonPtr saved = ReadSavedJson(GDM::PlayerGDData.key, GDM::PlayerGDData.fallback);
    Buckets buckets{};
    // When the read gives null, every bucket is 0.
    for (int i = 0; i <= kTopUnit; ++i) buckets[i] = saved ? saved->Get(kUnitNames[i])->GetInt() : 0;
    return buckets;
}

void SaveBuckets(const Buckets& buckets) {
    JsonPtr map = JsonValue::Object();
    // Zero buckets are written too, so ReadBuckets finds every key in a map saved here.
    for (int i = 0; i <= kTopUnit; ++i) map->Add(kUnitNames[i], JsonHeld(buckets[i]));
    GDM::PlayerGDData.Set(JsonUtilityPlus::ToString(map));
}

}  // namespace

std::string GoldDecimal::ToString() const {
    const int64_t mag = std::llabs(units);
    std::string digits = std::to_string(mag);
    if (scale > 0) {
        // Zeros are padded in front until one digit stands before the point: {5, 2} goes from "5"
        // to "005" and then to "0.05".
        if (static_cast<int>(digits.size()) <= scale) digits.insert(0, scale + 1 - digits.size(), '0');
        digits.insert(digits.size() - scale, ".");
    }
    return units < 0 ? "-" + digits : digits;
}

double GoldDecimal::ToDouble() const {
    return static_cast<double>(units) / static_cast<double>(Pow10(scale));
}

bool GoldDecimal::operator<(const GoldDecimal& other) const {
    // Raw units compare only at equal scale: 1.5 and 1.50 are {15, 1} and {150, 2}, yet the same
    // number.
    const int scale = std::max(this->scale, other.scale);
    return Rescaled(*this, scale).units < Rescaled(other, scale).units;
}

namespace CommonFunction {

// Splits the magnitude into whole units and thousandths; the sign is dropped, and the caller
// applies the direction. 12.5 gives a = 12, leaves {5, 1}, and b = 500. Rounding can bring b to
// 1000, as for 1.9996, which the carry in ProcessingPlayerGD takes up. The whole part has to fit
// an int.
void ProcessingPlayerGD2(const GoldDecimal& d, int& a, int& b) {
    const GoldDecimal mag{std::llabs(d.units), d.scale};
    const int64_t whole = mag.units / Pow10(mag.scale);
    a = static_cast<int>(whole);
    const GoldDecimal fraction = Add(mag, {-whole, 0});
    b = static_cast<int>(Round(Times(fraction, kBucketWorth), 0).units);
}

void ProcessingPlayerGD(std::string_view str, bool isAdd) {
    const UnitText parsed = ParseUnitText(str);
    if (std::none_of(str.begin(), str.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '.'; }))
        return;
    int whole = 0;
    int thousandths = 0;
    ProcessingPlayerGD2(parsed.amount, whole, thousandths);
    if (!isAdd) {
        whole = -whole;
        thousandths = -thousandths;
    }
    Buckets buckets = ReadBuckets();
    if (parsed.unit.empty() || parsed.unit == "a") {
        // There is no bucket below the lowest unit, so the fraction is dropped: 12.5 changes the
        // balance by 12.
        buckets[0] += whole;
    } else if (const int unit = LowerUnitIndex(parsed.unit); unit > 0) {
        // The fraction goes to the next lower unit: adding "12.5k" puts 12 into "K" and 500 into
        // "A".
        buckets[unit] += whole;
        buckets[unit - 1] += thousandths;
    }
    // One carry or borrow per bucket, upwards.
    for (int i = 0; i < kTopUnit; ++i) {
        // Going upwards lets the next bucket see this one's carry or borrow in the same pass.
        // Spending 1.5k from K 5, A 200 first gives K 4, A -300; the borrow makes that K 3, A 700.
        if (buckets[i] > kBucketMax) {
            buckets[i + 1] += 1;
            buckets[i] -= kBucketWorth;
        } else if (buckets[i] < 0) {
            buckets[i + 1] -= 1;
            buckets[i] += kBucketWorth;
        }
    }
    if (buckets[kTopUnit] > kBucketMax) {
        // There is no higher unit to carry into, so the balance stops here and the surplus is
        // lost.
        buckets[kTopUnit] = kBucketMax;
    } else if (buckets[kTopUnit] < 0) {
        // A borrow that reaches the top and leaves it negative means that the spend exceeded the
        // whole balance, so the result is zero, not a debt.
        buckets.fill(0);
    }
    SaveBuckets(buckets);
    RefreshCurrency();
}

// Reads the balance in one unit: its own bucket, a thousand for each of the next one up, and the
// bucket below as thousandths. With K 5 and A 250, "k" gives 5.25 and "a" gives 5250. An unknown
// unit gives 0.
GoldDecimal GetTheGDByEnum(std::string_view unit) {
    const int at = unit.empty() ? 0 : LowerUnitIndex(unit);
    if (at < 0) return {};
    const Buckets buckets = ReadBuckets();
    int64_t whole = buckets[at];
    if (at < kTopUnit) whole += int64_t{kBucketWorth} * buckets[at + 1];
    for (int i = at + 2; i <= kTopUnit; ++i) {
        if (buckets[i] >= 1) {
            // Added once, however many higher buckets are filled, so the result serves to compare
            // against a price and is not an exact balance.
            whole += kFarUnitsWorth;
            break;
        }
    }
    GoldDecimal value{whole, 0};
    if (at > 0) value = Add(value, Thousandth({buckets[at - 1], 0}));
    return Round(value, 2);
}

bool CanBuyByGD(std::string_view price) {
    const UnitText parsed = ParseUnitText(price);
    // Reading the balance in the price's own unit lets the two amounts compare directly: 5.25
    // against "5.3k" is not enough. An unknown unit reads as 0, so only a price of zero passes.
    return GetTheGDByEnum(parsed.unit.empty() ? "a" : Lower(parsed.unit)) >= parsed.amount;
}

std::string GoldParams(std::string_view price, int multiple) {
    if (price.empty()) return "0";
    const UnitText parsed = ParseUnitText(price);
    const std::string name = parsed.unit.empty() ? std::string("A") : Upper(parsed.unit);
    int unit = 0;
    for (int i = 0; i <= kTopUnit; ++i)
        if (kUnitNames[i] == name) unit = i;
    // "600k" times 3 is 1800, which the loop below turns into 1.8 one unit higher, printed as
    // "1.8m". A unit name that is not in the table counts as the lowest unit.
    GoldDecimal value = Times(parsed.amount, multiple);
    if (unit > 0) value = Round(value, 2);
    while (value >= GoldDecimal{kBucketWorth, 0}) {
        value = Round(Thousandth(value), 2);
        unit = std::min(unit + 1, kTopUnit);
    }
    // The lowest unit prints as a whole number without a name; halves go to the even side, so 12.5
    // prints as "12".
    if (unit == 0) return Round(value, 0).ToString();
    return Round(value, 2).ToString() + Lower(kUnitNames[unit]);
}

// Tells whether A is larger than B once B is brought to A's level: halved for each level BLvl lies
// above ALvl, doubled for each level below. "600" at level 1 against "1k" at level 2 turns B into
// 0.5k, then into 500 of the unit below, so the answer is true.
bool AToBCanLarger(std::string_view A, int ALvl, std::string_view B, int BLvl) {
    const UnitText a = ParseUnitText(A);
    const UnitText b = ParseUnitText(B);
    auto order = [](const std::string& unit) {
        // An unknown unit gives -1, which is raised to 0, so it ranks with the lowest unit.
        return unit.empty() ? 0 : std::max(0, LowerUnitIndex(Lower(unit)));
    };
    int bUnit = order(b.unit);
    double bAmount = b.amount.ToDouble();
    const int steps = BLvl - ALvl;
    for (int i = 0; i < steps; ++i) bAmount /= 2;
    for (int i = 0; i > steps; --i) bAmount *= 2;
    if (bAmount < 1) {
        bAmount *= kBucketWorth;
        --bUnit;
    }
    const int aUnit = order(a.unit);
    // The unit decides before the amount, which relies on both amounts being below 1000 in their
    // own unit.
    if (aUnit != bUnit) return bUnit < aUnit;
    return a.amount.ToDouble() > bAmount;
}

void GoldFlyEffect(std::string_view golds) {
    LobbyFlyPlaces* page = MainPage();
    // The text is copied into a string because the landing can come after the caller's buffer is
    // gone. Without a lobby page the gold is added at once.
    PlayCurrencyAnim(kGoldFly, page ? page->objParentFly() : nullptr, page ? page->txtGold() : nullptr,
                     Callback<>::From([golds = std::string(golds)] { ProcessingPlayerGD(golds, true); }));
}

}  // namespace CommonFunction
}  // namespace game
