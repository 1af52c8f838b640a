#pragma once
/// The chapter table: per chapter, its drop caps, hero fragments and reward factor.
#include <string>
#include <string_view>

#include "config/ref_base.h"
#include "engine/core/fields.h"

namespace game {

struct ChapterData {
    /// The chapter number.
    int Id = 0;
    /// Most equipment drops in one run of the chapter.
    int ChapterDropEquipMax = 0;
    /// Most material drops in one run of the chapter.
    int ChapterDropMatMax = 0;
    /// Carried with the row; nothing reads it.
    int ChapterExpReward = 0;
    /// The hero shards of the chapter's card flip: a HeroFragment item id and the count that
    /// the last card pays, joined by "|".
    std::string ChapterHeroFragment;
    /// Factor of the chapter's time-based and result rewards.
    float ChapterRewardRate = 0;

    void Fields(engine::FieldVisitor& v) {
        v("Id", Id)("ChapterDropEquipMax", ChapterDropEquipMax)("ChapterDropMatMax", ChapterDropMatMax)(
            "ChapterExpReward", ChapterExpReward)("ChapterHeroFragment", ChapterHeroFragment)(
            "ChapterRewardRate", ChapterRewardRate);
    }
};

class RefChapterList : public BaseRefDataSingleton<RefChapterList, ChapterData> {
public:
    std::string_view AssetPath() const override { return "Chapter"; }

    ChapterData* Get(int Id) { return First(&ChapterData::Id, Id); }

    /// Every chapter of the level table has one row; ids are unique; the card flip's shards
    /// name a HeroFragment item and a count.
    void CheckRows(TableCheck& check) override;
};

}  // namespace game
