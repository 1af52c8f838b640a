#pragma once
/// The choices and goods of an adventure event. Each is an action list of the event row,
/// "Kind|value|extra;…", which `EventAction` parses into kinds with their amounts worked out
/// against the hero's state at that moment (health, attack, the run gold, the run's passive
/// book); each opening of a panel parses again and draws anew. `Apply` is what taking the
/// choice does.
///
///     GameEvent::EventAction gold("Gold|-30|30;Hp|50");
///     // gold.Value[0] = -(30 % of the run gold), gold.ChoiceFormat[0] = 30 % of it
///     gold.Apply();
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/format.h"

namespace game {
struct EquipData;
struct RoleData;
}  // namespace game

namespace game::GameEvent {

/// The action kinds of an entry. `Armor` lends a hero, `Weapon` an equipment item.
enum class ActionType : int32_t {
    Null = 0,
    Weapon = 1,
    Armor = 2,
    Hp = 3,
    HpMax = 4,
    Defense = 5,
    Gold = 6,
    RandomGold = 7,
    Skill = 8,
    RemoveSkill = 9,
    Equip = 10,
    Material = 11,
    Atk = 12,
    AddBlade1 = 13,
    AddBlade2 = 14,
    HeroFragment = 15,
};

/// The kind named by its name (case as listed) or its number; none for anything else.
std::optional<ActionType> ParseActionType(std::string_view text);

/// Levels that a lent weapon or hero stays.
inline constexpr int kTrialLevels = 3;
/// Buff kinds of the blade gifts.
inline constexpr int kAddWeapon1Effect = 60;
inline constexpr int kAddWeapon2Effect = 72;
/// Quality whose colour a lent hero's name takes.
inline constexpr int kHeroQuality = 5;

/// `p` per cent of `amount` as the tables mean it: (p × 0.01) × amount in single precision,
/// rounded down, so 30 % of 100 is 29.
int Percent(int p, int amount);
/// "<color=#RRGGBBAA>name</color>" in the quality's colour.
std::string ColoredName(std::string_view name, int quality);

class EventAction {
public:
    /// Parses one action list; an entry whose kind names nothing stays `Null` (the table check
    /// reports such lists when the tables load).
    explicit EventAction(std::string_view list);

    std::vector<ActionType> Action;
    /// The entry's resolved amount or record id.
    std::vector<int> Value;
    /// Per entry the value of the result text's placeholder, or null.
    std::vector<engine::FormatArg> DescFormat;
    /// Per entry the value of the button text's placeholder, or null; a good's price.
    std::vector<engine::FormatArg> ChoiceFormat;

    /// The first entry's kind; `Null` for an empty list.
    ActionType First() const { return Action.empty() ? ActionType::Null : Action.front(); }
    /// Whether the first entry lends a weapon or a hero (those choices cost a video).
    bool Lends() const { return First() == ActionType::Weapon || First() == ActionType::Armor; }
    /// A format slot as a whole number; 0 for a null or text slot.
    static int AsInt(const engine::FormatArg& slot);
    /// `ChoiceFormat[0]` and `DescFormat[0]` as numbers: a good's price and count.
    int Price() const { return ChoiceFormat.empty() ? 0 : AsInt(ChoiceFormat.front()); }
    int Count() const { return DescFormat.empty() ? 0 : AsInt(DescFormat.front()); }

    /// What taking the choice does, decided by the first entry's kind.
    void Apply() const;

private:
    void ResolveValue(size_t i, int v);
    void ResolveExtra(size_t i, int x);
    /// Applies one entry of a list of stat and gold changes.
    void ApplyEntry(size_t i) const;
    void LendWeapon() const;
    void LendHero() const;
    void LearnPassive() const;
    void AddBlades(int effect) const;
};

}  // namespace game::GameEvent
