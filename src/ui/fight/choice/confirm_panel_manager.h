#pragma once
/// Leads one batch of chosen passives through their confirmations, one after the other: the
/// single confirmation (take, or double for a video) or, once per batch, the combination offer
/// when a passive's partner would complete a combination the run lacks. After the last one
/// the choice panel hears of it (`CheckPassiveItem`) or the caller's close action runs.
///
/// In an endless run every choice is recorded in the profile, so that a resumed run can give
/// the hero his passives back.
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "fight/mode/fight_panels.h"
#include "foundation/events/callback.h"

namespace engine {
class GameObject;
}

namespace game {

struct PassiveData;
class SkillPanelBase;
class SkillConfirmPanel;
class CombineConfirmPanel;

class ConfirmPanelManager : public engine::Component, public FightChoiceConfirm {
public:
    void Init(SkillConfirmPanel* panel1, CombineConfirmPanel* panel2);

    /// An endless choice or a take-all; `curPage` is the choice number recorded in endless runs.
    void OnOpen(SkillPanelBase& owner, std::vector<PassiveData*> batch, int curPage);
    /// One chapter choice, or the first-choice guide (`hideAds` true).
    void OnOpen(SkillPanelBase& owner, std::vector<PassiveData*> batch, bool hideAds);
    /// A passive won elsewhere; `onClose` runs once when it is done.
    void OpenByOtherPanel(const PassiveData& dt, Callback<> onClose);

    void ChooseConfirmPanel(PassiveData& dt);
    /// Appends the ids to the endless choice record; `curPage` -1 keeps its `Level`.
    static void SaveEndlessHaveChoosen(int curPage, const std::vector<PassiveData*>& passives);
    /// The current passive was handled: the next one, or the end of the batch.
    void Close();
    /// A confirmation panel is done: the fight's manager moves on, or without one the panel
    /// just hides.
    static void PanelDone(engine::GameObject& shown);

    const std::string& DoubleChosenID() const { return doubleChosenID; }
    const std::string& CombineCandidate() const { return _choseCombinePassiveId; }
    bool Busy() const override { return !dts.empty() || static_cast<bool>(closeCallBack); }

private:
    void Begin(SkillPanelBase* owner, std::vector<PassiveData*> batch);
    void HideCurrent();

    std::vector<PassiveData*> dts;
    int index = 0;
    engine::Ref<SkillPanelBase> panel;
    Callback<> closeCallBack;
    std::string doubleChosenID;
    std::string _choseCombinePassiveId;
    bool isHideADS = false;
    engine::Ref<game::SkillConfirmPanel> _skillConfirmPanel;
    engine::Ref<game::CombineConfirmPanel> _combineConfirmPanel;
    engine::Ref<engine::GameObject> _curPanel;
    bool _showAds = true;
};

}  // namespace game
