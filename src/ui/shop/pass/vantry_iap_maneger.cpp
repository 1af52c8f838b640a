/*
 * Keeps the shared store state and stands in for a store whose purchases do nothing. The first
 * component to wake becomes the instance and marks purchasing as set up. Price readiness is a
 * separate flag that nothing here sets, so callers waiting on it keep waiting.
 */
#include "ui/shop/pass/vantry_iap_maneger.h"

#include "foundation/core/singleton.h"

namespace game {

namespace {

struct CultureRow {
    std::string_view culture;
    std::string_view currency;
};

// Specific cultures in the order they are searched.
constexpr CultureRow kCultures[] = {
    {"zh-CN", "CNY"}, {"zh-TW", "TWD"}, {"zh-HK", "HKD"}, {"en-US", "USD"}, {"en-GB", "GBP"},
    {"de-DE", "EUR"}, {"ja-JP", "JPY"}, {"ko-KR", "KRW"}, {"ru-RU", "RUB"}, {"en-IN", "INR"},
    {"pt-BR", "BRL"}, {"en-AU", "AUD"}, {"en-CA", "CAD"}, {"de-CH", "CHF"}, {"es-MX", "MXN"},
};

}  // namespace

VantryIAPManeger* VantryIAPManeger::instance() { return ComponentInstance<VantryIAPManeger>::Get(); }

void VantryIAPManeger::Awake() {
    // A later component fails RegisterFirst and leaves the shared state alone.
    if (ComponentInstance<VantryIAPManeger>::RegisterFirst(*this)) Statics().purchasingReady = true;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): an override keeps the callback it is given
void VantryIAPManeger::BuyProduct(std::string_view /*productID*/, Callback<> /*payCallback*/) {}

std::string VantryIAPManeger::GetPriceString(std::string_view /*productID*/, double /*multiply*/) {
    return {};
}

// Sets only the purchasing flag; it neither marks prices as known nor runs OnInitializedCallback.
void VantryIAPManeger::InitializePurchasing() { Statics().purchasingReady = true; }

std::optional<std::string> VantryIAPManeger::GetCultureInfoFromISOCurrencyCode(std::string_view code) {
    // The match is exact and case-sensitive: "EUR" gives "de-DE", "eur" gives none.
    for (const CultureRow& row : kCultures)
        if (row.currency == code) return std::string(row.culture);
    return std::nullopt;
}

}  // namespace game
