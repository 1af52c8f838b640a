#pragma once
/// The game's store interface for real-money products. This build has no store behind it:
/// a purchase does nothing (its paid action never runs) and prices are the empty text, so the
/// packs keep the prices they were built with.
///
/// The interface is a component on a scene object; the first one created is the instance.
/// What the packs rely on: `BuyProduct` runs its paid action once, on the main thread, when the
/// store reports the product paid; `initializationComplete` tells that price texts are known;
/// `OnInitializedCallback` runs when they become known.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"
#include "foundation/events/callback.h"

namespace game {

class VantryIAPManeger : public engine::Component {
public:
    /// The state that the interface shares across its instances, per running world.
    struct Shared : engine::Service {
        /// Prices are known.
        bool initializationComplete = false;
        /// Runs when the store is initialised.
        engine::Event<> OnInitializedCallback{"VantryIAPManeger.OnInitializedCallback"};
        /// Purchasing was set up.
        bool purchasingReady = false;
    };

    static Shared& Statics() { return engine::World::Current().Get<Shared>(); }
    /// The first interface created, or null.
    static VantryIAPManeger* instance();

    /// Starts the purchase of `productID`; `payCallback` runs once it is paid. Nothing here.
    virtual void BuyProduct(std::string_view productID, Callback<> payCallback);
    /// The product's price text, multiplied by `multiply`; the empty text here.
    virtual std::string GetPriceString(std::string_view productID, double multiply = 1.0);
    void InitializePurchasing();

    /// The first specific culture (as "language-REGION") whose region uses the ISO 4217
    /// currency `code`; none when no known culture does.
    static std::optional<std::string> GetCultureInfoFromISOCurrencyCode(std::string_view code);

protected:
    void Awake() override;
};

}  // namespace game
