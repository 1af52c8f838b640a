/*
 * Draws a fighter's health as a scaled text in the world and keeps one such item per id. The
 * root's Get finds or makes an item, Init ties it to a fighter, and RefreshPos then moves it and
 * has SetHp rewrite text and scale from the fighter's current health. Where a HudText sits on the
 * same object, the scale also follows the model's radius and is handed to that animation.
 */
#include "ui/fight/hp/hp_item_3d.h"

#include <algorithm>

#include "engine/platform/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/label.h"
#include "fight/fighter/character_base_ctrl.h"
#include "fight/model/hud_text.h"
#include "foundation/core/singleton.h"

namespace game {

namespace {

constexpr float kBossShrink = 0.6f;
constexpr float kLargestSize = 1.1f;

float Radius(const CharacterBaseCtrl& ctrl) { return ctrl.ppData ? ctrl.ppData->ModelRadius : 1.0f; }

}  // namespace

// Cuts off digits instead of rounding: 1999 gives "1.9k", and 12345 gives 12345 / 1000 = 12 and
// 345 / 100 = 3, so "12.3k". From 100000 on the decimal is dropped.
HpItem_3D::Shown HpItem_3D::Format(int health) {
    if (health < 1000) return {std::to_string(health), 3.0f};
    if (health < 100000)
        return {std::to_string(health / 1000) + "." + std::to_string(health % 1000 / 100) + "k", 3.5f};
    return {std::to_string(health / 1000) + "k", 3.5f};
}

void HpItem_3D::Awake() {
    anim = GameObject().GetComponent<HudText>();
    _initScale = 1.0f;
}

void HpItem_3D::Init(CharacterBaseCtrl& ctrl) {
    HpItemBase::Init(ctrl);
    const bool boss = ctrl.characterType == CharacterType::Boss;
    if (anim) {
        anim->EndScale = _initScale * Radius(ctrl) * (boss ? kBossShrink : 1.0f);
        anim->StartScale = 0.0f;
        Transform().SetLocalScale(engine::Vec3::One() * anim->EndScale);
    } else {
        Transform().SetLocalScale(engine::Vec3::One());
    }
    Active(!boss);
}

void HpItem_3D::SetHp() {
    CharacterBaseCtrl* ctrl = Ctrl();
    if (!ctrl) return;
    const Shown shown = Format(ctrl->health);
    _numberXishu = shown.coefficient;
    if (HpText) HpText->SetText(shown.text);
    // Longer texts shrink: "950" gives 3.0 / 3 = 1.0 and "12.3k" gives 3.5 / 5 = 0.7, while "5"
    // would give 3.0 and is held to 1.1. Format returns at least one character, so the divisor is
    // not zero.
    const float size = std::min(kLargestSize, _numberXishu / static_cast<float>(shown.text.size()));
    const float scale = anim ? size * Radius(*ctrl) * _initScale : size;
    Transform().SetLocalScale(engine::Vec3::One() * scale);
    // The animation's end scale must match the scale just set, or it would still hold the size of
    // an earlier text.
    if (anim) anim->EndScale = scale;
}

void HpItem_3D::PlayHitAnim() {
    HpItemBase::PlayHitAnim();
    if (anim) anim->Show();
}

void HpItem_3D::RefreshPos(engine::Transform& t) {
    CharacterBaseCtrl* ctrl = Ctrl();
    if (!ctrl || ctrl->HasDead || !engine::Camera::Main()) {
        Active(false);
        return;
    }
    Transform().SetPosition(t.Position());
    // A boss's number faces the side; others turn with their point.
    Transform().SetRotation(
        ctrl->characterType == CharacterType::Boss ? engine::Quat::Euler({0.0f, 90.0f, 0.0f}) : t.Rotation());
    // Health is read anew on each refresh, so the number needs no separate call when it changes.
    SetHp();
}

HpUIRoot_3D* HpUIRoot_3D::Instance() { return ComponentInstance<HpUIRoot_3D>::Get(); }

void HpUIRoot_3D::Awake() { ComponentInstance<HpUIRoot_3D>::RegisterFirst(*this); }

HpItem_3D* HpUIRoot_3D::Get(const std::string& playerID, int renderQ) {
    // An entry whose item is gone counts as missing; the item made below takes over its key.
    if (auto found = _items.find(playerID); found != _items.end() && found->second)
        return found->second.TryGet();
    engine::Transform* parent = SpriteRoot ? SpriteRoot.TryGet() : &Transform();
    engine::Ref<engine::GameObject> made = engine::GameObject::Create("HpItem_3D_" + playerID, parent);
    made->Transform().SetLocalScale(engine::Vec3::One());
    made->Transform().SetPosition(HpItemBase::kParked);
    HpItem_3D& item = made->AddComponent<HpItem_3D>();
    item.SetRenderQ(renderQ);
    _items[playerID] = &item;
    return &item;
}

void HpUIRoot_3D::Delete(const std::string& playerID) {
    auto found = _items.find(playerID);
    if (found == _items.end()) return;
    // Copied before the erase, which destroys the map's own reference.
    engine::Ref<HpItem_3D> item = found->second;
    _items.erase(found);
    if (item) engine::Destroy(item->GameObject());
}

}  // namespace game
