#pragma once
/// The boss's health bar, made from the resource "Canvas_BossHP" by the boss steps: one bar
/// shared by a boss and its offspring, skinned by the boss's element.
#include "engine/scene/component.h"
#include "ui/framework/common/common_element.h"

namespace game {

class HpBarCtrl : public engine::Component {
public:
    void Init(int bossid, int maxHp, Element element);
    /// Takes `hpdamage` off the shared health.
    void SetValue(int hpdamage);
    void Clear();

    int CurHp() const { return nowCombineHp; }
    int BossID() const { return bossid; }

    int MaxCombineHp = 0;
    int nowCombineHp = 0;
    int bossid = 0;
};

}  // namespace game
