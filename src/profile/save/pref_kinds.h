#pragma once
/// The kinds of saved value beyond the plain `Pref<int>`, `Pref<float>` and `TextPref` rows, and
/// how each is encoded in the preference store. Every save key of the game is one row of one
/// of these kinds, declared in the `keys_*.h` headers of this folder under
/// `GameDataManager`:
///
///     GameDataManager::PlayerCurrencyGD.Set(GameDataManager::PlayerCurrencyGD.Get() + 100);
///
/// | kind | store | read |
/// |---|---|---|
/// | `Pref<int>`, `EnumPref<E>` | integer | the integer, or the row's default |
/// | `FlagPref` | integer | above 0 (or exactly 1) is true; written 1 or 0 |
/// | `LongPref` | text | the decimal text of a 64-bit integer |
/// | `TextPref` | text | the text; JSON records are texts that their readers parse |
///
/// A stored value that does not parse never stops the game: its key and text go to the error
/// log and the key reads as absent.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/core/prefs.h"

namespace game {

/// The run type, saved as its number. Only chapter and endless runs are launched.
enum class RoomType : int32_t {
    NONE = 0,
    BlateSolo = 12,
    BlateEndless = 13,
};

/// The 64-bit integer held by `text`, or nothing when it is not a whole decimal number.
std::optional<int64_t> ParseLong(std::string_view text);

/// A 64-bit integer saved as its decimal text.
struct LongPref {
    std::string_view key;
    int64_t fallback = 0;

    int64_t Get() const;
    void Set(int64_t value) const;
    bool Has() const { return PlayerPrefs::Store().HasKey(key); }
    void Delete() const { PlayerPrefs::Store().DeleteKey(key); }
};

/// A switch saved as an integer.
struct FlagPref {
    enum class Reads { AboveZero, ExactlyOne };

    std::string_view key;
    Reads reads = Reads::AboveZero;

    bool Get() const {
        const int stored = PlayerPrefs::Store().GetInt(key, 0);
        return reads == Reads::AboveZero ? stored > 0 : stored == 1;
    }
    void Set(bool value) const { PlayerPrefs::Store().SetInt(key, value ? 1 : 0); }
};

/// An enumeration saved as its number.
template <class E>
struct EnumPref {
    Pref<int> row;

    E Get() const { return static_cast<E>(row.Get()); }
    void Set(E value) const { row.Set(static_cast<int>(value)); }
};

/// A count whose default follows something that changes, such as the current VIP level's
/// limit: a count that was never written reads the value of the moment.
struct VipFallbackPref {
    std::string_view key;
    int (*fallback)();

    int Get() const { return PlayerPrefs::Store().GetInt(key, fallback()); }
    void Set(int value) const { PlayerPrefs::Store().SetInt(key, value); }
};

/// A count refilled once per calendar day. The day of the last refill is kept as yyyymmdd under
/// the key + "_Date"; the first read on a later day stores today there and refills the count, so
/// a read can write. Setting the count never touches the day.
struct DailyCounterPref {
    std::string_view key;
    int (*refill)();
    int (*fallback)();

    int Get() const;
    void Set(int value) const { PlayerPrefs::Store().SetInt(key, value); }
};

/// A count of days on which it was read: the first read on a later day than the one under the
/// key + "_Date" adds 1. Read-only.
struct DayCountPref {
    std::string_view key;

    int Get() const;
};

/// A Unix time in seconds saved as a long, whose absent value is the time now.
struct NowFallbackPref {
    std::string_view key;

    int64_t Get() const;
    void Set(int64_t value) const;
};

/// A text of marks joined with "|": `Set` appends to what is there (an empty text takes the
/// value alone); only `Reset` clears it.
struct AppendingTextPref {
    std::string_view key;

    std::string Get() const { return PlayerPrefs::Store().GetString(key, ""); }
    void Set(std::string_view value) const;
    /// Replaces the whole text.
    void Reset(std::string_view value = {}) const { PlayerPrefs::Store().SetString(key, value); }
};

/// A switch that reads true whatever is stored; its writes are kept but change nothing.
struct UnlockedFlag {
    std::string_view key;

    bool Get() const { return true; }
    void Set(bool value) const { PlayerPrefs::Store().SetInt(key, value ? 1 : 0); }
};

/// A row whose value only others write.
template <class Row>
struct ReadOnly {
    Row row;

    auto Get() const { return row.Get(); }
};

/// A row with actions around its writes: `before` sees the new value before it is stored,
/// `after` once it is stored.
template <class Row>
struct Watched {
    using Value = decltype(std::declval<Row>().Get());

    Row row;
    void (*before)(const Value&) = nullptr;
    void (*after)(const Value&) = nullptr;

    Value Get() const { return row.Get(); }
    void Set(const Value& value) const {
        if (before) before(value);
        row.Set(value);
        if (after) after(value);
    }
};

}  // namespace game
