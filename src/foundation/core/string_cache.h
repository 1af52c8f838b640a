#pragma once
/// Key texts made of a prefix, "_" and a value, made once per pair and served from the cache
/// afterwards: `StringCache<int>::Get("Countdown", 3)` is "Countdown_3", the same object each
/// time. An enumeration value is written by its name, which `EnumName(value)` gives (found
/// beside the enumeration).
#include <map>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

#include "engine/scene/world.h"

namespace game {

template <class T>
class StringCache {
public:
    static const std::string& Get(std::string_view par1, const T& par2) {
        auto& caches = engine::World::Current().Get<Caches>().m_caches;
        auto prefix = caches.find(par1);
        if (prefix == caches.end())
            prefix = caches.emplace(std::string(par1), std::map<T, std::string>{}).first;
        auto entry = prefix->second.find(par2);
        if (entry == prefix->second.end()) {
            entry = prefix->second.emplace(par2, fmt::format("{}_{}", par1, Text(par2))).first;
        }
        return entry->second;
    }

private:
    struct Caches : engine::Service {
        std::map<std::string, std::map<T, std::string>, std::less<>> m_caches;
    };
    static std::string Text(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            return std::string(EnumName(value));
        } else {
            return fmt::format("{}", value);
        }
    }
};

}  // namespace game
