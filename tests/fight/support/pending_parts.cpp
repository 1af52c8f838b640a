// Stand-ins, for this test binary only, for members whose own branches have not been merged
// here yet, so that the fight's tests link meanwhile. Each does the least that a fighter
// needs to exist. When a branch that implements one of them is merged, the link reports it
// twice: delete the stand-in here.
#include <algorithm>

#include "fight/fighter/player_ctrl.h"

namespace game {

// The damage pipeline, death and healing.
void CharacterBaseCtrl::OnDamage(int, const std::string&, const SkillEffectList&, int, engine::Transform*,
                                 float) {}
void CharacterBaseCtrl::RPC_HitBulletEffectShow() {}
void CharacterBaseCtrl::IE_ReceiveDamage(int, const std::string&, const std::string&, float) {}
void PlayerCtrl::OnDamage(int, const std::string&, const SkillEffectList&, int, engine::Transform*, float) {}
void PlayerCtrl::RPC_HitBulletEffectShow() {}
void PlayerCtrl::OnDeath(const std::string&) {
    health = 0;
    HasDead = true;
}
void PlayerCtrl::OnReborn() {}
void PlayerCtrl::Base_AddBlood(int add, bool) {
    if (health <= 0 || HasDead) return;
    health = std::clamp(health + add, IsHero() ? 1 : 0, MaxHealth);
}

}  // namespace game
