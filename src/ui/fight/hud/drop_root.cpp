/*
 * Turns a pickup into icons that travel from a projected world point to a point of the display.
 * The root takes an idle icon or clones the template, and the icon's Init places it, resets it
 * through Launch and then starts its tweens. The end of the flight tween calls OnComplete, which
 * runs the callback and makes the icon idle again. The icon's active flag is what links the two
 * classes: it alone decides whether GetItem may reuse an icon.
 */
#include "ui/fight/hud/drop_root.h"

#include <utility>

#include "config/gear/ref_equip_list.h"
#include "config/gear/ref_relic_list.h"
#include "engine/core/log.h"
#include "engine/platform/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"
#include "ui/framework/ui_cache.h"

namespace game {

namespace {

/// Pop-out, flight and spin of a coin.
constexpr float kPopSeconds = 0.2f;
constexpr float kFlySeconds = 0.35f;
/// Flight of an equipment or relic icon.
constexpr float kItemFlySeconds = 0.6f;
constexpr float kItemScale = 1.3f;

// `offset` is where the icon appears relative to the pickup, `move` how far it then pops. The
// second icon starts at (-10, -32) and ends its pop at (-50, -62).
struct CoinPath {
    engine::Vec3 offset;
    engine::Vec3 move;
};
/// The three icons of one gold or diamond event: the first carries the arrival action.
constexpr CoinPath kCoinPaths[DropRoot::kCoinsPerDrop] = {
    {{0, 64, 0}, {0, 50, 0}},
    {{-10, -32, 0}, {-40, -30, 0}},
    {{10, -64, 0}, {40, -30, 0}},
};

}  // namespace

// --- DropItem ---------------------------------------------------------------------------

void DropItem::Place(engine::Vec3 from) {
    // Without a main camera the icon starts from the screen's origin.
    engine::Vec3 screen{0, 0, 0};
    if (engine::Camera* camera = engine::Camera::Main()) screen = camera->WorldToScreenPoint(from);
    Transform().SetPosition({screen.x, screen.y, 0});
}

void DropItem::Launch(const std::string& sprite, float scale) {
    if (Icon) Icon->SetSprite(MgrSprite::Instance().GetSprite(sprite));
    GameObject().SetActive(true);
    // A reused icon may still carry tweens that would pull at it, so they go first. This is also
    // why Launch must run before Init starts new ones.
    engine::tween::Kill(Transform());
    Transform().SetLocalScale(engine::Vec3::One() * scale);
    Transform().SetLocalEulerAngles({0, 0, 0});
}

void DropItem::Init(Kind type, engine::Vec3 from, engine::Vec3 offset, engine::Vec3 move, engine::Vec3 to,
                    Callback<> cb) {
    _active = true;
    callback = std::move(cb);
    Place(from);
    Transform().SetLocalPosition(Transform().LocalPosition() + offset);
    Launch(type == Kind::Diamond ? "Icon_Diamond" : "Icon_Gold", 1.0f);
    const bool still = move.x == 0 && move.y == 0 && move.z == 0;
    // With no pop movement the pop takes no time and the flight starts at once; otherwise the
    // whole trip lasts 0.2 + 0.35 = 0.55 s.
    const float pop = still ? 0.0f : kPopSeconds;
    engine::tween::LocalMove(Transform(), Transform().LocalPosition() + move, pop)
        .SetEase(engine::Ease::OutCubic)
        .SetUnscaled();
    // The tween may outlive the icon, so the callback holds a Ref and tests it instead of using a
    // bare `this`.
    engine::Ref<DropItem> self(this);
    engine::tween::Move(Transform(), to, kFlySeconds)
        .SetDelay(pop)
        .SetEase(engine::Ease::InCubic)
        .SetUnscaled()
        .OnComplete([self] {
            if (self) self->OnComplete();
        });
    // Four swings of a quarter of the pop each, 4 * 0.05 s = 0.2 s, fill the pop exactly; the even
    // count of yoyo loops brings the icon back to angle 0 before it flies.
    engine::tween::LocalRotate(Transform(), {0, 75, 0}, pop * 0.25f)
        .SetLoops(4, engine::LoopType::Yoyo)
        .SetUnscaled();
}

bool DropItem::Init(int eID, engine::Vec3 from, engine::Vec3 endPos) {
    std::string sprite;
    // Relics are looked up first, so an id found in both tables shows the relic's icon.
    if (const RelicData* relic = RefRelicList::Instance().Get(eID)) {
        sprite = relic->Icon;
    } else if (const EquipData* equip = RefEquipList::Instance().Get(eID)) {
        sprite = equip->IconName;
    } else {
        engine::log::Error("使用空ID:{}", eID);
        return false;
    }
    _active = true;
    // Drops the action of an earlier coin flight, which would otherwise run again on this arrival.
    callback = {};
    Place(from);
    Launch(sprite, kItemScale);
    engine::Ref<DropItem> self(this);
    engine::tween::Move(Transform(), endPos, kItemFlySeconds).SetUnscaled().OnComplete([self] {
        if (self) self->OnComplete();
    });
    return true;
}

bool DropItem::InitRelic(int relicID, engine::Vec3 from, engine::Vec3 endPos) {
    // Checked here because Init would go on to the equipment table for an id that is no relic.
    if (!RefRelicList::Instance().Get(relicID)) {
        engine::log::Error("使用空ID:{}", relicID);
        return false;
    }
    return Init(relicID, from, endPos);
}

void DropItem::OnComplete() {
    // Runs while the icon still counts as active, so an action that launches more drops cannot be
    // handed this same icon and then have it hidden below.
    if (callback) callback();
    _active = false;
    engine::tween::Kill(Transform());
    GameObject().SetActive(false);
}

// --- DropRoot ---------------------------------------------------------------------------

void DropRoot::Awake() {
    if (item) item->GameObject().SetActive(false);
}

DropItem* DropRoot::GetItem() {
    for (const engine::Ref<DropItem>& existing : _items) {
        if (existing && !existing->Active()) return existing.TryGet();
    }
    // Reached when each icon is in flight or gone; with no template either, callers get null and
    // launch nothing.
    if (!item) return nullptr;
    engine::Ref<engine::GameObject> made = engine::Instantiate(item->GameObject(), &Transform());
    DropItem* fresh = made ? made->GetComponent<DropItem>() : nullptr;
    if (fresh) _items.emplace_back(fresh);
    return fresh;
}

void DropRoot::AddCoins(DropItem::Kind kind, engine::Vec3 pos, engine::Vec3 endPos, Callback<> cb) {
    for (int i = 0; i < kCoinsPerDrop; ++i) {
        DropItem* coin = GetItem();
        if (!coin) return;
        // The callback moves to the first icon alone, so one event of three icons runs it once.
        coin->Init(kind, pos, kCoinPaths[i].offset, kCoinPaths[i].move, endPos,
                   i == 0 ? std::exchange(cb, {}) : Callback<>());
    }
}

void DropRoot::AddGold(engine::Vec3 pos, engine::Vec3 endPos, int /*count*/, Callback<> cb) {
    AddCoins(DropItem::Kind::Gold, pos, endPos, std::move(cb));
}

void DropRoot::AddDiamond(engine::Vec3 pos, engine::Vec3 endPos, int /*count*/, Callback<> cb) {
    AddCoins(DropItem::Kind::Diamond, pos, endPos, std::move(cb));
}

void DropRoot::AddEquip(int equipID, engine::Vec3 pos, engine::Vec3 endPos) {
    // An unknown id fails before the icon is marked active, so it stays idle for the next drop.
    if (DropItem* icon = GetItem()) icon->Init(equipID, pos, endPos);
}

void DropRoot::AddRelic(int relicID, engine::Vec3 pos, engine::Vec3 endPos) {
    if (DropItem* icon = GetItem()) icon->InitRelic(relicID, pos, endPos);
}

}  // namespace game
