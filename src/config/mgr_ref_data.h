#pragma once
/// The loader of the 32 record tables, in their fixed order: a table's load hook may read a
/// table loaded before it (rewards read equipment while they fill their icons).
#include <functional>
#include <optional>
#include <vector>

#include "config/ref_base.h"
#include "engine/scene/routine.h"
#include "foundation/core/singleton.h"

namespace game {

class MgrRefData : public BaseMgrSingleton<MgrRefData> {
public:
    /// Lists the 32 tables in load order (which makes the table objects).
    void Init();
    /// Loads the listed tables one after another, then forgets the list and calls `ac`. A table
    /// without its asset stops the load with `TableMissingError`.
    void StartLoad2(const std::function<void()>& ac = {});
    /// The same load spread over frames: one table, then 0.05 s of game time, and so on. It
    /// keeps the list and calls nobody at the end; the game loads with `StartLoad2`.
    engine::Routine StartLoad();
    void LoadTable(RefBase& table) { table.Init(); }
    /// Empties every table, in load order.
    void InitLogout();

    /// The 32 record tables in load order.
    static std::vector<RefBase*> RecordTables();

private:
    static constexpr float kStartLoadStepSeconds = 0.05f;

    std::optional<std::vector<RefBase*>> loadingList;
};

}  // namespace game
