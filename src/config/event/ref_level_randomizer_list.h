#pragma once
/// The level event schedule: which adventure event each level of a chapter holds. A campaign
/// fight draws one row for its chapter at its start.
#include <string>
#include <string_view>
#include <vector>

#include "config/ref_base.h"
#include "engine/core/fields.h"

namespace game {

struct LevelRandomizerData {
    /// Levels 1 to this have a column.
    static constexpr int kLevels = 15;
    /// The chapter of the rows that serve every chapter without rows of its own.
    static constexpr int kAnyChapter = 0;

    int ID = 0;
    int Chapter = 0;
    /// Event of level n: empty for none, "0" for a random unlocked event, else the event id.
    std::string L1, L2, L3, L4, L5, L6, L7, L8, L9, L10, L11, L12, L13, L14, L15;

    // State of the last `GetEventId`, not columns of the table.
    std::string levelEventStr;
    int levelEventId = 0;

    void Fields(engine::FieldVisitor& v) {
        v("ID", ID)("Chapter", Chapter);
        v("L1", L1)("L2", L2)("L3", L3)("L4", L4)("L5", L5)("L6", L6)("L7", L7)("L8", L8);
        v("L9", L9)("L10", L10)("L11", L11)("L12", L12)("L13", L13)("L14", L14)("L15", L15);
    }

    /// The column of level 1 to 15; null for any other level.
    const std::string* Column(int level) const;
    /// The event of the level: its own id when the event table holds it, a random event
    /// unlocked in `chapter` for "0", else 0.
    int GetEventId(int chapter, int level);
};

class RefLevelRandomizerList : public BaseRefDataSingleton<RefLevelRandomizerList, LevelRandomizerData> {
public:
    /// The rows of chapter 0 in file order, built at load.
    std::vector<LevelRandomizerData*> normal;

    std::string_view AssetPath() const override { return "LevelRandomizer"; }
    void OnLoaded() override;

    const LevelRandomizerData* Get(int ID) const;
    /// A row of the chapter drawn uniformly, or of chapter 0 when the chapter has none. Throws
    /// `std::out_of_range` when neither has rows.
    LevelRandomizerData& GetByChapter(int chapter);

    void CheckRows(TableCheck& check) override;

private:
    std::vector<LevelRandomizerData*> temp;
};

}  // namespace game
