/*
 * Works out which recipes a learned passive completes and which partner an offered passive would
 * need. The id cells stay text and are split at "|" on each lookup, so ids are compared as whole
 * entries. GetCombineResult asks the running fight through PassiveLinks what is learned and only
 * reports the exchange; it changes no learned map itself. GetCombineString builds on
 * GetAnotherPassive, and CheckRows faults rows that would mislead these lookups.
 */
#include "config/passive/ref_combine_passive_list.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

#include "config/level/ref_level_list.h"
#include "config/passive/passive_links.h"
#include "config/passive/ref_passive_list.h"
#include "engine/core/text.h"
#include "foundation/core/value_parse_tool.h"

namespace game {

namespace {

// The entry of `CombineSkill` that names the combined passive.
constexpr size_t kCombinedEntry = 2;

std::vector<std::string> Ids(std::string_view cell) { return ValueParseTool::ToStrs(cell, '|'); }

bool Holds(const std::vector<std::string>& ids, std::string_view id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

/// Whether the skill registry (when one is connected) builds a recipe's combined passive: a
/// combination that would grant nothing is neither offered nor made.
bool ResultBuilt(const std::vector<std::string>& combine) {
    const PassiveRegistryView* registry = PassiveLinks::Current().registry.Get();
    // The size test comes before the index, so a cell with fewer than three entries passes here;
    // GetCombineString turns such cells away itself.
    return !registry || combine.size() <= kCombinedEntry || registry->KnowsPassive(combine[kCombinedEntry]);
}

}  // namespace

// The first row wins when an id repeats. The pointer leads into refList, so it holds only while
// the rows stay in place.
CombinePassiveData* RefCombinePassiveList::Get(std::string_view Id) {
    for (CombinePassiveData& row : refList) {
        if (row.Id == Id) return &row;
    }
    return nullptr;
}

std::vector<CombinePassiveData*> RefCombinePassiveList::GetDtByLearnSkill(std::string_view skillId) {
    std::vector<CombinePassiveData*> out;
    for (CombinePassiveData& row : refList) {
        for (const std::string& id : Ids(row.LearnSkill)) {
            if (id == skillId) out.push_back(&row);
        }
    }
    return out;
}

// Both lists are appended to and never cleared. The passive just learned must already be in the
// fight's map, because each ingredient, skillId included, is looked up there. For example,
// LearnSkill "A|B" and CombineSkill "A|X|C", with A and B learned but not X and C, puts B in
// removePassive and X and C in newPassive.
void RefCombinePassiveList::GetCombineResult(std::string_view skillId, std::vector<std::string>& newPassive,
                                             std::vector<std::string>& removePassive) {
    const std::vector<CombinePassiveData*> recipes = GetDtByLearnSkill(skillId);
    if (recipes.empty()) return;
    const PassiveLinks& links = PassiveLinks::Current();
    const int chapter = RefLevelList::Instance().CurrentChapter();
    for (const CombinePassiveData* recipe : recipes) {
        if (chapter < recipe->UnlockChapter) continue;
        const std::vector<std::string> learn = Ids(recipe->LearnSkill);
        const bool complete = std::all_of(learn.begin(), learn.end(),
                                          [&](const std::string& id) { return links.HasLearned(id); });
        if (!complete) continue;
        const std::vector<std::string> combine = Ids(recipe->CombineSkill);
        // Skipping before either list is touched leaves the ingredients in the run when the
        // combined passive is not registered.
        if (!ResultBuilt(combine)) continue;
        for (const std::string& id : learn) {
            if (!Holds(combine, id)) removePassive.push_back(id);
        }
        for (const std::string& id : combine) {
            // An id already learned is not granted again, and the search in newPassive keeps two
            // completed recipes from granting the same id twice.
            if (!links.HasLearned(id) && !Holds(newPassive, id)) newPassive.push_back(id);
        }
    }
}

PassiveData* RefCombinePassiveList::GetAnotherPassive(std::string_view passiveId,
                                                      CombinePassiveData*& combine) {
    combine = nullptr;
    const CombinePassiveData* candidate = nullptr;
    for (const CombinePassiveData& row : refList) {
        if (Holds(Ids(row.LearnSkill), passiveId)) candidate = &row;
    }
    if (!candidate || engine::Trim(candidate->Id).empty()) return nullptr;
    // The candidate is itself a row of this table, so this lookup finds a row and combine is not
    // null below.
    combine = Get(candidate->Id);
    for (const std::string& id : Ids(combine->LearnSkill)) {
        // The first ingredient other than passiveId is the partner. If it has no passive row the
        // result is null while combine stays set, so a caller has to test both.
        if (id != passiveId) return RefPassiveList::Instance().Get(id);
    }
    return nullptr;
}

// The pointers in the list must not be null. The offer is walked in order, so the earliest passive
// that qualifies is returned.
std::string RefCombinePassiveList::GetCombineString(const std::vector<PassiveData*>& list) {
    const PassiveLinks& links = PassiveLinks::Current();
    for (const PassiveData* offered : list) {
        CombinePassiveData* recipe = nullptr;
        const PassiveData* partner = GetAnotherPassive(offered->Id, recipe);
        // Partners are compared by address, so the list has to hold pointers to the passive
        // table's own rows; copies would not match.
        if (partner && std::find(list.begin(), list.end(), partner) != list.end()) continue;
        if (!recipe || !partner) continue;
        const std::vector<std::string> combine = Ids(recipe->CombineSkill);
        if (combine.size() <= kCombinedEntry || !ResultBuilt(combine)) continue;
        const PassiveData* combined = RefPassiveList::Instance().Get(combine[kCombinedEntry]);
        if (combined && !links.HasLearned(combined->Id)) return offered->Id;
    }
    return {};
}

std::vector<CombinePassiveData*> RefCombinePassiveList::GetDtByUnlockChapter(int unlockChapter) {
    std::vector<CombinePassiveData*> out;
    for (CombinePassiveData& row : refList) {
        if (row.UnlockChapter == unlockChapter) out.push_back(&row);
    }
    return out;
}

// A combined passive named by two recipes of the same chapter appears twice in the result.
std::vector<PassiveData*> RefCombinePassiveList::GetPassiveByUnlockChapter(int unlockChapter) {
    std::vector<PassiveData*> out;
    RefPassiveList& passives = RefPassiveList::Instance();
    for (const CombinePassiveData* recipe : GetDtByUnlockChapter(unlockChapter)) {
        for (const std::string& id : Ids(recipe->CombineSkill)) {
            PassiveData* passive = passives.Get(id);
            // CombineSkill may also name ingredients that the recipe keeps, so the row's own mark
            // decides; ids without a row are dropped.
            if (passive && passive->NeedCombine == 1) out.push_back(passive);
        }
    }
    return out;
}

int RefCombinePassiveList::GetMaxUnlockChapter() const {
    int most = 0;
    for (const CombinePassiveData& row : refList) most = std::max(most, row.UnlockChapter);
    return most;
}

void RefCombinePassiveList::CheckRows(TableCheck& check) {
    constexpr size_t kIngredients = 2;
    RefPassiveList& passives = RefPassiveList::Instance();
    std::set<std::string> seen;
    // Each ingredient in one recipe only: the partner lookup answers from the last.
    std::map<std::string, std::string> recipeOf;
    for (size_t i = 0; i < refList.size(); ++i) {
        const CombinePassiveData& row = refList[i];
        const std::string key = "Id " + row.Id;
        if (engine::Trim(row.Id).empty()) check.Fault(i, key, "Id", "is blank");
        check.FirstOfKey(seen, i, key, "Id", row.Id);
        if (row.UnlockChapter < 1) check.Fault(i, key, "UnlockChapter", "must be 1 or more");

        const std::vector<std::string> learn = Ids(row.LearnSkill);
        if (learn.size() != kIngredients)
            check.Fault(i, key, "LearnSkill", "must name two passives, \"A|B\"");
        for (const std::string& id : learn) {
            const PassiveData* ingredient = passives.Get(id);
            if (!ingredient) {
                check.Fault(i, key, "LearnSkill", fmt::format("names \"{}\", which has no passive row", id));
                continue;
            }
            // GetAnotherPassive does not look at chapters: with an ingredient from chapter 2 and a
            // recipe from chapter 3, the two could be paired while GetCombineResult still skips
            // the recipe in chapter 2.
            if (ingredient->UnlockChapter < row.UnlockChapter) {
                check.Fault(i, key, "UnlockChapter",
                            fmt::format("is later than that of \"{}\", which the offer may pair before", id));
            }
            // The map keeps the first recipe of each id. With "A|B" in one row and "A|C" in a
            // later one, the later row is faulted and the message names the earlier recipe.
            const auto [at, first] = recipeOf.try_emplace(id, row.Id);
            if (!first) {
                check.Fault(
                    i, key, "LearnSkill",
                    fmt::format("uses \"{}\", already an ingredient of recipe \"{}\"", id, at->second));
            }
        }

        const std::vector<std::string> combine = Ids(row.CombineSkill);
        if (combine.size() <= kCombinedEntry) {
            check.Fault(i, key, "CombineSkill",
                        "must hold at least three entries, the third the combined passive");
            continue;
        }
        for (size_t entry = 0; entry < combine.size(); ++entry) {
            const PassiveData* passive = passives.Get(combine[entry]);
            if (!passive) {
                check.Fault(i, key, "CombineSkill",
                            fmt::format("names \"{}\", which has no passive row", combine[entry]));
            } else if (entry == kCombinedEntry && passive->NeedCombine != 1) {
                check.Fault(
                    i, key, "CombineSkill",
                    fmt::format("names \"{}\" as combined passive, but its NeedCombine is not 1, so it is "
                                "offered on its own",
                                combine[entry]));
            }
        }
    }
}

}  // namespace game
