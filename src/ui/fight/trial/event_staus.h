#pragma once
/// The trial status of a run: counts down the levels for which an adventure event lends the
/// hero an equipment item or another hero, shows what is left as a small bar over the hero,
/// and gives the loan back when the count runs out. It holds one loan at a time: a new loan
/// replaces the record of the old one.
///
/// While it lives it is the fight's trial bar (`FightDamageLinks::trialBar`), which a revive
/// asks to show again.
#include <optional>
#include <string_view>

#include "config/gear/ref_equip_list.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "fight/fighter/damage_links.h"
#include "fight/mode/fight_panels.h"
#include "profile/items/role_info.h"
#include "ui/framework/base_mono.h"

namespace engine {
class Label;
class UiImage;
}  // namespace engine

namespace game {

class CharacterBaseCtrl;

class EventStaus : public BaseMono, public FightTrialBar, public FightTrialStatus {
public:
    /// The status's height over the hero's effect point, in units.
    static constexpr float kHeightOverHero = 3.5f;

    EventStaus() { isALLWnd = false; }

    /// Starts an item loan of `count` levels.
    void Init(const EquipData& equip, int count) override;
    /// Starts a hero loan of `count` levels.
    void Init(const RoleInfo& info, int count) override;
    /// A level of the run was completed.
    void UpdateOnLevelCompelted() override;
    /// The hero revived: shows the status again while levels remain.
    void CheckOnReborn() override;
    /// Shows or hides the status.
    void Active(bool active);
    /// The bar and label from `Current` and `TrialCount`.
    void UpdateValue();
    /// Moves the status over `position`; hides it when the followed fighter is gone or dead.
    void RefreshPos(engine::Vec3 position);

    bool IsShown() const;

    /// Follow the hero on screen.
    bool UpdatePos = true;
    engine::Ref<engine::UiImage> slider;
    engine::Ref<engine::Label> text;
    std::optional<EquipData> TrialEquip;
    int TrialCount = 0;
    int Current = 0;

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void BindNode(std::string_view name, engine::GameObject& object) override;

private:
    void Start(int count);
    void GiveBack();

    engine::Ref<CharacterBaseCtrl> _ctrl;
    bool _waitLevelEnd = false;
    std::optional<RoleInfo> _roleInfo;
};

}  // namespace game
