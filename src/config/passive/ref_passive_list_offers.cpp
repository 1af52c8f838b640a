// The offer draws of the passive table.
#include <fmt/format.h>

#include <array>

#include "config/level/ref_level_list.h"
#include "config/passive/passive_quality.h"
#include "config/passive/ref_passive_list.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/core/debug_game.h"
#include "foundation/core/random_tool.h"

namespace game {

namespace {

constexpr int kQualities = 3;
// The slot whose passive the new draw moves forward, and the old draw may replace.
constexpr size_t kThirdPlace = 2;
// The room type `NONE`, which no run is launched with.
constexpr int kNoRoom = 0;

/// Refills the working list however the draw ends.
class ResetOnExit {
public:
    explicit ResetOnExit(RefPassiveList& table) : table_(table) {}
    ~ResetOnExit() { table_.Reset(); }
    ResetOnExit(const ResetOnExit&) = delete;
    ResetOnExit& operator=(const ResetOnExit&) = delete;

private:
    RefPassiveList& table_;
};

/// Takes a uniformly drawn row out of `rows` (which must not be empty).
PassiveData* TakeAny(std::vector<PassiveData*>& rows, int drawn) {
    PassiveData* row = rows[static_cast<size_t>(drawn)];
    rows.erase(rows.begin() + drawn);
    return row;
}

int SharedRange(size_t size) { return engine::World::Current().Random().Range(0, static_cast<int>(size)); }

/// The stock to draw a slot of `quality` (0-based) from: its own, or else the nearest quality
/// that has rows left, the lower one first. Null when every stock is empty.
std::vector<PassiveData*>* StockFor(std::array<std::vector<PassiveData*>, kQualities>& stocks, int quality) {
    for (int distance = 0; distance < kQualities; ++distance) {
        for (const int q : {quality - distance, quality + distance}) {
            if (q >= 0 && q < kQualities && !stocks[q].empty()) return &stocks[q];
        }
    }
    return nullptr;
}

}  // namespace

void RefPassiveList::Filter(const PassiveKindCounts& customDic) {
    const int chapter = RefLevelList::Instance().CurrentChapter();
    const int room = gameDataRoomType.Get();
    // A row that no passive configuration builds would be offered and taken without effect.
    const PassiveRegistryView* registry = PassiveLinks::Current().registry.Get();
    std::array<bool, kLastPassiveType + 1> full{};
    for (int type = kFirstPassiveType; type <= kLastPassiveType; ++type) {
        const int* learned = customDic.Find(type);
        const std::optional<int> limit = MaxLimit(type);
        // A kind without rows has no limit to reach.
        full[type] = learned && limit && *learned >= *limit;
    }
    std::erase_if(tmpList, [&](const PassiveData* row) {
        const int type = static_cast<int>(row->Type);
        const bool kindFull = type >= kFirstPassiveType && type <= kLastPassiveType && full[type];
        // A row's mode 0 names no room: it bars nothing, not even a run of room type 0.
        const bool barredHere = row->UnUseInMode != kNoRoom && row->UnUseInMode == room;
        return row->Active == 0 || chapter < row->UnlockChapter || barredHere || row->NeedCombine == 1 ||
               kindFull || (registry && !registry->KnowsPassive(row->Id));
    });
}

std::vector<PassiveData*> RefPassiveList::GetNewRandomPassives(const PassiveKindCounts& customDic,
                                                               int resultCount, bool needUp) {
    const ResetOnExit reset(*this);
    std::vector<PassiveData*> result;
    if (resultCount <= 0) return result;
    Filter(customDic);

    std::array<std::vector<PassiveData*>, kQualities> stocks;
    for (PassiveData* row : tmpList) {
        if (row->Quality < 1 || row->Quality > kQualities) {
            engine::log::Error("存在无法识别的天赋品质，请检查：{}", row->Name);
            continue;
        }
        stocks[row->Quality - 1].push_back(row);
    }
    const auto stock = [&](int quality) { return static_cast<int>(stocks[quality - 1].size()); };

    std::array<int, kQualities> counts{};
    for (int slot = 0; slot < resultCount; ++slot) {
        const int quality = CommonFunction::GetRandomPassiveQuality(1);
        ++counts[quality - 1];
    }
    int& c1 = counts[0];
    int& c2 = counts[1];
    int& c3 = counts[2];
    if (needUp) {
        if (c1 == resultCount) {
            engine::log::Debug("品质不达标，强行加品质");
            --c1;
            const int better = CommonFunction::GetRandomPassiveQualityAds(1);
            ++counts[better - 1];
        }
        if (c3 > stock(3)) {
            c2 += c3 - stock(3);
            c3 = stock(3);
        }
        if (c2 > stock(2)) {
            const int excess = c2 - stock(2);
            const int room = stock(3) - c3;
            if (room <= 0) {
                c1 += excess;
            } else if (room < excess) {
                c3 = stock(3);
                c1 += excess - room;
            } else {
                c3 += excess;
            }
            c2 = stock(2);
        }
    }

    // Late in a run whole kinds are full and a stock may be short of its slots: such a slot
    // takes the nearest quality still in stock, and the offer is shorter when none is.
    for (int quality = 0; quality < kQualities; ++quality) {
        for (int slot = 0; slot < counts[quality]; ++slot) {
            std::vector<PassiveData*>* from = StockFor(stocks, quality);
            if (!from) break;
            const int drawn = SharedRange(from->size());
            result.push_back(TakeAny(*from, drawn));
        }
    }

    // The best slot, drawn last, goes to a random place other than the last.
    if (result.size() > kThirdPlace) {
        PassiveData* third = result[kThirdPlace];
        result.erase(result.begin() + kThirdPlace);
        const int place = SharedRange(result.size());
        result.insert(result.begin() + place, third);
    }
    return result;
}

std::vector<PassiveData*> RefPassiveList::GetRandomPassives(const PassiveKindCounts& customDic,
                                                            int resultCount, int targetQuality) {
    const ResetOnExit reset(*this);
    engine::log::Debug("使用旧随机方法");
    Filter(customDic);
    std::vector<PassiveData*> result;
    for (int slot = 0; slot < resultCount && !tmpList.empty(); ++slot) {
        const int drawn = RandomTool::Range(0, static_cast<int>(tmpList.size()));
        result.push_back(TakeAny(tmpList, drawn));
    }

    for (const PassiveData* row : result) {
        if (row->Quality >= targetQuality) {
            engine::log::Debug("{}品质达标：{}", row->Name, row->Quality);
            return result;
        }
    }
    if (result.size() <= kThirdPlace) return result;
    DebugGame::Log("品质不达标，强行加品质");
    std::vector<PassiveData*> better;
    for (PassiveData* row : tmpList) {
        if (row->Quality >= targetQuality) better.push_back(row);
    }
    if (better.empty()) {
        DebugGame::LogError("指定品质被动不够，请检查");
        return result;
    }
    const int drawn = SharedRange(better.size());
    result[kThirdPlace] = better[static_cast<size_t>(drawn)];
    return result;
}

}  // namespace game
