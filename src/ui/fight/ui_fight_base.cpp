#include "ui/fight/ui_fight_base.h"
#include "ui/fight/fight_purchase_panel.h"

#include <string>
#include <vector>

#include "config/passive/ref_combine_passive_list.h"
#include "config/passive/ref_passive_list.h"
#include "config/table_keys.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "fight/controls/player_button_event_reg.h"
#include "fight/fighter/buff_manager.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/model/hud_text.h"
#include "fight/skill/component/skill_component_base.h"
#include "fight/skill/registry/parse_skill_txt.h"
#include "foundation/json/json_helper.h"
#include "profile/tasks/mgr_season_pass.h"
#include "ui/fight/choice/combine_confirm_panel.h"
#include "ui/fight/choice/confirm_panel_manager.h"
#include "ui/fight/choice/nine_skills_panel.h"
#include "ui/fight/choice/skill_confirm_panel.h"
#include "ui/fight/choice/skill_panel.h"
#include "ui/fight/choice/skill_panel2.h"
#include "ui/fight/choice/skill_panel_endless.h"
#include "ui/fight/dormant/wnd_combo.h"
#include "ui/fight/events/wnd_event.h"
#include "ui/fight/guide/guide_panel.h"
#include "ui/fight/guide/wnd_guide.h"
#include "ui/fight/hud/role_state.h"
#include "ui/fight/hud/skill_detail_panel.h"
#include "ui/fight/hud/wnd_game_console.h"
#include "ui/fight/hud/wnd_game_console_mono.h"
#include "ui/fight/lottery/wnd_lottery.h"
#include "ui/fight/lottery/wnd_lottery_nine.h"
#include "ui/fight/pause/wnd_fight_pause.h"
#include "ui/fight/result/endless_result_panel.h"
#include "ui/fight/result/level_up_panel.h"
#include "ui/fight/result/result_panel.h"
#include "ui/fight/revive/revive_panel.h"
#include "ui/fight/run_snapshot_view.h"
#include "ui/fight/trial/event_staus.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/wnd_new_hint.h"
#include "ui/framework/passives/wnd_ability_detail.h"
#include "ui/framework/passives/wnd_passive_detail.h"
#include "ui/framework/text_components.h"
#include "ui/framework/view_builder.h"

namespace game {

namespace {

/// The buff through which a passive grants an active skill: its id is the passive id, "_" and
/// this effect type (`AddActiveSkill`).
constexpr int kAddActiveSkillBuff = 47;

/// The guide panels' texts.
constexpr int kGuideChoiceText = 2351;
constexpr int kGuideCombineText = 2345;
constexpr int kGuideRebornText = 2352;
constexpr int kGuideRebornButton = 2036;
constexpr int kGuideGetAllText = 2353;
constexpr int kGuideGetDoubleText = 2354;

/// Builds the panel `View` from its layout under `parent` and keeps it in `Field`.
template <class View, auto Field>
void BuildPanel(UIFightBase& ui, std::string_view name, engine::Transform* parent) {
    ui.*Field = BuildView<View>(std::string(UIFightBase::kLayoutFolder) + std::string(name), parent);
}

/// Builds the guide panel `Field` with its texts: description, button label and title.
template <engine::Ref<GuidePanel> UIFightBase::*Field, int DesNum, int ButtonNum = 0>
void BuildGuidePanel(UIFightBase& ui, std::string_view name, engine::Transform* parent) {
    auto* panel = BuildView<GuidePanel>(std::string(UIFightBase::kLayoutFolder) + std::string(name), parent);
    if (!panel) return;
    panel->DesNum = DesNum;
    panel->buttonNum = ButtonNum;
    panel->GameObject().SetActive(false);
    ui.*Field = panel;
}

/// The element relationship guide, kept in its own field.
void BuildElementGuide(UIFightBase& ui, std::string_view name, engine::Transform* parent) {
    auto* panel = BuildView<GuidePanel_FightElement>(
        std::string(UIFightBase::kLayoutFolder) + std::string(name), parent);
    if (!panel) return;
    panel->GameObject().SetActive(false);
    ui.GuideElementRelationPanel = panel;
}

/// The prize wheel with its reward popup over it, built from the popup's own layout; the popup
/// waits for a spin.
void BuildLottery(UIFightBase& ui, std::string_view name, engine::Transform* parent) {
    BuildPanel<WndLottery, &UIFightBase::LotteryPanel>(ui, name, parent);
    WndLottery* wheel = ui.LotteryPanel.IfBuilt();
    if (!wheel) return;
    wheel->RewardPanel = BuildView<WndLotteryReward>(
        std::string(UIFightBase::kLayoutFolder) + "WndLotteryReward", &wheel->Transform());
    if (wheel->RewardPanel) wheel->RewardPanel->GameObject().SetActive(false);
}

/// Names the empty place that a late panel keeps among the others until it is built.
constexpr std::string_view kLateSlotName = "LatePanelSlot";

/// A panel that shows only at a reward, built on the first ask for `Field` by `Build`: until
/// then an empty, hidden slot keeps its place among the panels (later ones draw over it), and
/// the panel takes that place when built, hidden as `Init` leaves the others.
template <auto Field, void (*Build)(UIFightBase&, std::string_view, engine::Transform*)>
void DeferPanel(UIFightBase& ui, std::string_view name, engine::Transform* parent) {
    engine::Ref<engine::GameObject> slot = engine::GameObject::Create(std::string(kLateSlotName), parent);
    slot->SetActive(false);
    (ui.*Field).Defer([&ui, name, parent, slot] {
        Build(ui, name, parent);
        auto* panel = (ui.*Field).IfBuilt();
        if (slot) {
            if (panel) panel->Transform().SetSiblingIndex(slot->Transform().SiblingIndex());
            engine::Destroy(*slot);
        }
        if (panel) panel->GameObject().SetActive(false);
        // The fight's start gave the labels then built the language's font; these come later.
        if (MgrUIText* text = MgrUIText::Instance()) text->RefreshFont();
    });
}

/// One fight panel: its layout's name under `UI/Layouts/Fight/` and where it is kept.
struct PanelRow {
    std::string_view layout;
    void (*build)(UIFightBase&, std::string_view, engine::Transform*);
};

/// The fight panels in the order they are built (and drawn: later rows over earlier ones).
constexpr PanelRow kPanels[] = {
    {"WndGameConsoleMono", &BuildPanel<WndGameConsoleMono, &UIFightBase::consoleMono>},
    {"SkillDetailPanel", &BuildPanel<SkillDetailPanel, &UIFightBase::SkillDetailPanel>},
    {"EventStaus", &BuildPanel<EventStaus, &UIFightBase::EventStaus>},
    {"WndGuide", &BuildPanel<game::WndGuide, &UIFightBase::WndGuide>},
    {"SkillPanel", &BuildPanel<game::SkillPanel, &UIFightBase::SkillPanel>},
    {"NineSkillsPanel", &BuildPanel<game::NineSkillsPanel, &UIFightBase::NineSkillsPanel>},
    {"SkillPanel2",
     &DeferPanel<&UIFightBase::SkillPanel2, &BuildPanel<game::SkillPanel2, &UIFightBase::SkillPanel2>>},
    {"SkillConfirmPanel", &BuildPanel<game::SkillConfirmPanel, &UIFightBase::SkillConfirmPanel>},
    {"CombineConfirmPanel", &BuildPanel<CombineConfirmPanel, &UIFightBase::CombinePanel>},
    {"RevivePanel", &BuildPanel<RevivePanel, &UIFightBase::RevivePanel>},
    {"ResultPanel", &BuildPanel<ResultPanel, &UIFightBase::ResultPanel>},
    {"LevelUpPanel", &BuildPanel<game::LevelUpPanel, &UIFightBase::LevelUpPanel>},
    {"WndFightPauseMono", &BuildPanel<WndFightPauseMono, &UIFightBase::pauseMono>},
    {"EndlessResultPanel", &BuildPanel<EndlessResultPanel, &UIFightBase::EndlessResultPanel>},
    {"WndLotteryNine", &DeferPanel<&UIFightBase::LotteryPanelNine,
                                   &BuildPanel<WndLotteryNine, &UIFightBase::LotteryPanelNine>>},
    {"WndLottery", &DeferPanel<&UIFightBase::LotteryPanel, &BuildLottery>},
    {"WndEvent", &DeferPanel<&UIFightBase::WndEvent, &BuildPanel<game::WndEvent, &UIFightBase::WndEvent>>},
    {"GuideGeneralPanel", &BuildGuidePanel<&UIFightBase::GuideGeneralPanel, kGuideChoiceText>},
    {"GuideGeneralPanel2", &BuildGuidePanel<&UIFightBase::GuideGeneralPanel2, kGuideCombineText>},
    {"GuideRebornPanel",
     &BuildGuidePanel<&UIFightBase::GuideRebornPanel, kGuideRebornText, kGuideRebornButton>},
    {"GuideGetAllPanel", &BuildGuidePanel<&UIFightBase::GuideGetAllPanel, kGuideGetAllText>},
    {"GuideGetDoublePanel", &BuildGuidePanel<&UIFightBase::GuideGetDoublePanel, kGuideGetDoubleText>},
    {"GuideElementRelationPanel", &BuildElementGuide},
};

/// The passive detail popups and the hint window, shared with the lobby: their layouts are not
/// the fight's own.
constexpr std::string_view kPassiveDetailLayout = "UI/Layouts/WndPassiveDetail";
constexpr std::string_view kAbilityDetailLayout = "UI/Layouts/WndAbilityDetail";
constexpr std::string_view kHintLayout = "UI/Layouts/WndNewHint";
/// What the developer button gives the hero.
constexpr std::string_view kTestPassive = "100029";

/// A popup built from its layout, bound to its window and hidden until something opens it.
template <class Window, class View>
View* BuildPopup(std::string_view layout, engine::Transform& parent) {
    View* view = BuildView<View>(layout, &parent);
    if (!view) return nullptr;
    Window::Instance().OnInit(view);
    view->GameObject().SetActive(false);
    return view;
}

}  // namespace

UIFightBase::UIFightBase()
    : RoleState(std::make_unique<game::RoleState>()),
      _book(std::make_unique<BookView>(*this)),
      _registry(std::make_unique<RegistryView>()),
      _heroStats(std::make_unique<HeroStatsView>()),
      _snapshot(std::make_unique<RunSnapshotView>()),
      _targets(std::make_unique<FightTargetView>(*this)) {}
UIFightBase::~UIFightBase() = default;

void UIFightBase::Awake() {
    FightLinks::Current().hud.Connect(*this);
    FightPanels::Current().ui.Connect(*this);
    PassiveLinks::Current().fight.Connect(*_book);
    PassiveLinks::Current().registry.Connect(*_registry);
    PassiveLinks::Current().localFighter.Connect(*_heroStats);
    SnapshotLinks::Current().fight.Connect(*_snapshot);
    RewardGranting::Current().fight.Connect(*_targets);
    ComponentLinks::Current().hero.Connect(*_targets);
}

void UIFightBase::OnDestroy() {
    if (FightLinks::Current().hud.Get() == this) FightLinks::Current().hud.Disconnect();
    if (FightPanels::Current().ui.Get() == this) FightPanels::Current().ui.Disconnect();
    if (PassiveLinks::Current().fight.Get() == _book.get()) PassiveLinks::Current().fight.Disconnect();
    if (PassiveLinks::Current().registry.Get() == _registry.get())
        PassiveLinks::Current().registry.Disconnect();
    if (SnapshotLinks::Current().fight.Get() == _snapshot.get()) SnapshotLinks::Current().fight.Disconnect();
    if (RewardGranting::Current().fight.Get() == _targets.get()) RewardGranting::Current().fight.Disconnect();
    if (ComponentLinks::Current().hero.Get() == _targets.get()) ComponentLinks::Current().hero.Disconnect();
}

void UIFightBase::Init() {
    for (const PanelRow& row : kPanels) row.build(*this, row.layout, &Transform());
    // The combination notice waits for its first combination.
    if (SkillDetailPanel) SkillDetailPanel->GameObject().SetActive(false);
    // The end panels wait for the run's end.
    if (RevivePanel) RevivePanel->GameObject().SetActive(false);
    if (ResultPanel) ResultPanel->GameObject().SetActive(false);
    if (EndlessResultPanel) EndlessResultPanel->GameObject().SetActive(false);
    // The level-up popup returns to the result panel; nothing in the game opens it.
    if (LevelUpPanel) {
        LevelUpPanel->resultPanel = ResultPanel;
        LevelUpPanel->GameObject().SetActive(false);
    }
    // The card flip (after a boss), the prize wheel (which no flow opens), the event window (at
    // an event marker) and the level-up choice are built hidden when first asked for.

    // The choice's confirmations wait for a level-up.
    if (SkillPanel) {
        SkillPanel->GameObject().SetActive(false);
        // The endless choice takes its confirmation from the older panel's reference.
        SkillPanel->SkillConfirmPanel = SkillConfirmPanel;
    }
    if (NineSkillsPanel) NineSkillsPanel->GameObject().SetActive(false);
    if (SkillConfirmPanel) SkillConfirmPanel->GameObject().SetActive(false);
    if (CombinePanel) CombinePanel->GameObject().SetActive(false);
    ConfirmManager = &GameObject().GetOrAddComponent<ConfirmPanelManager>();
    ConfirmManager->Init(SkillConfirmPanel.TryGet(), CombinePanel.TryGet());
    if (consoleMono) {
        WndGameConsole::Instance().OnInit(consoleMono.TryGet());
        if (engine::GameObject* flash = consoleMono->HurtFlash.TryGet()) {
            RoleState->HurtImages.emplace_back(&flash->GetOrAddComponent<HudText>());
            flash->SetActive(false);
        }
    }
    if (pauseMono) WndFightPause::Instance().OnInit(pauseMono.TryGet());
    // The diamond packs, hidden until a control opens them.
    BuildPurchasePanel(*this);
    WndPassiveDetailMono =
        BuildPopup<WndPassiveDetail, game::WndPassiveDetailMono>(kPassiveDetailLayout, Transform());
    WndAbilityDetailMono =
        BuildPopup<WndAbilityDetail, game::WndAbilityDetailMono>(kAbilityDetailLayout, Transform());
    // The hint window's own view, over every panel of the fight.
    TipPanel = BuildPopup<WndNewHint, WneNewHintMono>(kHintLayout, Transform());
    CommonFunction::SetButtonClick(TestBtn.TryGet(),
                                   CommonFunction::VoidDelegate::Bind<&UIFightBase::OnClickTest>(*this));
    if (elementRelationshipPanel) elementRelationshipPanel->SetActive(false);
    if (EventStaus) EventStaus->Active(false);
}

void UIFightBase::OnClickTest(engine::GameObject* /*clicked*/) {
    if (PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance())
        hero->RPC_SetPassiveSkillIdList(std::string(kTestPassive));
}

bool UIFightBase::RegistryView::KnowsPassive(std::string_view id) const {
    return SkillTrigger::ParseSkillTxt::Instance().PassiveSkillConfig.Dic.contains(std::string(id));
}

void UIFightBase::FightTargetView::LearnPassive(std::string_view passiveId) {
    const PassiveData* dt = RefPassiveList::Instance().Get(passiveId);
    if (!dt) {
        engine::log::Error("Reward passive {} has no row", passiveId);
        return;
    }
    ui_.AddDic(*dt, 1);
    PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance();
    if (SkillComponentBase* skills = hero ? hero->SkillComponent() : nullptr) skills->AddSkill(dt->Id, false);
}

bool UIFightBase::FightTargetView::HeroExists() { return PlayerCtrl::LocalPlayerInstance() != nullptr; }

int UIFightBase::HeroStatsView::Attack() const {
    const PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance();
    return hero ? hero->Attack() : 0;
}

int UIFightBase::HeroStatsView::Defense() const {
    const PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance();
    return hero ? hero->Defense() : 0;
}

int UIFightBase::HeroStatsView::playerMaxHealth() const {
    const PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance();
    return hero && hero->ppData ? hero->ppData->playerMaxHealth : 0;
}

int UIFightBase::HeroStatsView::PlayerHpFixed() const {
    const PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance();
    return hero ? hero->TotalAddition().Add().PlayerHpFixed : 0;
}

void UIFightBase::CountType(int type) {
    ++_customDic[type];
    ++_book->kindCounts[type];
}

void UIFightBase::RecordHasLearn(const PassiveData& dt) {
    const std::string saved = HasLearnSkill.Get();
    std::vector<SkillJson> list;
    if (!saved.empty()) {
        try {
            list = JsonHelper::getJsonArray<SkillJson>(saved, false, HasLearnSkill.key);
        } catch (const std::exception&) {
            // A text that gives no list counts as empty and is replaced.
            list.clear();
        }
        for (const SkillJson& entry : list) {
            if (entry.SkillId == dt.Id) return;
        }
    }
    SkillJsonList record;
    record.array = std::move(list);
    record.array.emplace_back(dt.Id, dt.NeedCombine == 1);
    HasLearnSkill.Set(JsonHelperPlus::ToJson(record));
}

void UIFightBase::AddDic(const PassiveData& dt, int addCount) {
    LearnDic[dt.Id] += addCount;
    CountType(static_cast<int>(dt.Type));
    RecordHasLearn(dt);

    std::vector<std::string> added;
    std::vector<std::string> removed;
    RefCombinePassiveList::Instance().GetCombineResult(dt.Id, added, removed);
    for (const std::string& id : removed) RemoveLearnSkill(id);
    for (const std::string& id : added) {
        const PassiveData* row = RefPassiveList::Instance().Get(id);
        if (!row || LearnDic.Find(id)) continue;
        LearnDic[id] = 1;
        CountType(static_cast<int>(row->Type));
        RecordHasLearn(*row);
        if (SkillDetailPanel) SkillDetailPanel->OnOpen(*row);
        if (PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance()) hero->RPC_SetPassiveSkillIdList(id);
        MgrSeasonPass::Broadcast(MgrSeasonPass::TaskType::SkillCombine, {}, 1);
    }
}

void UIFightBase::RemoveLearnSkill(const std::string& skillId) {
    if (!LearnDic.Erase(skillId)) return;
    PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance();
    if (!hero) return;
    if (SkillComponentBase* skills = hero->SkillComponent()) skills->RemoveSkill(skillId);
    // Off the hero's record too, which the run snapshot saves.
    hero->RPC_RemovePassiveSkillById(skillId);
    hero->buffManager().RemoveBuffById(skillId + "_" + std::to_string(kAddActiveSkillBuff));
}

void UIFightBase::InitRoleHearts(int /*maxHealth*/) {
    if (RoleState) RoleState->Init();
}

void UIFightBase::SetRoleHp(int hp) {
    if (RoleState) RoleState->SetRoleHp(hp);
}

void UIFightBase::ResumeRun(int level, float expPercent, int gold) {
    WndGameConsole& hud = WndGameConsole::Instance();
    hud.SetAbsSlider(expPercent, 0);
    hud.SetLevel(level);
    hud.Setgold(gold);
}

void UIFightBase::AddPassiveToBook(const PassiveData& passive, int count) { AddDic(passive, count); }

void UIFightBase::HideFightButtons() {
    if (PlayerButtonEventReg* buttons = PlayerButtonEventReg::instance())
        buttons->GameObject().SetActive(false);
}

// The head-up display is a window of the world, there with or without its view.
FightConsole* UIFightBase::Console() { return &WndGameConsole::Instance(); }

FightChapterResult* UIFightBase::ChapterResult() { return ResultPanel.TryGet(); }

FightEndlessResult* UIFightBase::EndlessResult() { return EndlessResultPanel.TryGet(); }

FightReviveOffer* UIFightBase::ReviveOffer() { return RevivePanel.TryGet(); }

FightLevelUpChoice* UIFightBase::LevelUpChoice() { return SkillPanel2.TryGet(); }

FightLevelUpChoice* UIFightBase::BuiltLevelUpChoice() { return SkillPanel2.IfBuilt(); }

FightChoiceConfirm* UIFightBase::ChoiceConfirm() { return ConfirmManager.TryGet(); }

FightGuide* UIFightBase::Guide() { return WndGuide.TryGet(); }

FightEventWindow* UIFightBase::EventWindow() { return WndEvent.TryGet(); }

FightLotteryNine* UIFightBase::LotteryNine() { return LotteryPanelNine.TryGet(); }

FightTrialStatus* UIFightBase::TrialStatus() { return EventStaus.TryGet(); }

FightComboWindow* UIFightBase::Combo() { return &WndCombo::Instance(); }

engine::GameObject* UIFightBase::BuildEndlessChoice(engine::Transform* parent) {
    if (!parent) parent = &Transform();
    SkillPanel_Endless* choice = SkillPanel_Endless::Create(parent);
    if (!choice) return nullptr;
    // Just above the chapter choice, so that the confirmations opened from it come over it.
    if (SkillPanel2 && SkillPanel2->Transform().Parent() == parent)
        choice->Transform().SetSiblingIndex(SkillPanel2->Transform().SiblingIndex() + 1);
    return &choice->GameObject();
}

}  // namespace game
