#pragma once
/// The passive combinations: once a run holds every passive of a recipe, those passives give
/// way to the recipe's combined passives, which are never offered on their own.
#include <string>
#include <string_view>
#include <vector>

#include "config/ref_base.h"
#include "engine/core/fields.h"

namespace game {

struct PassiveData;

struct CombinePassiveData {
    std::string Id;
    /// The passive ids that make up the recipe, joined by "|".
    std::string LearnSkill;
    /// The passive ids that the recipe leaves in the run, joined by "|": an ingredient not
    /// listed is removed, every id listed is granted; the third is the combined passive.
    std::string CombineSkill;
    /// First chapter in which the recipe works.
    int UnlockChapter = 0;

    void Fields(engine::FieldVisitor& v) {
        v("Id", Id)("LearnSkill", LearnSkill)("CombineSkill", CombineSkill)("UnlockChapter", UnlockChapter);
    }
};

class RefCombinePassiveList : public BaseRefDataSingleton<RefCombinePassiveList, CombinePassiveData> {
public:
    std::string_view AssetPath() const override { return "CombinePassive"; }

    CombinePassiveData* Get(std::string_view Id);
    /// What learning `skillId` just now completes in the running fight: appends the passives to
    /// remove and those to grant. Nothing without a running fight.
    void GetCombineResult(std::string_view skillId, std::vector<std::string>& newPassive,
                          std::vector<std::string>& removePassive);
    /// The partner of a passive in the last recipe that names it, or null; `combine` receives
    /// that recipe (the first of its id) or null.
    PassiveData* GetAnotherPassive(std::string_view passiveId, CombinePassiveData*& combine);
    /// The id of an offered passive that could complete a recipe whose combined passive the
    /// fight has not learned, its partner not offered too; the empty text when none can.
    std::string GetCombineString(const std::vector<PassiveData*>& list);
    /// The recipes whose ingredients hold `skillId`, once per mention.
    std::vector<CombinePassiveData*> GetDtByLearnSkill(std::string_view skillId);
    /// The recipes that open in that chapter, in file order.
    std::vector<CombinePassiveData*> GetDtByUnlockChapter(int unlockChapter);
    /// The combined passives (`NeedCombine` 1) of the recipes that open in that chapter.
    std::vector<PassiveData*> GetPassiveByUnlockChapter(int unlockChapter);
    /// The largest `UnlockChapter`; 0 for an empty table.
    int GetMaxUnlockChapter() const;

    void CheckRows(TableCheck& check) override;
};

}  // namespace game
