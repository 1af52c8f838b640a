#pragma once
/// Save keys: owned gear, relics, heroes and items.
/// Encodings and the rules that all keys share are in `pref_kinds.h`.
#include "config/table_keys.h"
#include "profile/save/pref_kinds.h"
#include "profile/save/save_rules.h"
#include "profile/save/saved_rows.h"

namespace game::GameDataManager {

/// All owned equipment: an object whose member names are equipment unique ids (decimal text) and
/// whose values are equipment records; the first-run profile writes "{}" and
/// then adds its two starting pieces.
inline constexpr TextPref PlayerEquipData{"GameDataPlayerEquipData", ""};

/// Worn equipment: an object from slot name to the unique id (text) of the piece in that slot; a
/// slot name is the `EquipType` name, "_" and the slot number ("Weapon_1", "Weapon_2",
/// "SubWeapon_2", ...); taking a piece off removes its member.
inline constexpr TextPref PlayerEquips{"GameDataPlayerEquips", "{}"};

/// All owned relics: an object from relic unique id to relic record.
inline constexpr TextPref PlayerRelicBagData{"PrefKey_PlayerRelicBagData", "{}"};

/// Worn relics: an object from the relic type number (decimal text) to the unique id of the relic
/// worn for that type.
inline constexpr TextPref PlayerRelicData{"PrefKey_PlayerRelicData", "{}"};

/// Unique ids of equipment still marked new (red dot), joined with ";"; kept by the common
/// functions' new-equipment marks, which also clear it to "".
inline constexpr TextPref NewEquipFlag{"NewEquipFlag", ""};

/// The equipment page is unlocked; set true when the first piece of equipment is marked new, at
/// which point the string event "UnlockScrollButton" is broadcast with "Equip".
inline constexpr FlagPref IsUnLockEquip{"EquipUnLock"};

/// Unix time (seconds) until which the extra slot "SubWeapon_2" may be used: the slot is usable
/// while the current time is below it; the hero panel writes the current time + 28800 when the VIP
/// row allows at least one extra weapon (`ExtWeaponMaxCount` above 0).
inline constexpr Pref<int> PlayerExtWeapon_Inside_UseDate{"PlayerExtWeapon_1_UseDate", 0};

/// The same for the extra slot "Weapon_2"; written when `ExtWeaponMaxCount` is above 1.
inline constexpr Pref<int> PlayerExtWeapon_OutSide_UseDate{"PlayerExtWeapon_2_UseDate", 0};

/// Owned heroes: an object from role id (decimal text) to {"Level": int, "ImproveLevel": int}, read
/// into and written from `RoleMsg` records; the first-run profile writes
/// {"1001":{"Level":1,"ImproveLevel":0}}.
inline constexpr TextPref PlayerRoles{"PrefKey_PlayerRoles", "{}"};

/// Hero fragments: an object from hero id (text) to fragment count (int).
inline constexpr TextPref PlayerHeroFragments{"PrefKey_PlayerHeroFragments", "{}"};

/// Written {"1":1} by the first-run profile; never read.
inline constexpr TextPref PlayerModelData{"GameDataPlayerModelData", ""};

/// Read by the older quest and newbie windows and by the common functions; never written, so always
/// "".
inline constexpr TextPref PlayerModelRecords{"GameDataPlayerModelRecords", ""};

/// Stackable items: an object from item id (text) to count (int), kept by the common functions'
/// item routine.
inline constexpr TextPref PlayerItems{"PlayerItems", "{}"};

/// Revive cards; the revive window offers a revive for one card while the count is above 0 and
/// takes one.
inline constexpr Pref<int> GameDataReviveCardNum{"GameDataReviveCardNum", 0};

/// No reader or writer.
inline constexpr Pref<int> GameDataLevelUpCardNum{"GameDataLevelUpCardNum", 0};

/// Every passive learned in any run, for the ability codex: the text of a `SkillJsonList`, an
/// object whose member "array" lists `SkillJson` records (`SkillId` text, `IsCombineSkill` bool);
/// the fight interface appends new passives, the codex and the passive table read it (read with
/// `JsonHelper::getJsonArray`).
using game::HasLearnSkill;

/// 1 while the ability codex has something new: the result panel writes 1 when a chapter's last
/// level is cleared, the codex writes 0 when opened.
inline constexpr Pref<int> NewSkillFlag{"NewSkillFlag", 0};

/// Every row above, for checks over the whole save.
inline constexpr SavedRow kGearRows[] = {
    ListedJson<PlayerEquipData>(),
    ListedJson<PlayerEquips>(),
    ListedJson<PlayerRelicBagData>(),
    ListedJson<PlayerRelicData>(),
    Listed<NewEquipFlag>(),
    Listed<IsUnLockEquip>(),
    Listed<PlayerExtWeapon_Inside_UseDate>(),
    Listed<PlayerExtWeapon_OutSide_UseDate>(),
    ListedJson<PlayerRoles>(),
    ListedJson<PlayerHeroFragments>(),
    ListedJson<PlayerModelData>(),
    Listed<PlayerModelRecords>(),
    ListedJson<PlayerItems>(),
    Listed<GameDataReviveCardNum>(),
    Listed<GameDataLevelUpCardNum>(),
    ListedJson<HasLearnSkill>(),
    Listed<NewSkillFlag>(),
};

}  // namespace game::GameDataManager
