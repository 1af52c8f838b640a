#pragma once
/// The configuration tables: the base of every table, and the record table over a text asset
/// "RefData/<AssetPath>" that holds one JSON array of flat objects, one per row, whose members
/// are the record's fields.
///
/// A table is a class of its own with one instance in the running world:
///
///     struct LevelData {
///         int Id = 0;
///         std::string SceneName;
///         void Fields(engine::FieldVisitor& v) { v("Id", Id)("SceneName", SceneName); }
///     };
///     class RefLevelList : public BaseRefDataSingleton<RefLevelList, LevelData> {
///     public:
///         std::string_view AssetPath() const override { return "Level"; }
///         LevelData* Get(int id) { return First(&LevelData::Id, id); }
///     };
///
/// The record's field list drives loading and checking. Lookups scan the rows in file order
/// and take the first that matches, so a repeated key hides its later rows.
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "config/row_list.h"
#include "config/table_check.h"
#include "engine/core/fields.h"
#include "engine/scene/world.h"

namespace game {

/// A table that a table asset is missing for.
class TableMissingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class RefBase : public engine::Service {
public:
    /// Loads the table. Ends loaded whatever the outcome, except for a missing asset, which
    /// throws `TableMissingError`.
    virtual void Init() = 0;
    virtual bool IsLoaded() const = 0;
    /// The asset's name without its folder.
    virtual std::string_view AssetPath() const = 0;
    /// Empties the table; it stays loaded.
    virtual void InitLogout() {}
    /// Reports rows that break what the code relies on. Runs after every table has loaded.
    virtual void CheckRows(TableCheck&) {}
};

namespace detail {
/// Reads the table asset "<folder>/<assetPath>" and hands its text to `load`; notes an empty
/// text and goes on; logs, with the table's name, and keeps the rows when `load` throws.
/// Throws `TableMissingError` when there is no asset.
void InitTable(std::string_view folder, std::string_view assetPath,
               const std::function<void(std::string_view text, std::string_view source)>& load);
/// Reads a JSON array of rows through the engine's field-name reader; throws when it rejects
/// the text (having logged each fault with its row and field).
void ReadRows(std::string_view text, std::string_view source, engine::ListSlot& rows);
}  // namespace detail

/// A record table (T1 the table class, T2 its record), or with one argument a catalog table
/// (`ref_catalog.h`).
template <class T1, class T2 = void>
class BaseRefDataSingleton : public RefBase {
public:
    using Row = T2;

    /// The table of the running world, made (empty, not loaded) at first use.
    static T1& Instance() { return engine::World::Current().Get<T1>(); }

    void Init() override {
        detail::InitTable("RefData", AssetPath(),
                          [this](std::string_view text, std::string_view source) { Load(text, source); });
        isLoaded = true;
    }
    bool IsLoaded() const override { return isLoaded; }

    /// Reads the rows from a table text, replaces the present rows with them and runs
    /// `OnLoaded`. Throws, leaving the rows as they were, when the text is rejected.
    virtual void Load(std::string_view text, std::string_view source = "table text") {
        std::vector<T2> rows;
        engine::detail::TypedListSlot<T2> slot(rows);
        detail::ReadRows(text, source, slot);
        refList.Replace(std::move(rows));
        OnLoaded();
    }
    /// Builds derived data after a load.
    virtual void OnLoaded() {}
    /// Replaces the rows with `array` as it stands: no check and no `OnLoaded`. The game
    /// always loads from text.
    virtual void LoadByArray(std::vector<T2> array) { refList.Replace(std::move(array)); }
    void InitLogout() override { refList.Clear(); }

    RowList<T2>& Rows() { return refList; }
    const RowList<T2>& Rows() const { return refList; }

protected:
    /// The first row whose `field` equals `key`, or null.
    template <class K, class V>
    T2* First(K T2::*field, const V& key) {
        for (T2& row : refList) {
            if (row.*field == key) return &row;
        }
        return nullptr;
    }

    RowList<T2> refList;
    bool isLoaded = false;
};

}  // namespace game
