// The drawing half of the overhead bars: fills, trails, cells, the hit flash and the fade.
#include <algorithm>
#include <cmath>
#include <string>

#include "config/monster/ref_monster_list.h"
#include "engine/platform/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_file.h"
#include "engine/ui/rect_transform.h"
#include "fight/fighter/character_base_ctrl.h"
#include "fight/fighter/hp_item_base.h"
#include "fight/model/screen_anchor.h"
#include "ui/framework/common/common_element.h"
#include "ui/framework/ui_cache.h"

namespace game {

namespace {

// How far above the followed point a bar floats, in units.
constexpr float kHeroBarHeight = 3.5f;
constexpr float kMonsterBarHeight = 1.0f;
// An elite's bar is this much larger.
constexpr float kEliteScale = 1.5f;
// The hit flash: half-seconds there and back, its peak alpha and the pulse's scale.
constexpr float kFlashHalfSeconds = 0.1f;
constexpr float kFlashAlpha = 0.5f;
constexpr float kFlashPulse = 1.2f;
// The marker form of `Hp`: its anchored height at no and at full health.
constexpr float kMarkerLow = 15.0f;
constexpr float kMarkerHigh = 130.0f;

// The monsters' side, and the fill their bars take.
constexpr int kMonsterSide = 2;
constexpr const char* kMonsterFill = "Combat_4";

// The elite shield's colour by element, in 255ths.
engine::Color ShieldColor(int element) {
    constexpr float k = 1.0f / 255.0f;
    switch (element) {
        case 1:
            return {240 * k, 154 * k, 129 * k, 1};
        case 2:
            return {130 * k, 249 * k, 250 * k, 1};
        case 3:
            return {1 * k, 221 * k, 255 * k, 1};
        case 4:
            return {205 * k, 65 * k, 234 * k, 1};
        default:
            return {1, 1, 1, 1};
    }
}

// A missing layout or node gives an empty reference, so the drawing code tests each part before
// using it and a layout may leave parts out.
template <class T>
engine::Ref<T> Part(const engine::LayoutNames* names, std::string_view name) {
    engine::GameObject* object = names ? names->Find(name) : nullptr;
    return object ? engine::Ref<T>(object->GetComponent<T>()) : engine::Ref<T>();
}

engine::Ref<engine::GameObject> Node(const engine::LayoutNames* names, std::string_view name) {
    engine::GameObject* object = names ? names->Find(name) : nullptr;
    return object ? engine::Ref<engine::GameObject>(object) : engine::Ref<engine::GameObject>();
}

// The part of a bar to fill: 30 of 120 gives 0.25. Health below zero gives 0, health above the
// maximum gives 1, and a maximum of 0 gives 0 instead of a division by zero.
float Share(int part, int whole) {
    return whole > 0 ? std::clamp(static_cast<float>(part) / whole, 0.0f, 1.0f) : 0.0f;
}

// Moves a trail one frame towards the fill by a share of the gap, so it slows as it closes in: at
// a share of 0.1, a trail of 1.0 over a fill of 0.5 goes to 0.95. The share is capped at 1 so that
// a long frame cannot overshoot. When the fill has risen to or past the trail, the trail jumps to
// it.
float Trail(float trail, float fill, float dt) {
    if (trail <= fill) return fill;
    return std::max(fill, trail - (trail - fill) * std::min(1.0f, dt * HpItem::kTrailRate));
}

}  // namespace

void HpItem::FindParts() {
    const auto* names = GameObject().GetComponent<engine::LayoutNames>();
    Hp = Part<engine::UiImage>(names, "Hp");
    HpBg = Part<engine::UiImage>(names, "HpBg");
    HpTweenerBg = Part<engine::UiImage>(names, "HpTweenerBg");
    HpShiningBg = Part<engine::UiImage>(names, "HpShiningBg");
    Hp2 = Part<engine::UiImage>(names, "Hp2");
    HpTweenerBg2 = Part<engine::UiImage>(names, "HpTweenerBg2");
    elementImage = Part<engine::UiImage>(names, "elementImage");
    HpText = Part<engine::Label>(names, "HpText");
    Hp2Root = Node(names, "Hp2Root");
    scaleRoot = Node(names, "scaleRoot");
    CellTemplate = Node(names, "Cell");
    if (engine::GameObject* cells = names ? names->Find("CellParent") : nullptr)
        CellParent = &cells->Transform();
    // The template only serves to be copied by SetCell and must not show as a separator itself.
    if (CellTemplate) CellTemplate->SetActive(false);
    HpCG = GameObject().GetComponent<engine::CanvasGroup>();
    // The fade needs a group to change the alpha of the whole bar. An object without layout names
    // gets none, and StartFadeOut then hides it at once.
    if (!HpCG && names) HpCG = &GameObject().AddComponent<engine::CanvasGroup>();
}

// Prepares the bar for a fighter, also when it served another one before. The hero's bar shows at
// once with its number and cells; any other bar is set up and then stays hidden until PlayHitAnim
// gives it show time.
void HpItem::Init(CharacterBaseCtrl& ctrl) {
    HpItemBase::Init(ctrl);
    Active(true);
    defaultScale = engine::Vec3::One() * (ctrl.TheOneOfGodBless ? kEliteScale : 1.0f);
    queue.clear();
    // No maximum health equals -1, so the next RefreshPos lays out the hero's cells even if the
    // new maximum is the same as the previous one.
    _backupMaxHealth = -1;
    if (ctrl.IsHero()) {
        NeedCell = true;
        if (HpText) HpText->GameObject().SetActive(true);
        Active(true);
    } else {
        if (HpText) HpText->GameObject().SetActive(false);
        if (Hp2Root) Hp2Root->SetActive(ctrl.TheOneOfGodBless);
        // Hidden until the first hit.
        Active(false);
        if (scaleRoot) scaleRoot->Transform().SetLocalScale(defaultScale);
        const int element = ctrl.monsterData ? ctrl.monsterData->Attribute : 0;
        // A fighter without monster data counts as element 0, which leaves the shield white.
        if (ctrl.TheOneOfGodBless && Hp2) Hp2->SetColor(ShieldColor(element));
        if (elementImage) {
            const std::string sprite = CommonFunction::GetElementImgName(static_cast<Element>(element));
            const engine::Sprite* icon =
                element != 0 && !sprite.empty() ? MgrSprite::Instance().GetSprite(sprite) : nullptr;
            // The icon shows only for a non-zero element whose sprite was found; otherwise the
            // node is switched off, so a reused bar does not keep the previous fighter's icon.
            if (icon) elementImage->SetSprite(icon);
            elementImage->GameObject().SetActive(icon != nullptr);
        }
    }
    if (ctrl.ppData && ctrl.SideID() == kMonsterSide && Hp) {
        if (const engine::Sprite* fill = MgrSprite::Instance().GetSprite(kMonsterFill)) Hp->SetSprite(fill);
        Hp->SetColor({1, 1, 1, 1});
    }
    // Starts the trail level with the fill, so that a gap left from earlier use is not drained
    // again.
    if (Hp && HpTweenerBg) HpTweenerBg->SetFillAmount(Hp->FillAmount());
}

// Lays out the separators between the health cells. False means only that the parent has no width
// yet: RefreshPos then leaves the backup maximum unchanged and tries again at its next call.
// Missing parts answer true, since trying again would not help.
bool HpItem::SetCell(int maxHealth) {
    if (!CellParent || !CellTemplate || !Hp) return true;
    const auto* parentRect =
        Hp->Transform().Parent()
            ? Hp->Transform().Parent()->GameObject().GetComponent<engine::RectTransform>()
            : nullptr;
    const float w = parentRect ? parentRect->Size().x : 0.0f;
    if (w <= 0.0f) return false;
    // Hides the separators in use and queues them for reuse. Hidden children are skipped because
    // they may already be queued, and the template is skipped so that it is never handed out.
    for (int i = 0; i < CellParent->ChildCount(); ++i) {
        engine::GameObject& child = CellParent->Child(i).GameObject();
        if (&child == CellTemplate.TryGet() || !child.ActiveSelf()) continue;
        child.SetActive(false);
        queue.emplace_back(&child);
    }
    const int m = std::min(maxHealth, kCellCapHp);
    // A maximum that fits in one cell needs no separators, and the old ones are hidden by now.
    // Past this point there is at least one full cell, so the division below is by 1 or more.
    if (m <= kCellHp) return true;
    const int count = (m + kCellHp - 1) / kCellHp;
    auto* hpRect = Hp->GameObject().GetComponent<engine::RectTransform>();
    const engine::Vec2 p = hpRect ? hpRect->AnchoredPosition() : engine::Vec2{};
    const int fullCells = m / kCellHp;
    // The width of one full cell, leaving the remainder its smaller share at the right. If a cell
    // held 20 health, a maximum of 50 on a width of 100 would give (1 - 10/50) * 100 / 2 = 40,
    // with separators 40 and 80 from the left edge.
    const float cell = (1.0f - static_cast<float>(m % kCellHp) / m) * w / static_cast<float>(fullCells);
    for (int i = 1; i < count; ++i) {
        engine::Ref<engine::GameObject> separator;
        // Queued separators may have been destroyed meanwhile; empty references are dropped until
        // a live one turns up, and a new copy is made only when none is left.
        while (!queue.empty() && !separator) {
            separator = queue.front();
            queue.pop_front();
        }
        if (!separator) separator = engine::Instantiate(*CellTemplate, CellParent.TryGet());
        separator->SetActive(true);
        separator->Transform().SetParent(CellParent.TryGet());
        separator->Transform().SetLocalScale(engine::Vec3::One());
        const engine::Vec2 at{p.x - w / 2.0f + cell * static_cast<float>(i), p.y};
        if (auto* rect = separator->GetComponent<engine::RectTransform>()) {
            rect->SetAnchoredPosition(at);
        } else {
            separator->Transform().SetLocalPosition({at.x, at.y, 0.0f});
        }
    }
    return true;
}

// Counts from the scene rather than the queue, leaving out the template and the hidden separators
// waiting for reuse.
int HpItem::ShownSeparators() const {
    if (!CellParent) return 0;
    int shown = 0;
    for (int i = 0; i < CellParent->ChildCount(); ++i) {
        const engine::GameObject& child = CellParent->Child(i).GameObject();
        if (&child != CellTemplate.TryGet() && child.ActiveSelf()) ++shown;
    }
    return shown;
}

void HpItem::SetHp() {
    CharacterBaseCtrl* ctrl = Ctrl();
    if (!ctrl) return;
    const float dt = engine::World::Current().Time().deltaTime;
    const float fill = Share(ctrl->health, ctrl->MaxHealth);
    if (!IsHpBar) {
        if (auto* rect = Hp ? Hp->GameObject().GetComponent<engine::RectTransform>() : nullptr) {
            const engine::Vec2 at = rect->AnchoredPosition();
            // The marker form moves the image instead of filling it: half health puts it at 15 +
            // 115 * 0.5 = 72.5.
            rect->SetAnchoredPosition({at.x, kMarkerLow + (kMarkerHigh - kMarkerLow) * fill});
        }
        return;
    }
    if (Hp) Hp->SetFillAmount(fill);
    if (HpTweenerBg) HpTweenerBg->SetFillAmount(Trail(HpTweenerBg->FillAmount(), fill, dt));
    if (ctrl->TheOneOfGodBless) {
        if (ctrl->BlessHealth <= 0) {
            // A used-up shield takes its whole bar away; Init shows it again when the bar goes to
            // another elite.
            if (Hp2Root) Hp2Root->SetActive(false);
        } else {
            const float shield = Share(ctrl->BlessHealth, ctrl->MaxBlessHealth);
            if (Hp2) Hp2->SetFillAmount(shield);
            if (HpTweenerBg2) HpTweenerBg2->SetFillAmount(Trail(HpTweenerBg2->FillAmount(), shield, dt));
        }
    }
    if (ctrl->IsHero() && HpText) HpText->SetText(std::to_string(ctrl->health));
}

void HpItem::PlayHitAnim() {
    HpItemBase::PlayHitAnim();
    // Renewed before the flash test, so a hit that lands while a flash is still held keeps the bar
    // up longer without restarting the flash.
    showTime = kShowSeconds;
    if (!HpShiningBg || shiningTweener_BG) return;
    engine::UiImage& flash = *HpShiningBg;
    flash.SetColor({1, 1, 1, 0});
    // Two yoyo loops take the alpha from 0 to 0.5 and back in 0.2 seconds, leaving the flash
    // invisible again.
    shiningTweener_BG =
        &engine::tween::To<engine::Color>([&flash] { return flash.Color(); },
                                          [&flash](const engine::Color& c) { flash.SetColor(c); },
                                          engine::Color{1, 1, 1, kFlashAlpha}, kFlashHalfSeconds)
             .SetLoops(2, engine::LoopType::Yoyo)
             .SetTarget(flash);
    if (!scaleRoot) return;
    engine::Transform& pulse = scaleRoot->Transform();
    // The yoyo returns to the scale it started from, so the pulse must start at the default scale
    // or repeated hits could leave the bar enlarged. An elite's goes from 1.5 to 1.8 and back.
    pulse.SetLocalScale(defaultScale);
    shiningScaleTweener_BG = &engine::tween::Scale(pulse, defaultScale * kFlashPulse, kFlashHalfSeconds)
                                  .SetLoops(2, engine::LoopType::Yoyo);
}

bool HpItem::Fading() const { return static_cast<bool>(endShowCGTweener); }

void HpItem::StartFadeOut() {
    if (!HpCG) {
        Active(false);
        return;
    }
    engine::CanvasGroup& group = *HpCG;
    group.SetAlpha(1.0f);
    // The tween may finish after the bar is gone, so the callback checks this reference before
    // touching it.
    engine::Ref<HpItem> self(this);
    endShowCGTweener =
        &engine::tween::To<float>([&group] { return group.Alpha(); },
                                  [&group](const float& alpha) { group.SetAlpha(alpha); }, 0.0f, kFadeSeconds)
             .SetTarget(group)
             .OnComplete([self] {
                 if (!self) return;
                 // RefreshPos reads a set handle as a fade in progress; left set, it would block
                 // the next fade.
                 self->endShowCGTweener = {};
                 self->Active(false);
             });
}

// Follows the fighter and decides whether the bar shows. Each call takes one frame's time off the
// show time, so it is meant to run once per frame.
void HpItem::RefreshPos(engine::Transform& t) {
    CharacterBaseCtrl* ctrl = Ctrl();
    engine::Camera* camera = engine::Camera::Main();
    // The fill tested here is the one drawn by the previous call, so a bar that falls to zero is
    // drawn empty once before it hides. The marker form is left out because its fill does not
    // follow the health.
    const bool emptied = Hp && IsHpBar && Hp->FillAmount() <= 0.0f && ctrl && ctrl->health <= 0;
    if (!ctrl || ctrl->HasDead || !camera || emptied) {
        Active(false);
        return;
    }
    // The cells wait for the bar's first layout, which gives its width.
    if (NeedCell && ctrl->MaxHealth != _backupMaxHealth && SetCell(ctrl->MaxHealth))
        _backupMaxHealth = ctrl->MaxHealth;
    const bool hero = ctrl->IsHero();
    // Runs for hidden bars too, so a monster's bar already has the current fill when a hit brings
    // it up.
    SetHp();
    PlaceOverWorldPoint(Transform(), *camera,
                        t.Position() + engine::Vec3{0.0f, hero ? kHeroBarHeight : kMonsterBarHeight, 0.0f});
    // The hero's bar has no show time and does not fade out here.
    if (hero) return;
    const bool shown = GameObject().ActiveSelf();
    if (showTime <= 0.0f) {
        if (shown && !endShowCGTweener) StartFadeOut();
        return;
    }
    showTime -= engine::World::Current().Time().deltaTime;
    // A hit during the fade lets it finish; the bar comes back on the next frame.
    if (shown) return;
    // A fade can still be held if the bar was hidden before it ended, for example while there was
    // no camera. It is stopped before the alpha is restored, or it would go on dimming the bar
    // that is being shown.
    if (endShowCGTweener) endShowCGTweener->Kill();
    endShowCGTweener = {};
    if (HpCG) HpCG->SetAlpha(1.0f);
    Active(true);
}

}  // namespace game
