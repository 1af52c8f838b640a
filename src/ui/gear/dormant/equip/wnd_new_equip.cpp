/*
 * Runs the equipment page: the worn slots with their stat sums, the hero model with its weapons,
 * and a grid of unworn pieces. Bind has to come first, as it makes the slot items that a refresh
 * fills. RefreshEquipGrid then reads both saved maps, refills slots, sums and the sorted list, and
 * redraws models and grid from them. The first grid fill is a routine spread over frames; once
 * hasItemLoaded is set, refreshes draw at once. Exchange mode puts up a mask and marks slots, and
 * ends in a refresh. Models arrive through callbacks, which check the renderer again.
 */
#include "ui/gear/dormant/equip/wnd_new_equip.h"

#include "config/text/ref_language_list.h"
#include "engine/assets/template.h"
#include "engine/core/format.h"
#include "engine/scene/game_object.h"
#include "fight/fighter/player_private_data.h"
#include "foundation/core/value_parse_tool.h"
#include "foundation/events/messenger.h"
#include "foundation/events/messenger_event.h"
#include "foundation/json/json_utility_plus.h"
#include "profile/common/common_inventory.h"
#include "profile/save/game_data_manager.h"
#include "profile/save/keys_gear.h"
#include "profile/save/saved_json.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/view_binding.h"
#include "ui/framework/ui_cache.h"
#include "ui/gear/cells/wnd_item_bag_mono.h"
#include "ui/gear/dormant/equip/equip_rules.h"
#include "ui/gear/dormant/equip/wnd_new_equip_info.h"
#include "ui/gear/merge/wnd_new_equip_combine.h"
#include "ui/gear/panel/hero_panel_rules.h"
#include "ui/gear/panel/weapon_showcase.h"
#include "ui/lobby/scroll_panel.h"
#include "ui/lobby/wnd_new_main.h"
#include "ui/lobby/wnd_toutorial.h"

namespace game {

using CommonFunction::SetButtonClick;
using CommonFunction::SetObjActive;
using CommonFunction::SetText;
using CommonFunction::VoidDelegate;

namespace {

constexpr int kEquipText = 2055;
constexpr int kCollectText = 2057;
constexpr int kPositionText = 2058;
constexpr int kQualityText = 2059;
constexpr int kCombineText = 2060;

constexpr std::string_view kSlotPrefix = "equipItem_";

constexpr float kModelHeight = 5;
constexpr float kModelScale = 1.3f;
constexpr float kModelOffsetY = -0.1f;
constexpr float kModelOffsetZ = 5;

}  // namespace

// --- The view ------------------------------------------------------------------------------

void WndNewEquipMono::BindNode(std::string_view name, engine::GameObject& object) {
    using view_binding::Keep;
    if (name.starts_with(kSlotPrefix)) {
        const std::string_view key = name.substr(kSlotPrefix.size());
        // The last underscore parts kind from index, so "equipItem_Weapon_1" gives the kind
        // "Weapon" and the index 1. A name without that underscore, or with an unknown kind, adds
        // no slot.
        const size_t split = key.rfind('_');
        if (split == std::string_view::npos) return;
        const auto type = EquipTypeByName(key.substr(0, split));
        if (!type) return;
        EquipPartData part;
        part.Type = *type;
        part.Index = ValueParseTool::ToInt(key.substr(split + 1));
        part.Item = engine::Ref<WndNewEquipItemMono>(&WndNewEquipItemMono::AttachTo(object));
        equipItem.push_back(part);
        return;
    }
    // The chain stops at the first Keep that takes the node, so a node ends up in one field at
    // most.
    Keep(name, object, "btnClose", btnClose) || Keep(name, object, "scrollRect", scrollRect) ||
        Keep(name, object, "txtEquip", txtEquip) || Keep(name, object, "goModelRoot", goModelRoot) ||
        Keep(name, object, "txtATK", txtATK) || Keep(name, object, "txtCollect", txtCollect) ||
        Keep(name, object, "btnQuality", btnQuality) ||
        Keep(name, object, "txtQuality_Language", txtQuality_Language) ||
        Keep(name, object, "btnPosition", btnPosition) ||
        Keep(name, object, "txtPosition_Language", txtPosition_Language) ||
        Keep(name, object, "btnCombine", btnCombine) || Keep(name, object, "txtCombine", txtCombine) ||
        Keep(name, object, "objGrid", objGrid) || Keep(name, object, "wndItem", wndItem) ||
        Keep(name, object, "maskButton", maskButton);
}

void WndNewEquipMono::OpenAsMdiWnd() {
    BaseMono::OpenAsMdiWnd();
    WndNewEquip::Instance().OnOpen();
    ScrollRepeater::RegistOnDrag(this, scrollRect.TryGet(), true);
}

void WndNewEquipMono::OnMdiSelected(bool value) {
    BaseMono::OnMdiSelected(value);
    WndNewEquip& page = WndNewEquip::Instance();
    page.OnMdiSelected(value);
    // Runs on the change from selected to unselected, so the new marks last while the tab is open
    // and a repeated false does nothing. isSelected must be updated after this test.
    if (isSelected && !value) page.ClearNewEquipFlag();
    isSelected = value;
}

WndItemBagMono* WndNewEquipMono::GetEmptyItemMono(int index) {
    // The fill and the refreshes all run on the main thread, one after the other, so the list
    // needs no guard of its own.
    engine::GameObject* prototype = wndItem.TryGet();
    engine::GameObject* grid = objGrid.TryGet();
    if (index < 0 || !prototype || !grid) return nullptr;
    // Copies are added until the index exists: index 4 with two cells makes three more. Existing
    // cells are handed out again, so a later refresh reuses them.
    while (static_cast<int>(lstItem.size()) <= index) {
        engine::GameObject* copy = engine::Instantiate(*prototype, &grid->Transform()).TryGet();
        if (!copy) return nullptr;
        copy->Transform().SetLocalScale(engine::Vec3::One());
        WndItemBagMono& cell = WndItemBagMono::AttachTo(*copy);
        // In bag mode the cell's own tap does nothing; on this page it opens the detail.
        if (engine::UiImage* frame = cell.imgQuality.TryGet())
            SetButtonClick(&frame->GameObject(),
                           VoidDelegate::Bind<&WndNewEquip::OnClickCell>(WndNewEquip::Instance()));
        lstItem.emplace_back(&cell);
    }
    return lstItem[static_cast<size_t>(index)].TryGet();
}

void WndNewEquipMono::StartGridFill() {
    // The running fill is stopped first, so two routines never draw into the same cells.
    StopGridFill();
    gridFill_ = StartRoutine(WndNewEquip::Instance().IE_RefreshGrid());
}

void WndNewEquipMono::StopGridFill() {
    if (gridFill_) StopRoutine(gridFill_);
    gridFill_ = nullptr;
}

// --- Binding and opening -------------------------------------------------------------------

WndNewEquip::~WndNewEquip() = default;

void WndNewEquip::OnInit(WndNewEquipMono* view) {
    // Bind reads mono, which the base class sets from the view, so this order matters.
    BaseWndSingleton::OnInit(view);
    Bind();
}

void WndNewEquip::OnInit(engine::GameObject* _wnd) {
    BaseWndSingleton::OnInit(_wnd);
    Bind();
}

void WndNewEquip::Bind() {
    // What the last view's cells, models and grid were is gone with it.
    m_dic.clear();
    m_dicWeapons.clear();
    EquipData.clear();
    exEquipInfo = nullptr;
    modelRenderer = nullptr;
    curModel.clear();
    // While this is false, RefreshGrid starts a new fill for the new view and does not draw at
    // once.
    hasItemLoaded = false;
    WndNewEquipMono* view = mono.TryGet();
    if (!view) return;
    SetObjActive(view->wndItem.TryGet(), false);
    for (const EquipPartData& part : view->equipItem) {
        WndNewEquipItemMono* cell = part.Item.TryGet();
        if (!cell) continue;
        auto item = std::make_unique<WndNewEquipItem>(cell, part.Type);
        // The same key names the slot in the worn map and in m_dicWeapons, and is what
        // GetEquipItem looks for.
        item->IndexName = part.Key();
        m_dic.push_back({part.Key(), std::move(item)});
        // This object doubles as the exchange mark: StartExchange shows it on the fitting slots,
        // and a tap on it picks the slot.
        SetButtonClick(cell->objEquipFull.TryGet(),
                       VoidDelegate::Bind<&WndNewEquip::OnClickMarkedSlot>(*this));
    }
    SetButtonClick(view->btnQuality.TryGet(), VoidDelegate::Bind<&WndNewEquip::OnClickQuality>(*this));
    SetButtonClick(view->btnPosition.TryGet(), VoidDelegate::Bind<&WndNewEquip::OnClickPosition>(*this));
    SetButtonClick(view->btnClose.TryGet(), VoidDelegate::Bind<&WndNewEquip::OnClickClose>(*this));
    SetButtonClick(view->btnCombine.TryGet(), VoidDelegate::Bind<&WndNewEquip::OnClickCombine>(*this));
    SetButtonClick(view->maskButton.TryGet(), VoidDelegate::Bind<&WndNewEquip::OverExchange>(*this));
    if (engine::GameObject* root = view->goModelRoot.TryGet()) {
        // Without a renderer modelRenderer stays null, and the model methods return early while
        // slots and grid go on working.
        if (UIModelRenderer* renderer = UIModelRenderer::Create(*root, 512, 384, 2, false)) {
            renderer->SetBloom(0.7f, 0.75f, 0.25f, 1);
            modelRenderer = engine::Ref<UIModelRenderer>(renderer);
        }
    }
}

void WndNewEquip::OnOpen() {
    BaseWndSingleton::OnOpen();
    RefreshLocalText();
    // Set before the refresh that sorts by it, so an opening starts in part order whatever was
    // chosen last.
    _sortType = equip_rules::kSortByPart;
    RefreshEquipGrid();
}

void WndNewEquip::AddListener() {
    using E = MessengerEvent;
    // The three registrations need their counterparts in RemoveListener, with the same event and
    // method; one left behind would still call the page after it stops listening.
    Messenger::AddListener(E::RefreshLocalText, Callback<>::Bind<&WndNewEquip::RefreshLocalText>(*this));
    Messenger::AddListener(E::RefreshEquipData, Callback<>::Bind<&WndNewEquip::RefreshEquipGrid>(*this));
    Messenger::AddListener(E::RefreshCurrency, Callback<>::Bind<&WndNewEquip::RefreshCurrency>(*this));
}

void WndNewEquip::RemoveListener() {
    using E = MessengerEvent;
    Messenger::RemoveListener(E::RefreshLocalText, Callback<>::Bind<&WndNewEquip::RefreshLocalText>(*this));
    Messenger::RemoveListener(E::RefreshEquipData, Callback<>::Bind<&WndNewEquip::RefreshEquipGrid>(*this));
    Messenger::RemoveListener(E::RefreshCurrency, Callback<>::Bind<&WndNewEquip::RefreshCurrency>(*this));
}

void WndNewEquip::OnClickQuality(engine::GameObject* /*go*/) {
    // This button is visible while the quality order is in use, so its tap turns to the part
    // order; OnClickPosition does the reverse.
    _sortType = equip_rules::kSortByPart;
    RefreshEquipGrid();
}

void WndNewEquip::OnClickPosition(engine::GameObject* /*go*/) {
    _sortType = equip_rules::kSortByQuality;
    RefreshEquipGrid();
}

void WndNewEquip::OnClickClose(engine::GameObject* /*go*/) { OnClose(); }

void WndNewEquip::OnClickCombine(engine::GameObject* /*go*/) { WndNewEquipCombine::Instance().OnOpen(); }

void WndNewEquip::OnClickCell(engine::GameObject* go) {
    WndNewEquipMono* view = mono.TryGet();
    if (!view || !go) return;
    for (const auto& ref : view->lstItem) {
        WndItemBagMono* cell = ref.TryGet();
        // The handler is shared by the cells and gets just the tapped object, so the cell is found
        // by its frame image, the same one that GetEmptyItemMono made clickable.
        if (!cell || cell->imgQuality.TryGet() != go->GetComponent<engine::UiImage>()) continue;
        if (cell->equipData) WndNewEquipInfo::Instance().SetData(cell->equipData);
        return;
    }
}

void WndNewEquip::OnClickMarkedSlot(engine::GameObject* go) {
    for (const SlotCell& slot : m_dic) {
        WndNewEquipItemMono* cell = slot.item->mono.TryGet();
        if (!cell || !go || cell->objEquipFull.TryGet() != go) continue;
        // A slot without a piece passes null, which ExchangeEquip takes as a cancel: nothing is
        // worn and the mode ends.
        ExchangeEquip(slot.item->equipInfo());
        return;
    }
}

// --- Refreshes -----------------------------------------------------------------------------

void WndNewEquip::RefreshLocalText() {
    WndNewEquipMono* view = mono.TryGet();
    if (!view) return;
    SetText(view->txtEquip.TryGet(), kEquipText);
    SetText(view->txtCollect.TryGet(), kCollectText);
    SetText(view->txtPosition_Language.TryGet(), kPositionText);
    SetText(view->txtQuality_Language.TryGet(), kQualityText);
    SetText(view->txtCombine.TryGet(), kCombineText);
    // Formats the sums of the last refresh without touching slots or canUpgrade, so a change of
    // language needs no new read of the save.
    SetText(view->txtATK.TryGet(), GetAttrStr(false));
}

void WndNewEquip::RefreshEquipGrid() {
    // Has to run first: the weapons are looked up in the two maps it reads, and the grid draws the
    // list it builds.
    RefreshData();
    ShowRoleModel(false);
    ShowWeapons(true);
    WndNewEquipMono* view = mono.TryGet();
    // No cells yet means the grid has not been filled; OnMdiSelected starts that fill when the tab
    // is chosen.
    if (view && !view->lstItem.empty()) RefreshGrid();
}

void WndNewEquip::RefreshData() {
    WndNewEquipMono* view = mono.TryGet();
    if (view) {
        // The shown button names the order in use; its click switches to the other.
        SetObjActive(view->btnQuality.TryGet(), _sortType == equip_rules::kSortByQuality);
        SetObjActive(view->btnPosition.TryGet(), _sortType != equip_rules::kSortByQuality);
    }
    // Slots, grid and slot queries all work from these two snapshots, so a change to the save
    // shows here after the next refresh.
    _playerEquips = ReadSavedJson(GameDataManager::PlayerEquips.key, GameDataManager::PlayerEquips.fallback);
    _playerEquipData =
        ReadSavedJson(GameDataManager::PlayerEquipData.key, GameDataManager::PlayerEquipData.fallback);
    EquipData.clear();
    // GetAttrStr(true) adds to this count but does not reset it; without this line it would grow
    // with each refresh.
    canUpgrade = 0;
    const std::string stats = GetAttrStr(true);
    if (view) SetText(view->txtATK.TryGet(), stats);
    EquipData = equip_rules::UnwornEquipment(_playerEquips, _playerEquipData);
    equip_rules::Sort(EquipData, _sortType);
    if (WndToutorial::CombatGuideOver()) {
        // Must follow Sort, which would put the piece back in its ordinary place.
        equip_rules::MoveRowFirst(EquipData, equip_rules::kGuideRow);
        Messenger::Broadcast<std::string_view>(MessengerEvent::RefreshRedDot_Equip, "");
    } else {
        RefreshRedDot(false);
    }
}

std::string WndNewEquip::GetAttrStr(bool refresh) {
    if (refresh) {
        Atk = 0;
        // Health starts from the hero's base and attack from 0: with a base of 100, two pieces of
        // 20 and 30 health give 150.
        Hp = PlayerPrivateData::BaseHealth;
        for (SlotCell& slot : m_dic) {
            // The slot is refilled from the maps before its piece is read, so the sums count what
            // is worn now. An empty slot yields null and adds nothing.
            slot.item->SetData(slot.key, _playerEquips, _playerEquipData);
            const EquipPtr& worn = slot.item->equipInfo();
            if (!worn) continue;
            if (worn->CanUpgrade) ++canUpgrade;
            Hp += worn->Hp();
            Atk += worn->Attack();
        }
    }
    return equip_rules::StatsLine(Atk, Hp, damageReduce);
}

void WndNewEquip::RefreshRedDot(bool ignoreNewEquipFlag) {
    // The text is a temporary that lives until this statement ends, so a listener has to copy it
    // if it wants to keep it.
    Messenger::Broadcast<std::string_view>(
        MessengerEvent::RefreshRedDot_Equip,
        equip_rules::RedDotText(ignoreNewEquipFlag, GameDataManager::NewEquipFlag.Get(), canUpgrade));
}

void WndNewEquip::ClearNewEquipFlag() {
    // Hides the marks on the existing cells directly, which spares a redraw of the grid.
    if (WndNewEquipMono* view = mono.TryGet())
        for (const auto& ref : view->lstItem)
            if (WndItemBagMono* cell = ref.TryGet()) SetObjActive(cell->goCanUse.TryGet(), false);
    // The flag goes before the red dot is worked out, because RefreshRedDot(false) reads it and
    // would announce "New" again.
    CommonFunction::ClearNewEquipFlag();
    RefreshRedDot(false);
}

// --- The grid ------------------------------------------------------------------------------

void WndNewEquip::RefreshGrid() {
    WndNewEquipMono* view = mono.TryGet();
    if (!view) return;
    // Until a fill has reached its end, a refresh starts it over from the first piece; the cells
    // made so far are reused.
    if (!hasItemLoaded) {
        view->StartGridFill();
        return;
    }
    const int count = static_cast<int>(EquipData.size());
    for (int i = 0; i < count; ++i)
        if (WndItemBagMono* cell = view->GetEmptyItemMono(i)) DrawCell(*cell, i);
    // Surplus cells are hidden and kept: with ten cells and seven pieces, cells 7 to 9 go
    // inactive, and DrawCell shows them again when the list grows.
    for (size_t i = EquipData.size(); i < view->lstItem.size(); ++i)
        if (WndItemBagMono* cell = view->lstItem[i].TryGet()) SetObjActive(&cell->GameObject(), false);
}

engine::Routine WndNewEquip::IE_RefreshGrid() {
    // Held as a Ref across the waits, so that a view destroyed meanwhile reads as null and not as
    // a stale pointer.
    const engine::Ref<WndNewEquipMono> bound = mono;
    WndNewEquipMono* view = bound.TryGet();
    if (!view || !view->wndItem.TryGet()) co_return;
    // The size is read again on each pass, since a refresh between two frames may replace the
    // list.
    for (int i = 0; i < static_cast<int>(EquipData.size()); ++i) {
        const engine::Ref<WndItemBagMono> cell(view->GetEmptyItemMono(i));
        co_await engine::WaitEndOfFrame{};
        // Bound to another view meanwhile: that view fills its own grid.
        view = bound.TryGet();
        if (!view || mono.TryGet() != view) co_return;
        // A refresh during the wait may have shortened the list.
        if (!cell || i >= static_cast<int>(EquipData.size())) continue;
        DrawCell(*cell.TryGet(), i);
    }
    // Reached when the loop runs out; the early exits leave the flag false, so the next refresh
    // fills again. An empty list gets here without a wait.
    hasItemLoaded = true;
}

void WndNewEquip::DrawCell(WndItemBagMono& cell, int index) {
    // A reference into the list, so index must be in range, which both callers see to, and nothing
    // called below may rebuild EquipData.
    const EquipPtr& piece = EquipData[static_cast<size_t>(index)];
    cell.SetData(piece);
    // The bag cell's fill hides the mark; here it tells the pieces that are new.
    SetObjActive(cell.goCanUse.TryGet(), CommonFunction::CheckNewEquipFlag(piece->UniID));
    SetObjActive(&cell.GameObject(), true);
}

void WndNewEquip::ResetScrollPos() {
    WndNewEquipMono* view = mono.TryGet();
    engine::ScrollRect* list = view ? view->scrollRect.TryGet() : nullptr;
    if (!list) return;
    // Stopping first keeps leftover scrolling speed from carrying the list away from the top,
    // which is position 1.
    list->StopMovement();
    list->SetVerticalNormalizedPosition(1);
}

void WndNewEquip::OnMdiSelected(bool value) {
    WndNewEquipMono* view = mono.TryGet();
    // The first selection fills the grid; once there are cells, they stay and the refreshes keep
    // them current.
    if (value && view && view->lstItem.empty()) RefreshGrid();
}

// --- Slot queries --------------------------------------------------------------------------

std::optional<std::string> WndNewEquip::TryGetEmptyPart(std::string_view type, bool allSlot) const {
    std::vector<std::pair<std::string, bool>> slots;
    // Emptiness is what the slot items held after the last refresh, not a new read of the save.
    for (const SlotCell& slot : m_dic) slots.emplace_back(slot.key, slot.item->IsEmpty());
    return hero_panel::PickEmptySlot(slots, type, allSlot);
}

std::string WndNewEquip::GetEquipPart(std::string_view uniqueId) const {
    std::vector<std::string> keys;
    for (const SlotCell& slot : m_dic) keys.push_back(slot.key);
    return hero_panel::WornSlotOf(keys, _playerEquips, uniqueId);
}

WndNewEquipItem* WndNewEquip::GetEquipItem(EquipType type, int index) const {
    // Builds the form that the slot keys have, so "Weapon" and 1 look for "Weapon_1"; a slot that
    // the view does not have gives null.
    const std::string key = std::string(EquipTypeName(type)) + "_" + std::to_string(index);
    for (const SlotCell& slot : m_dic)
        if (slot.key == key) return slot.item.get();
    return nullptr;
}

int WndNewEquip::GetMaxMat(EquipType type) const {
    // Before the first refresh the map is null and the answer is 0.
    return equip_rules::MaxMaterialNeed(_playerEquipData, type);
}

// --- Exchange mode -------------------------------------------------------------------------

void WndNewEquip::StartExchange(const EquipPtr& item) {
    WndNewEquipMono* view = mono.TryGet();
    if (!item || !view) return;
    exEquipInfo = item;
    SetObjActive(view->maskButton.TryGet(), true);
    // Slots of other kinds are switched off in the same pass. A type name that names no kind
    // equals none of them, so no slot is marked and the mask is what is left to tap.
    for (const EquipPartData& part : view->equipItem)
        if (WndNewEquipItemMono* cell = part.Item.TryGet())
            SetObjActive(cell->objEquipFull.TryGet(), part.Type == EquipTypeByName(item->Data->TypeString));
}

void WndNewEquip::ExchangeEquip(const EquipPtr& target) {
    if (target && exEquipInfo) {
        // Read anew, so the slot is found in the save as it is now even if the page's snapshot is
        // older.
        const JsonPtr worn =
            ReadSavedJson(GameDataManager::PlayerEquips.key, GameDataManager::PlayerEquips.fallback);
        // The target only points out the slot: the key that holds it receives the piece in
        // exEquipInfo. A target that is no longer worn changes nothing.
        if (const auto key = equip_rules::FirstKeyHolding(worn, target->UniID))
            CommonFunction::UseEquip(*key, exEquipInfo->UniID);
    }
    // Outside the check, so that a null target also takes the mask away and refreshes the page.
    OverExchange();
}

void WndNewEquip::OverExchange(engine::GameObject* /*go*/) {
    if (WndNewEquipMono* view = mono.TryGet()) SetObjActive(view->maskButton.TryGet(), false);
    RefreshEquipGrid();
}

// --- The hero and the weapons --------------------------------------------------------------

void WndNewEquip::ShowModel(bool show, float /*textureSize*/) {
    if (show) {
        // The hero goes before the weapons, because OnWeaponModel hangs them on the renderer's
        // model and drops them when there is none.
        ShowRoleModel(false);
    } else if (UIModelRenderer* renderer = modelRenderer.TryGet()) {
        renderer->SetModel(nullptr, kModelHeight, kModelScale, kModelOffsetY, kModelOffsetZ);
    }
    ShowWeapons(show);
}

void WndNewEquip::ShowRoleModel(bool /*refresh*/) {
    UIModelRenderer* renderer = modelRenderer.TryGet();
    if (!renderer) return;
    const std::string name = GameDataManager::GetRoleModeName(true);
    if (renderer->Model()) {
        // The same hero stays as it is, so frequent refreshes do not load it again. The name is
        // compared only while a model is present, so one that was hidden gets loaded anew.
        if (curModel == name) return;
        WndNewMain::Instance().ShowUIModel(true);
    }
    curModel = name;
    if (name.empty()) return;
    MgrModel::Instance().GetModelObj(engine::Format("Model/{0}", name),
                                     Callback<UiModelItem&>::Bind<&WndNewEquip::OnHeroModel>(*this));
}

void WndNewEquip::OnHeroModel(UiModelItem& item) {
    UIModelRenderer* renderer = modelRenderer.TryGet();
    // Checked again because the renderer may have gone between the request and this call.
    if (!renderer || !item.obj) return;
    engine::GameObject* model = item.obj->Instantiate().TryGet();
    if (!model) return;
    model->SetActive(true);
    renderer->SetModel(model, kModelHeight, kModelScale, kModelOffsetY, kModelOffsetZ);
    renderer->RandomIdel(1, 6);
}

void WndNewEquip::ShowWeapons(bool show) {
    // The keys stay until a new holder takes their place.
    for (auto& [key, holder] : m_dicWeapons)
        if (engine::GameObject* object = holder.TryGet()) engine::Destroy(*object);
    if (!show) return;
    for (const SlotCell& slot : m_dic)
        if (slot.key.find("Weapon") != std::string::npos)
            CreateWeapons(slot.key, _playerEquips, _playerEquipData);
}

void WndNewEquip::CreateWeapons(const std::string& key, const JsonPtr& playerEquips,
                                const JsonPtr& playerEquipData) {
    const game::EquipData* row =
        modelRenderer.TryGet() ? WornEquipRow(key, playerEquips, playerEquipData) : nullptr;
    if (!row) return;
    const std::string holderName = row->ModeName;
    // Key and name are captured by value, since the locals behind them are gone if the model comes
    // after this method returns.
    MgrModel::Instance().GetModelObj(
        "Model/" + row->ModeName + "_L",
        Callback<UiModelItem&>::Owned(
            *this, [this, key, holderName](UiModelItem& item) { OnWeaponModel(key, holderName, item); }));
}

void WndNewEquip::OnWeaponModel(const std::string& key, const std::string& holderName, UiModelItem& item) {
    UIModelRenderer* renderer = modelRenderer.TryGet();
    engine::GameObject* hero = renderer ? renderer->Model() : nullptr;
    // Tested before the copy is made, so a missing hero leaves no loose weapon in the scene.
    if (!hero || !item.obj) return;
    engine::GameObject* weapon = item.obj->Instantiate().TryGet();
    if (!weapon) return;
    weapon->SetActive(true);
    FlockEntity* flock = HangWeapon(*hero, *weapon, key, holderName);
    if (!flock) {
        // Without a holder nothing would keep track of this copy, so it is destroyed here.
        engine::Destroy(*weapon);
        return;
    }
    // Two loads for one slot can both arrive; the later replaces the earlier, so the slot keeps
    // one weapon. For a new key the lookup makes an empty entry, and there is nothing to destroy.
    if (engine::GameObject* old = m_dicWeapons[key].TryGet()) engine::Destroy(*old);
    m_dicWeapons[key] = engine::Ref<engine::GameObject>(&flock->GameObject());
}

}  // namespace game
