#include "fight/mode/events/event_action.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "config/event/ref_game_event_list.h"
#include "config/gear/ref_equip_list.h"
#include "config/passive/passive_links.h"
#include "config/passive/ref_passive_list.h"
#include "config/role/ref_role_list.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/hero/equip_component.h"
#include "fight/mode/fight_mode_state.h"
#include "fight/mode/fight_panels.h"
#include "fight/mode/game_mode_solo.h"
#include "fight/records/skill_effect.h"
#include "fight/stats/buffer_addition.h"
#include "foundation/core/value_parse_tool.h"
#include "profile/common/common_format.h"
#include "profile/common/common_inventory.h"
#include "profile/items/role_info.h"
#include "profile/save/game_data_manager.h"
#include "ui/framework/common/common_quality.h"

namespace game::GameEvent {

namespace {

constexpr int kMaxQuality = 5;
/// The first hero of the table, never lent by a redrawn loan.
constexpr int kFirstHero = 1001;

int Draw(int min, int max) { return engine::World::Current().Random().Range(min, max); }

/// The run's gold as the head-up display counts it; 0 without a fight interface.
int RunGold() {
    FightInterface* ui = FightPanels::Ui();
    FightConsole* hud = ui ? ui->Console() : nullptr;
    return hud ? hud->gold() : 0;
}

/// The status of a lent item or hero, or null.
FightTrialStatus* TrialStatus() {
    FightInterface* ui = FightPanels::Ui();
    return ui ? ui->TrialStatus() : nullptr;
}

/// A random row of that kind and quality range; null when the table has none.
const EquipData* RandomEquip(std::string_view type, int minQuality, int maxQuality) {
    try {
        return &RefEquipList::Instance().RandomData(type, minQuality, maxQuality);
    } catch (const std::out_of_range&) {
        engine::log::Warning("no \"{}\" item of quality {} to {} for an event", type, minQuality, maxQuality);
        return nullptr;
    }
}

/// The price of a good: the row's `Price`, or `v` per cent of it when `v` is at least 1.
int GoodPrice(const EquipData& row, int v) { return v < 1 ? row.Price : Percent(v, row.Price); }

/// What an entry's value resolves to: the amount or record id, and the format slots that it
/// sets; a slot left empty keeps what it held.
struct Resolved {
    int value = 0;
    std::optional<engine::FormatArg> desc;
    std::optional<engine::FormatArg> choice;
};

/// A value that sets neither slot.
Resolved Plain(int value) { return {value, std::nullopt, std::nullopt}; }
/// A value whose result text shows `desc`.
Resolved Described(int value, engine::FormatArg desc) { return {value, std::move(desc), std::nullopt}; }
/// A record whose coloured name goes into both slots.
Resolved Named(int id, const std::string& name) { return {id, name, name}; }

/// A loan: a random weapon of quality `v` to the best, or a random hero but the table's first.
/// None when there is nothing to draw.
std::optional<Resolved> ResolveLoan(ActionType kind, int v) {
    if (kind == ActionType::Weapon) {
        const EquipData* row = RandomEquip("Weapon", v, kMaxQuality);
        if (!row) return std::nullopt;
        return Named(row->Id, ColoredName(row->Name_Local(), row->Quality));
    }
    const auto& heroes = RefRoleList::Instance().Rows();
    if (heroes.size() < 2) return std::nullopt;
    const RoleData& row = heroes[static_cast<size_t>(Draw(1, static_cast<int>(heroes.size())))];
    return Named(row.Id, ColoredName(row.Name_Local(), kHeroQuality));
}

/// A good of the shop, priced at `v` per cent: a weapon (count 1, the price on the button), or a
/// material or hero fragment (its unit price, which the extra field turns into a count). None
/// when the table has no row to draw.
std::optional<Resolved> ResolveGood(ActionType kind, int v) {
    if (kind == ActionType::Equip) {
        const EquipData* row = RandomEquip("Weapon", 0, 4);
        if (!row) return std::nullopt;
        return Resolved{row->Id, 1, GoodPrice(*row, v)};
    }
    const bool material = kind == ActionType::Material;
    const EquipData* row = RandomEquip(material ? "Material" : "HeroFragment", 0, material ? 5 : 10);
    if (!row) return std::nullopt;
    return Described(row->Id, GoodPrice(*row, v));
}

/// `v` per cent of the hero's health, maximum health or attack, or a defence percentage of at
/// least 1; the result text shows its size.
Resolved ResolveHeroShare(ActionType kind, int v) {
    PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance();
    switch (kind) {
        case ActionType::Hp: {
            const int health = hero ? hero->Health() : 0;
            int amount = Percent(v, health);
            // A loss never kills: at least 1 health stays.
            if (amount < 0) amount = std::max(amount, 1 - health);
            return Described(amount, std::abs(amount));
        }
        case ActionType::HpMax: {
            const int amount = Percent(v, hero ? hero->ppData->playerMaxHealth : 0);
            return Described(amount, std::abs(amount));
        }
        case ActionType::Atk: {
            const int amount = Percent(v, hero ? hero->ppData->Attack : 0);
            return Described(amount, std::abs(amount));
        }
        default: {
            const int percent = std::max(v, 1);
            return Described(percent, percent);
        }
    }
}

/// A share of the run gold: `v` per cent (never 0), or a share drawn from 1 to `v` per cent (at
/// least 1); the result text shows its size.
Resolved ResolveGold(ActionType kind, int v) {
    if (kind == ActionType::Gold) {
        const int amount = Percent(v, RunGold());
        const int gold = amount == 0 ? 1 : amount;
        return Described(gold, std::abs(gold));
    }
    const int p = Draw(1, v + 1);
    const int gold = std::max(Percent(p, RunGold()), 1);
    return Described(gold, gold);
}

/// The passive to learn or to forget: `v`, or for 0 one drawn as a level-up offer draws it, or
/// one of the run's book. 0 when there is none.
Resolved ResolvePassive(ActionType kind, int v) {
    if (v != 0) return Plain(v);
    const FightPassiveMaps* book = PassiveLinks::Current().fight.Get();
    if (kind == ActionType::Skill) {
        const PassiveKindCounts none;
        const std::vector<PassiveData*> offer =
            RefPassiveList::Instance().GetRandomPassives(book ? book->customDic() : none, 1, 0);
        return Plain(offer.empty() ? 0 : ValueParseTool::ToInt(offer.front()->Id));
    }
    if (!book || book->LearnDic().Size() == 0) return Plain(0);
    std::vector<std::string> ids;
    for (const auto& [id, copies] : book->LearnDic()) ids.push_back(id);
    return Plain(ValueParseTool::ToInt(ids[static_cast<size_t>(Draw(0, static_cast<int>(ids.size())))]));
}

/// The value of an entry of kind `kind` whose second field is `v`, worked out against the run.
/// None when no row could be drawn: the entry keeps its value and slots.
std::optional<Resolved> Resolve(ActionType kind, int v) {
    switch (kind) {
        case ActionType::Null:
            return Plain(v);
        case ActionType::Weapon:
        case ActionType::Armor:
            return ResolveLoan(kind, v);
        case ActionType::Equip:
        case ActionType::Material:
        case ActionType::HeroFragment:
            return ResolveGood(kind, v);
        case ActionType::Hp:
        case ActionType::HpMax:
        case ActionType::Defense:
        case ActionType::Atk:
            return ResolveHeroShare(kind, v);
        case ActionType::Gold:
        case ActionType::RandomGold:
            return ResolveGold(kind, v);
        case ActionType::Skill:
        case ActionType::RemoveSkill:
            return ResolvePassive(kind, v);
        case ActionType::AddBlade1:
        case ActionType::AddBlade2:
            return Described(v, std::abs(v));
    }
    return std::nullopt;
}

}  // namespace

std::optional<ActionType> ParseActionType(std::string_view text) {
    const int kind = GameEventData::ActionKind(text);
    if (kind < 0) return std::nullopt;
    return static_cast<ActionType>(kind);
}

int Percent(int p, int amount) {
    const float share = static_cast<float>(p) * 0.01f;
    return static_cast<int>(std::floor(share * static_cast<float>(amount)));
}

std::string ColoredName(std::string_view name, int quality) {
    return engine::Format("<color=#{1}>{0}</color>", name,
                          CommonFunction::ColorToHex(CommonFunction::GetQualityColor(quality)));
}

int EventAction::AsInt(const engine::FormatArg& slot) {
    const engine::FormatArg::Value& v = slot.Get();
    if (const auto* i = std::get_if<int64_t>(&v)) return static_cast<int>(*i);
    if (const auto* u = std::get_if<uint64_t>(&v)) return static_cast<int>(*u);
    return 0;
}

EventAction::EventAction(std::string_view list) {
    const std::vector<std::string> entries = ValueParseTool::ToStrs(list, ';');
    const size_t n = list.empty() ? 0 : entries.size();
    Action.assign(n, ActionType::Null);
    Value.assign(n, 0);
    DescFormat.assign(n, {});
    ChoiceFormat.assign(n, {});
    for (size_t i = 0; i < n; ++i) {
        const std::vector<std::string> fields = ValueParseTool::ToStrs(entries[i], '|');
        const std::optional<ActionType> kind = ParseActionType(fields.front());
        if (!kind) {
            engine::log::Warning("event action \"{}\" names no kind", entries[i]);
            continue;
        }
        Action[i] = *kind;
        try {
            if (fields.size() > 1) {
                ResolveValue(i, ValueParseTool::ToInt(fields[1]));
                // A passive to remove when none was learned: the rest of the list stays empty.
                if (Action[i] == ActionType::RemoveSkill && Value[i] == 0) return;
            }
            if (fields.size() > 2) ResolveExtra(i, ValueParseTool::ToInt(fields[2]));
        } catch (const std::invalid_argument& e) {
            engine::log::Warning("event action \"{}\" holds no number: {}", entries[i], e.what());
        }
    }
}

void EventAction::ResolveValue(size_t i, int v) {
    const std::optional<Resolved> resolved = Resolve(Action[i], v);
    if (!resolved) return;
    Value[i] = resolved->value;
    if (resolved->desc) DescFormat[i] = *resolved->desc;
    if (resolved->choice) ChoiceFormat[i] = *resolved->choice;
}

void EventAction::ResolveExtra(size_t i, int x) {
    PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance();
    switch (Action[i]) {
        case ActionType::Weapon:
            if (const EquipData* row = RefEquipList::Instance().Get(x)) {
                Value[i] = row->Id;
                DescFormat[i] = ChoiceFormat[i] = ColoredName(row->Name_Local(), row->Quality);
            }
            break;
        case ActionType::Armor: {
            const int current = GameDataManager::PlayerCurrentRole.Get();
            std::vector<const RoleData*> others;
            for (const RoleData& row : RefRoleList::Instance().Rows())
                if (row.Id != current && row.Id != kFirstHero) others.push_back(&row);
            if (others.empty()) break;
            const RoleData& row = *others[static_cast<size_t>(Draw(0, static_cast<int>(others.size())))];
            Value[i] = row.Id;
            DescFormat[i] = ChoiceFormat[i] = ColoredName(row.Name_Local(), kHeroQuality);
            break;
        }
        case ActionType::Hp:
            ChoiceFormat[i] = Percent(x, hero ? hero->Health() : 0);
            break;
        case ActionType::Gold:
        case ActionType::RandomGold:
            ChoiceFormat[i] = Percent(x, RunGold());
            break;
        case ActionType::Material:
        case ActionType::HeroFragment: {
            const int first = Action[i] == ActionType::Material ? 50 : 5;
            const int count = Draw(first, x + first);
            ChoiceFormat[i] = count * AsInt(DescFormat[i]);
            DescFormat[i] = count;
            break;
        }
        default:
            ChoiceFormat[i] = x;
            break;
    }
}

void EventAction::Apply() const {
    switch (First()) {
        case ActionType::Weapon:
            LendWeapon();
            break;
        case ActionType::Armor:
            LendHero();
            break;
        case ActionType::Skill:
            LearnPassive();
            break;
        case ActionType::RemoveSkill:
            if (FightInterface* ui = FightPanels::Ui()) ui->RemoveLearnSkill(std::to_string(Value[0]));
            break;
        case ActionType::Material:
            CommonFunction::ProcessingPlayerItem(std::to_string(Value[0]), Count(), true, {}, true);
            break;
        case ActionType::HeroFragment:
            CommonFunction::ProcessingPlayerHeroFragment(std::to_string(Value[0]), Count(), true, {}, false);
            break;
        case ActionType::AddBlade1:
            AddBlades(kAddWeapon1Effect);
            break;
        case ActionType::AddBlade2:
            AddBlades(kAddWeapon2Effect);
            break;
        default:
            for (size_t i = 0; i < Action.size(); ++i) ApplyEntry(i);
            break;
    }
}

void EventAction::ApplyEntry(size_t i) const {
    PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance();
    if (!hero) return;
    const int value = Value[i];
    switch (Action[i]) {
        case ActionType::Hp:
            if (value <= 0) {
                hero->IE_ReceiveDamage(-value, "", "", 0.0f);
                hero->RPC_HitBulletEffectShow();
            } else {
                hero->Base_AddBlood(value, true);
            }
            break;
        case ActionType::HpMax:
            hero->ppData->playerMaxHealth += value;
            hero->RPC_SetMaxHealth();
            break;
        case ActionType::Defense: {
            auto stat = std::make_shared<BufferAddition>();
            stat->DefencePer = static_cast<float>(value) * 0.01f;
            hero->TotalAddition().AddProperty(stat);
            break;
        }
        case ActionType::Gold:
        case ActionType::RandomGold: {
            if (auto* solo = dynamic_cast<GameModeSolo*>(RunningMode()))
                solo->addGold(hero->Transform().Position(), value);
            break;
        }
        case ActionType::Atk:
            hero->ppData->Attack += value;
            break;
        default:
            break;
    }
}

void EventAction::LendWeapon() const {
    const EquipData* row = RefEquipList::Instance().Get(Value[0]);
    PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance();
    if (!row || !hero) return;
    if (EquipComponent* equip = hero->WponComponent()) equip->ChangeEquip(row);
    if (FightTrialStatus* status = TrialStatus()) status->Init(*row, kTrialLevels);
}

void EventAction::LendHero() const {
    const RoleData* row = RefRoleList::Instance().Get(Value[0]);
    PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance();
    if (!row || !hero) return;
    const std::optional<RoleMsg> own =
        CommonFunction::GetRoleMsgFromID(std::to_string(GameDataManager::PlayerCurrentRole.Get()));
    RoleMsg lent;
    lent.roleID = std::to_string(row->Id);
    lent.Level = (own ? own->Level : 1) + 30;
    lent.ImproveLevel = 1;
    const RoleInfo info(*row, lent);
    if (EquipComponent* equip = hero->WponComponent()) equip->ChangeRole(row);
    if (FightTrialStatus* status = TrialStatus()) status->Init(info, kTrialLevels);
}

void EventAction::LearnPassive() const {
    const std::string id = std::to_string(Value[0]);
    const PassiveData* row = RefPassiveList::Instance().Get(id);
    PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance();
    if (!row || !hero) return;
    const int times = 1 + hero->ppData->GetEquipPassiveSkill(id);
    FightInterface* ui = FightPanels::Ui();
    for (int t = 0; t < times; ++t) {
        hero->RPC_SetPassiveSkillIdList(id);
        if (ui) ui->AddDic(*row, 1);
    }
}

void EventAction::AddBlades(int effect) const {
    PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance();
    if (!hero) return;
    auto buff = std::make_shared<SkillEffect>();
    buff->effectType = static_cast<SkillEffectType>(effect);
    buff->effectValue = static_cast<float>(Value[0]);
    buff->buffTarget = SkillEffect::BuffTargetType::Atker;
    buff->effectInterval = -1.0f;
    buff->effectTime = -1.0f;
    buff->buffProbability = 100.0f;
    buff->SuperpositionMax = 999;
    hero->RPC_BuffAdd(hero->OwnerID() + "_" + std::to_string(effect), buff);
}

}  // namespace game::GameEvent
