#pragma once
/// The boss's health bar, made from the resource "Canvas_BossHP" by the boss steps: one bar
/// shared by a boss and its offspring, skinned by the boss's element.
///
/// The fill shows the shared health at once; a paler trail behind it drains toward the fill
/// after each blow, so a heavy hit reads as a chunk falling away.
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "fight/mode/fight_panels.h"
#include "ui/framework/common/common_element.h"

namespace engine {
class Label;
class UiImage;
}  // namespace engine

namespace game {

class HpBarCtrl : public engine::Component, public FightBossBar {
public:
    /// Seconds the trail waits after a blow before it drains.
    static constexpr float kTrailHoldSeconds = 0.35f;
    /// Share of the gap between trail and fill that the trail closes a second.
    static constexpr float kTrailDrainPerSecond = 3.0f;
    /// The badge's caption.
    static constexpr int kTitleText = 2410;

    void Init(int bossid, int maxHp, Element element) override;
    /// Takes `hpdamage` off the shared health; the health stays within 0 and the maximum.
    void SetValue(int hpdamage) override;
    /// Destroys the bar.
    void Clear() override;

    int CurHp() const override { return nowCombineHp; }
    int BossID() const { return bossid; }
    /// The shown share of the fill and of the trail, 0..1.
    float FillShare() const;
    float TrailShare() const;

    /// Skinned "BOSS_HP_BAR_" and "BOSS_HP_HEAD_" plus the element's name, where those sprites exist.
    engine::Ref<engine::UiImage> BarBg;
    engine::Ref<engine::UiImage> BarHead;
    /// The health fill (a horizontally filled image).
    engine::Ref<engine::UiImage> barImage;
    /// The drain trail behind the fill.
    engine::Ref<engine::UiImage> barTrail;
    engine::Ref<engine::Label> txtTitle;

    int MaxCombineHp = 0;
    int nowCombineHp = 0;
    int bossid = 0;

    void Fields(engine::FieldVisitor& v) override;

protected:
    void Update() override;

private:
    float _trail = 1.0f;
    float _trailHold = 0.0f;
};

}  // namespace game
