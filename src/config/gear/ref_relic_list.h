#pragma once
/// The relic table: one row per relic, with its quality, set, slot kind, texts, icon and the
/// main properties it may roll.
#include <string>
#include <string_view>

#include "config/ref_base.h"
#include "engine/core/fields.h"

namespace game {

/// The slot kind of a relic.
enum class RelicType : int32_t {
    Flower = 1,
    Plume = 2,
    Time = 3,
    Cup = 4,
    Crown = 5,
};

struct RelicData {
    int Id = 0;
    std::string Name;
    /// 0 to 4; main-property values and base costs are indexed by it, and cells and drops show
    /// or count it as `Quality` + 1.
    int Quality = 0;
    std::string Name_enUS;
    /// The `Id` of the relic's set.
    int GroupID = 0;
    RelicType Type = RelicType::Flower;
    std::string Desc;
    std::string Desc_enUS;
    std::string Icon;
    /// The candidate main properties, property ids joined by '|'.
    std::string FirstPropertyRange;
    std::string SecondPropertyRange;

    void Fields(engine::FieldVisitor& v) {
        v("Id", Id)("Name", Name)("Quality", Quality)("Name_enUS", Name_enUS)("GroupID", GroupID)("Type",
                                                                                                  Type);
        v("Desc", Desc)("Desc_enUS", Desc_enUS)("Icon", Icon)("FirstPropertyRange", FirstPropertyRange);
        v("SecondPropertyRange", SecondPropertyRange);
    }

    /// The Chinese columns for "Chinese" and "Chinese2", else the English ones.
    const std::string& Name_Local() const;
    const std::string& Desc_Local() const;
    /// The upgrade material: 3002 to 3005 for the kinds 1 to 4, 3001 for any other.
    int GetMaterialId() const;
};

class RefRelicList : public BaseRefDataSingleton<RefRelicList, RelicData> {
public:
    std::string_view AssetPath() const override { return "Relic"; }

    RelicData* Get(int Id) { return First(&RelicData::Id, Id); }
    /// A row drawn uniformly among those of quality `qua`; null when there is none.
    RelicData* GetRandomRelicForQuality(int qua);

    void CheckRows(TableCheck& check) override;
};

}  // namespace game
