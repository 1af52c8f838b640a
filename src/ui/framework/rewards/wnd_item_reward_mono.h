#pragma once
/// The cell of every reward list: one reward row, item row or relic row shown as a quality
/// frame, an icon, a type badge, a name in the quality's colour, a count, a description and a
/// level, with an optional quality glow behind it.
///
/// A cell keeps what its last fill wrote: fields that a fill does not touch keep older values.
/// Its parts are children named like its fields ("imgQuality", "imgIcon", "txtName", ...),
/// found when the cell is attached.
#include <string>

#include "config/gear/ref_equip_list.h"
#include "config/gear/ref_relic_list.h"
#include "config/reward/ref_reward_list.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"

namespace game {

class WndItemRewardMono : public engine::Component {
public:
    /// Where a fill that raises the icon puts it.
    static constexpr engine::Vec3 kRaisedIcon{0, 10, 0};

    engine::Ref<engine::UiImage> imgQuality;
    engine::Ref<engine::UiImage> imgIcon;
    engine::Ref<engine::UiImage> imgType;
    engine::Ref<engine::Label> txtName;
    engine::Ref<engine::Label> txtNum;
    engine::Ref<engine::Label> txtDesc;
    engine::Ref<engine::Label> txtLv;

    /// The quality that the glow shows: -1 for a new cell, 0 for currencies, keys and items.
    int m_quality = -1;
    /// The glow attached now, or none.
    engine::Ref<engine::GameObject> m_goFx;
    /// A reward fill has run.
    bool HasData = false;

    /// The amount the cell shows.
    int Num() const { return num_; }

    /// The cell view on `cell`, added when missing, with its parts found by name.
    static WndItemRewardMono& AttachTo(engine::GameObject& cell);
    /// Finds the parts among the children by their names.
    void FindParts();

    /// Fills from a reward row, `addCount` added to its amount. `chestReward` is the form of
    /// the reward lists: names and frames for currencies, no level label for equipment.
    void SetData(const RewardData& data, bool chestReward, int addCount);
    /// The variant of the fight result's list of unlocked rewards.
    void SetDataResultUnLock(const RewardData& data, bool chestReward, int addCount);
    void SetEquipData(const EquipData& equip, bool noLv);
    void SetRelicData(const RelicData& relicData);
    /// Fills from the item id of a reward row: a relic, or else an equipment row; an id that
    /// neither table has is logged and leaves the cell as it was.
    void SetRewardData(const RewardData& rewardData);
    /// Puts the glow of the cell's quality behind its content; nothing when the game has no
    /// such glow.
    void AttachFx(float scale);

    /// The display name of a reward row; empty for passives, missing rows and other kinds.
    static std::string GetName(const RewardData& data);

    void Fields(engine::FieldVisitor& v) override;

private:
    void Fill(const RewardData& data, bool chestReward, int addCount, bool resultUnlock);
    void FillCurrency(const RewardData& data, bool chestReward, int addCount, bool resultUnlock);
    void FillItem(const RewardData& data, bool chestReward, int addCount);
    void FillEquip(const RewardData& data, bool chestReward);
    void FillSkill(const RewardData& data, bool resultUnlock);
    void FillFragment(const RewardData& data, int addCount);
    void FillRelic(const RewardData& data, bool chestReward, bool resultUnlock);
    void SetName(std::string text, engine::Color color);
    void SetCount(const std::string& text);
    void ClearBadges();

    int num_ = 0;
};

}  // namespace game
