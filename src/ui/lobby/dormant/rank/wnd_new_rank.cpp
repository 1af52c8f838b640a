/*
 * Shows the two-tab leaderboard and fills it from asynchronous server reads. Binding resets the
 * cells and wires the buttons; opening or switching a tab runs OnData, which lays out the selected
 * tab and starts a read. The reply comes back later through OnLeaderboardAnswer with the tab it
 * was asked for, and that tab, not the one now selected, decides which cells are filled. Row cells
 * are kept per tab and reused, growing when an answer is longer and hidden when it is shorter.
 */
#include "ui/lobby/dormant/rank/wnd_new_rank.h"

#include <utility>

#include "config/dormant/lobby_catalogs.h"
#include "foundation/audio/mgr_music.h"
#include "profile/common/common_web.h"
#include "profile/login/mgr_game_data_login.h"
#include "profile/save/game_data_manager.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/view_binding.h"
#include "ui/framework/passives/passive_parts.h"
#include "ui/lobby/dormant/rank/rank_rules.h"

namespace game {

using CommonFunction::SetButtonClick;
using CommonFunction::SetObjActive;
using CommonFunction::SetText;
using CommonFunction::VoidDelegate;

namespace {

// Gives null for an unbound label instead of dereferencing it.
engine::GameObject* ObjectOf(const engine::Ref<engine::Label>& label) {
    return label ? &label->GameObject() : nullptr;
}

}  // namespace

// --- Rows ----------------------------------------------------------------------------------------

WndNewRankItemMono& WndNewRankItemMono::AttachTo(engine::GameObject& object) {
    WndNewRankItemMono& row = object.GetOrAddComponent<WndNewRankItemMono>();
    using passive_parts::Find;
    const engine::Transform& root = object.Transform();
    Find(root, "objRank_1", row.objRank_1);
    Find(root, "objRank_2", row.objRank_2);
    Find(root, "objRank_3", row.objRank_3);
    Find(root, "txtRankNum", row.txtRankNum);
    Find(root, "txtRankPlayerName", row.txtRankPlayerName);
    Find(root, "txtRankName", row.txtRankName);
    Find(root, "txtRankValue", row.txtRankValue);
    return row;
}

void WndNewRankItem::OnUpdateData(const JsonPtr& json, std::string_view _currType) {
    const rank_rules::Entry entry = rank_rules::ReadEntry(json);
    OnRefreshData(entry.rankId, entry.playerName, entry.playerRank, _currType);
}

void WndNewRankItem::OnUpdateSelfData(const JsonPtr& json, std::string_view _currType) {
    if (json) {
        OnUpdateData(json, _currType);
        return;
    }
    using namespace GameDataManager;
    // "-" earns no medal, so it is drawn as the rank text. The saved record is text and goes
    // through LocalValue, so one that does not read as an integer shows as 0.
    OnRefreshData("-", PlayerNickname.Get(),
                  rank_rules::LocalValue(_currType, PlayerRank.Get(), PlayerRecordsMax.Get()), _currType);
}

// Draws one row. `_playerRank` is not the placing, which is `_rankNum`, but the number behind the
// score column: the rank score on tab "1", the best record on tab "2". Cells are reused for other
// entries, so each medal is switched both on and off; a cell that showed "1" before and "4" now
// must lose its first medal.
void WndNewRankItem::OnRefreshData(const std::string& _rankNum, const std::string& _playerName,
                                   int _playerRank, std::string_view _currType) {
    WndNewRankItemMono* view = mono.TryGet();
    if (!view) return;
    const int medal = rank_rules::Medal(_rankNum);
    SetObjActive(view->objRank_1, medal == 1);
    SetObjActive(view->objRank_2, medal == 2);
    SetObjActive(view->objRank_3, medal == 3);
    SetObjActive(ObjectOf(view->txtRankNum), medal == 0);
    // With a medal the number label was hidden just above, so its old text does no harm.
    if (medal == 0) SetText(view->txtRankNum, _rankNum);
    SetText(view->txtRankPlayerName, _playerName);
    if (_currType == rank_rules::kTabScore) {
        const rank_rules::Tier tier = rank_rules::TierOf(RefRankList::Instance(), _playerRank);
        // No tier means the tier table is empty; the medal and player name are already drawn by
        // then.
        if (!tier.tier) return;
        SetObjActive(ObjectOf(view->txtRankValue), tier.showValue);
        if (tier.showValue) SetText(view->txtRankValue, std::to_string(tier.shownValue));
        SetText(view->txtRankName, tier.tier->GetName());
    } else if (_currType == rank_rules::kTabRecord) {
        // Switched on without a condition, since a record is shown as it is and has no tier to
        // decide on it.
        SetObjActive(ObjectOf(view->txtRankValue), true);
        SetText(view->txtRankValue, std::to_string(_playerRank));
    }
}

// --- The window ----------------------------------------------------------------------------------

void WndNewRankMono::BindNode(std::string_view name, engine::GameObject& object) {
    using view_binding::Keep;
    // The chain stops at the first Keep that returns true, so the remaining names are not tried
    // for that node. A new field needs its own link here to be bound.
    Keep(name, object, "btnClose", btnClose) || Keep(name, object, "btnCloseBg", btnCloseBg) ||
        Keep(name, object, "txtTitleName", txtTitleName) ||
        Keep(name, object, "txtRank_Language", txtRank_Language) ||
        Keep(name, object, "txtName_Language", txtName_Language) ||
        Keep(name, object, "txtSorce_Language", txtSorce_Language) ||
        Keep(name, object, "objToggle_1", objToggle_1) ||
        Keep(name, object, "objToggleBg_1", objToggleBg_1) ||
        Keep(name, object, "txtToggleName_1", txtToggleName_1) ||
        Keep(name, object, "objToggle_2", objToggle_2) ||
        Keep(name, object, "objToggleBg_2", objToggleBg_2) ||
        Keep(name, object, "txtToggleName_2", txtToggleName_2) ||
        Keep(name, object, "objPanel_1", objPanel_1) || Keep(name, object, "objGrid_1", objGrid_1) ||
        Keep(name, object, "objItem_1", objItem_1) || Keep(name, object, "objSelf_1", objSelf_1) ||
        Keep(name, object, "objPanel_2", objPanel_2) || Keep(name, object, "objGrid_2", objGrid_2) ||
        Keep(name, object, "objItem_2", objItem_2) || Keep(name, object, "objSelf_2", objSelf_2);
}

// Bind reads `mono`, so the base class has to run first in both overloads.
void WndNewRank::OnInit(engine::GameObject* _wnd) {
    BaseWndSingleton::OnInit(_wnd);
    Bind();
}

void WndNewRank::OnInit(WndNewRankMono* view) {
    BaseWndSingleton::OnInit(view);
    Bind();
}

void WndNewRank::Bind() {
    // The cells belong to the view that is gone; a new view gets new ones.
    itemList.clear();
    itemList2.clear();
    itemSelf.reset();
    itemSelf2.reset();
    // Set before the view check, so the window starts on the score tab even when no view is bound.
    _currSelectType = std::string(rank_rules::kTabScore);
    WndNewRankMono* view = mono.TryGet();
    if (!view) return;
    SetButtonClick(view->btnClose.TryGet(), VoidDelegate::Bind<&WndNewRank::OnClickClose>(*this));
    SetButtonClick(view->btnCloseBg.TryGet(), VoidDelegate::Bind<&WndNewRank::OnClickClose>(*this));
    SetButtonClick(view->objToggle_1.TryGet(), VoidDelegate::Bind<&WndNewRank::OnClickToggle1>(*this));
    SetButtonClick(view->objToggle_2.TryGet(), VoidDelegate::Bind<&WndNewRank::OnClickToggle2>(*this));
    // The own rows are objects already present in the view, not copies of the row template, so
    // they are wrapped once here and not in the answer handler.
    if (view->objSelf_1)
        itemSelf = std::make_unique<WndNewRankItem>(&WndNewRankItemMono::AttachTo(*view->objSelf_1));
    if (view->objSelf_2)
        itemSelf2 = std::make_unique<WndNewRankItem>(&WndNewRankItemMono::AttachTo(*view->objSelf_2));
}

void WndNewRank::OnOpen() {
    BaseWndSingleton::OnOpen();
    if (!mono) return;
    // Assigned directly instead of through Select, which returns early when the tab is already "1"
    // and would then skip the redraw and the new read.
    _currSelectType = std::string(rank_rules::kTabScore);
    OnData();
}

// Everything that belongs to one tab is switched off first and only the selected side is switched
// on again, so no state is carried over from the tab shown before. The list cells are not cleared:
// rows from an earlier answer stay in the panel until the next one replaces them.
void WndNewRank::OnData() {
    WndNewRankMono* view = mono.TryGet();
    if (!view) return;
    SetText(view->txtTitleName.TryGet(), kTitleText);
    SetText(view->txtRank_Language.TryGet(), kRankText);
    SetText(view->txtName_Language.TryGet(), kNameText);
    SetText(view->txtToggleName_1.TryGet(), kToggleText_1);
    SetText(view->txtToggleName_2.TryGet(), kToggleText_2);
    SetObjActive(view->objPanel_1, false);
    SetObjActive(view->objPanel_2, false);
    // The own rows come back only in OnLeaderboardAnswer, so they stay hidden while a read is
    // running and after one that brought no usable rows.
    SetObjActive(view->objSelf_1, false);
    SetObjActive(view->objSelf_2, false);
    SetObjActive(view->objToggleBg_1, false);
    SetObjActive(view->objToggleBg_2, false);
    if (_currSelectType == rank_rules::kTabScore) {
        SetText(view->txtSorce_Language.TryGet(), kScoreText);
        SetObjActive(view->objPanel_1, true);
        SetObjActive(view->objToggleBg_1, true);
        OnGetPlayerLeaderboardData();
    } else if (_currSelectType == rank_rules::kTabRecord) {
        SetText(view->txtSorce_Language.TryGet(), kRecordText);
        SetObjActive(view->objPanel_2, true);
        SetObjActive(view->objToggleBg_2, true);
        OnGetPlayerLeaderboardData2();
    }
}

void WndNewRank::OnGetPlayerLeaderboardData() { Read(rank_rules::kTabScore); }
void WndNewRank::OnGetPlayerLeaderboardData2() { Read(rank_rules::kTabRecord); }

// Sends the read for one tab and returns at once; the rows are drawn when the reply arrives. The
// body is empty, and the device id travels as a header.
void WndNewRank::Read(std::string_view tab) {
    WndNewRankMono* view = mono.TryGet();
    if (!view) return;
    // The read goes where the rank upload goes; without that address the device id stays here.
    const std::optional<std::string> url =
        rank_rules::ReadUrl(tab == rank_rules::kTabScore ? rank_rules::kScorePath : rank_rules::kRecordPath);
    if (!url) return;
    CommonFunction::WebHeaders headers{{"Content-Type", "application/json"},
                                       {"charset", "utf-8"},
                                       {"DeviceUniqueId", MgrGameDataLogin::DeviceUniqueId()}};
    // The callback runs after this call has returned, so it holds its own copy of the name and not
    // the view passed in.
    std::string tabName(tab);
    view->StartRoutine(CommonFunction::Post(
        *url, std::string(), std::move(headers),
        [tabName](const std::string& text) { WndNewRank::Instance().OnLeaderboardAnswer(tabName, text); }));
}

// Draws a reply into the cells of the tab it was requested for, which may no longer be the
// selected one. An unusable answer returns before any cell is touched, so the earlier rows remain.
void WndNewRank::OnLeaderboardAnswer(std::string_view tab, const std::string& text) {
    WndNewRankMono* view = mono.TryGet();
    // Checked again here because the view may have gone between the request and its reply.
    if (!view) return;
    const std::optional<std::vector<JsonPtr>> entries = rank_rules::ReadAnswer(text);
    if (!entries) return;
    const bool scores = tab == rank_rules::kTabScore;
    std::vector<std::unique_ptr<WndNewRankItem>>& cells = scores ? itemList : itemList2;
    engine::GameObject* grid = (scores ? view->objGrid_1 : view->objGrid_2).TryGet();
    engine::GameObject* prefab = (scores ? view->objItem_1 : view->objItem_2).TryGet();
    // Found before the loop, so the own row can be filled even if the list is cut short.
    const int own = rank_rules::OwnEntry(*entries, MgrGameDataLogin::DeviceUniqueId());
    for (size_t i = 0; i < entries->size(); ++i) {
        // Cells are made only for indexes not reached before: with 3 cells and 5 entries, two are
        // added. A later answer of 2 entries reuses the first two and hides the other three.
        if (i >= cells.size()) {
            engine::GameObject* copy = CommonFunction::GetItemWnd(grid, prefab);
            // Without a copy the remaining entries are dropped, but the own row below is still
            // drawn.
            if (!copy) break;
            cells.push_back(std::make_unique<WndNewRankItem>(&WndNewRankItemMono::AttachTo(*copy)));
        }
        cells[i]->Show();
        cells[i]->OnUpdateData((*entries)[i], tab);
    }
    if (WndNewRankItem* self = (scores ? itemSelf : itemSelf2).get()) {
        self->Show();
        // Without an entry of this device, null makes the row fall back to the local values.
        self->OnUpdateSelfData(own >= 0 ? (*entries)[static_cast<size_t>(own)] : nullptr, tab);
    }
    for (size_t i = entries->size(); i < cells.size(); ++i) cells[i]->Hide();
}

// A click on the tab already shown does nothing, so it sends no second read; reopening the window
// is what refreshes it.
void WndNewRank::Select(std::string_view tab) {
    if (_currSelectType == tab) return;
    _currSelectType = std::string(tab);
    OnData();
}

void WndNewRank::OnClickClose(engine::GameObject* /*go*/) {
    PlayClickSound();
    OnClose();
}

void WndNewRank::OnClickToggle1(engine::GameObject* /*go*/) { Select(rank_rules::kTabScore); }
void WndNewRank::OnClickToggle2(engine::GameObject* /*go*/) { Select(rank_rules::kTabRecord); }

}  // namespace game
