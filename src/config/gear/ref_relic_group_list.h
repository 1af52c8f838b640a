#pragma once
/// The relic sets: wearing two, and then four, relics of one set grants the set's bonus
/// passives. The fighters and the hero panel count the worn relics; this table supplies the
/// passives and their texts.
#include <string>
#include <string_view>

#include "config/ref_base.h"
#include "engine/core/fields.h"

namespace game {

struct RelicGroupData {
    int Id = 0;
    std::string Name;
    std::string Name_enUS;
    std::string Desc;
    std::string Desc_enUS;
    /// The bonus of two relics of the set.
    int PassiveId1 = 0;
    std::string Buff1Desc;
    std::string Buff1Desc_enUS;
    /// The bonus of four relics of the set.
    int PassiveId2 = 0;
    std::string Buff2Desc;
    std::string Buff2Desc_enUS;
    std::string Icon;
    std::string Buff1Param;
    std::string Buff2Param;

    void Fields(engine::FieldVisitor& v) {
        v("Id", Id)("Name", Name)("Name_enUS", Name_enUS)("Desc", Desc)("Desc_enUS", Desc_enUS);
        v("PassiveId1", PassiveId1)("Buff1Desc", Buff1Desc)("Buff1Desc_enUS", Buff1Desc_enUS);
        v("PassiveId2", PassiveId2)("Buff2Desc", Buff2Desc)("Buff2Desc_enUS", Buff2Desc_enUS)("Icon", Icon);
        v("Buff1Param", Buff1Param)("Buff2Param", Buff2Param);
    }

    /// The Chinese columns for "Chinese" and "Chinese2", else the English ones.
    const std::string& Name_Local() const;
    const std::string& Desc_Local() const;
    const std::string& Buff1Desc_Local() const;
    const std::string& Buff2Desc_Local() const;
    /// Both bonus descriptions of one language, joined by a line feed.
    std::string BuffDesAll() const;
};

class RefRelicGroupList : public BaseRefDataSingleton<RefRelicGroupList, RelicGroupData> {
public:
    std::string_view AssetPath() const override { return "RelicGroup"; }

    RelicGroupData* Get(int Id) { return First(&RelicGroupData::Id, Id); }

    void CheckRows(TableCheck& check) override;
};

}  // namespace game
