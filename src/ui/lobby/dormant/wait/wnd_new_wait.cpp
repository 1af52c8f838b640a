/*
 * Runs the waiting room window: it builds the view on a canvas of its own, shows the player count
 * and seats each arriving player at random. `BuildWaitView` creates or finds the view, `BindNode`
 * collects its seats, and `OnOpen` refills the list of free seat numbers. Each `Update` call takes
 * one number from that list, plays an arrival row and fills the matching seat. Methods that touch
 * the view do nothing while the window has none.
 */
#include "ui/lobby/dormant/wait/wnd_new_wait.h"

#include <algorithm>
#include <string>

#include "config/misc/ref_model_list.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "foundation/core/random_tool.h"
#include "profile/launch/launch_links.h"
#include "profile/launch/launch_manager.h"
#include "profile/room/drelm_network.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/view_binding.h"
#include "ui/framework/mgr_new_ui.h"
#include "ui/framework/view_builder.h"
#include "ui/framework/wnd_new_mono.h"
#include "ui/lobby/dormant/wait/wait_panels.h"

namespace game {

using CommonFunction::SetObjActive;
using CommonFunction::SetText;

namespace {

constexpr std::string_view kLayout = "UI/Layouts/Lobby/Dormant/WndNewWait";
constexpr std::string_view kViewField = "wndNewWaitMono";
// Used both to find an existing canvas and to name a new one, so a second build meets the first
// one's canvas.
constexpr std::string_view kCanvasName = "Canvas_Wait";
// Above the lobby's windows, below the loading overlay.
constexpr int kCanvasOrder = 900;

/// The seat's parts, children named like the record's fields.
BattlePersonInfo Seat(int index, engine::GameObject& seat) {
    // A part that the seat lacks leaves its reference empty; the seat is still recorded under its
    // index.
    BattlePersonInfo info;
    info.index = index;
    auto child = [&seat](std::string_view name) -> engine::GameObject* {
        engine::Transform* t = seat.Transform().Find(name);
        return t ? &t->GameObject() : nullptr;
    };
    if (engine::GameObject* icon = child("imgItemIcon"))
        info.imgItemIcon = engine::Ref<engine::UiImage>(icon->GetComponent<engine::UiImage>());
    info.objCover = engine::Ref<engine::GameObject>(child("objCover"));
    if (engine::GameObject* name = child("txtItemName"))
        info.txtItemName = engine::Ref<engine::Label>(name->GetComponentInChildren<engine::Label>(true));
    return info;
}

/// The launcher's seconds text, for the wait window while it has a view.
class WaitTextService final : public engine::Service, public LaunchWait {
public:
    void SetTextInfo(std::string_view text) override { WndNewWait::Instance().SetTextInfo(text); }
};

}  // namespace

void WndNewWaitMono::BindNode(std::string_view name, engine::GameObject& object) {
    using view_binding::Keep;
    if (Keep(name, object, "Root", Root) || Keep(name, object, "txtWaitTime", txtWaitTime) ||
        Keep(name, object, "txtWait_Language", txtWait_Language) ||
        Keep(name, object, "ReadyTxt", ReadyTxt) || Keep(name, object, "CheckNum", CheckNum) ||
        Keep(name, object, "FillImage", FillImage) || Keep(name, object, "objList", objList))
        return;
    if (name == "WaitItem") {
        waitItem = engine::Ref<WaitItem>(&WaitItem::AttachTo(object));
        return;
    }
    // Reads the seat number from the rest of the name: a suffix of "12" gives 1, then 1 * 10 + 2 =
    // 12. A suffix with any other character is ignored, and so is an empty one or a zero, since
    // seats count from 1.
    if (name.starts_with(kSeatPrefix)) {
        int index = 0;
        for (char c : name.substr(kSeatPrefix.size())) {
            if (c < '0' || c > '9') return;
            index = index * 10 + (c - '0');
        }
        if (index > 0) _infoList.push_back(Seat(index, object));
    }
}

// The parent is the canvas, so keeping it alive over a scene change keeps this view with it.
void WndNewWaitMono::Awake() {
    if (engine::Transform* parent = Transform().Parent()) parent->GameObject().DontDestroyOnLoad();
}

// Starts a fresh room: all seat numbers are free again and the count reads 0 of the room's
// maximum.
void WndNewWait::OnOpen() {
    BaseWndSingleton::OnOpen();
    WndNewWaitMono* view = wnd ? mono.TryGet() : nullptr;
    if (!view) return;
    SetObjActive(view->objList, false);
    _intList.clear();
    // Slots run from 1 to `kSeats`, matching the numbers that `BindNode` reads from the seat
    // names.
    for (int slot = 1; slot <= kSeats; ++slot) _intList.push_back(slot);
    SetText(view->txtWait_Language.TryGet(), kWaitText);
    SetText(view->ReadyTxt.TryGet(), kReadyText);
    RefreshNum(0, Drelm::Net::DrelmNetwork::CurrentRoom().MaxPlayers);
    if (LaunchManager* launcher = LaunchManager::Instance()) launcher->gameRoomCanReviveForAdsNum = 3;
}

void WndNewWait::OnClose() {
    BaseWndSingleton::OnClose();
    _intList.clear();
}

void WndNewWait::SetTextInfo(std::string_view text) {
    WndNewWaitMono* view = wnd ? mono.TryGet() : nullptr;
    if (!view) return;
    _time = std::string(text);
    SetText(view->txtWaitTime, _time);
}

// The bar shows the share of players present, 3 of 4 giving 0.75. A total of 0, as before a room
// has its size, gives an empty bar instead of a division by zero.
void WndNewWait::RefreshNum(int num, int total) {
    WndNewWaitMono* view = wnd ? mono.TryGet() : nullptr;
    if (!view) return;
    if (engine::UiImage* fill = view->FillImage.TryGet())
        fill->SetFillAmount(total > 0 ? static_cast<float>(num) / total : 0.0f);
    SetText(view->CheckNum, std::to_string(num) + "/" + std::to_string(total));
}

// Seats one arriving player. The seat is filled even when the arrival row cannot be played because
// its template or list is absent.
void WndNewWait::Update(int modelId, std::string_view nickName) {
    WndNewWaitMono* view = wnd ? mono.TryGet() : nullptr;
    // A full room has no seat to give.
    if (!view || _intList.empty()) return;
    const int pick = RandomTool::Range(0, static_cast<int>(_intList.size()));
    // `pick` is a position in the list and `slot` the seat number stored there. With 1, 3, 4 free,
    // pick 1 gives seat 3 and leaves 1 and 4.
    const int slot = _intList[pick];
    // Removing the number keeps a seat from being given twice before the window is opened again.
    _intList.erase(_intList.begin() + pick);
    WaitItem* row = view->waitItem.TryGet();
    engine::GameObject* list = view->objList.TryGet();
    if (row && list) {
        // Works on a copy because `Init` ends by destroying its row; the template has to survive
        // for the next player.
        engine::Ref<engine::GameObject> copy = engine::Instantiate(row->GameObject(), &list->Transform());
        if (engine::GameObject* object = copy.TryGet()) {
            object->SetActive(true);
            // Finds the labels again in the copy, so that the text goes to the new row and not to
            // the template.
            WaitItem::AttachTo(*object).Init(nickName);
        }
    }
    UpdateInfo(slot, modelId, nickName);
}

// Compares the seat's own index rather than its place in `_infoList`, whose order follows the
// layout's nodes.
void WndNewWait::UpdateInfo(int slot, int modelId, std::string_view nickName) {
    WndNewWaitMono* view = wnd ? mono.TryGet() : nullptr;
    if (!view) return;
    for (BattlePersonInfo& seat : view->_infoList) {
        if (seat.index != slot) continue;
        SetObjActive(seat.objCover, false);
        SetText(seat.txtItemName, std::string(nickName));
        // An unknown model id leaves the seat's picture as it was; the name is shown all the same.
        if (const ModelData* row = RefModelList::Instance().Get(modelId))
            CommonFunction::SetIcon(seat.imgItemIcon.TryGet(), row->IconName);
    }
}

void WndNewWait::ActiveRoot(bool show) {
    WndNewWaitMono* view = wnd ? mono.TryGet() : nullptr;
    if (view) SetObjActive(view->Root, show);
}

void RegisterWaitComponents() {
    engine::RegisterComponent<WaitItem>("WaitItem");
    engine::RegisterComponent<WndNewWaitMono>("WndNewWaitMono");
}

// Connects the window in two places: the window manager gets its binding, and the launcher gets
// the service that passes its seconds text on to `SetTextInfo`.
void BindWaitWindow() {
    MgrNewUI::Instance().SetBinding("WndNewWait", WndBinding::Of<WndNewWait>());
    engine::World& world = engine::World::Current();
    LaunchLinks::Current().wait.Connect(world.Get<WaitTextService>());
}

// Can be called again: a view already under the canvas is only handed to `root`, and a canvas
// without a view is reused as it stands.
void BuildWaitView(WndNewMono& root) {
    engine::GameObject* canvas = engine::GameObject::Find(kCanvasName);
    WndNewWaitMono* view = canvas ? canvas->GetComponentInChildren<WndNewWaitMono>(true) : nullptr;
    if (!view) {
        if (!canvas) {
            canvas = engine::GameObject::Create(std::string(kCanvasName)).TryGet();
            canvas->GetOrAddComponent<engine::RectTransform>();
            engine::Canvas& drawn = canvas->GetOrAddComponent<engine::Canvas>();
            drawn.SetSortOrder(kCanvasOrder);
            // Makes the canvas use its own sort order even when it sits under another canvas.
            drawn.SetOverrideSorting(true);
        }
        view = BuildView<WndNewWaitMono>(kLayout, &canvas->Transform());
        if (!view) return;
        // A newly built view starts hidden and waits to be opened; one that was found keeps its
        // current state.
        view->GameObject().SetActive(false);
    }
    root.SetView(kViewField, view);
}

}  // namespace game
