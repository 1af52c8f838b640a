#pragma once
/// The fly-ins of the head-up display: gold, diamonds, equipment and relics picked up in the
/// world fly as icons from where they were to the display. `DropRoot` hands out the icons
/// (`DropItem`s made from its hidden template and reused, never destroyed); each icon pops out,
/// flies on unscaled time, so it also flies while play is paused, and runs its arrival action.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "foundation/events/callback.h"

namespace engine {
class UiImage;
}

namespace game {

class DropItem : public engine::Component {
public:
    enum class Kind { Gold, Diamond };

    /// A coin or diamond from the world point `from`, placed `offset` off it, popping out by
    /// `move` and then flying to the screen point `to`; `cb` runs on arrival.
    void Init(Kind type, engine::Vec3 from, engine::Vec3 offset, engine::Vec3 move, engine::Vec3 to,
              Callback<> cb);
    /// An equipment item (the relic's icon when the id is also a relic) flying to `endPos`;
    /// false (logged) when neither table has the id.
    bool Init(int eID, engine::Vec3 from, engine::Vec3 endPos);
    /// A relic flying to `endPos`; false (logged) when the relic table lacks the id.
    bool InitRelic(int relicID, engine::Vec3 from, engine::Vec3 endPos);
    /// Arrival: the action, then the icon is idle and hidden.
    void OnComplete();

    /// In flight.
    bool Active() const { return _active; }
    engine::Ref<engine::UiImage> Icon;

private:
    void Place(engine::Vec3 from);
    void Launch(const std::string& sprite, float scale);

    bool _active = false;
    Callback<> callback;
};

class DropRoot : public engine::Component {
public:
    /// Icons per gold or diamond event, whatever the amount.
    static constexpr int kCoinsPerDrop = 3;

    /// The first idle icon, or a new one from the template.
    DropItem* GetItem();
    void AddGold(engine::Vec3 pos, engine::Vec3 endPos, int count, Callback<> cb);
    void AddDiamond(engine::Vec3 pos, engine::Vec3 endPos, int count, Callback<> cb);
    void AddEquip(int equipID, engine::Vec3 pos, engine::Vec3 endPos);
    void AddRelic(int relicID, engine::Vec3 pos, engine::Vec3 endPos);

    /// The icon template, hidden when the root wakes.
    engine::Ref<DropItem> item;
    const std::vector<engine::Ref<DropItem>>& Items() const { return _items; }

protected:
    void Awake() override;

private:
    void AddCoins(DropItem::Kind kind, engine::Vec3 pos, engine::Vec3 endPos, Callback<> cb);

    std::vector<engine::Ref<DropItem>> _items;
};

}  // namespace game
