#pragma once
/// The overhead HP bars of fighters, as far as the fighters need them: `HpUIRoot` (a fight
/// scene component) hands out one bar per fighter id, from the hero's kind or the monsters'
/// kind, parked off screen until the fighter places it; `HpItemBase` is bound to its fighter,
/// shown or hidden, placed over a point each frame and told of hits.
///
/// The bars are built from two layouts (the hero's with its health number and one cell per
/// 25 HP, the monsters' with an elite shield bar and the element); a root without layouts
/// makes bare bars that keep their numbers and draw nothing. A monster's bar shows for 3 s
/// after each hit, then fades in 0.5 s; the hero's always shows.
#include <deque>
#include <map>
#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Label;
class Tween;
class UiImage;
}  // namespace engine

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
    /// Seconds a monster's bar stays after a hit, and the fade that follows.
    static constexpr float kShowSeconds = 3.0f;
    static constexpr float kFadeSeconds = 0.5f;
    /// HP per cell, and the most HP the cells are laid out for (ten cells).
    static constexpr int kCellHp = 25;
    static constexpr int kCellCapHp = 250;
    /// Share of the gap the trail closes per second of frame time.
    static constexpr float kTrailRate = 5.0f;

    void Init(CharacterBaseCtrl& ctrl) override;
    void RefreshPos(engine::Transform& t) override;
    void PlayHitAnim() override;
    /// The fills from the fighter's health (and the elite's shield).
    void SetHp();
    /// Lays out the separators of `maxHealth`: one every 25 HP, at most ten cells. False (and
    /// nothing laid out) while the bar has no width yet.
    bool SetCell(int maxHealth);
    /// Finds the parts of a bar built from its layout.
    void FindParts();

    /// Drawn in cells (the hero's).
    bool NeedCell = false;
    /// Made from the monsters' kind.
    bool UseItem2 = false;
    /// `Hp` is a horizontal fill (false: a marker moved vertically).
    bool IsHpBar = true;
    float showTime = 0.0f;
    engine::Vec3 defaultScale = engine::Vec3::One();

    engine::Ref<engine::UiImage> Hp, HpBg, HpTweenerBg, HpShiningBg, Hp2, HpTweenerBg2, elementImage;
    engine::Ref<engine::GameObject> Hp2Root, scaleRoot, CellTemplate;
    engine::Ref<engine::Transform> CellParent;
    engine::Ref<engine::Label> HpText;
    engine::Ref<engine::CanvasGroup> HpCG;

    /// The separators shown now (cells − 1).
    int ShownSeparators() const;
    /// The fade-out after the shown time runs.
    bool Fading() const;

private:
    /// Fades `HpCG` out; at its end the bar hides and the fade is forgotten.
    void StartFadeOut();

    int _backupMaxHealth = -1;
    std::deque<engine::Ref<engine::GameObject>> queue;
    /// The fade-out, and the hit flash's colour and pulse; each null while not running. They run
    /// on game time, so they freeze while play is paused.
    engine::Ref<engine::Tween> endShowCGTweener;
    engine::Ref<engine::Tween> shiningTweener_BG;
    engine::Ref<engine::Tween> shiningScaleTweener_BG;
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
    /// The layouts of the hero's bar and of the monsters' bar; empty for bare bars.
    std::string HeroTemplate = "UI/Layouts/Fight/HpItem_Hero";
    std::string MonsterTemplate = "UI/Layouts/Fight/HpItem_Monster";

    void Fields(engine::FieldVisitor& v) override {
        v("SpriteRoot", SpriteRoot)("HeroTemplate", HeroTemplate)("MonsterTemplate", MonsterTemplate);
    }

protected:
    void Awake() override;

private:
    std::map<std::string, engine::Ref<HpItem>> _items;
};

}  // namespace game
