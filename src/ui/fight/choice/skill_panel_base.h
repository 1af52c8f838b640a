#pragma once
/// The base of the passive choice panels: three offer items, the choices still owed
/// (`_passivePoint`), the draw over the run's type counts and the saved form of an offer.
///
/// A choice pauses play: the panels set the time scale to 0 and the mode state to
/// `MissionPause`, and `Close` resumes it (`MissionStart`, time scale 1, the joystick takes
/// input again).
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "fight/mode/skill_choose_data.h"
#include "ui/framework/base_mono.h"

namespace engine {
class Label;
}

namespace game {

struct PassiveData;
class UIPassiveItem;
class SkillConfirmPanel;
class UIFightBase;

class SkillPanelBase : public BaseMono {
public:
    SkillPanelBase() { isALLWnd = false; }

    virtual void OnOpen(bool isTest);
    /// The offers of one choice; the base panel has none.
    virtual std::vector<PassiveData*> GetPassives(int resultCount);
    virtual void Close();
    /// Called by the confirmation manager once a tap's confirmations are done: the next
    /// owed choice, or closing.
    virtual void CheckPassiveItem();
    virtual void ShowItem(bool isShow);

    /// The new draw (with `needUP` at least one offer above quality 1) or the older one, over
    /// the run's type counts.
    std::vector<PassiveData*> GetRandomPassives(int resultCount, bool useNewRandom, bool needUP) const;
    /// The ids joined by "|".
    static std::string GetChoosenStr(std::span<PassiveData* const> passives);
    /// The rows of a saved offer, in saved order; nothing unless it holds exactly
    /// `resultCount` ids that all name a passive.
    static std::optional<std::vector<PassiveData*>> ParseChoosen(std::string_view saved, int resultCount);

    int passivePoint() const { return _passivePoint; }
    bool IsOpen() const;
    /// The offers shown, by item.
    std::vector<PassiveData*> Offers() const;

    engine::Ref<engine::Label> TitleTxt, TitleDescTxt;
    std::vector<engine::Ref<UIPassiveItem>> ItemArr;
    engine::Ref<game::SkillConfirmPanel> SkillConfirmPanel;
    bool isTest = false;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
    /// Time scale 0, mode state `MissionPause`.
    static void PausePlay();
    /// The fight's interface root; null outside a fight.
    static UIFightBase* FightRoot();
    /// The endless mode's difficulty level; 0 outside an endless run.
    static int DiffultLevel();
    /// Shows the panel and gives each item the offer of its index. With nothing left to offer
    /// the choice is skipped instead (no choice owed, closed), since a panel without cards
    /// would hold play at time scale 0 for good; false then.
    bool InitItems(const std::vector<PassiveData*>& offers);

    int _passivePoint = 0;
};

}  // namespace game
