#pragma once
/// The VIP safe box: 100 diamonds for every chapter reached beyond the chapter of the last claim,
/// emptied by one rewarded video at a VIP level with the safe-box privilege.
#include <string_view>

#include "engine/scene/game_object.h"
#include "engine/ui/label.h"
#include "ui/framework/base_mono.h"
#include "ui/framework/base_wnd_singleton.h"

namespace game {

struct LevelData;

class WndVIPBankMono : public BaseMono {
public:
    WndVIPBankMono() {
        isALLWnd = false;
        isScaleOpen = true;
    }

    engine::Ref<engine::Label> txtTitle;
    engine::Ref<engine::GameObject> btnClose;
    /// The dim beside the panel: a tap on it is a press of the close.
    engine::Ref<engine::GameObject> objCloseBg;
    engine::Ref<engine::Label> txtDes;
    engine::Ref<engine::Label> txtChapter;
    engine::Ref<engine::Label> txtNum;
    engine::Ref<engine::GameObject> btnGet;
    engine::Ref<engine::Label> txtGet;
    engine::Ref<engine::Label> txtVipNeed;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

class WndVIPBank : public BaseWndSingleton<WndVIPBank, WndVIPBankMono> {
public:
    /// The chapter of the last claim; 1 until the first.
    static constexpr std::string_view keyHasGet = "WndVIPBank_hasGetChapter";
    static constexpr int kTitleText = 2248;
    static constexpr int kDesText = 2256;
    static constexpr int kChapterText = 2257;
    static constexpr int kChapterNumText = 2025;
    static constexpr int kGetText = 1014;
    static constexpr int kVipNeedText = 2249;
    static constexpr int kEmptyText = 2252;

    /// The diamonds on show.
    int currencyNum = 0;
    /// The level record of the current chapter; null when the level table lacks it.
    const LevelData* nowLevelData = nullptr;

    using BaseWndSingleton::OnInit;
    void OnInit(engine::GameObject* _wnd) override;
    void OnOpen() override;

    /// The claim button: a video, then the diamonds.
    void GetReward();

    /// The chapter the player has reached, and what the box holds now.
    static int CurrentChapter();
    static int ClaimedChapter();
    static int Amount();

private:
    void Bind();
    void OnClickGet(engine::GameObject* go);
    void OnClickClose(engine::GameObject* go);
    void OnVideoPaid();
    void ShowAmount();
};

}  // namespace game
