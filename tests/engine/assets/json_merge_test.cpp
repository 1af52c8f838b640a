/*
 * Checks how MergeJson lays one JSON value over another, with each case giving the base, the value
 * on top and the expected outcome as text. All three are parsed before comparing, so the order of
 * an object's members does not matter, while the order of list items does.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/json_reader.h"

namespace {

using nlohmann::json;

// Tells the merge which member identifies the items of a list. Null means the list has no such key
// and is replaced whole.
const char* ChildrenByName(std::string_view member) { return member == "children" ? "name" : nullptr; }

TEST(MergeJson, AFileMergesOverItsBase) {
    const struct {
        const char* what;
        const char* base;
        const char* over;
        const char* merged;
    } cases[] = {
        {"objects merge at any depth", R"({"a": 1, "look": {"size": 2, "color": "red"}})",
         R"({"look": {"color": "blue"}, "b": 3})",
         R"({"a": 1, "b": 3, "look": {"size": 2, "color": "blue"}})"},
        {"named items merge, new ones come last",
         R"({"children": [{"name": "x", "v": 1, "w": 1}, {"name": "y", "v": 2}]})",
         R"({"children": [{"name": "z", "v": 9}, {"name": "x", "v": 5}]})",
         R"({"children": [{"name": "x", "v": 5, "w": 1}, {"name": "y", "v": 2}, {"name": "z", "v": 9}]})"},
        {"the second of a name matches the second",
         R"({"children": [{"name": "x", "v": 1}, {"name": "x", "v": 2}]})",
         R"({"children": [{"name": "x"}, {"name": "x", "v": 7}]})",
         R"({"children": [{"name": "x", "v": 1}, {"name": "x", "v": 7}]})"},
        {"an item with no name is added", R"({"children": [{"name": "x"}]})",
         R"({"children": [{"v": 1}, 4]})", R"({"children": [{"name": "x"}, {"v": 1}, 4]})"},
        {"other lists are replaced whole", R"({"size": [1, 2], "tags": ["a"]})", R"({"tags": ["b", "c"]})",
         R"({"size": [1, 2], "tags": ["b", "c"]})"},
        {"a value of another kind replaces", R"({"look": {"size": 2}, "children": [{"name": "x"}]})",
         R"({"look": "plain", "children": 3})", R"({"look": "plain", "children": 3})"},
    };
    // Items sharing a name pair up by occurrence: with two x in the base, the first x on top keeps
    // v = 1 since it sets none, and the second changes 2 to 7.
    for (const auto& c : cases) {
        EXPECT_EQ(engine::assets::MergeJson(json::parse(c.base), json::parse(c.over), &ChildrenByName),
                  json::parse(c.merged))
            << c.what;
    }
}

}  // namespace
