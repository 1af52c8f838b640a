/*
 * Hands out one overhead bar per fighter id and ties each bar to the fighter it follows. The first
 * request for an id builds the bar from a layout, or bare when there is none, and leaves it parked
 * until `RefreshPos` moves it. An entry whose reference no longer yields a bar counts as absent,
 * so the next request builds a new one over it.
 */
#include "fight/fighter/hp_item_base.h"

#include "engine/assets/resources.h"
#include "engine/scene/transform.h"
#include "engine/ui/layout_file.h"
#include "fight/fighter/character_base_ctrl.h"
#include "foundation/core/singleton.h"

namespace game {

void HpItemBase::Init(CharacterBaseCtrl& ctrl) { _ctrl = &ctrl; }

void HpItemBase::Active(bool active) {
    if (GameObject().ActiveSelf() != active) GameObject().SetActive(active);
}

void HpItemBase::RefreshPos(engine::Transform& t) { Transform().SetPosition(t.Position()); }

HpUIRoot* HpUIRoot::Instance() { return ComponentInstance<HpUIRoot>::Get(); }

void HpUIRoot::Awake() { ComponentInstance<HpUIRoot>::RegisterFirst(*this); }

HpItem* HpUIRoot::Find(const std::string& id) const {
    auto it = _items.find(id);
    return it == _items.end() ? nullptr : it->second.TryGet();
}

HpItem* HpUIRoot::Get(const std::string& id, bool useItem2) {
    // A bar already made is returned whatever `useItem2` says; the kind counts only when the bar
    // is built.
    if (HpItem* existing = Find(id)) return existing;
    engine::Transform* parent = SpriteRoot ? SpriteRoot.TryGet() : &Transform();
    const std::string& layoutPath = useItem2 ? MonsterTemplate : HeroTemplate;
    const engine::Layout* layout =
        layoutPath.empty() ? nullptr : engine::Resources::Current().Load<engine::Layout>(layoutPath);
    engine::Ref<engine::GameObject> made = layout ? layout->Instantiate(parent) : nullptr;
    if (!made) made = engine::GameObject::Create("", parent);
    made->SetName(useItem2 ? "HpItem_Monster_" + id : "HpItem_Hero_" + id);
    made->Transform().SetLocalScale(engine::Vec3::One());
    made->Transform().SetPosition(HpItemBase::kParked);
    HpItem& item = made->AddComponent<HpItem>();
    item.UseItem2 = useItem2;
    item.FindParts();
    _items[id] = &item;
    return &item;
}

void HpUIRoot::Delete(const std::string& id) {
    auto it = _items.find(id);
    if (it == _items.end()) return;
    // Copied first because the erase invalidates `it`; the id is already free when the object is
    // destroyed.
    engine::Ref<HpItem> item = it->second;
    _items.erase(it);
    if (item) engine::Destroy(item->GameObject());
}

}  // namespace game
