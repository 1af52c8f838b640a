#pragma once
/// One passive shown as a cell: its icon on the quality frame and background, and its name,
/// or the locked placeholder "? ? ?". A press opens the passive's detail popup, or, for the
/// result of a combination, the combination popup with its ingredients.
///
/// The codex, the chapter selection and the fight's pause window clone cells from a template
/// and pool them; a cell keeps only its last fill (handler and lock state are replaced). Its
/// parts are children named like its fields, found when the cell is attached.
#include <string>
#include <string_view>

#include "config/passive/ref_passive_list.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"

namespace game {

class WndAbilitySubItem : public engine::Component {
public:
    static constexpr std::string_view kLockedName = "? ? ?";

    engine::Ref<engine::Label> SkillName;
    /// Its parent is the icon frame, hidden while locked.
    engine::Ref<engine::UiImage> Icon;
    engine::Ref<engine::UiImage> Quality_Icon;
    engine::Ref<engine::UiImage> QualityBG_Icon;
    /// The locked placeholder.
    engine::Ref<engine::GameObject> Empty;
    /// The lock state of the last fill.
    bool _isLock = false;

    /// The cell view on `cell`, added when missing, with its parts found by name.
    static WndAbilitySubItem& AttachTo(engine::GameObject& cell);
    /// Finds the parts among the children by their names.
    virtual void FindParts();

    /// Fills the cell and replaces its press handler. `learnSkill` is the combination row's
    /// '|'-separated ingredients when the passive is a combination's result, else empty.
    void SetData(const PassiveData& passive, std::string_view learnSkill, bool isLock);

    /// The passive and ingredients the press opens; empty before the first fill.
    const std::string& PassiveId() const { return passiveId_; }
    const std::string& LearnSkill() const { return learnSkill_; }

    /// The background sprite of a quality: "nine_skill_item_bg_" and the quality kept to 1..3.
    static std::string BackgroundName(int quality);
    /// The quality frame sprite: "Quality_" and the quality as it is.
    static std::string FrameName(int quality);

private:
    void OnClick(engine::GameObject* go);

    std::string passiveId_;
    std::string learnSkill_;
};

/// The fight form of the cell, with the passive's level in the run and a dark cover over a
/// passive not learned yet.
class WndAbilitySubItem_Fight : public WndAbilitySubItem {
public:
    /// The quality frame of the fight cell.
    engine::Ref<engine::UiImage> IconBg;
    engine::Ref<engine::Label> LevelTxt;
    engine::Ref<engine::GameObject> IconMask;

    static WndAbilitySubItem_Fight& AttachTo(engine::GameObject& cell);
    void FindParts() override;

    /// Level label ("Lv." and the level, hidden for 0), cover (for level 0 unless learned),
    /// name colour, icon and frame.
    void RefreshData(const PassiveData& data, int level, bool hasLearn);

private:
    /// The node named `LevelTxt`, which may carry the label on a child with its backing.
    engine::Ref<engine::GameObject> levelNode_;
};

}  // namespace game
