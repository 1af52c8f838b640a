#pragma once
/// The overhead HP bars of fighters, as far as the fighters need them: `HpUIRoot` (a fight
/// scene component) hands out one bar per fighter id, from the hero's kind or the monsters'
/// kind, parked off screen until the fighter places it; `HpItemBase` is bound to its fighter,
/// shown or hidden, placed over a point each frame and told of hits.
///
/// Drawing the bars belongs to the fight interface; these objects carry no visuals.
#include <map>
#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace game {

class CharacterBaseCtrl;

class HpItemBase : public engine::Component {
public:
    /// Where a new bar waits until its fighter places it.
    static constexpr engine::Vec3 kParked{0.0f, 3000.0f, 0.0f};

    virtual void Init(CharacterBaseCtrl& ctrl);
    virtual void Active(bool active);
    /// Places the bar over `t`.
    virtual void RefreshPos(engine::Transform& t);
    virtual void PlayHitAnim() { ++_hitAnims; }

    CharacterBaseCtrl* Ctrl() const { return _ctrl.TryGet(); }
    int HitAnims() const { return _hitAnims; }

private:
    engine::Ref<CharacterBaseCtrl> _ctrl;
    int _hitAnims = 0;
};

class HpItem : public HpItemBase {
public:
    /// Drawn in cells (the hero's).
    bool NeedCell = false;
    /// Made from the monsters' kind.
    bool UseItem2 = false;
};

class HpUIRoot : public engine::Component {
public:
    /// The fight's bar root, or null.
    static HpUIRoot* Instance();

    /// The bar made for `id`, else a new one of the hero's kind (false) or the monsters' kind
    /// (true), parked off screen.
    HpItem* Get(const std::string& id, bool useItem2);
    /// Clears and forgets the bar of `id`.
    void Delete(const std::string& id);
    HpItem* Find(const std::string& id) const;

    /// The bar layer; the root's own transform when not set.
    engine::Ref<engine::Transform> SpriteRoot;

    void Fields(engine::FieldVisitor& v) override { v("SpriteRoot", SpriteRoot); }

protected:
    void Awake() override;

private:
    std::map<std::string, engine::Ref<HpItem>> _items;
};

}  // namespace game
