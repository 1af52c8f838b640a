#pragma once
/// The views of a "my passives" list: a cell per learned passive, a detail card of up to four
/// passives, the panel that holds them with its open and close buttons, and a learned-passive
/// row with its level. No screen of the game fills them; the confirmation panel carries the
/// panel hidden. Each finds its parts among its children by name when it wakes.
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class GameObject;
class Label;
class UiImage;
}  // namespace engine

namespace game {

struct PassiveData;
class PlayerCtrl;

/// One learned passive: its icon, name and level, as a button.
class SkillPassiveCompoent : public engine::Component {
public:
    /// Keeps the passive and its owner, and shows the passive's icon and localised name.
    void SetRefSkill(const PassiveData& dt, PlayerCtrl& ctrl);

    const PassiveData* PassiveDt() const { return _passiveDt; }
    game::PlayerCtrl* PlayerCtrl() const { return _playerCtrl.TryGet(); }

    engine::Ref<engine::GameObject> skillButton;
    engine::Ref<engine::UiImage> skillImage;
    engine::Ref<engine::Label> skillLvl, skillName;

protected:
    void Awake() override;

private:
    const PassiveData* _passiveDt = nullptr;
    engine::Ref<game::PlayerCtrl> _playerCtrl;
};

/// The detail card of up to four passives and a description; it has no behaviour.
class PassiveSkillInfoMono : public engine::Component {
public:
    engine::Ref<engine::UiImage> Passive_Icon1, Passive_Icon2, Passive_Icon3, Passive_Icon4;
    engine::Ref<engine::Label> Name1, Name2, Name3, Name4;
    engine::Ref<engine::Label> Txt_Des;

protected:
    void Awake() override;
};

/// The panel of the hero's passives: the detail card, its open and close buttons, the grid
/// of cells with the cell of the combined passive, and the note shown when the list is empty.
class PassiveUI : public engine::Component {
public:
    /// Keeps the hero; nothing is shown.
    void Init(PlayerCtrl& ctrl);

    engine::Ref<PassiveSkillInfoMono> passiveSkillInfoMono;
    engine::Ref<SkillPassiveCompoent> combineSkillPassive;
    engine::Ref<engine::GameObject> Root, Obj_MyPassiveSkillInfo, Btn_OpenPassiveSkillInfo,
        Btn_ClosePassiveSkillInfo, Grid, EmptyPanel;
    /// The cells made for the list; none until a list is shown.
    std::vector<engine::Ref<SkillPassiveCompoent>> skillPassiveCompoents;
    engine::Ref<game::PlayerCtrl> playerCtrl;

protected:
    void Awake() override;
};

/// A learned passive with its level: name and "Lv." level in the level's quality colour, the
/// icon on the frame of that quality.
class WndLearnPassiveItem : public engine::Component {
public:
    void RefreshData(const PassiveData& data, int level);

    engine::Ref<engine::UiImage> Icon, IconBg;
    engine::Ref<engine::Label> Text, LevelTxt;

protected:
    void Awake() override;
};

}  // namespace game
