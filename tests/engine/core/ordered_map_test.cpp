/*
 * Checks a map that remembers insertion order, first on a short hand-written sequence and then
 * against a plain vector of pairs that gets the same random edits. The vector is slow but plainly
 * right, so a difference in order, contents, size or index points at the map.
 */
#include "engine/core/ordered_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/random.h"

using namespace engine;

namespace {

// Copies the entries out in walking order, so that a comparison covers order as well as contents.
template <class Map>
std::vector<std::pair<std::string, int>> Entries(const Map& map) {
    return {map.begin(), map.end()};
}

}  // namespace

TEST(OrderedMap, WalksInInsertionOrder) {
    OrderedMap<std::string, int> map;
    map.InsertOrAssign("zeta", 1);
    map.InsertOrAssign("alpha", 2);
    map["mid"] = 3;
    map.InsertOrAssign("zeta", 10);  // keeps its place
    EXPECT_EQ(Entries(map),
              (std::vector<std::pair<std::string, int>>{{"zeta", 10}, {"alpha", 2}, {"mid", 3}}));
    EXPECT_TRUE(map.Erase("alpha"));
    EXPECT_FALSE(map.Erase("alpha"));
    map["alpha"] = 4;  // comes back at the end
    EXPECT_EQ(Entries(map),
              (std::vector<std::pair<std::string, int>>{{"zeta", 10}, {"mid", 3}, {"alpha", 4}}));
    EXPECT_EQ(map.Find("nothing"), nullptr);
    EXPECT_EQ(*map.Find("mid"), 3);
    // Erasing closed the gap, so the indices are now zeta 0, mid 1, alpha 2.
    EXPECT_EQ(map.IndexOf("alpha"), 2u);
    for (auto& [key, value] : map) value *= 2;
    EXPECT_EQ(*map.Find("zeta"), 20);
}

TEST(OrderedMap, MatchesAPlainListThroughRandomEdits) {
    // Small and large key ranges: lookups scan below the indexed size and hash above it,
    // and the hash index must follow every erase.
    for (int keyRange : {6, 80}) {
        OrderedMap<std::string, int> map;
        std::vector<std::pair<std::string, int>> model;
        // The seed is fixed by the key range, so a failing run repeats exactly.
        Random random(static_cast<uint64_t>(keyRange));
        for (int step = 0; step < 3000; ++step) {
            const int pick = random.Range(0, keyRange);
            const std::string key = "k" + std::to_string(pick);
            // Looked up before either container changes, because the erase or append below may
            // invalidate the iterator.
            auto found =
                std::find_if(model.begin(), model.end(), [&](const auto& e) { return e.first == key; });
            // The top of the range is excluded: 0 erases, 1 inserts or assigns, 2 looks up.
            const int op = random.Range(0, 3);
            if (op == 0) {
                EXPECT_EQ(map.Erase(key), found != model.end());
                if (found != model.end()) model.erase(found);
            } else if (op == 1) {
                map.InsertOrAssign(key, step);
                if (found != model.end()) {
                    found->second = step;
                } else {
                    model.emplace_back(key, step);
                }
            } else {
                const int* value = map.Find(key);
                // Stops the test on a mismatch, since the next check would otherwise follow the
                // end iterator.
                ASSERT_EQ(value != nullptr, found != model.end()) << key;
                if (value) {
                    EXPECT_EQ(*value, found->second);
                }
                EXPECT_EQ(map.IndexOf(key),
                          found == model.end() ? map.kNone : static_cast<size_t>(found - model.begin()));
            }
            ASSERT_EQ(map.Size(), model.size());
        }
        EXPECT_EQ(Entries(map), model) << keyRange;
        using Map = OrderedMap<std::string, int>;
        // Inserts and erases are equally likely, so about half the keys are present at a time,
        // near 40 of 80. The small range only has to end non-empty.
        const size_t reached = keyRange > 20 ? Map::kIndexedSize : 0;
        EXPECT_GT(model.size(), reached) << "the edits must reach the indexed size";
    }
}
