/*
 * Lays one JSON value over another and returns a new one, leaving both inputs unchanged. MergeJson
 * recurses through objects and hands an array to MergeList when `keyOf` gives a key for its member
 * name; MergeList calls back into MergeJson for a matched pair of items.
 */
#include <nlohmann/json.hpp>

#include <map>
#include <string>

#include "engine/assets/json_reader.h"

namespace engine::assets {

using json = nlohmann::json;

namespace {

json MergeList(const json& base, const json& over, const char* key, ListKeyOf keyOf) {
    json result = base;
    std::map<std::string, int> seen;
    for (const json& item : over) {
        const auto name = item.is_object() ? item.find(key) : item.end();
        if (!item.is_object() || name == item.end() || !name->is_string()) {
            result.push_back(item);  // left for the file's checks to report
            continue;
        }
        int wanted = seen[name->get<std::string>()]++;
        bool matched = false;
        for (json& candidate : result) {
            // `wanted` drops only on a candidate with the same key, as the earlier tests
            // short-circuit. With base A, B, A, the second A of `over` starts at 1, passes the
            // first A and merges into the third item.
            if (!candidate.is_object() || candidate.value(key, json()) != *name || wanted-- > 0) continue;
            candidate = MergeJson(candidate, item, keyOf);
            matched = true;
            break;
        }
        if (!matched) result.push_back(item);
    }
    return result;
}

}  // namespace

json MergeJson(const json& base, const json& over, ListKeyOf keyOf) {
    // A null in `over` also ends here: it overwrites the base's value and does not remove the
    // member.
    if (!base.is_object() || !over.is_object()) return over;
    json result = base;
    for (auto it = over.begin(); it != over.end(); ++it) {
        auto existing = result.find(it.key());
        if (existing == result.end()) {
            result[it.key()] = *it;
        } else if (const char* key = keyOf(it.key()); key && existing->is_array() && it->is_array()) {
            *existing = MergeList(*existing, *it, key, keyOf);
        } else {
            *existing = MergeJson(*existing, *it, keyOf);
        }
    }
    return result;
}

}  // namespace engine::assets
