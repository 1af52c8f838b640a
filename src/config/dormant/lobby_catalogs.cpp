/*
 * Answers lookups by walking a table's `refList` in row order; where a lookup stops at a match,
 * the earliest row wins. Pointer results refer to the table's own rows, while medal entries are
 * copies. The random-name table also keeps its latest batch in `item`, which `Add` fills and
 * `Reset` reads back.
 */
#include "config/dormant/lobby_catalogs.h"

#include <fmt/format.h>

#include "engine/core/parse.h"
#include "engine/core/text.h"
#include "foundation/text/random_string.h"

namespace game {

namespace {

/// The calendar day of a date text as yyyymmdd: "yyyy-M-d" or "yyyy/M/d", optionally followed
/// by a time of day after a blank or 'T'. The empty text is the first day of year 1.
int DayOfText(std::string_view text) {
    const std::string_view trimmed = engine::Trim(text);
    if (trimmed.empty()) return engine::DateTime().DateInt();
    const std::string_view date = trimmed.substr(0, trimmed.find_first_of(" T"));
    // One separator serves the whole date, so a mixed text such as "2027/1-4" splits into two
    // parts and is rejected below.
    const char separator = date.find('/') != std::string_view::npos ? '/' : '-';
    const std::vector<std::string_view> parts = engine::Split(date, separator);
    if (parts.size() != 3) throw engine::ParseError(fmt::format("\"{}\" is not a date", text));
    try {
        return engine::DateTime::FromParts(engine::Parse<int>(parts[0]), engine::Parse<int>(parts[1]),
                                           engine::Parse<int>(parts[2]))
            .DateInt();
    } catch (const std::out_of_range&) {
        // An out-of-range error becomes the same type as a wrong part count, so callers meet one
        // kind of failure for both.
        throw engine::ParseError(fmt::format("\"{}\" is not a date", text));
    }
}

void AddPieces(std::vector<RefMedalClass>& list, const RefMedal& row, const std::string& text, int isVip,
               const std::string& runeData) {
    if (text.empty()) return;
    for (std::string_view piece : engine::Split(text, ';')) {
        list.push_back({row.itemId, isVip, std::string(piece), runeData});
    }
}

}  // namespace

RefMedal* RefMedalList::GetRefMedalByRankLvl(int level) {
    for (RefMedal& row : refList) {
        if (row.startTK <= level && level <= row.endTK) return &row;
    }
    return nullptr;
}

std::vector<RefMedalClass> RefMedalList::GetRefMedalListByLvl(int min, int max) {
    std::vector<RefMedalClass> list;
    for (const RefMedal& row : refList) {
        // With min 3 and max 5 this keeps ids 4 and 5, so adjoining ranges never repeat a row.
        if (row.itemId <= min || row.itemId > max) continue;
        AddPieces(list, row, row.rewards, 0, row.runeData);
        AddPieces(list, row, row.vipRewards, 1, row.vipRuneData);
    }
    return list;
}

void RefRandomNameList::Add(std::string_view text) {
    std::vector<RefRandomName> rows;
    try {
        rows = JsonHelperPlus::FromJsonArray<RefRandomName>(text).value_or(std::vector<RefRandomName>{});
    } catch (const std::exception&) {
        // Leaving here keeps both `refList` and `item` as they were.
        return;
    }
    // Copied before the loop below moves the rows away. `item` is replaced while `refList` grows:
    // starting empty, batches of 3 and then 2 rows leave 5 in `refList` and 2 in `item`.
    item = rows;
    for (RefRandomName& row : rows) refList.Add(std::move(row));
}

std::string RefRandomNameList::GetRandomNameByRandomItemId() {
    if (refList.empty()) return CommonFunction::GetRandomString(5);
    // The upper end is excluded and one below the count, so the last row is drawn only
    // when it is the only one.
    const int count = static_cast<int>(refList.size());
    const int index = engine::World::Current().Random().Range(0, count - 1);
    return refList[static_cast<size_t>(index)].displayName;
}

void RefRandomNameList::Reset() {
    refList.Clear();
    // Rows are copied, not moved, so that a later `Reset` can use `item` again.
    for (const RefRandomName& row : item) refList.Add(row);
}

RefNewRank* RefRankList::GetCurrRank(int score) {
    if (score >= kTopScore) return refList.empty() ? nullptr : &refList[refList.size() - 1];
    for (RefNewRank& row : refList) {
        // With rows 0 to 100 and 100 to 200, a score of 100 gets the second row. A score in no
        // row's range gives null.
        if (row.lessExp <= score && score < row.upExp) return &row;
    }
    return nullptr;
}

int RefRefreshCostList::GetNormalTradeRefreshCost(int times) {
    const RefRefreshCost* row = First(refList, &RefRefreshCost::Times, times);
    return row ? row->NormalTradeRefreshCost : -1;
}

RefSeason* RefSeasonList::GetThisSeasonByServerTime(engine::DateTime date) {
    const int day = date.DateInt();
    for (RefSeason& row : refList) {
        // Days are yyyymmdd numbers, so integer order is calendar order: an end of 2027-02-01
        // still matches on 20270131 but not on 20270201. The end text is read only for rows that
        // have started.
        if (day < DayOfText(row.StartTime)) continue;
        // An empty end reads as the first day of year 1, before every day.
        if (day < DayOfText(row.EndTime)) return &row;
    }
    return nullptr;
}

RefSeasonPassLvl* RefSeasonPassLvlList::GetNextSeasonPassLvlInfoByLvl(int level) {
    for (RefSeasonPassLvl& row : refList) {
        // Table order decides, not the nearest id: for level 3, flagged rows 6 and then 4 give 6.
        if (row.itemId > level && row.isNext == 1) return &row;
    }
    return nullptr;
}

RefNewShop* RefShopList::GetRefNewShopByItemId(std::string_view id) {
    for (RefNewShop& row : refList) {
        if (row.itemId == id) return &row;
    }
    return nullptr;
}

std::vector<RefVipTask*> RefVipTaskList::GetTaskListByTaskType(int type) {
    std::vector<RefVipTask*> list;
    for (RefVipTask& row : refList) {
        if (row.taskType == type) list.push_back(&row);
    }
    return list;
}

RefNewGift* RefGiftList::GetRefNewGiftByItemId(std::string_view id) {
    for (RefNewGift& row : refList) {
        // A row whose text had no `itemId` keeps the empty default, so an empty id finds it.
        if (row.itemId == id) return &row;
    }
    return nullptr;
}

}  // namespace game
