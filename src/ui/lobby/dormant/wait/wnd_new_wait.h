#pragma once
/// The room-wait window of the older networked rooms: the players who joined, the count against
/// the room's size and the seconds waited. The window manager binds it with the lobby's windows,
/// but no flow opens it; the launcher only keeps its seconds text up to date while a room is
/// being waited for.
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "ui/framework/base_mono.h"
#include "ui/framework/base_wnd_singleton.h"

namespace game {

class WaitItem;

/// One seat of the waiting room, covered until a player takes it.
struct BattlePersonInfo {
    int index = 0;
    engine::Ref<engine::UiImage> imgItemIcon;
    engine::Ref<engine::GameObject> objCover;
    engine::Ref<engine::Label> txtItemName;
};

class WndNewWaitMono : public BaseMono {
public:
    /// The seats' node names: "Seat1" to "Seat10", each with "imgItemIcon", "objCover" and
    /// "txtItemName".
    static constexpr std::string_view kSeatPrefix = "Seat";

    WndNewWaitMono() { isALLWnd = false; }

    engine::Ref<engine::GameObject> Root;
    engine::Ref<engine::Label> txtWaitTime, txtWait_Language, ReadyTxt, CheckNum;
    engine::Ref<engine::UiImage> FillImage;
    /// The template of an arrival row; hidden in the layout.
    engine::Ref<WaitItem> waitItem;
    /// Where the arrival rows go.
    engine::Ref<engine::GameObject> objList;
    std::vector<BattlePersonInfo> _infoList;

    /// The wait window outlives the lobby scene: its parent is kept across scene loads.
    void Awake() override;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

class WndNewWait : public BaseWndSingleton<WndNewWait, WndNewWaitMono> {
public:
    static constexpr int kWaitText = 100901;
    static constexpr int kReadyText = 100902;
    static constexpr int kSeats = 10;

    /// The seat numbers still free.
    std::vector<int> _intList;
    /// The seconds text shown last.
    std::string _time;

    void OnOpen() override;
    void OnClose() override;

    /// The seconds waited.
    void SetTextInfo(std::string_view text);
    /// `num` of `total` players, as a fill and a text.
    void RefreshNum(int num, int total);
    /// A player joined: a free seat at random takes the model's icon and the name, and an
    /// arrival row rises. Nothing when every seat is taken.
    void Update(int modelId, std::string_view nickName);
    /// Uncovers the seat `slot` with the name and, when the model row exists, its icon.
    void UpdateInfo(int slot, int modelId, std::string_view nickName);
    /// Shows or hides the window's root.
    void ActiveRoot(bool show);
};

/// Lets layouts and copies name the wait window's components.
void RegisterWaitComponents();
/// Fills the binding table's row of the room-wait window and connects the launcher's seconds
/// text to it. Call once the world is prepared.
void BindWaitWindow();
/// Builds the room-wait view under its own canvas, kept across scene loads, and hands it to the
/// lobby's root view; a view kept from an earlier lobby visit is handed over again instead.
void BuildWaitView(class WndNewMono& root);

}  // namespace game
