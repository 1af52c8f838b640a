/*
 * Finds table rows and content files that nothing in the game reaches. Each half first gathers
 * facts and then judges them: `ReadUsageFacts` feeds `FindUnused`, while `ReadFileFacts` and
 * `AddCodeLiterals` fill what `FindUnusedFiles` weighs with the rules of `CodeJoinRules`. The
 * judging functions work on their arguments alone, so hand-made facts serve them as well as real
 * ones. Rows are settled by gathering every reference and subtracting; files need repeated passes,
 * because one file can be reached through another.
 */
#include "lab/usage_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string_view>

#include "config/endless/ref_endless_config_list.h"
#include "config/event/ref_game_event_list.h"
#include "config/event/ref_lottery_list.h"
#include "config/gear/ref_equip_list.h"
#include "config/gear/ref_relic_group_list.h"
#include "config/gear/ref_relic_list.h"
#include "config/level/ref_chapter_list.h"
#include "config/level/ref_level_list.h"
#include "config/level/ref_mission_config_list.h"
#include "config/monster/ref_monster_group_list.h"
#include "config/monster/ref_monster_list.h"
#include "config/passive/ref_combine_passive_list.h"
#include "config/passive/ref_passive_list.h"
#include "config/reward/ref_drop_list.h"
#include "config/reward/ref_reward_list.h"
#include "config/role/ref_role_list.h"
#include "config/task/ref_season_pass_list.h"
#include "config/task/ref_task_list.h"
#include "config/vip/ref_vip_list.h"
#include "lab/code_literals.h"

namespace lab {

namespace {

namespace fs = std::filesystem;

// A mission step of this type carries a boss id as the first field of its parameter.
constexpr int kBossStep = 4;
// Up to this chapter the steps' own group lists decide which groups appear; from the next one on,
// groups are drawn by family, element and chapter range.
constexpr int kLastNamedChapter = 3;
// Levels beyond this chapter are matched against a group's unlock range as if they were in it.
constexpr int kLastWaveChapter = 7;
constexpr int kNormalFamily = 0;
constexpr int kDefenceFamily = 1;
constexpr int kFollowFamily = 2;
// A group's family is its id divided by this, rounded down: 9999 is in family 0, 10500 in family 1
// and 20001 in family 2.
constexpr int kFamilySize = 10000;
constexpr int kBossType = 1;
constexpr int kChoiceOfShop = 2;
/// Two items of one row merge into the next quality up to this one.
constexpr int kTopMergedQuality = 4;
/// The daily shop sells these kinds above quality 1.
constexpr int kDailyShopLeastQuality = 2;
/// A shop adventure sells weapons up to this quality.
constexpr int kEventShopTopQuality = 4;
// The distance between the ids of one item at two neighbouring qualities; relics use the step
// below it.
constexpr int kMergeStep = 16;
constexpr int kRelicMergeStep = 100;
// Passive cells may hold other values between the same separators; only pieces of exactly this
// length are taken as passive ids.
constexpr size_t kPassiveIdDigits = 6;
// Only tasks of this group and the next constant's group count as paying their rewards.
constexpr int kAchievementGroup = 5;
constexpr int kTimedGroup = 3;

// Empty fields are dropped, so "a||b" gives two fields and an empty text gives none. A field's
// index is therefore its place among the filled ones, not its column. The views point into `text`,
// which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> out;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = text.find(separator, start);
        const std::string_view field = text.substr(start, end == std::string_view::npos ? end : end - start);
        if (!field.empty()) out.push_back(field);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return out;
}

/// A whole number, or 0 when the text is none.
int Int(std::string_view text) {
    // The whole text has to be digits, with an optional minus: "12x", " 12" and a number too large
    // for an int all give 0. Callers read 0 as "no id".
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// A field that is not a number stays in place as 0, so "5;x;7" gives 5, 0, 7 and the later fields
// keep their positions.
std::vector<int> Ints(std::string_view text, char separator) {
    std::vector<int> out;
    for (std::string_view field : Split(text, separator)) out.push_back(Int(field));
    return out;
}

/// "min_max[_weight];…" as ranges; `lastExcluded` for the endless cells, whose max is left out.
void AddRanges(std::vector<std::pair<int, int>>& out, std::string_view cell, bool lastExcluded = false) {
    // With "1001_1003_50;2001" only 1001 to 1003 is added: the weight is ignored, and an entry
    // with a single number is no range. With `lastExcluded`, "10_20" becomes 10 to 19, since
    // `InRanges` counts both ends.
    for (std::string_view entry : Split(cell, ';')) {
        const std::vector<int> fields = Ints(entry, '_');
        if (fields.size() < 2) continue;
        out.emplace_back(fields[0], lastExcluded ? fields[1] - 1 : fields[1]);
    }
}

// Each id becomes a range of one, so single ids and ranges can share a list. Zero and negative
// values, including text that is no number, are left out.
void AddIds(std::vector<std::pair<int, int>>& out, std::string_view cell, char separator) {
    for (int id : Ints(cell, separator))
        if (id > 0) out.emplace_back(id, id);
}

bool InRanges(const std::vector<std::pair<int, int>>& ranges, int id) {
    return std::any_of(ranges.begin(), ranges.end(),
                       [id](const auto& r) { return r.first <= id && id <= r.second; });
}

// An element of -1 suits every level. The level's chapter is capped first, so a chapter 9 level is
// tested as chapter 7 and accepts a group unlocked from 5 to 7, but not one that starts at 8.
bool Fits(const UsageFacts::Group& group, const UsageFacts::Level& level) {
    const int chapter = std::min(level.chapter, kLastWaveChapter);
    return (group.element == -1 || group.element == level.element) && group.unlockMin <= chapter &&
           chapter <= group.unlockMax;
}

// An empty set adds no section, so a result without findings is an empty list. The set also gives
// the entries their order: ascending for ids, by character for the names of the other overload.
void AddSection(std::vector<UsageSection>& out, std::string title, const std::set<int>& ids) {
    if (ids.empty()) return;
    UsageSection section{std::move(title), {}};
    for (int id : ids) section.entries.push_back(std::to_string(id));
    out.push_back(std::move(section));
}

void AddSection(std::vector<UsageSection>& out, std::string title, const std::set<std::string>& names) {
    if (names.empty()) return;
    out.push_back({std::move(title), std::vector<std::string>(names.begin(), names.end())});
}

// Counts a monster as used wherever it is named, whether or not the naming row is itself reached:
// a monster in a group that nothing draws is still used, and the group is reported in its own
// section.
std::set<int> UsedMonsters(const UsageFacts& facts, const CodeNames& code) {
    std::set<int> used = code.monsters;
    used.insert(facts.sceneMonsters.begin(), facts.sceneMonsters.end());
    for (const auto& [id, group] : facts.groups) used.insert(group.monsters.begin(), group.monsters.end());
    // The monsters in an `extend` list count for every row, so no chain has to be followed here.
    for (const auto& [id, monster] : facts.monsters)
        used.insert(monster.extend.begin(), monster.extend.end());
    bool randomBoss = false;
    for (const UsageFacts::Step& step : facts.steps) {
        if (step.type != kBossStep) continue;
        const std::vector<std::string_view> fields = Split(step.param, '|');
        // An empty parameter, a 0 or a first field that is no number all mean a random boss. "0|5"
        // is therefore random, while "3007|5" names only 3007.
        const int boss = fields.empty() ? 0 : Int(fields.front());
        if (boss == 0) randomBoss = true;
        used.insert(boss);
    }
    // A random boss step may draw any boss.
    if (randomBoss) {
        for (const auto& [id, monster] : facts.monsters)
            if (monster.type == kBossType) used.insert(id);
    }
    return used;
}

// Collects groups by three routes: named by a step, drawn by a later level, or inside an endless
// pool. Only ids from the first route may lack a row, which does no harm because the caller looks
// up existing rows.
std::set<int> DrawnGroups(const UsageFacts& facts) {
    std::set<int> drawn;
    // Group lists on steps of later chapters are passed over on purpose: the levels there draw by
    // family, so being listed does not make a group appear.
    for (const UsageFacts::Step& step : facts.steps)
        if (step.chapter <= kLastNamedChapter) drawn.insert(step.groups.begin(), step.groups.end());
    for (const UsageFacts::Level& level : facts.levels) {
        if (level.chapter <= kLastNamedChapter) continue;
        for (const auto& [id, group] : facts.groups) {
            const int family = id / kFamilySize;
            // A tower defence level draws from families 1 and 2, any other level from family 0. A
            // group with id 10500 that fits an ordinary level's element and chapter is still not
            // drawn by it.
            const bool drawsFamily = level.towerDefence
                                         ? (family == kDefenceFamily || family == kFollowFamily)
                                         : family == kNormalFamily;
            if (drawsFamily && Fits(group, level)) drawn.insert(id);
        }
    }
    // Both ends of a pool are included, unlike the upper end of an endless reward range.
    for (const auto& [first, last] : facts.endlessPools)
        for (const auto& [id, group] : facts.groups)
            if (first <= id && id <= last) drawn.insert(id);
    return drawn;
}

/// The item, relic and shard ids that the paid rewards give.
struct Given {
    std::set<int> items;
    std::set<int> relics;
};

// Starts from the ids that the code and chapters give, adds paid rewards and shop stock, and only
// then follows merges. The merges must come last, because they extend whatever is in the sets at
// that point.
Given GivenByRewards(const UsageFacts& facts, const CodeNames& code) {
    Given given;
    given.items = code.items;
    given.items.insert(facts.cardShards.begin(), facts.cardShards.end());
    for (const auto& [id, reward] : facts.rewards) {
        // Rewards that are merely shown do not count here: they are named, but they hand out
        // nothing.
        if (!InRanges(facts.paidRewards, id) && !InRanges(code.rewards, id)) continue;
        const std::vector<int> fields = Ints(reward.param, '_');
        if (fields.empty()) continue;
        // The first number of the parameter is the id given, so "120_3" gives item 120. Hero
        // shards go into the item set, where the hero section looks for them. Other reward types
        // give no item or relic.
        switch (static_cast<game::RewardType>(reward.type)) {
            case game::RewardType::Equip:
            case game::RewardType::Item:
            case game::RewardType::HeroFragment:
                given.items.insert(fields.front());
                break;
            case game::RewardType::Relic:
                given.relics.insert(fields.front());
                break;
            default:
                break;
        }
    }
    for (const auto& [id, item] : facts.items) {
        const bool sold = item.type == "Weapon" || item.type == "SubWeapon" || item.type == "HeroFragment";
        if (sold && item.quality >= kDailyShopLeastQuality) given.items.insert(id);
        // The event shop sells weapons from the lowest quality up, and hero shards of any quality,
        // so it adds the low ones that the daily shop leaves out.
        if (facts.eventShop &&
            ((item.type == "Weapon" && item.quality <= kEventShopTopQuality) || item.type == "HeroFragment"))
            given.items.insert(id);
    }
    // Merging gives the next quality: items up to the merge's top, relics to the last.
    for (const auto& [id, item] : facts.items) {
        if (!given.items.contains(id) || item.quality >= kTopMergedQuality) continue;
        // Given item 100 of quality 2, this adds 116 if its quality is 3, then 132 if its quality
        // is 4, and stops at the top. A missing row or an unexpected quality ends the chain, so
        // that a neighbouring id of another item is not taken for the next step.
        for (int next = id + kMergeStep, q = item.quality + 1; q <= kTopMergedQuality;
             next += kMergeStep, ++q) {
            const auto row = facts.items.find(next);
            if (row == facts.items.end() || row->second.quality != q) break;
            given.items.insert(next);
        }
    }
    for (const auto& [id, quality] : facts.relics) {
        if (!given.relics.contains(id)) continue;
        // Relics have no quality check: from 205 the chain runs on through 305 and 405 until an id
        // has no row.
        for (int next = id + kRelicMergeStep; facts.relics.contains(next); next += kRelicMergeStep)
            given.relics.insert(next);
    }
    return given;
}

// Limits the gear section to what a hero can wear. Hero shards are items too, but are judged
// through their hero; items of other types are not reported at all.
bool Wearable(const std::string& type) {
    return type == "Weapon" || type == "SubWeapon" || type == "Armor" || type == "Ring" ||
           type == "Necklace" || type == "Bracelet";
}

}  // namespace

// Each section is every row's id minus the ids in use, and the order of the calls below is the
// order of the report. `facts` must be complete: a source left unread shows up as false findings,
// not as an error.
std::vector<UsageSection> FindUnused(const UsageFacts& facts, const CodeNames& code) {
    std::vector<UsageSection> out;

    const std::set<int> usedMonsters = UsedMonsters(facts, code);
    std::set<int> monsters;
    for (const auto& [id, monster] : facts.monsters)
        if (!usedMonsters.contains(id)) monsters.insert(id);
    AddSection(out, "monsters that no group, step, scene or fighter names", monsters);

    const std::set<int> drawn = DrawnGroups(facts);
    std::set<int> groups;
    for (const auto& [id, group] : facts.groups)
        if (!drawn.contains(id)) groups.insert(id);
    AddSection(out, "monster groups that no level or endless stage draws", groups);

    std::set<int> rewards;
    // Being shown is enough to keep a reward out of this section, although `GivenByRewards` does
    // not let it give anything.
    for (const auto& [id, reward] : facts.rewards)
        if (!InRanges(facts.paidRewards, id) && !InRanges(facts.shownRewards, id) &&
            !InRanges(code.rewards, id))
            rewards.insert(id);
    AddSection(out, "rewards that no table names", rewards);

    std::set<std::string> passives;
    for (const auto& [id, passive] : facts.passives) {
        // A passive is offered by itself only if it is active, is not the result of a combination
        // and unlocks within the existing chapters. With 10 chapters, one that unlocks at 11 needs
        // a row or the code to name it.
        const bool offered =
            passive.active && !passive.needCombine && passive.unlockChapter <= facts.chapters;
        if (!offered && !facts.namedPassives.contains(id) && !code.passives.contains(id)) passives.insert(id);
    }
    AddSection(out, "passives never offered", passives);

    std::set<std::string> icons;
    for (const std::string& icon : facts.iconSprites)
        if (!facts.namedIcons.contains(icon)) icons.insert(icon);
    AddSection(out, "passive and adventure icons that no row names", icons);

    const Given given = GivenByRewards(facts, code);
    std::set<int> gear;
    for (const auto& [id, item] : facts.items)
        if (Wearable(item.type) && !given.items.contains(id)) gear.insert(id);
    AddSection(out, "gear that nothing gives", gear);
    std::set<int> relics;
    for (const auto& [id, quality] : facts.relics)
        if (!given.relics.contains(id)) relics.insert(id);
    AddSection(out, "relics that nothing gives", relics);
    std::set<int> heroes;
    // A hero counts as reachable when the code names it or when its shard item is given, by a
    // reward, a shop or a chapter.
    for (const auto& [id, shards] : facts.heroes)
        if (!code.heroes.contains(id) && !given.items.contains(shards)) heroes.insert(id);
    AddSection(out, "heroes whose shards nothing gives", heroes);
    return out;
}

// Takes the rows from the table singletons; `root` serves only for the icon and scene files at the
// end. Deciding here whether a reward is paid or merely shown settles whether its contents count
// as given.
UsageFacts ReadUsageFacts(const std::string& root) {
    using namespace game;
    UsageFacts facts;
    for (const MonsterData& row : RefMonsterList::Instance().Rows())
        facts.monsters[row.ID] = {row.Type, Ints(row.Extend, '|')};
    for (const MonsterGroupData& row : RefMonsterGroupList::Instance().Rows()) {
        UsageFacts::Group group{row.Element, row.UnlockMin, row.UnlockMax, {}};
        // A slot counts only with both a monster and a positive count, so a monster left in a slot
        // of count 0 is not held in use by it.
        for (const auto& [monster, count] : {std::pair{row.Group1, row.Group1Count},
                                             {row.Group2, row.Group2Count},
                                             {row.Group3, row.Group3Count},
                                             {row.Group4, row.Group4Count},
                                             {row.Group5, row.Group5Count}})
            if (monster != 0 && count > 0) group.monsters.push_back(monster);
        facts.groups[row.ID] = std::move(group);
    }
    for (const LevelData& row : RefLevelList::Instance().Rows()) {
        if (row.Id <= 0) continue;
        // A "_TD" anywhere in the scene's name marks a tower defence level, which changes the
        // families that `DrawnGroups` allows it.
        facts.levels.push_back({row.Chapter, row.Element, row.ResName.find("_TD") != std::string::npos});
        AddRanges(facts.paidRewards, row.DropReward);
        AddRanges(facts.paidRewards, row.BossDropReward);
        AddRanges(facts.shownRewards, row.ShowReward);
        AddIds(facts.paidRewards, row.PassReward, ';');
    }
    facts.chapters = RefLevelList::Instance().GetChapterCount();
    for (const MissionConfigData& row : RefMissionConfigList::Instance().Rows())
        facts.steps.push_back({row.Id / 1000, row.MissonType, row.MissionParam, Ints(row.MonsterIds, '|')});
    for (const EndlessConfigData& row : RefEndlessConfigList::Instance().Rows()) {
        const std::vector<int> pool = Ints(row.MonsterPool, '_');
        // A pool must be exactly two numbers, first and last id; any other cell adds no pool.
        if (pool.size() == 2) facts.endlessPools.emplace_back(pool[0], pool[1]);
        AddRanges(facts.paidRewards, row.DropReward, true);
    }
    for (const RewardData& row : RefRewardList::Instance().Rows()) {
        facts.rewards[row.ID] = {static_cast<int>(row.RewardType), row.RewardParam};
        // A skill reward's parameter is the passive's id itself, so the passive counts as named
        // even if the reward is not paid.
        if (row.RewardType == RewardType::Skill) facts.namedPassives.insert(row.RewardParam);
    }
    for (const LotteryData& row : RefLotteryList::Instance().Rows())
        for (std::string_view entry : Split(row.LotteryPool, '|')) {
            // Only the first number of each pool entry is a reward id: "501;20|502;80" pays 501
            // and 502.
            const std::vector<int> fields = Ints(entry, ';');
            if (!fields.empty() && fields.front() > 0)
                facts.paidRewards.emplace_back(fields.front(), fields.front());
        }
    for (const DropData& row : RefDropList::Instance().Rows())
        if (row.RewardId > 0) facts.paidRewards.emplace_back(row.RewardId, row.RewardId);
    for (const TaskData& row : RefTaskList::Instance().Rows())
        if (row.Group == kAchievementGroup || row.Group == kTimedGroup)
            AddIds(facts.paidRewards, row.Rewards, '|');
    // The season pass is switched off: its rewards are named, not paid.
    for (const SeasonPassData& row : RefSeasonPassList::Instance().Rows()) {
        // Going through text lets `AddIds` drop a 0, the cell of a level without a reward.
        AddIds(facts.shownRewards, std::to_string(row.FreeReward), '|');
        AddIds(facts.shownRewards, std::to_string(row.Reward), '|');
    }
    for (const VIPData& row : RefVIPList::Instance().Rows())
        if (row.LevelBonus > 0) facts.paidRewards.emplace_back(row.LevelBonus, row.LevelBonus);

    for (const PassiveData& row : RefPassiveList::Instance().Rows()) {
        facts.passives[row.Id] = {row.Active != 0, row.NeedCombine == 1, row.UnlockChapter};
        facts.namedIcons.insert(row.Icon_Id);
    }
    for (const CombinePassiveData& row : RefCombinePassiveList::Instance().Rows())
        for (std::string_view id : Split(row.CombineSkill, '|')) facts.namedPassives.emplace(id);
    for (const GameEventData& row : RefGameEventList::Instance().Rows()) {
        facts.namedIcons.insert(row.IconName);
        // A shop event with a negative unlock chapter does not open the event shop. One row that
        // passes is enough for the whole table.
        if (row.Type == kChoiceOfShop && row.UnLockChapter >= 0) facts.eventShop = true;
        for (int k = 1; k <= 3; ++k) {
            for (std::string_view entry : Split(row.EventItem(k), ';')) {
                const std::vector<std::string_view> fields = Split(entry, '|');
                // "RemoveSkill|100101" names the passive just as "Skill|100101" does: an event
                // that takes a passive away still refers to its row.
                if (fields.size() >= 2 && (fields[0] == "Skill" || fields[0] == "RemoveSkill"))
                    facts.namedPassives.emplace(fields[1]);
            }
        }
    }
    const auto namePassives = [&](std::string_view cell) {
        // The length test keeps "100101" from "100101|25" and skips 25. The piece itself is not
        // checked to be a number.
        for (std::string_view id : Split(cell, '|'))
            if (id.size() == kPassiveIdDigits) facts.namedPassives.emplace(id);
    };
    for (const RoleData& row : RefRoleList::Instance().Rows()) {
        namePassives(row.PassiveSkill_IDs);
        facts.heroes[row.Id] = row.FragmentID;
    }
    for (const EquipData& row : RefEquipList::Instance().Rows()) {
        namePassives(row.SkillId);
        facts.items[row.Id] = {row.TypeString, row.Quality};
    }
    for (const MonsterData& row : RefMonsterList::Instance().Rows()) namePassives(row.Skills);
    for (const RelicGroupData& row : RefRelicGroupList::Instance().Rows()) {
        facts.namedPassives.insert(std::to_string(row.PassiveId1));
        facts.namedPassives.insert(std::to_string(row.PassiveId2));
    }
    for (const RelicData& row : RefRelicList::Instance().Rows()) facts.relics[row.Id] = row.Quality;
    for (const ChapterData& row : RefChapterList::Instance().Rows()) {
        // Only the first number is the shard's item id; `GivenByRewards` takes it as given without
        // any reward row.
        const std::vector<int> shard = Ints(row.ChapterHeroFragment, '|');
        if (!shard.empty()) facts.cardShards.insert(shard.front());
    }

    std::error_code fault;
    const fs::path sprites = fs::path(root) / "Sprite";
    // With the error code form, a folder that cannot be opened leaves the loop unentered instead
    // of throwing, and no icon is then reported. The stem drops the extension, so an image and a
    // side file of the same name count once.
    for (auto it = fs::directory_iterator(sprites, fault); !fault && it != fs::end(it); it.increment(fault)) {
        const std::string stem = it->path().stem().string();
        if (stem.starts_with("Passive_") || stem.starts_with("Event_")) facts.iconSprites.insert(stem);
    }
    // Scenes' own steps name the monsters that they spawn.
    const std::regex named(R"re("MonsterId"\s*:\s*(\d+))re");
    const fs::path scenes = fs::path(root) / "Scenes";
    for (auto it = fs::directory_iterator(scenes, fault); !fault && it != fs::end(it); it.increment(fault)) {
        std::ifstream file(it->path());
        std::stringstream text;
        text << file.rdbuf();
        // The text needs a variable of its own: the match iterators point into it, and a temporary
        // would be gone before the first match is read.
        const std::string scene = text.str();
        for (auto m = std::sregex_iterator(scene.begin(), scene.end(), named); m != std::sregex_iterator();
             ++m)
            facts.sceneMonsters.insert(Int((*m)[1].str()));
    }
    return facts;
}

namespace {

/// The names in a JSON file: each string whole and split at the tables' separators, and
/// each whole number outside strings (sound ids, icon numbers).
void AddNames(std::string_view text, std::set<std::string>& names) {
    // "a|b#c" adds the whole string and then "a", "b" and "c". The whole is kept because a name
    // may itself contain a separator, such as a space.
    const auto addPieces = [&names](std::string_view value) {
        if (value.empty()) return;
        names.emplace(value);
        size_t start = 0;
        for (size_t i = 0; i <= value.size(); ++i) {
            const bool cut = i == value.size() || value[i] == '|' || value[i] == ';' || value[i] == ',' ||
                             value[i] == ':' || value[i] == ' ' || value[i] == '#';
            if (!cut) continue;
            // Skips empty pieces, and skips the last piece when no separator was met, since that
            // is the whole string already added.
            if (i > start && (start > 0 || i < value.size())) names.emplace(value.substr(start, i - start));
            start = i + 1;
        }
    };
    const auto isWord = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            // A backslash steps over the character after it, so an escaped quote does not end the
            // string. That step can land beyond the text when a string is cut off, hence the clamp
            // on the next line. Escapes stay as written in the name.
            size_t end = i + 1;
            while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
            addPieces(text.substr(i + 1, std::min(end, text.size()) - i - 1));
            i = end;
        } else if (std::isdigit(static_cast<unsigned char>(c)) && (i == 0 || !isWord(text[i - 1]))) {
            // A digit run counts only when no letter, digit, "_" or "." touches it: 109 is added,
            // while 3.5 and 1e5 add nothing. A minus sign is not part of the run, so -7 adds "7".
            size_t end = i;
            while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
            if (end == text.size() || !isWord(text[end])) names.emplace(text.substr(i, end - i));
            // The loop's own increment then continues with the character after the run.
            i = end - 1;
        }
    }
}

// Digits only: an empty text, a sign or a decimal point makes it false.
bool IsNumber(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(),
                                        [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// "Sprite/UI/a.png" gives "Sprite"; a file directly in the root is gathered under ".".
std::string TopFolderOf(const std::string& file) {
    const size_t slash = file.find('/');
    return slash == std::string::npos ? "." : file.substr(0, slash);
}

/// Tables are read whole by the table step; what they name counts, they are not findings.
bool IsTable(const std::string& file) { return file.starts_with("RefData/"); }

}  // namespace

// Each row describes a path without extension as folder + prefix + middle + suffix, and
// `FindUnusedFiles` runs it backwards to get the name that must appear somewhere.
// "Models/Knight_UI" under the "_UI" row needs "Knight"; "Sprite/Quality_glow_Red" needs
// "Quality_Red", the row's last field put before the middle. Number rows need no name, and Head
// rows look for a scene. Rows may overlap, and one that matches is enough. A join in the code
// without a row here makes its files look unused.
const std::vector<JoinRule>& CodeJoinRules() {
    using Fill = JoinRule::Fill;
    static const std::vector<JoinRule> rules = {
        // Sprites by name: `UiCache` and `CommonFunction::SetIcon` ("Sprite/" + key), the passive
        // parts' icons, `SetSpritePath` of the common widgets, the pool's icons (`PoolType::Icon`).
        {"Sprite/"},
        // Models by name: a monster's, hero's or item's `Model` cell (`RefMonsterList`,
        // `RefRoleList`, `RefModelList`), `ModelRenderer`, the common widgets' 3D icons.
        {"Models/"},
        // Pooled bodies and weapons: `GamePool`'s folders of `PoolType::Model` and `Weapon`.
        {"Model/"},
        {"Model/Weapon/"},
        // Sounds: `kSoundFolder` of the audio and the pool's `PoolType::Audio`.
        {"Audio/"},
        // Effects in the pool (`PoolType::Effect`), which the casts and drops name.
        {"KQ_Skill/NewEffect/"},
        // The movie step's markers, from the pool's `PoolType::Ads`.
        {"Ads/"},
        // Glows of the interface: the `kGlowFolder` and `kFxFolder` of the guide, rewards, chests,
        // currencies and training.
        {"Effect/UI/"},
        // The fight's windows: `UiFightBase::kLayoutFolder`.
        {"UI/Layouts/Fight/"},
        // Scenes by name: `SceneFile` loads "Scenes/" + the scene's name.
        {"Scenes/"},
        // Animator controllers by name: `PrepareWorld`'s controller source, "Animators/{}".
        {"Animators/"},
        // A chapter's picture: `LevelData::ChapterIconName`, the name of its levels' scenes up to
        // the first "_".
        {"Sprite/", "", "", Fill::Head},
        // A hero's lobby body and portrait: `GetRoleModeName` and `RoleCarousel`, its model + "_UI";
        // `RefRoleList` checks "Models/{}_UI".
        {"Model/", "", "_UI"},
        {"Models/", "", "_UI"},
        {"Sprite/", "", "_UI"},
        // An item's lobby model: `RefEquipList` and the relic showcase, its model + "_L".
        {"Models/", "", "_L"},
        {"Model/", "", "_L"},
        // A hero's shard picture: `WndRelicPanel`, its icon + "_fragment", a sprite or a 3D icon.
        {"Sprite/", "", "_fragment"},
        {"Models/", "", "_fragment"},
        // A skill's second edition of its effects: the swordman's `ComboTree`, its slashes + "_a".
        {"KQ_Skill/NewEffect/", "", "_a"},
        // The drops' glow by quality: `fight_drop_visuals`, "109061_" + the quality.
        {"KQ_Skill/NewEffect/", "109061_", "", Fill::Number},
        // Quality frames: "Quality_" + the quality (`ConfirmLook`, `UIPassiveItem`, `PassiveUi`,
        // `WndItemRewardMono`, `WndAbilitySubItem`).
        {"Sprite/", "Quality_", "", Fill::Number},
        // The glow of a quality frame: "Quality_glow_" + the frame's colour (`WndItemRewardMono`,
        // `WndTrainResult`), as a sprite or an effect.
        {"Sprite/", "Quality_glow_", "", Fill::Name, "Quality_"},
        {"Effect/UI/", "Quality_glow_", "", Fill::Name, "Quality_"},
        // The kinds of gear: "EquipType_" + the kind's number (`WndEvent`, `EventShop`).
        {"Sprite/", "EquipType_", "", Fill::Number},
        // ...and "Type_" + its name (`CommonFunction::GetEquipTypeImgName`).
        {"Sprite/", "Type_"},
        // The boss bar's skins: "BOSS_HP_BAR_" and "BOSS_HP_HEAD_" + the element's name (`HpBarCtrl`).
        {"Sprite/", "BOSS_HP_BAR_"},
        {"Sprite/", "BOSS_HP_HEAD_"},
        // The effect samples' sheet: `shape_atlas_test`, "Effects/Samples/" + the sample.
        {"Effects/Samples/"},
        // The older windows' layouts by the window's name (`dormant_test::Bind`).
        {"UI/Layouts/Lobby/Dormant/"},
        // The season pass's segments: `season_pass_rules::LevelIcon`, "UI/Pass/SP_Level" + a number.
        {"Sprite/", "UI/Pass/SP_Level", "", Fill::Number},
    };
    return rules;
}

// Fills the two sets that `ReadFileFacts` leaves empty, so it has to run before `FindUnusedFiles`
// if names in the code are to count. Live and dormant literals stay apart because the report
// treats files reached only through the latter separately.
void AddCodeLiterals(FileFacts& facts) {
    for (std::string_view literal : kLiveCodeLiterals) facts.code.emplace(literal);
    for (std::string_view literal : kDormantCodeLiterals) facts.dormantCode.emplace(literal);
}

// Works in three steps: list every name a file may go by, index which files contain each name,
// then strike out files as they prove reachable. The last step runs twice, with and without the
// dormant code's names, and the difference becomes a section of its own.
std::vector<UsageSection> FindUnusedFiles(const FileFacts& facts, const std::vector<JoinRule>& rules) {
    // The names that a file may go by, each with what it takes: a name alone, or the middle of a
    // join, which must itself be a name (or a number).
    struct Alias {
        std::string name;
        /// The head of a scene's name: a scene in use whose path starts with it.
        bool head = false;
        /// Made of a number by the code: used as it is.
        bool made = false;
    };
    std::map<std::string, std::vector<Alias>> aliases;
    for (const auto& [file, names] : facts.files) {
        // A table gets no aliases, so it is not among the unused files that the search starts
        // from. That is what makes its names count from the first pass.
        if (IsTable(file)) continue;
        std::vector<Alias>& of = aliases[file];
        const size_t dot = file.rfind('.');
        const size_t slash = file.rfind('/');
        // The dot must come after the last slash: "a.b/c" has no extension, and cutting at its dot
        // would ruin the path.
        const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
        const std::string path = hasExtension ? file.substr(0, dot) : file;
        // A file may be named in full or without its extension; both forms are tried.
        of.push_back({file});
        of.push_back({path});
        for (const JoinRule& rule : rules) {
            const std::string head = rule.folder + rule.prefix;
            // The length test demands a middle of at least one character and keeps prefix and
            // suffix from overlapping: "Models/_UI" does not fit the "_UI" row.
            if (!path.starts_with(head) || path.size() <= head.size() + rule.suffix.size() ||
                !path.ends_with(rule.suffix))
                continue;
            const std::string middle =
                path.substr(head.size(), path.size() - head.size() - rule.suffix.size());
            switch (rule.fill) {
                case JoinRule::Fill::Name:
                    of.push_back({rule.written + middle});
                    break;
                case JoinRule::Fill::Number:
                    // "Sprite/Quality_3" counts as used outright, because the code makes the
                    // number at run time and no file need contain it. "Sprite/Quality_x" gets no
                    // alias from this row.
                    if (IsNumber(middle)) of.push_back({middle, false, true});
                    break;
                case JoinRule::Fill::Head:
                    // "Sprite/City" waits for a scene in use whose path starts with
                    // "Scenes/City_". The underscore keeps "Scenes/CityWall_1" from matching.
                    if (middle.find('/') == std::string::npos) of.push_back({"Scenes/" + middle + "_", true});
                    break;
            }
        }
    }
    // Turns the lists round, from file to names into name to files, so that each alias costs one
    // lookup. Tables are included here, unlike in the aliases.
    std::map<std::string, std::set<std::string>> namedBy;
    for (const auto& [file, names] : facts.files)
        for (const std::string& name : names) namedBy[name].insert(file);
    // Everything starts unused; a file is used once a table, the code or a file in use names it,
    // so that a file named only by itself or by unused files stays unused.
    const auto unusedBy = [&](const std::set<std::string>& code) {
        std::set<std::string> unused;
        for (const auto& [file, of] : aliases) unused.insert(file);
        // A file that is not in `unused` is in use: either a table or one already struck out. A
        // file that names itself is still in the set while it is tested, so it cannot vouch for
        // itself.
        const auto byUsed = [&](const std::set<std::string>& by) {
            return std::any_of(by.begin(), by.end(),
                               [&](const std::string& other) { return !unused.contains(other); });
        };
        const auto named = [&](const Alias& alias) {
            if (alias.made) return true;
            if (!alias.head) {
                if (code.contains(alias.name)) return true;
                const auto it = namedBy.find(alias.name);
                return it != namedBy.end() && byUsed(it->second);
            }
            // Keys with the same beginning stand together in sorted order, so the scan starts at
            // the first possible one and ends at the first that differs.
            for (auto it = facts.files.lower_bound(alias.name);
                 it != facts.files.end() && it->first.starts_with(alias.name); ++it)
                if (!unused.contains(it->first)) return true;
            return false;
        };
        // Repeats until a pass strikes out nothing. If a table names z and z names a, the first
        // pass meets a too early and strikes out only z; the second strikes out a. Files only ever
        // leave the set, so the loop ends and the result does not depend on the order. Files that
        // name one another in a ring stay unused unless something outside names one of them.
        for (bool changed = true; changed;) {
            changed = false;
            for (auto it = unused.begin(); it != unused.end();) {
                const std::vector<Alias>& of = aliases[*it];
                if (std::any_of(of.begin(), of.end(), [&](const Alias& alias) { return named(alias); })) {
                    it = unused.erase(it);
                    changed = true;
                } else {
                    ++it;
                }
            }
        }
        return unused;
    };
    // Adding the dormant names can only shorten the list, so `unused` is contained in
    // `unusedByLive`. The difference holds the files that depend on dormant code, directly or
    // through other files.
    const std::set<std::string> unusedByLive = unusedBy(facts.code);
    std::set<std::string> allCode = facts.code;
    allCode.insert(facts.dormantCode.begin(), facts.dormantCode.end());
    const std::set<std::string> unused = unusedBy(allCode);

    std::map<std::string, std::set<std::string>> byFolder;
    for (const std::string& file : unused) byFolder[TopFolderOf(file)].insert(file);
    std::set<std::string> dormant;
    // Needs both ranges sorted alike, which the sets ensure.
    std::set_difference(unusedByLive.begin(), unusedByLive.end(), unused.begin(), unused.end(),
                        std::inserter(dormant, dormant.end()));
    std::vector<UsageSection> out;
    for (const auto& [folder, files] : byFolder) AddSection(out, "files that nothing uses: " + folder, files);
    AddSection(out, std::string(kDormantFilesTitle), dormant);
    return out;
}

// Lists every regular file below the root, but reads names only out of the JSON ones. The code's
// names are not filled in here.
FileFacts ReadFileFacts(const std::string& root) {
    FileFacts facts;
    std::error_code fault;
    const fs::path base(root);
    for (auto it = fs::recursive_directory_iterator(base, fault); !fault && it != fs::end(it);
         it.increment(fault)) {
        if (!it->is_regular_file(fault)) continue;
        // Paths are relative to the root and use forward slashes on every platform, the form in
        // which the join rules and the table folder test are written.
        const std::string file = it->path().lexically_relative(base).generic_string();
        // The entry is made before the extension is looked at: an image or sound names nothing,
        // but must be listed to be judged.
        std::set<std::string>& names = facts.files[file];
        const std::string extension = it->path().extension().string();
        if (extension != ".json") continue;
        std::ifstream in(it->path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        AddNames(text.str(), names);
    }
    return facts;
}

}  // namespace lab
