#pragma once
/// The catalog tables: design tables over a JSON text "RefPlayFabData/<AssetPath>", each a
/// class of its own whose record's fields are the keys of the text. Nothing loads them, so
/// they stay empty and every lookup finds nothing; they are kept so that the texts stay
/// readable and the lookups answer as their callers expect.
///
///     class RefMusicList : public BaseRefDataSingleton<RefMusicList> {
///     public:
///         std::string_view AssetPath() const override { return "Music_List"; }
///         void Add(std::string_view text) override { AddRows(refList, text, BadText::Report); }
///         RowList<RefMusic> refList;
///     };
///
/// The text is a JSON array of objects, one per row; member names match the record's fields
/// without regard to letter case, and a missing member keeps the record's default. A text may
/// instead be an object whose member "Catalog" holds that array.
#include <string>
#include <string_view>
#include <vector>

#include "config/ref_base.h"
#include "config/row_list.h"
#include "foundation/json/json_helper.h"

namespace game {

namespace detail {
/// Reads the asset "RefPlayFabData/<assetPath>" and hands `add` its rows' text: the member
/// "Catalog" of a root object that holds one, written back by the game's JSON writer, or else
/// the whole text. What `add` throws is logged with the table's name. Throws
/// `TableMissingError` when there is no asset.
void InitCatalog(std::string_view assetPath, const std::function<void(std::string_view rows)>& add);
/// Writes a catalog text that a table ignores to the game's debug log.
void LogCatalogFault(std::string_view assetPath, std::string_view error);
}  // namespace detail

template <class T1>
class BaseRefDataSingleton<T1, void> : public RefBase {
public:
    /// The table of the running world, made (empty, not loaded) at first use.
    static T1& Instance() { return engine::World::Current().Get<T1>(); }

    void Init() override {
        detail::InitCatalog(AssetPath(), [this](std::string_view rows) { Add(rows); });
        isLoaded = true;
    }
    bool IsLoaded() const override { return isLoaded; }
    /// Reads a text of rows and appends them after the present ones.
    virtual void Add(std::string_view text) = 0;

protected:
    /// What a table does with a text that it cannot read; its rows stay as they were.
    enum class BadText {
        /// The error reaches `Init`, which reports it.
        Report,
        /// The error goes to the game's debug log.
        DebugLog,
        /// Nothing is said.
        Ignore,
    };

    /// Reads `text` as an array of `Row` and appends the rows to `list`; returns the rows read
    /// (none when the text was rejected).
    template <class Row>
    std::vector<Row*> AddRows(RowList<Row>& list, std::string_view text, BadText bad) {
        std::vector<Row> rows;
        try {
            rows = JsonHelperPlus::FromJsonArray<Row>(text).value_or(std::vector<Row>{});
        } catch (const std::exception& error) {
            if (bad == BadText::Report) throw;
            if (bad == BadText::DebugLog) detail::LogCatalogFault(AssetPath(), error.what());
            return {};
        }
        std::vector<Row*> added;
        for (Row& row : rows) {
            list.Add(std::move(row));
            added.push_back(&list[list.size() - 1]);
        }
        return added;
    }

    /// The first row whose `field` (of the row or of its base) equals `key`, or null.
    template <class Row, class Owner, class K, class V>
    static Row* First(RowList<Row>& list, K Owner::*field, const V& key) {
        for (Row& row : list) {
            if (row.*field == key) return &row;
        }
        return nullptr;
    }

    bool isLoaded = false;
};

}  // namespace game
