#pragma once
/// The older health number that floats in the world over a fighter, and its pool. No flow of
/// the game makes one: the fight's bars are `HpItem`s. A number is shown in thousands ("12.3k",
/// "150k") from 1000 on, and sized so that longer texts stay within the fighter's width.
#include <map>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "fight/fighter/hp_item_base.h"

namespace engine {
class Label;
class Transform;
}  // namespace engine

namespace game {

class HudText;

class HpItem_3D : public HpItemBase {
public:
    /// The render queue every number draws in, whatever it is asked for.
    static constexpr int kRenderQ = 2500;

    /// The text of `health` and the size coefficient that goes with it.
    struct Shown {
        std::string text;
        float coefficient;
    };
    static Shown Format(int health);

    void Init(CharacterBaseCtrl& ctrl) override;
    void RefreshPos(engine::Transform& t) override;
    void PlayHitAnim() override;
    void SetRenderQ(int /*renderQ*/) { RenderQ = kRenderQ; }
    void SetHp();

    engine::Ref<engine::Label> HpText;
    int RenderQ = kRenderQ;
    bool InitDown = false;
    engine::Ref<HudText> anim;

protected:
    void Awake() override;

private:
    float _initScale = 1.0f;
    float _numberXishu = 3.0f;
};

/// The pool of world numbers, one per fighter id.
class HpUIRoot_3D : public engine::Component {
public:
    static HpUIRoot_3D* Instance();

    /// The number made for `playerID`, else a new one, parked off screen at scale 1.
    HpItem_3D* Get(const std::string& playerID, int renderQ);
    /// Clears and forgets the number of `playerID`; nothing when there is none.
    void Delete(const std::string& playerID);

    engine::Ref<engine::Transform> SpriteRoot;

    void Fields(engine::FieldVisitor& v) override { v("SpriteRoot", SpriteRoot); }

protected:
    void Awake() override;

private:
    std::map<std::string, engine::Ref<HpItem_3D>> _items;
};

}  // namespace game
