#pragma once
/// The older two-tab leaderboard: rank scores and best records read from the leaderboard
/// server, each with the player's own row below the list. The window manager has no row for it,
/// so nothing in the shipped game binds its view; only the main page's unbound leaderboard
/// handler would open it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "foundation/json/json_value.h"
#include "ui/framework/base_mono.h"
#include "ui/framework/base_sub_wnd_item.h"
#include "ui/framework/base_wnd_singleton.h"

namespace game {

/// One row: a medal for ranks 1 to 3 or the rank number, the name, the tier and the score. Its
/// parts are found by name below it.
class WndNewRankItemMono : public engine::Component {
public:
    engine::Ref<engine::GameObject> objRank_1;
    engine::Ref<engine::GameObject> objRank_2;
    engine::Ref<engine::GameObject> objRank_3;
    engine::Ref<engine::Label> txtRankNum;
    engine::Ref<engine::Label> txtRankPlayerName;
    engine::Ref<engine::Label> txtRankName;
    engine::Ref<engine::Label> txtRankValue;

    /// The row view on `object`, added when missing, with its parts found.
    static WndNewRankItemMono& AttachTo(engine::GameObject& object);
};

class WndNewRankItem : public BaseSubWndItem<WndNewRankItemMono> {
public:
    using BaseSubWndItem::BaseSubWndItem;

    /// Fills the row from a server entry of tab `_currType`.
    void OnUpdateData(const JsonPtr& json, std::string_view _currType);
    /// The player's own row: from the entry when there is one, else "-" with the local values.
    void OnUpdateSelfData(const JsonPtr& json, std::string_view _currType);
    void OnRefreshData(const std::string& _rankNum, const std::string& _playerName, int _playerRank,
                       std::string_view _currType);
};

class WndNewRankMono : public BaseMono {
public:
    WndNewRankMono() {
        isALLWnd = false;
        isScaleOpen = true;
    }

    engine::Ref<engine::GameObject> btnClose;
    engine::Ref<engine::GameObject> btnCloseBg;
    engine::Ref<engine::Label> txtTitleName;
    engine::Ref<engine::Label> txtRank_Language;
    engine::Ref<engine::Label> txtName_Language;
    engine::Ref<engine::Label> txtSorce_Language;
    engine::Ref<engine::GameObject> objToggle_1;
    engine::Ref<engine::GameObject> objToggleBg_1;
    engine::Ref<engine::Label> txtToggleName_1;
    engine::Ref<engine::GameObject> objToggle_2;
    engine::Ref<engine::GameObject> objToggleBg_2;
    engine::Ref<engine::Label> txtToggleName_2;
    engine::Ref<engine::GameObject> objPanel_1;
    engine::Ref<engine::GameObject> objGrid_1;
    engine::Ref<engine::GameObject> objItem_1;
    engine::Ref<engine::GameObject> objSelf_1;
    engine::Ref<engine::GameObject> objPanel_2;
    engine::Ref<engine::GameObject> objGrid_2;
    engine::Ref<engine::GameObject> objItem_2;
    engine::Ref<engine::GameObject> objSelf_2;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

class WndNewRank : public BaseWndSingleton<WndNewRank, WndNewRankMono> {
public:
    static constexpr int kTitleText = 100404;
    static constexpr int kRankText = 100401;
    static constexpr int kNameText = 100402;
    static constexpr int kScoreText = 100403;
    static constexpr int kRecordText = 200508;
    static constexpr int kToggleText_1 = 200509;
    static constexpr int kToggleText_2 = 200510;

    /// The row cells of each tab made so far, reused across reads.
    std::vector<std::unique_ptr<WndNewRankItem>> itemList;
    std::vector<std::unique_ptr<WndNewRankItem>> itemList2;
    std::unique_ptr<WndNewRankItem> itemSelf;
    std::unique_ptr<WndNewRankItem> itemSelf2;
    /// "1" or "2".
    std::string _currSelectType = "1";

    using BaseWndSingleton::OnInit;
    void OnInit(engine::GameObject* _wnd) override;
    void OnInit(WndNewRankMono* view) override;
    void OnOpen() override;

    /// Redraws the selected tab and starts its read.
    void OnData();
    /// The reads of tab "1" and tab "2"; nothing is sent while the leaderboard has no address.
    void OnGetPlayerLeaderboardData();
    void OnGetPlayerLeaderboardData2();
    /// An answer of tab `tab`, which redraws that tab's list even when the other is shown.
    void OnLeaderboardAnswer(std::string_view tab, const std::string& text);

private:
    void Bind();
    void Read(std::string_view tab);
    void Select(std::string_view tab);
    void OnClickClose(engine::GameObject* go);
    void OnClickToggle1(engine::GameObject* go);
    void OnClickToggle2(engine::GameObject* go);
};

}  // namespace game
