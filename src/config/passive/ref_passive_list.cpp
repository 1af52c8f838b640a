/*
 * Turns passive rows into display texts and keeps a pointer list and per-kind limits beside them.
 * A text is picked by language, its values are worked out from the row's kind, its shares and the
 * local player's stats, and the two are formatted together, so amounts follow the stats at the
 * time of the call. OnLoaded needs the rows in place, because the list and the limits are derived
 * from them. CheckRows tries the same formatting on the rows and reads the limits to judge what
 * chapter 1 can offer.
 */
#include "config/passive/ref_passive_list.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "config/text/system_language.h"
#include "engine/assets/json_fields.h"
#include "engine/core/format.h"
#include "engine/core/rounding.h"
#include "engine/core/text.h"
#include "foundation/json/json_helper.h"

namespace game {

namespace {

/// The number texts of names and descriptions.
class ValueTexts {
public:
    // The fighter is looked up once per object. The table's methods make a new object for each
    // call, so a player who connects or leaves is noticed at the next text.
    ValueTexts() : fighter_(PassiveLinks::Current().localFighter.Get()) {}

    /// A share as a percentage, general form: 0.15 shows as 15.
    static std::string Percent(float value) { return engine::ToString(engine::FormatArg(value * 100)); }
    static std::string Plain(float value) { return engine::ToString(engine::FormatArg(value)); }

    // Amounts of the local player's stats; the empty text while there is no local player.
    std::string Attack(float value) const { return Amount(fighter_ ? fighter_->Attack() : 0, value); }
    std::string Defense(float value) const { return Amount(fighter_ ? fighter_->Defense() : 0, value); }
    // The share applies to the record's maximum plus the flat bonus: 1000 and 200 with a share of
    // 0.5 show 600.
    std::string MaxHealth(float value) const {
        return Amount(fighter_ ? fighter_->playerMaxHealth() + fighter_->PlayerHpFixed() : 0, value);
    }

private:
    std::string Amount(int stat, float value) const {
        // Tells a missing player from a stat of 0: without a player the text is empty, while a
        // real stat of 0 shows "0".
        if (!fighter_) return {};
        return std::to_string(engine::RoundToInt(static_cast<float>(stat) * value));
    }

    // Borrowed, not owned; null while no local player is connected.
    const LocalFighterStats* fighter_;
};

bool NameShowsPercent(int type) {
    constexpr std::array kTypes = {1, 2, 3, 16, 47, 48};
    return std::find(kTypes.begin(), kTypes.end(), type) != kTypes.end();
}

// GetNameValue has a branch for each of these kinds, the last through its default. A kind added
// here without a case there would show an amount of defense.
bool NameShowsAmount(int type) {
    constexpr std::array kTypes = {3, 16, 47};
    return std::find(kTypes.begin(), kTypes.end(), type) != kTypes.end();
}

/// Whether the name takes an argument: by its show type and kind.
bool NameTakesArgument(PassiveType type, ShowNameType showType) {
    // The same kind can answer differently by show type: kind 1 takes a percentage but no amount,
    // kind 16 takes either. Show types other than these two give the name no value.
    const int t = static_cast<int>(type);
    if (showType == ShowNameType::Percent) return NameShowsPercent(t);
    if (showType == ShowNameType::Fixed) return NameShowsAmount(t);
    return false;
}

std::string FormatWith(std::string_view text, std::span<const std::string> values) {
    std::vector<engine::FormatArg> args(values.begin(), values.end());
    return engine::FormatList(text, args);
}

// A single brace of either sort counts, not only a complete pair.
bool HoldsBraces(std::string_view text) { return text.find_first_of("{}") != std::string_view::npos; }

}  // namespace

const std::string& PassiveData::Name_Local() const {
    return Language::ReadsChinese(SystemLanguage.Get()) ? Name : English;
}

const std::string& PassiveData::Desc_Local() const {
    return Language::ReadsChinese(SystemLanguage.Get()) ? Description : Description_English;
}

// Worked out anew on each call and not stored, because the amounts depend on the player's current
// stats.
std::string PassiveData::GetDesc() const {
    const RefPassiveList& table = RefPassiveList::Instance();
    return table.GetDesc(*this, table.GetDescValue(Type, Value, Value2, ShowNameType));
}

// Returns the first row with this id, or null. The pointer leads into refList and holds only while
// the rows stay in place.
PassiveData* RefPassiveList::Get(std::string_view Id) {
    for (PassiveData& row : refList) {
        if (row.Id == Id) return &row;
    }
    return nullptr;
}

std::string RefPassiveList::GetNameValue(PassiveType type, game::ShowNameType showType, float value) const {
    if (!NameTakesArgument(type, showType)) return {};
    // Percentages need no player, so they are settled before the fighter is looked up.
    if (showType == ShowNameType::Percent) return ValueTexts::Percent(value);
    const ValueTexts texts;
    switch (type) {
        case PassiveType::AddAttack:
            return texts.Attack(value);
        case PassiveType::AddMaxHp:
            return texts.MaxHealth(value);
        default:
            // Only kind 47 gets here, since NameTakesArgument has turned away the kinds without an
            // amount.
            return texts.Defense(value);
    }
}

std::string RefPassiveList::GetName(const PassiveData& row) const {
    const std::string& text = row.Name_Local();
    // A name that shows a stat amount is formatted also while the amount is unknown (no local
    // player, as in the lobby), so that no placeholder shows.
    if (!NameTakesArgument(row.Type, row.ShowNameType)) return text;
    const std::string arg = GetNameValue(row.Type, row.ShowNameType, row.Value);
    return engine::Format(text, arg);
}

std::string RefPassiveList::GetDesc(const PassiveData& row, std::span<const std::string> values) const {
    const std::string& text = row.Desc_Local();
    // Without values the text is returned as written and not formatted, so any braces in it would
    // show; CheckRows faults such texts.
    if (values.empty()) return text;
    return FormatWith(text, values);
}

// The number and order of the entries are what the description's placeholders rely on. Without a
// player the amounts become empty texts but the list keeps its length, so formatting still gets
// its arguments. A kind not listed gives an empty list.
std::vector<std::string> RefPassiveList::GetDescValue(PassiveType type, float value, float value2,
                                                      game::ShowNameType showType) const {
    const ValueTexts texts;
    const bool percent = showType == ShowNameType::Percent;
    switch (static_cast<int>(type)) {
        case 1:
        case 2:
        case 48:
            return {ValueTexts::Percent(value)};
        case 3:
            // The show type decides here: a value of 0.25 shows 25 as a percentage, or 50 as an
            // amount for an attack of 200.
            return {percent ? ValueTexts::Percent(value) : texts.Attack(value)};
        case 47:
            return {percent ? ValueTexts::Percent(value) : texts.Defense(value)};
        case 5:
        case 6:
        case 7:
        case 8:
        case 11:
        case 22:
        case 23:
        case 31:
        case 34:
        case 35:
        case 36:
        case 37:
        case 38:
        case 39:
        case 40:
        case 42:
        case 44:
            return {texts.Attack(value)};
        case 16:
        case 19:
        case 32:
            // The show type is not consulted for these kinds, so kind 16 may show a percentage in
            // its name and still an amount here.
            return {texts.MaxHealth(value)};
        case 26:
            return {texts.Attack(value), texts.Attack(value2)};
        case 27:
        case 49:
            return {texts.MaxHealth(value), ValueTexts::Percent(value2)};
        case 28:
        case 33:
            return {texts.MaxHealth(value), texts.Attack(value2)};
        case 41:
            // Neither multiplied by 100 nor applied to a stat: 2.5 stays 2.5.
            return {ValueTexts::Plain(value)};
        default:
            return {};
    }
}

// Reads the saved list of learned skills, not the running fight that PassiveLinks::HasLearned
// asks. The saved text is parsed again on every call, which matters to callers that ask in a loop.
bool RefPassiveList::GetHasLearn(std::string_view passiveId) const {
    const std::string saved = HasLearnSkill.Get();
    if (saved.empty()) return false;
    std::vector<SkillJson> learned;
    try {
        learned = JsonHelper::getJsonArray<SkillJson>(saved, false, HasLearnSkill.key);
    } catch (const JsonTypedError&) {
        // A damaged entry has been logged; it teaches nothing.
        return false;
    }
    return std::any_of(learned.begin(), learned.end(),
                       [&](const SkillJson& entry) { return entry.SkillId == passiveId; });
}

std::vector<PassiveData*> RefPassiveList::GetDtByUnlockChapter(int unlockChapter) {
    std::vector<PassiveData*> out;
    for (PassiveData& row : refList) {
        if (row.UnlockChapter == unlockChapter) out.push_back(&row);
    }
    return out;
}

int RefPassiveList::GetMaxUnlockChapter() const {
    int most = 0;
    for (const PassiveData& row : refList) most = std::max(most, row.UnlockChapter);
    return most;
}

// Clearing first keeps a repeated call from listing rows twice. The entries point into refList, so
// the list has to be rebuilt whenever the rows move.
void RefPassiveList::Reset() {
    tmpList.clear();
    tmpList.reserve(refList.size());
    for (PassiveData& row : refList) tmpList.push_back(&row);
}

void RefPassiveList::SetMaxLimit() {
    for (const PassiveData& row : refList) {
        const int type = static_cast<int>(row.Type);
        // The first row of a kind sets the limit for the whole kind: MaxCount 5 followed by 8
        // gives 5. CheckRows faults rows that disagree.
        if (!maxLimit.Contains(type)) maxLimit.InsertOrAssign(type, row.MaxCount);
    }
}

// An empty result means that no limit is recorded for the kind, which is different from a limit of
// 0.
std::optional<int> RefPassiveList::MaxLimit(int type) const {
    const int* limit = maxLimit.Find(type);
    return limit ? std::optional<int>(*limit) : std::nullopt;
}

void RefPassiveList::OnLoaded() {
    Reset();
    SetMaxLimit();
}

// Checks the rows one by one first, then counts what each room type could offer in chapter 1. The
// counting reads MaxLimit, so SetMaxLimit has to have run before.
void RefPassiveList::CheckRows(TableCheck& check) {
    constexpr size_t kIdDigits = 6;
    constexpr int kLowestQuality = 1;
    constexpr int kHighestQuality = 3;
    // The offer rolls a quality per slot; the nine-card panel shows nine at once.
    constexpr int kLeastPerQuality = 3;
    constexpr int kLeastOfferable = 9;
    // Quality-1 rows whose kind cannot fill within this many picks keep the offers going.
    constexpr int kPicksOfARun = 20;
    constexpr std::array kRoomTypes = {12, 13};
    constexpr int kFirstChapter = 1;
    // The chapter runs open with a fixed offer of these, and 100029 is granted by id.
    constexpr std::array<std::string_view, 4> kRequired = {"100048", "100066", "100067", "100029"};

    const PassiveRegistryView* registry = PassiveLinks::Current().registry.Get();
    std::set<std::string> seen;
    std::map<int, size_t> firstOfType;
    for (size_t i = 0; i < refList.size(); ++i) {
        const PassiveData& row = refList[i];
        const std::string key = "Id " + row.Id;
        check.FirstOfKey(seen, i, key, "Id", row.Id);
        const bool digits =
            row.Id.size() == kIdDigits &&
            std::all_of(row.Id.begin(), row.Id.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (!digits) check.Fault(i, key, "Id", "must be six decimal digits");
        // Without a connected registry this test is left out, so the table can be checked on its
        // own.
        if (registry && !registry->KnowsPassive(row.Id)) {
            check.Fault(i, key, "Id", "is not a passive of the skill registry");
        }
        const int type = static_cast<int>(row.Type);
        if (type < kFirstPassiveType || type > kLastPassiveType) {
            check.Fault(i, key, "Type", "must be a passive kind from 1 to 49");
        }
        if (row.Quality < kLowestQuality || row.Quality > kHighestQuality) {
            check.Fault(i, key, "Quality", "must be 1, 2 or 3");
        }
        // Remembers the index of the kind's first row, the same row from which SetMaxLimit takes
        // the limit.
        const auto [first, isFirst] = firstOfType.try_emplace(type, i);
        if (!isFirst && refList[first->second].MaxCount != row.MaxCount) {
            check.Fault(i, key, "MaxCount",
                        fmt::format("differs from {}, the first row of its type, whose limit counts for all",
                                    refList[first->second].MaxCount));
        }

        const bool nameArgument = NameTakesArgument(row.Type, row.ShowNameType);
        for (auto [field, text] : {std::pair{"Name", &row.Name}, {"English", &row.English}}) {
            if (!nameArgument && HoldsBraces(*text)) {
                check.Fault(i, key, field,
                            "holds a placeholder, but this type and ShowNameType give the name no value");
            } else if (nameArgument) {
                // Tries the text with one argument, the number that GetName passes.
                check.Cell(i, key, field, [text = text] { engine::Format(*text, "1"); });
            }
        }
        // The real values are used because their number depends on kind; this works without a
        // player too, as the amounts are then empty texts.
        const std::vector<std::string> args = GetDescValue(row.Type, row.Value, row.Value2, row.ShowNameType);
        for (auto [field, text] : {std::pair{"Description", &row.Description},
                                   {"Description_English", &row.Description_English}}) {
            if (args.empty() && HoldsBraces(*text)) {
                check.Fault(i, key, field,
                            "holds a placeholder, but this type gives the description no value");
            } else if (!args.empty()) {
                check.Cell(i, key, field, [&args, text = text] { FormatWith(*text, args); });
            }
        }
    }
    for (std::string_view id : kRequired) {
        if (!seen.contains(std::string(id)))
            check.Fault(fmt::format("has no row \"{}\", which the game names", id));
    }

    for (const int room : kRoomTypes) {
        // Indexed directly by quality, so slot 0 stays unused.
        std::array<int, kHighestQuality + 1> perQuality{};
        int total = 0;
        int lastingCommon = 0;
        for (const PassiveData& row : refList) {
            // A row barred from one room type still counts for the other, so the two rooms can get
            // different totals.
            const bool offerable = row.Active != 0 && row.NeedCombine != 1 &&
                                   row.UnlockChapter <= kFirstChapter && row.UnUseInMode != room;
            // Rows with a quality outside 1 to 3 were faulted above; skipping them here keeps the
            // index below inside the array.
            if (!offerable || row.Quality < kLowestQuality || row.Quality > kHighestQuality) continue;
            ++perQuality[row.Quality];
            ++total;
            const std::optional<int> limit = MaxLimit(static_cast<int>(row.Type));
            // The limit is that of the kind, not the row's own MaxCount. A limit of 20 does not
            // count as lasting; 21 does.
            if (row.Quality == kLowestQuality && limit && *limit > kPicksOfARun) ++lastingCommon;
        }
        for (int quality = kLowestQuality; quality <= kHighestQuality; ++quality) {
            // Each quality is tested by itself because a large total can hide a gap: counts of 10,
            // 5 and 2 make 17, yet quality 3 is one short.
            if (perQuality[quality] < kLeastPerQuality) {
                check.Fault(
                    fmt::format("offers {} passives of quality {} in chapter 1 of room type {}; at least {}",
                                perQuality[quality], quality, room, kLeastPerQuality));
            }
        }
        if (total < kLeastOfferable) {
            check.Fault(
                fmt::format("offers {} passives in chapter 1 of room type {}; the nine-card panel needs {}",
                            total, room, kLeastOfferable));
        }
        if (lastingCommon < kLeastPerQuality) {
            check.Fault(
                fmt::format("offers {} quality-1 passives in room type {} whose kind stays open through {} "
                            "picks (MaxCount above {}); at least {}",
                            lastingCommon, room, kPicksOfARun, kPicksOfARun, kLeastPerQuality));
        }
    }
}

}  // namespace game
