/*
 * Finds the equipment row behind a worn slot and hangs a weapon object beside a hero. The lookup
 * goes from slot key to piece id, to saved record, to row, and gives null at the first missing
 * link. For hanging, the holder carries place, hero scale and drift, while the weapon below it
 * carries its own size and turn.
 */
#include "ui/gear/panel/weapon_showcase.h"

#include <memory>
#include <string>

#include "foundation/fx/ui_model_renderer.h"
#include "profile/items/equip_info.h"

namespace game {

namespace {

constexpr engine::Vec3 kMainWeaponPlace{2.1f, 0.5f, 0};
constexpr engine::Vec3 kSubWeaponPlace{-2.1f, 0.5f, 0};
constexpr float kWeaponScale = 0.6f;
constexpr engine::Vec3 kWeaponTurn{0, 90, 90};

}  // namespace

const EquipData* WornEquipRow(const std::string& key, const JsonPtr& playerEquips,
                              const JsonPtr& playerEquipData) {
    if (JsonUtilityPlus::IsNull(playerEquips) || !playerEquips->HasKey(key)) return nullptr;
    const std::string id = playerEquips->Get(key)->GetString();
    if (JsonUtilityPlus::IsNull(playerEquipData) || !playerEquipData->HasKey(id)) return nullptr;
    const std::unique_ptr<EquipInfo> piece = EquipInfo::Create(playerEquipData->Get(id));
    // The piece is destroyed on return, so only its Data pointer leaves the function.
    return piece ? piece->Data : nullptr;
}

FlockEntity* HangWeapon(engine::GameObject& hero, engine::GameObject& weapon, std::string_view slotKey,
                        std::string_view holderName) {
    // The holder drifts round the hero; the weapon inside it keeps its own turn.
    engine::GameObject* holder =
        engine::GameObject::Create(std::string(holderName), hero.Transform().Parent()).TryGet();
    if (!holder) return nullptr;
    // The prefix alone decides, so "SubWeapon_1" and "SubWeapon_2" both start at x = -2.1.
    holder->Transform().SetLocalPosition(slotKey.starts_with("SubWeapon") ? kSubWeaponPlace
                                                                          : kMainWeaponPlace);
    holder->Transform().SetLocalRotation(engine::Quat::Identity());
    holder->Transform().SetLocalScale(hero.Transform().LocalScale());
    FlockEntity& flock = holder->AddComponent<FlockEntity>();
    flock.Set(&hero.Transform());
    weapon.Transform().SetParent(&holder->Transform(), false);
    weapon.SetLayerRecursively(UIModelRenderer::kPreviewLayer);
    // These values are relative to the holder and so follow the parenting: under a hero scaled by
    // 2 the weapon comes out at 2 * 0.6 = 1.2.
    weapon.Transform().SetLocalPosition({});
    weapon.Transform().SetLocalScale({kWeaponScale, kWeaponScale, kWeaponScale});
    weapon.Transform().SetLocalEulerAngles(kWeaponTurn);
    return &flock;
}

}  // namespace game
