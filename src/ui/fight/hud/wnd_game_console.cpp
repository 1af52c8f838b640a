/*
 * Drives the fight display in three parts: the view binds layout nodes to fields and buttons to
 * actions, the hurt flash compares health values, and the console keeps the run's level,
 * experience and gold and draws them on the view. Experience reaches SetSlider or SetAbsSlider,
 * which fill the bar and may set IsLevelUp; ResetSlider later clears that mark and, in solo mode,
 * raises the level. Gold joins the total at once, while the label catches up when the coins land.
 * OnInit comes first in a run, as it resets these values.
 */
#include "ui/fight/hud/wnd_game_console.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "config/level/ref_mission_config_list.h"
#include "config/text/ref_language_list.h"
#include "engine/platform/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/mode/game_mode_manager.h"
#include "fight/mode/game_mode_solo.h"
#include "fight/mode/mission_manager.h"
#include "fight/model/hud_text.h"
#include "fight/model/screen_anchor.h"
#include "foundation/pool/game_pool.h"
#include "foundation/timers/timer_system.h"
#include "profile/save/keys_progress.h"
#include "ui/fight/hud/drop_root.h"
#include "ui/fight/hud/role_state.h"
#include "ui/fight/hud/stand_clear_of_hero.h"
#include "ui/fight/pause/wnd_fight_pause.h"
#include "ui/fight/ui_fight_base.h"
#include "ui/framework/common/common_element.h"
#include "ui/framework/dialogs/view_binding.h"
#include "ui/framework/ui_cache.h"

namespace game {

namespace {

/// The banner's default text ("Warning").
constexpr int kWarningText = 2020;
/// The banner slides in from this far left of its place.
constexpr float kBannerSlide = 1200.0f;
constexpr float kBannerSeconds = 0.35f;
/// How long the gold label counts up to the new total.
constexpr float kGoldCountSeconds = 0.4f;
/// The fast-kill notice rises between these heights over its fighter, in interface units.
constexpr float kFastKillRiseFrom = 20.0f;
constexpr float kFastKillRiseTo = 40.0f;

void Show(engine::GameObject* object, bool show) {
    if (object) object->SetActive(show);
}

// An empty sprite name keeps the icon as it is.
void SetIcon(engine::UiImage* image, std::string_view sprite) {
    if (image && !sprite.empty()) image->SetSprite(MgrSprite::Instance().GetSprite(sprite));
}

}  // namespace

// --- WndGameConsoleMono -----------------------------------------------------------------

void WndGameConsoleMono::BindNode(std::string_view name, engine::GameObject& object) {
    using view_binding::Keep;
    if (name == "dropRoot") {
        dropRoot = &object.GetOrAddComponent<DropRoot>();
        return;
    }
    // The chain stops at the first Keep that returns true, so a node fills at most one of these
    // fields.
    Keep(name, object, "btnSuspend", btnSuspend) || Keep(name, object, "LevelIcon", LevelIcon) ||
        Keep(name, object, "LevelElementIcon", LevelElementIcon) ||
        Keep(name, object, "txtStage", txtStage) || Keep(name, object, "txtGold", txtGold) ||
        Keep(name, object, "Level", Level) || Keep(name, object, "goWarning", goWarning) ||
        Keep(name, object, "txtWarning", txtWarning) || Keep(name, object, "bagTrans", bagTrans) ||
        Keep(name, object, "HurtFlash", HurtFlash);
    // The experience bar's fill is the bar's child.
    if (name == "Fill" && !slider) slider = object.GetComponent<engine::UiImage>();
    // The template is handed to the drop root only if that node was bound earlier; bound the other
    // way round, `item` would stay unset here.
    if (name == "dropItem") {
        DropItem& item = object.GetOrAddComponent<DropItem>();
        item.Icon = object.GetComponent<engine::UiImage>();
        if (dropRoot) dropRoot->item = &item;
        // The template itself never flies.
        object.SetActive(false);
    }
}

// The fly-in target is the first child of the gold label's parent. Without a label or parent it
// falls back to the view itself, so the result is never null and callers use it unchecked.
engine::Transform* WndGameConsoleMono::transGold() {
    engine::Transform* parent = txtGold ? txtGold->Transform().Parent() : nullptr;
    if (parent && parent->ChildCount() > 0) return &parent->Child(0);
    return &Transform();
}

engine::Delegate<void()> WndGameConsoleMono::ClickMethod(std::string_view method) {
    if (method == "OnSuspend")
        return engine::Delegate<void()>::From([] { WndFightPause::Instance().OnOpen(); });
    if (method == "OnElement") {
        return engine::Delegate<void()>::From([] {
            GameModeManager* manager = GameModeManager::Instance();
            UIFightBase* ui = manager ? manager->uiFightBase.TryGet() : nullptr;
            // Leaving before the time scale changes keeps a missing panel from freezing the fight
            // with nothing on the screen.
            if (!ui || !ui->elementRelationshipPanel) return;
            ui->elementRelationshipPanel->SetActive(true);
            engine::World::Current().SetTimeScale(0.0f);
        });
    }
    return BaseMono::ClickMethod(method);
}

// --- RoleState ------------------------------------------------------------------------

void RoleState::Init() {
    // With no local hero the last known health stays as it was.
    if (PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance()) _oldHp = hero->MaxHealth;
}

void RoleState::SetRoleHp(int hp) {
    // Only a drop flashes, and each value becomes the next baseline: after 100, a call with 80
    // flashes, 90 does not, and 85 flashes again.
    if (hp < _oldHp) ShowHurtImage();
    _oldHp = hp;
}

void RoleState::ShowHurtImage() {
    for (const engine::Ref<HudText>& image : HurtImages) {
        if (!image) continue;
        image->GameObject().SetActive(true);
        // The flash goes with the end of its pulse.
        engine::Ref<engine::GameObject> flash(&image->GameObject());
        // The overlay is tested again when the pulse ends, since it may have been destroyed in the
        // meantime.
        image->Show(Callback<>::From([flash] {
            if (flash) flash->SetActive(false);
        }));
    }
}

void RoleState::PlayFastKill(engine::RectTransform& rectTrans, engine::Vec3 startPos) {
    GamePool* pool = GamePool::instance();
    engine::Camera* camera = engine::Camera::Main();
    if (!pool || !camera) return;
    engine::Ref<engine::GameObject> notice = pool->GetGO(kFastKillTxt, true, PoolType::Effect);
    if (!notice) return;
    // The parent comes first: the place found below is read back as an anchored position, which is
    // relative to the parent. The scale is reset as well, so that neither the pool nor the new
    // parent leaves the notice at another size.
    notice->Transform().SetParent(&rectTrans.Transform());
    notice->Transform().SetLocalScale(engine::Vec3::One());
    PlaceOverWorldPoint(notice->Transform(), *camera, startPos);
    HudText* anim = notice->GetComponent<HudText>();
    float seconds = 0.0f;
    if (anim) {
        auto* rect = notice->GetComponent<engine::RectTransform>();
        const engine::Vec2 at =
            rect ? rect->AnchoredPosition()
                 : engine::Vec2{notice->Transform().LocalPosition().x, notice->Transform().LocalPosition().y};
        // Both ends are offsets from the projected point: with `at` at height 300 the notice rises
        // from 320 to 340.
        anim->StartPosAnim(at + engine::Vec2{0.0f, kFastKillRiseFrom},
                           at + engine::Vec2{0.0f, kFastKillRiseTo});
        seconds = anim->AnimTime;
    }
    // An AnimTime of 0.8 seconds gives a delay of 800 ms. A notice without a HudText gets a delay
    // of 0, so it is still handed back to the pool.
    TimerSystem::Inst().AddModeTimer(static_cast<int>(seconds * 1000.0f), Callback<>::From([notice] {
                                         // Pool and notice are both looked at again, as either may
                                         // be gone by the time the timer fires.
                                         GamePool* owner = GamePool::instance();
                                         if (owner && notice)
                                             owner->RecycleGO(notice->Name(), &notice->Transform());
                                     }),
                                     true);
}

// --- WndGameConsole ---------------------------------------------------------------------

void WndGameConsole::OnInit(WndGameConsoleMono* view) {
    BaseWndSingleton::OnInit(view);
    IsLevelUp = false;
    _sliderMax = 1.0f;
    if (mono && mono->LevelIcon)
        Show(mono->LevelIcon->Transform().Parent() ? &mono->LevelIcon->Transform().Parent()->GameObject()
                                                   : nullptr,
             false);
    // Outside BlateEndless rooms the pause button stays hidden until SetLevelText or
    // SetEndlessLevelText shows it with the stage strip.
    if (mono) Show(mono->btnSuspend.TryGet(), GameDataManager::RoomType.Get() == RoomType::BlateEndless);
    _gold = 0;
    _shownGold = 0;
    ShowGold();
    SetBar(0.0f);
    _levelBackup = 1;
    ShowLevel();
    // Hiding with an empty text leaves the old wording in place, so the default text is set
    // separately below.
    ShowWarning(false, "");
    if (mono && mono->txtWarning)
        mono->txtWarning->SetText(RefLanguageList::Instance().GetNewLanguage(kWarningText));
}

void WndGameConsole::SetBar(float value) {
    _slider = std::clamp(value, 0.0f, _sliderMax);
    // The fill is a share of the maximum: 1.5 out of 2 draws 0.75. A maximum of 0 draws an empty
    // bar, not a division by zero.
    if (mono && mono->slider) mono->slider->SetFillAmount(_sliderMax > 0 ? _slider / _sliderMax : 0.0f);
}

void WndGameConsole::ShowGold() {
    if (mono && mono->txtGold) mono->txtGold->SetText(std::to_string(_shownGold));
}

void WndGameConsole::ShowLevel() {
    if (mono && mono->Level) mono->Level->SetText("Lv." + std::to_string(_levelBackup));
}

// Null when the row is unknown, or when level 0 is asked for with no manager or mission. The
// callers then neither mark a level-up nor raise the level.
const LevelData* WndGameConsole::CapRow(int levelId) {
    if (levelId > 0) return RefLevelList::Instance().Get(levelId);
    GameModeManager* manager = GameModeManager::Instance();
    const MissionManager* mission = manager ? manager->CurMission.TryGet() : nullptr;
    return mission ? RefLevelList::Instance().Get(mission->LevelId()) : nullptr;
}

void WndGameConsole::SetSlider(float value) {
    // SetBar clamps the sum, so experience beyond the maximum is dropped: with a maximum of 1,
    // 0.75 plus 0.5 leaves 1.0 and carries nothing over.
    SetBar(_slider + value);
    if (_slider < 1.0f) return;
    const LevelData* row = CapRow(0);
    if (row && _levelBackup < row->MaxLevel) IsLevelUp = true;
}

void WndGameConsole::SetAbsSlider(float value, int backupLevel) {
    // The bar is only ever raised here; a lower value leaves it alone, yet the level-up test below
    // still runs on what it holds.
    if (value > _slider) SetBar(value);
    if (_slider < 1.0f) return;
    const LevelData* row = CapRow(backupLevel);
    if (row && _levelBackup < row->MaxLevel) IsLevelUp = true;
}

void WndGameConsole::ResetSlider() {
    GameModeManager* manager = GameModeManager::Instance();
    // The cast yields null for another mode or for none, and then only the pending mark is
    // cleared.
    const bool chapter = manager && dynamic_cast<GameModeSolo*>(manager->GameMode());
    if (chapter) {
        const LevelData* row = CapRow(0);
        if (row && _levelBackup < row->MaxLevel) {
            ++_levelBackup;
            ShowLevel();
            // On reaching the cap the bar is left as it is. With a MaxLevel of 5, going from 3 to
            // 4 empties it, while going from 4 to 5 keeps it full.
            if (_levelBackup < row->MaxLevel) SetBar(0.0f);
        }
    }
    IsLevelUp = false;
}

void WndGameConsole::SetSliderMax(float value) {
    // The maximum must be set before SetBar, which clamps and scales by it.
    _sliderMax = value;
    SetBar(0.0f);
}

void WndGameConsole::AddGold(RewardType type, engine::Vec3 pos, int value, float coin) {
    // Rounded up, so a remainder still earns an icon: a value of 25 at 10 per coin sends 3. A
    // `coin` of 0 or less gives 0 and avoids the division.
    const int coins = coin > 0 ? static_cast<int>(std::ceil(static_cast<float>(value) / coin)) : 0;
    DropRoot* drops = mono ? mono->dropRoot.TryGet() : nullptr;
    const engine::Vec3 target = mono ? mono->transGold()->Position() : engine::Vec3{};
    if (type == RewardType::Gold) {
        // The run's gold is right from here on, whether or not the icons ever land; only the label
        // waits.
        _gold += value;
        // Without a gain or a drop root there is nothing to fly, so the label jumps to the total.
        if (value <= 0 || !drops) {
            _shownGold = _gold;
            ShowGold();
            return;
        }
        drops->AddGold(pos, target, coins, Callback<>::From([this] {
                           // The label counts up from what it shows to the run's gold.
                           const int from = _shownGold;
                           // Read on landing, not on pickup: if 20 and 30 are picked up at 100
                           // before the first landing, that landing counts from 100 to 150 and the
                           // second has nothing left to add.
                           const int to = _gold;
                           // Stored before the count starts, so that a landing during the count
                           // begins from this total and not from a number halfway.
                           _shownGold = to;
                           engine::Label* label = mono ? mono->txtGold.TryGet() : nullptr;
                           if (!label) return;
                           engine::Ref<engine::Label> held(label);
                           engine::tween::To<float>(
                               [from] { return static_cast<float>(from); },
                               [held](float shown) {
                                   if (held) held->SetText(std::to_string(static_cast<int>(shown)));
                               },
                               static_cast<float>(to), kGoldCountSeconds)
                               .SetTarget(*label)
                               .SetUnscaled();
                           // A pulse that is still running is stopped and its scale undone;
                           // otherwise the next pulse would start from an enlarged label and
                           // return to that size.
                           engine::tween::Kill(label->Transform());
                           label->Transform().SetLocalScale(engine::Vec3::One());
                           // Two yoyo loops of 0.1 seconds take the label to 1.15 and back to 1.
                           engine::tween::Scale(label->Transform(), 1.15f, 0.1f)
                               .SetLoops(2, engine::LoopType::Yoyo)
                               .SetUnscaled();
                       }));
        return;
    }
    // Diamonds only fly: they change neither gold value, and without a drop root nothing happens.
    if (type == RewardType::Diamond && drops) drops->AddDiamond(pos, target, coins, Callback<>());
}

void WndGameConsole::AddEquip(engine::Vec3 pos, int equipID) {
    DropRoot* drops = mono ? mono->dropRoot.TryGet() : nullptr;
    if (!drops) return;
    // A view without a bag node sends the icon to the gold's target.
    const engine::Vec3 target = mono->bagTrans ? mono->bagTrans->Position() : mono->transGold()->Position();
    drops->AddEquip(equipID, pos, target);
}

void WndGameConsole::AddRelic(engine::Vec3 pos, int relicID) {
    DropRoot* drops = mono ? mono->dropRoot.TryGet() : nullptr;
    if (!drops) return;
    const engine::Vec3 target = mono->bagTrans ? mono->bagTrans->Position() : mono->transGold()->Position();
    drops->AddRelic(relicID, pos, target);
}

// A text that is not empty replaces the wording even while hiding.
void WndGameConsole::ShowWarning(bool value, const std::string& text) {
    if (!mono || !mono->goWarning) return;
    if (!text.empty() && mono->txtWarning) mono->txtWarning->SetText(text);
    engine::GameObject& banner = *mono->goWarning;
    if (banner.Transform().ChildCount() > 0) {
        engine::Transform& band = banner.Transform().Child(0);
        // A slide still under way would go on moving the band after the position set below.
        engine::tween::Kill(band);
        if (value) {
            band.SetLocalPosition({-kBannerSlide, band.LocalPosition().y, 0});
            engine::tween::LocalMoveX(band, 0.0f, kBannerSeconds).SetEase(engine::Ease::OutCubic);
        } else {
            band.SetLocalPosition({0, band.LocalPosition().y, 0});
        }
    }
    // Activated before Place, which lays the interface out and needs the banner showing to measure
    // its rectangle.
    banner.SetActive(value);
    if (auto* place = value ? banner.GetComponent<StandClearOfHero>() : nullptr) place->Place();
}

void WndGameConsole::SetLevelText(int level) {
    const LevelData* row = RefLevelList::Instance().Get(level);
    if (!row || !mono) return;
    bool boss = false;
    // Mission ids are built from chapter and level: chapter 3, level 4 gives 3040, and the loop
    // tries 3041 to 3050. Ids without a row are passed over, and the first mission of type 4 ends
    // the search with the boss icon.
    const int first = row->Chapter * 1000 + row->Level * 10;
    for (int step = 1; step <= 10 && !boss; ++step) {
        const MissionConfigData* mission = RefMissionConfigList::Instance().Get(first + step);
        boss = mission && mission->MissonType == 4;
    }
    SetIcon(mono->LevelIcon.TryGet(), boss ? "bossLevel" : "missionLevel");
    SetLevelElement(row->Element);
    if (mono->LevelIcon && mono->LevelIcon->Transform().Parent())
        Show(&mono->LevelIcon->Transform().Parent()->GameObject(), true);
    Show(mono->btnSuspend.TryGet(), true);
    if (mono->txtStage)
        mono->txtStage->SetText(std::to_string(row->Level) + "/" +
                                std::to_string(RefLevelList::Instance().GetLevelCount(row->Chapter)));
}

// Reads no level row: the icon is always the boss one, the stage number stands without a total,
// and the element icon is left to SetLevelElement.
void WndGameConsole::SetEndlessLevelText(int level) {
    if (mono) {
        SetIcon(mono->LevelIcon.TryGet(), "bossLevel");
        if (mono->LevelIcon && mono->LevelIcon->Transform().Parent())
            Show(&mono->LevelIcon->Transform().Parent()->GameObject(), true);
        Show(mono->btnSuspend.TryGet(), true);
        if (mono->txtStage) mono->txtStage->SetText(std::to_string(level));
    }
    SetBar(0.0f);
    if (mono && mono->Level) mono->Level->SetText("Lv." + std::to_string(level));
}

void WndGameConsole::SetLevelElement(int element) {
    if (mono)
        SetIcon(mono->LevelElementIcon.TryGet(),
                CommonFunction::GetElementImgName(static_cast<Element>(element)));
}

void WndGameConsole::SetLevel(int level) {
    _levelBackup = level;
    ShowLevel();
}

void WndGameConsole::Setgold(int value) {
    _gold = value;
    // Both values move together, so the label shows the new total without counting and the next
    // landing starts from it.
    _shownGold = value;
    ShowGold();
}

}  // namespace game
