#pragma once
/// The lobby's home page, the middle page of the pager: the balances with the energy
/// regeneration, the chapter that the next run plays, the chapter-clear reward entry, the hero
/// as a 3D model, the meta game's entries with their red dots, and the battle button.
///
/// Energy regenerates only while this page is bound: one point per 360 s up to 40, credited in
/// whole steps on the one-second tick and on every currency refresh, the counter moving on by
/// the steps credited. A clock set back shows a countdown above 06:00 until it passes the
/// counter again.
///
/// The page's fly layer and balance labels are where the currency flights start and land.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/text_widgets.h"
#include "ui/framework/base_mono.h"
#include "ui/framework/base_wnd_singleton.h"

namespace game {

class Timer;
class UIModelRenderer;

class WndNewMainMono : public BaseMono {
public:
    // Currencies.
    engine::Ref<engine::Label> txtDiamond, txtGold, txtExp, txtEnergy, txtEnergyTime;
    engine::Ref<engine::GameObject> goEnergy;
    // Hero and fly layer.
    engine::Ref<engine::GameObject> goModelRoot, objParentFly;
    // Battle and chapter.
    engine::Ref<engine::GameObject> btnBattle, goLevelSelect, imgChapterElement_root;
    engine::Ref<engine::Label> txtBattleName_Language, txtChapter, txtTopLevel, txtLevelElement;
    engine::Ref<engine::UiImage> imgChapter, imgChapterElement;
    // Chapter-clear reward.
    engine::Ref<engine::GameObject> goPassReward, goPassRewardFx;
    engine::Ref<engine::Label> txtPassReward;
    // Entries with red dots.
    engine::Ref<engine::GameObject> BtnAbility, BtnAbilityRedPoint, btnSeasonPass, goSeasonPassRedPoint;
    engine::Ref<engine::GameObject> btnDailyBonus, goDailyBonusRedPoint, btnDailyTask, goDailyTaskRedPoint;
    engine::Ref<engine::GameObject> btnVIP, btnVIP_Reddot, btnOfflineReward, btnOfflineReward_Reddot;
    engine::Ref<engine::GameObject> btnFastLevelReward, btnFastLevelReward_Reddot, btnVipBank,
        btnVipBank_Reddot;
    engine::Ref<engine::GameObject> btnAchievement, objAchievement_CanGet, objAchievement_CannotGet;
    engine::Ref<engine::Label> btnVIP_num, btnAchievement_des;
    // Others.
    engine::Ref<engine::GameObject> btnSetting, btnEndless, btnEndlessDetail;
    /// The nickname, written only when the lobby's common layer asks.
    engine::Ref<engine::InputField> inputFieldPlayerName;

    /// Shown as a pager page, the page's window opens.
    void OpenAsMdiWnd() override;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

class WndNewMain : public BaseWndSingleton<WndNewMain, WndNewMainMono> {
public:
    static constexpr int kEnergyCap = 40;
    static constexpr int kEnergyStepSeconds = 360;
    static constexpr std::string_view kTickFlag = "SecTick";

    bool _isClickMenu = false;
    bool _isCanClick = true;
    bool SPRedDot_Reward = false;
    bool SPRedDot_Task = false;

    /// Renders the hero model into the view; made at binding.
    engine::Ref<UIModelRenderer> modelRenderer;
    /// The hero model last placed in the renderer.
    engine::Ref<engine::GameObject> model;
    /// The page's one-second tick.
    std::shared_ptr<Timer> timer;

    UIModelRenderer* ModelRenderer() const { return modelRenderer.TryGet(); }

    void OnInit(engine::GameObject* _wnd) override;
    void OnOpen() override;
    void OnClose() override;
    void AddListener() override;
    void RemoveListener() override;

    void SetUIFXPos(float x, float y, float z, bool local);
    /// The next fly effect starts where `from` stands; nothing for null.
    void SetUIFXPos(const engine::Transform* from);
    void ShowUIModel(bool show);
    void SetPassReward();
    void SetDailyBonusState();
    void SetCurrencyCT();
    void SetVIPInfo();
    void SetLevelInfo();
    void RefreshLocalText();
    void RefreshCurrencyEXP();
    void SetDailyTaskState();
    void RefreshOfflineRewardRedDot();
    void RefreshFastLevelRewardRedDot();
    void RefreshAchievementTaskUI();
    void RefreshVIPBankInfo();
    void RefreshSPRedDot(std::string_view text);
    void RefreshSPRedDot_Task(int count);
    void RefreshSeasonPassState(bool visible);
    /// The one-second tick.
    void CheckCounter();
    /// The energy count and its countdown, crediting the whole steps waited.
    void CheckEnergyCounter();

    void OnClickAbility(engine::GameObject* go);
    void OnClickBattle(engine::GameObject* go);
    void OnClickSetting(engine::GameObject* go);
    void OnClickEndless(engine::GameObject* go);
    void OnClickMenu();

    // What the common layer relays to.
    /// The saved nickname into the name field, when the page has one.
    void SetPlayerName();
    void SetPlayerRankData();
    void RefreshPlayerRights() { SetCurrencyCT(); }
    // Relay targets that have nothing to show on this page.
    void SetPlayerBattleRecords() {}
    void SetRedDot() {}
    void SetRedFree() {}
    void SetCurrencyCT2() {}
    void SetCurrencyCT3() {}
    void SetBestToBuyModelData() {}
    void SetCardNumData() {}

    /// The launcher's call before every run; nothing to do.
    void OnShowAds(bool /*show*/) {}

    // Handlers of the older windows (src/ui/lobby/dormant/); no button of the page is bound to them.
    void OnClickBattle2(engine::GameObject* go);
    void OnClickSpeed(engine::GameObject* go);
    void OnClickLeaderboard(engine::GameObject* go);
    void OnClickAddCurrencyCT(engine::GameObject* go);
    /// Shows the battle button again once the older battle-mode choice closes.
    void SetBattleMode();
    /// The older battle-mode choice (1 or 2); nothing reads it.
    int _selectBattleMode = 0;

    /// "mm:ss" of the seconds left to the next energy point.
    static std::string EnergyCountdown(int64_t remaining);

private:
    void OnClickLevelSelect(engine::GameObject* go);
    void OnClickPassReward(engine::GameObject* go);
    void OnClickSeasonPass(engine::GameObject* go);
    void OnClickEnergy(engine::GameObject* go);
    void OnClickDailyBonus(engine::GameObject* go);
    void OnClickDailyTask(engine::GameObject* go);
    void OnClickVIP(engine::GameObject* go);
    void OnClickOfflineReward(engine::GameObject* go);
    void OnClickFastLevelReward(engine::GameObject* go);
    void OnClickVipBank(engine::GameObject* go);
    void OnClickAchievement(engine::GameObject* go);
    void OnModel(struct UiModelItem& item);
};

}  // namespace game
