/*
 * Keeps one shared pool of health and draws it as two filled images. Init sets the maximum and
 * fills both; SetValue then moves the health and the front fill at once, and either lifts the
 * trail or starts its wait; Update runs that wait down and draws the trail in. The fill's share is
 * worked out from the health, while the trail keeps a share of its own between frames.
 */
#include "ui/fight/hp/hp_bar_ctrl.h"

#include <algorithm>
#include <array>
#include <string>

#include "config/text/ref_language_list.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "ui/framework/ui_cache.h"

namespace game {

namespace {

// Indexed by the value of `Element`, so the order must follow that enum.
constexpr std::array<const char*, 5> kElementNames = {"None", "Fire", "Ice", "Water", "Thunder"};

const char* ElementName(Element element) {
    const int index = static_cast<int>(element);
    return index >= 0 && index < static_cast<int>(kElementNames.size()) ? kElementNames[index] : "None";
}

// Keeps the authored sprite when the content has none for this element.
void Skin(engine::Ref<engine::UiImage>& image, const std::string& spriteName) {
    if (!image) return;
    if (const engine::Sprite* sprite = MgrSprite::Instance().GetSprite(spriteName)) image->SetSprite(sprite);
}

}  // namespace

void HpBarCtrl::Fields(engine::FieldVisitor& v) {
    v("BarBg", BarBg)("BarHead", BarHead)("barImage", barImage)("barTrail", barTrail)("txtTitle", txtTitle);
}

void HpBarCtrl::Init(int id, int maxHp, Element element) {
    bossid = id;
    MaxCombineHp = std::max(0, maxHp);
    nowCombineHp = MaxCombineHp;
    _trail = 1.0f;
    _trailHold = 0.0f;
    Skin(BarBg, std::string("BOSS_HP_BAR_") + ElementName(element));
    Skin(BarHead, std::string("BOSS_HP_HEAD_") + ElementName(element));
    if (barImage) barImage->SetFillAmount(1.0f);
    if (barTrail) barTrail->SetFillAmount(1.0f);
    if (txtTitle) txtTitle->SetText(RefLanguageList::Instance().GetNewLanguage(kTitleText));
}

// Negative damage heals: with 400 of 1000 left, -100 gives 500 and a fill of 0.5.
void HpBarCtrl::SetValue(int hpdamage) {
    nowCombineHp = std::clamp(nowCombineHp - hpdamage, 0, MaxCombineHp);
    if (barImage) barImage->SetFillAmount(FillShare());
    // A heal lifts the trail with the fill; a blow leaves it behind for a moment.
    if (FillShare() >= _trail) {
        _trail = FillShare();
    } else {
        // A further blow restarts the wait, so a quick series drains as one chunk.
        _trailHold = kTrailHoldSeconds;
    }
    if (barTrail) barTrail->SetFillAmount(_trail);
}

void HpBarCtrl::Clear() { engine::Destroy(GameObject()); }

float HpBarCtrl::FillShare() const {
    return MaxCombineHp > 0 ? static_cast<float>(nowCombineHp) / static_cast<float>(MaxCombineHp) : 0.0f;
}

float HpBarCtrl::TrailShare() const { return _trail; }

void HpBarCtrl::Update() {
    const float fill = FillShare();
    if (_trail <= fill) return;
    const float dt = engine::World::Current().Time().deltaTime;
    if (_trailHold > 0.0f) {
        _trailHold -= dt;
        return;
    }
    // The proportional step shrinks with the gap, so the constant 0.002 makes the trail arrive,
    // and max stops it at the fill. With trail 1.0, fill 0.5 and dt 0.02 the step is 0.5 * 0.06 +
    // 0.002 = 0.032, leaving 0.968.
    _trail = std::max(fill, _trail - (_trail - fill) * std::min(1.0f, kTrailDrainPerSecond * dt) - 0.002f);
    if (barTrail) barTrail->SetFillAmount(_trail);
}

}  // namespace game
