// The hero panel's upper half: the hero carousel with its page dots, and the shown hero's model
// with the worn weapons drifting round it.
#include "engine/anim/animator.h"
#include "engine/assets/template.h"
#include "engine/scene/game_object.h"
#include "foundation/decor/flock_entity.h"
#include "profile/save/game_data_manager.h"
#include "ui/framework/click_event_listener.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/ui_cache.h"
#include "ui/gear/panel/role_carousel.h"
#include "ui/gear/panel/weapon_showcase.h"
#include "ui/gear/panel/wnd_relic_panel.h"
#include "ui/lobby/wnd_new_main.h"

namespace game {

using CommonFunction::SetObjActive;

namespace {

constexpr std::string_view kDotCurrent = "RoleDot";
constexpr std::string_view kDotOther = "Role_ToggleNorm";

// These four go to SetModel as bare numbers in this order, so swapping two would still compile.
constexpr float kModelHeight = 5;
constexpr float kModelScale = 1;
constexpr float kModelOffsetY = -0.7f;
constexpr float kModelOffsetZ = 5;
/// The drift of the weapons round the hero: units a second, turn rate, and zone radius.
constexpr float kDriftSpeed = 1.2f;
constexpr float kDriftTurn = 2.5f;
constexpr float kDriftZone = 1.6f;

// Reads the children afresh on each call, in child order, so a dot's place in the result is the
// hero index it stands for. The result is empty when the root is gone.
std::vector<engine::GameObject*> Dots(const engine::Ref<engine::GameObject>& root) {
    std::vector<engine::GameObject*> dots;
    if (engine::GameObject* parent = root.TryGet()) {
        engine::Transform& t = parent->Transform();
        for (int i = 0; i < t.ChildCount(); ++i) dots.push_back(&t.Child(i).GameObject());
    }
    return dots;
}

}  // namespace

// Sets up the dots first, then the list and its handlers, and last moves the list to the player's
// current hero. Dots, cells and table rows share one index, which is what lets the handlers below
// pass a plain int between them.
void WndRelicPanel::InitRoleScrollView() {
    WndRelicPanelMono* view = mono.TryGet();
    if (!view) return;
    const auto& rows = RefRoleList::Instance().Rows();
    const int n = static_cast<int>(rows.size());
    std::vector<engine::GameObject*> dots = Dots(view->ViewPageDots);
    if (!dots.empty()) {
        engine::GameObject& first = *dots.front();
        // Clones the first dot until there is one for each hero: with 1 dot and 5 rows it adds
        // four, suffixed _1 to _4. A failed clone has to leave the loop, because the size would
        // stop growing and the loop would not end.
        while (static_cast<int>(dots.size()) < n) {
            engine::GameObject* dot =
                engine::Instantiate(first, &view->ViewPageDots.TryGet()->Transform()).TryGet();
            if (!dot) break;
            // Named by its hero's place, so that each dot can be found.
            dot->SetName(first.Name() + "_" + std::to_string(dots.size()));
            dot->Transform().SetLocalPosition({});
            dot->Transform().SetLocalScale(engine::Vec3::One());
            dots.push_back(dot);
        }
    }
    // The index travels as an int inside std::any, and OnDotPressed casts it back to exactly that
    // type. Another type here, even size_t, would make the taps do nothing.
    for (int i = 0; i < static_cast<int>(dots.size()); ++i) {
        ClickEventListener::Get(*dots[i]).RegistOnClick(
            engine::Delegate<void(const std::any&)>::Bind<&WndRelicPanel::OnDotPressed>(*this), i);
    }
    // This object is the prototype that OnGetItemByIndex hands to the list for its cells, so it is
    // not shown itself.
    SetObjActive(view->roleItem.TryGet(), false);
    engine::SnappingList* list = view->LoopListView.TryGet();
    if (!list) return;
    // OnEndDrag looks for this component on the same node to read the speed of the fling.
    list->GameObject().GetOrAddComponent<CarouselFling>();
    list->SetCellProvider([this](int index) { return OnGetItemByIndex(index); });
    list->SetCount(n);
    list->RefreshShown();
    // Both events are emptied before the handlers are added, so running this setup again does not
    // make one drag or one change of hero fire twice.
    list->onEndDrag.Clear();
    list->onEndDrag.Add(engine::Delegate<void(int)>::Bind<&WndRelicPanel::OnEndDrag>(*this));
    list->onNearestChanged.Clear();
    list->onNearestChanged.Add(
        engine::Delegate<void(int)>::Bind<&WndRelicPanel::OnSnapNearestChanged>(*this));
    // Index 0 stays chosen when the saved hero has no row in the table. The handlers are already
    // attached by the time of the move, so a change of nearest cell that it causes can reach
    // OnSnapNearestChanged.
    int selected = 0;
    for (int i = 0; i < n; ++i) {
        if (rows[i].Id != GameDataManager::PlayerCurrentRole.Get()) continue;
        selected = i;
        break;
    }
    list->MoveTo(selected, 0);
}

// The list's cell provider. Null tells the list that there is no cell, which happens for an index
// outside the hero table or when the view, list or prototype is gone.
engine::GameObject* WndRelicPanel::OnGetItemByIndex(int index) {
    WndRelicPanelMono* view = mono.TryGet();
    const auto& rows = RefRoleList::Instance().Rows();
    if (!view || index < 0 || index >= static_cast<int>(rows.size())) return nullptr;
    engine::SnappingList* list = view->LoopListView.TryGet();
    engine::GameObject* prototype = view->roleItem.TryGet();
    if (!list || !prototype) return nullptr;
    engine::GameObject* cell = list->Take(*prototype);
    if (cell) WndRoleItem::AttachTo(*cell).SetData(rows[index], list->Transform());
    return cell;
}

// Picks the cell to settle on after a drag, from the fling speed, the nearest index and that
// cell's corner.
void WndRelicPanel::OnEndDrag(int nearest) {
    WndRelicPanelMono* view = mono.TryGet();
    engine::SnappingList* list = view ? view->LoopListView.TryGet() : nullptr;
    if (!list) return;
    // The corner of a cell that is not shown can't guide the snap, so the pending snap is dropped
    // instead.
    if (!list->ShownCell(nearest)) {
        list->ClearSnap();
        return;
    }
    const auto* fling = list->GameObject().GetComponent<CarouselFling>();
    // The speed recorded by CarouselFling comes first; the list's own velocity is the fallback
    // when the component is absent.
    const float velocity = fling ? fling->lastVelocity.x : list->Velocity().x;
    list->MoveTo(hero_panel::SnapAfterFling(velocity, nearest, list->ItemCorner(nearest).x));
}

// The point where a scroll becomes a change of hero: dots, hero, texts, model and weapons follow
// in that order. An index without a dot changes nothing, and one with a dot but no row moves the
// dots alone.
void WndRelicPanel::OnSnapNearestChanged(int nearest) {
    WndRelicPanelMono* view = mono.TryGet();
    if (!view) return;
    std::vector<engine::GameObject*> dots = Dots(view->ViewPageDots);
    if (nearest < 0 || nearest >= static_cast<int>(dots.size())) return;
    for (int i = 0; i < static_cast<int>(dots.size()); ++i)
        if (auto* image = dots[i]->GetComponent<engine::UiImage>())
            CommonFunction::SetIcon(image, i == nearest ? kDotCurrent : kDotOther);
    const auto& rows = RefRoleList::Instance().Rows();
    if (nearest >= static_cast<int>(rows.size())) return;
    ShowHero(&rows[nearest]);
    RefreshLocalText();
    ShowRoleModel();
    // Aims the weapons at the model that is up now. If a new one is still loading, OnHeroModel
    // aims them again when it arrives.
    FlockSwitchTarget();
}

void WndRelicPanel::OnDotPressed(const std::any& index) {
    if (const int* dot = std::any_cast<int>(&index)) OnDotClicked(*dot);
}

void WndRelicPanel::OnDotClicked(int index) {
    WndRelicPanelMono* view = mono.TryGet();
    engine::SnappingList* list = view ? view->LoopListView.TryGet() : nullptr;
    if (!list) return;
    // The dot count bounds the move, and a negative target means that the list stays where it is.
    const int target = hero_panel::SnapTowardsDot(list->NearestIndex(), index,
                                                  static_cast<int>(Dots(view->ViewPageDots).size()));
    if (target >= 0) list->MoveTo(target);
}

// --- The model showcase --------------------------------------------------------------------

void WndRelicPanel::ShowRoleModel() {
    // With a model already up, the hero in nowData is compared by model name and an unchanged name
    // ends the call, so scrolling back to the same hero loads nothing. With an empty renderer
    // there is no comparison, since a model is needed even if the name equals the last one.
    UIModelRenderer* renderer = modelRenderer.TryGet();
    if (!renderer) return;
    if (renderer->Model()) {
        if (!nowData) return;
        const std::string name = GameDataManager::GetRoleModeName(*nowData, true);
        if (name == curModel) return;
        // Stored before the load is asked for, so a second call for the same hero while the old
        // model is still up stops at the name test.
        curModel = name;
        WndNewMain::Instance().ShowUIModel(true);
    } else {
        curModel = GameDataManager::GetRoleModeName(true);
    }
    if (curModel.empty()) return;
    MgrModel::Instance().GetModelObj("Model/" + curModel,
                                     Callback<UiModelItem&>::Bind<&WndRelicPanel::OnHeroModel>(*this));
}

// Receives the loaded hero and puts a fresh instance into the renderer. The weapons still point at
// the previous hero's transform at this moment, hence the FlockSwitchTarget call at the end, after
// SetModel.
void WndRelicPanel::OnHeroModel(UiModelItem& item) {
    UIModelRenderer* renderer = modelRenderer.TryGet();
    if (!renderer || !item.obj) return;
    engine::GameObject* model = item.obj->Instantiate().TryGet();
    if (!model) return;
    ModelMono& turning = model->GetOrAddComponent<ModelMono>();
    turning.playerAni = engine::Ref<engine::Animator>(model->GetComponentInChildren<engine::Animator>(true));
    renderer->SetModel(model, kModelHeight, kModelScale, kModelOffsetY, kModelOffsetZ);
    renderer->RandomIdel(1, 6);
    FlockSwitchTarget();
}

// Removes the weapons on display and, when value is true, asks for new ones. The models come back
// through OnWeaponModel, so nothing need be visible yet when this returns.
void WndRelicPanel::ShowWeapons(bool value) {
    for (auto& [key, holder] : m_dicWeapons)
        if (engine::GameObject* object = holder.TryGet()) engine::Destroy(*object);
    if (!value) return;
    flocks.clear();
    // The search is for a part of the key, so "Weapon_2" and "SubWeapon_2" both match while slots
    // of other kinds are passed over.
    for (const SlotCell& slot : equipItemDic)
        if (slot.key.find("Weapon") != std::string::npos)
            CreateWeapons(slot.key, _playerEquips, _playerEquipData);
}

void WndRelicPanel::CreateWeapons(const std::string& key, const JsonPtr& playerEquips,
                                  const JsonPtr& playerEquipData) {
    const EquipData* row =
        modelRenderer.TryGet() ? WornEquipRow(key, playerEquips, playerEquipData) : nullptr;
    if (!row) return;
    // A ModeName of "Bow" asks for "Model/Bow_L". The lambda keeps its own copy of the key,
    // because the string behind the reference may be gone by the time the model arrives.
    MgrModel::Instance().GetModelObj(
        "Model/" + row->ModeName + "_L",
        Callback<UiModelItem&>::Owned(*this, [this, key](UiModelItem& item) { OnWeaponModel(key, item); }));
}

void WndRelicPanel::OnWeaponModel(const std::string& key, UiModelItem& item) {
    UIModelRenderer* renderer = modelRenderer.TryGet();
    engine::GameObject* hero = renderer ? renderer->Model() : nullptr;
    // A weapon is hung on the hero, so one that arrives while no hero model is up is dropped
    // before it is instantiated.
    if (!hero || !item.obj) return;
    engine::GameObject* weapon = item.obj->Instantiate().TryGet();
    if (!weapon) return;
    weapon->SetActive(true);
    FlockEntity* flock = HangWeapon(*hero, *weapon, key, weapon->Name());
    if (!flock) return;
    // A slow, tight drift: the showcase frames only a few units round the hero.
    flock->moveSpeed = kDriftSpeed;
    flock->rotationSpeed = kDriftTurn;
    flock->size = kDriftZone;
    flocks.emplace_back(flock);
    // If two loads for one slot both arrive, the later weapon replaces the earlier one. What is
    // stored is the object carrying the FlockEntity, and that is the one ShowWeapons destroys.
    if (engine::GameObject* old = m_dicWeapons[key].TryGet()) engine::Destroy(*old);
    m_dicWeapons[key] = engine::Ref<engine::GameObject>(&flock->GameObject());
}

// Needed whenever the hero object changes, as each weapon follows a transform and not the hero's
// place in the table. Without a hero the old targets stay as they are.
void WndRelicPanel::FlockSwitchTarget() {
    UIModelRenderer* renderer = modelRenderer.TryGet();
    engine::GameObject* hero = renderer ? renderer->Model() : nullptr;
    if (!hero) return;
    for (const auto& ref : flocks)
        if (FlockEntity* flock = ref.TryGet())
            flock->target = engine::Ref<engine::Transform>(&hero->Transform());
}

}  // namespace game
