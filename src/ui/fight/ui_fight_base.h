#pragma once
/// The root of the fight scene's interface. The mode manager holds it (`uiFightBase`) and calls
/// `Init` once when the fight starts; every other part of the fight reaches a panel through it
/// (`GameModeManager::Instance()->uiFightBase->ResultPanel`). Any reference may be empty. While it
/// lives it is the battle flow's fight interface (`FightPanels::ui`), which answers for the
/// panels that it holds at each ask.
///
/// It also owns the run's passive book: `LearnDic` (passive id to copies taken in this run) and
/// `CustomDic` (passive type to the number of book entries, which caps the offers of that type).
/// Adding a passive applies combinations: when the last ingredient of a combination enters the
/// book, the ingredients it consumes leave the book and the hero, and the combined passive is
/// learned, announced and given to the hero. The book lives as long as the fight's interface.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "config/passive/passive_links.h"
#include "engine/core/ordered_map.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "fight/fighter/fight_hud_link.h"
#include "fight/mode/fight_panels.h"
#include "ui/fight/late_panel.h"
#include "ui/framework/common/common_reward.h"
#include "ui/framework/components/panel_components.h"

namespace engine {
class GameObject;
}

namespace game {

struct PassiveData;
class SkillPanel;
class SkillPanel2;
class NineSkillsPanel;
class SkillConfirmPanel;
class CombineConfirmPanel;
class ConfirmPanelManager;
class WndLottery;
class WndLotteryNine;
class WndGameConsoleMono;
class WndFightPauseMono;
class RevivePanel;
class WndGuide;
class ResultPanel;
class EndlessResultPanel;
class SkillDetailPanel;
class LevelUpPanel;
class WndPurchase;
class WneNewHintMono;
class WndEvent;
class WndAbilityDetailMono;
class WndPassiveDetailMono;
class RoleState;
class EventStaus;
class GuidePanel;
class GuidePanel_FightElement;
class RunSnapshotView;

class UIFightBase : public engine::Component, public FightHud, public FightInterface {
public:
    /// The folder of the fight panels' layouts.
    static constexpr const char* kLayoutFolder = "UI/Layouts/Fight/";
    /// The passive that the developer button gives the hero.
    static constexpr const char* kTestPassive = "100029";

    UIFightBase();
    ~UIFightBase() override;

    /// Builds the panels from their layouts and binds them for a new fight; called once by
    /// the mode manager.
    void Init() override;
    /// The developer button `TestBtn`: one copy of the passive "100029" on the hero, outside
    /// the book.
    void OnClickTest(engine::GameObject* clicked = nullptr);

    /// Records `addCount` copies of `dt` in the book and applies combinations. The caller gives
    /// `dt` itself to the hero; combined passives are given here.
    void AddDic(const PassiveData& dt, int addCount) override;
    /// Takes a passive out of the book and off the hero.
    void RemoveLearnSkill(const std::string& skillId) override;

    /// Passive type to the number of book entries.
    const std::map<int, int>& CustomDic() const { return _customDic; }
    /// Passive id to copies taken in this run, in the order first taken.
    engine::OrderedMap<std::string, int> LearnDic;

    engine::Ref<game::SkillPanel> SkillPanel;
    /// The level-up choice, built when first asked for (at its first level-up).
    LatePanel<game::SkillPanel2> SkillPanel2;
    /// The nine-offer choice; built with the others, though no flow opens it.
    engine::Ref<game::NineSkillsPanel> NineSkillsPanel;
    engine::Ref<game::SkillConfirmPanel> SkillConfirmPanel;
    engine::Ref<CombineConfirmPanel> CombinePanel;
    /// The reward games, built when first asked for (at their first reward).
    LatePanel<WndLottery> LotteryPanel;
    LatePanel<WndLotteryNine> LotteryPanelNine;
    engine::Ref<WndGameConsoleMono> consoleMono;
    engine::Ref<WndFightPauseMono> pauseMono;
    engine::Ref<game::RevivePanel> RevivePanel;
    engine::Ref<game::WndGuide> WndGuide;
    engine::Ref<game::ResultPanel> ResultPanel;
    engine::Ref<game::EndlessResultPanel> EndlessResultPanel;
    engine::Ref<game::SkillDetailPanel> SkillDetailPanel;
    engine::Ref<game::LevelUpPanel> LevelUpPanel;
    engine::Ref<WndPurchase> PurchasePanel;
    engine::Ref<WneNewHintMono> TipPanel;
    /// The adventure event window, built when the first event opens.
    LatePanel<game::WndEvent> WndEvent;
    engine::Ref<game::WndAbilityDetailMono> WndAbilityDetailMono;
    engine::Ref<game::WndPassiveDetailMono> WndPassiveDetailMono;
    engine::Ref<engine::GameObject> TestBtn;
    /// The hero's hurt flash.
    std::unique_ptr<game::RoleState> RoleState;
    engine::Ref<game::EventStaus> EventStaus;
    engine::Ref<GuidePanel> GuideGetAllPanel;
    engine::Ref<GuidePanel> GuideGetDoublePanel;
    engine::Ref<GuidePanel> GuideRebornPanel;
    engine::Ref<GuidePanel> GuideGeneralPanel;
    engine::Ref<GuidePanel> GuideGeneralPanel2;
    engine::Ref<GuidePanel_FightElement> GuideElementRelationPanel;
    engine::Ref<game::ConfirmPanelManager> ConfirmManager;
    engine::Ref<engine::GameObject> elementRelationshipPanel;
    engine::Ref<engine::GameObject> elementRelationshipPanel_closeBtn;
    engine::Ref<engine::GameObject> fireScreenEffect;

    // FightHud
    void InitRoleHearts(int maxHealth) override;
    void SetRoleHp(int hp) override;
    void ResumeRun(int level, float expPercent, int gold) override;
    void AddPassiveToBook(const PassiveData& passive, int count) override;
    void HideFightButtons() override;

    // FightInterface: the panels as the fields hold them now
    FightConsole* Console() override;
    FightChapterResult* ChapterResult() override;
    FightEndlessResult* EndlessResult() override;
    FightReviveOffer* ReviveOffer() override;
    FightLevelUpChoice* LevelUpChoice() override;
    FightLevelUpChoice* BuiltLevelUpChoice() override;
    FightChoiceConfirm* ChoiceConfirm() override;
    FightGuide* Guide() override;
    FightEventWindow* EventWindow() override;
    FightLotteryNine* LotteryNine() override;
    FightTrialStatus* TrialStatus() override;
    FightComboWindow* Combo() override;
    engine::GameObject* BuildEndlessChoice(engine::Transform* parent) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// Records a passive in the profile's list of every passive ever learned.
    static void RecordHasLearn(const PassiveData& dt);
    void CountType(int type);

    std::map<int, int> _customDic;
    /// The book as the passive tables read it (`PassiveLinks::fight`).
    class BookView : public engine::Tracked, public FightPassiveMaps {
    public:
        explicit BookView(const UIFightBase& ui) : ui_(ui) {}
        const PassiveKindCounts& customDic() const override { return kindCounts; }
        const LearnedPassives& LearnDic() const override { return ui_.LearnDic; }
        /// `_customDic` in the order the types first entered.
        PassiveKindCounts kindCounts;

    private:
        const UIFightBase& ui_;
    };
    std::unique_ptr<BookView> _book;
    /// The skill registry as the passive tables ask it (`PassiveLinks::registry`), so that
    /// only passives that a configuration builds are offered.
    class RegistryView : public engine::Tracked, public PassiveRegistryView {
    public:
        bool KnowsPassive(std::string_view id) const override;
    };
    std::unique_ptr<RegistryView> _registry;
    /// The local hero as the passive texts read it (`PassiveLinks::localFighter`), so that the
    /// cards and confirmations of a fight show the amounts of the hero's stats; 0 while the
    /// fight has no hero.
    class HeroStatsView : public engine::Tracked, public LocalFighterStats {
    public:
        int Attack() const override;
        int Defense() const override;
        int playerMaxHealth() const override;
        int PlayerHpFixed() const override;
    };
    std::unique_ptr<HeroStatsView> _heroStats;
    /// What the run snapshot reads of the fight (`SnapshotLinks::fight`).
    std::unique_ptr<RunSnapshotView> _snapshot;
    /// The fight as the plain reward granter and the hero-waiting panels ask it
    /// (`RewardGranting::fight`, `ComponentLinks::hero`).
    class FightTargetView : public engine::Tracked, public FightRewardTarget, public HeroPresence {
    public:
        explicit FightTargetView(UIFightBase& ui) : ui_(ui) {}
        void LearnPassive(std::string_view passiveId) override;
        bool HeroExists() override;

    private:
        UIFightBase& ui_;
    };
    std::unique_ptr<FightTargetView> _targets;
};

}  // namespace game
