#pragma once
/// The player's preference store as the game reaches it, and save keys as rows.
///
/// The program (or a test) attaches the running world's store once, before anything reads a
/// key; reading or writing a key with no store attached throws.
///
///     inline constexpr Pref<int> Gold{"GameData_Gold", 0};
///     Gold.Set(Gold.Get() + 50);
///
/// Every layer that reads a key names it this way; the save store of the profile layer keeps
/// the full list and the lower layers' keys are the same rows.
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/scene/world.h"
#include "engine/store/preference_store.h"

namespace game {

class PlayerPrefs : public engine::Service {
public:
    /// The running world's store.
    static engine::PreferenceStore& Store();
    static void Attach(engine::PreferenceStore& store);
    static bool Attached();

private:
    engine::Ref<engine::PreferenceStore> store_;
};

/// One saved value: its key and the value read while the key is absent.
template <class T>
struct Pref {
    static_assert(std::is_same_v<T, int> || std::is_same_v<T, float> || std::is_same_v<T, std::string_view>,
                  "a preference holds an int, a float or a text");
    using Value = std::conditional_t<std::is_same_v<T, std::string_view>, std::string, T>;

    std::string_view key;
    T fallback{};

    Value Get() const {
        if constexpr (std::is_same_v<T, int>) {
            return PlayerPrefs::Store().GetInt(key, fallback);
        } else if constexpr (std::is_same_v<T, float>) {
            return PlayerPrefs::Store().GetFloat(key, fallback);
        } else {
            return PlayerPrefs::Store().GetString(key, fallback);
        }
    }
    void Set(const Value& value) const {
        if constexpr (std::is_same_v<T, int>) {
            PlayerPrefs::Store().SetInt(key, value);
        } else if constexpr (std::is_same_v<T, float>) {
            PlayerPrefs::Store().SetFloat(key, value);
        } else {
            PlayerPrefs::Store().SetString(key, value);
        }
    }
    bool Has() const { return PlayerPrefs::Store().HasKey(key); }
    void Delete() const { PlayerPrefs::Store().DeleteKey(key); }
};

/// A text key; `Pref<std::string_view>` reads as `std::string`.
using TextPref = Pref<std::string_view>;

}  // namespace game
