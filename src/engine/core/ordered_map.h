#pragma once
/// A map that keeps its entries in the order they were first inserted.
///
/// Walking, saving and printing see that order; erasing keeps the order of the rest, and
/// assigning to an existing key keeps its place. Lookups scan small maps and use a hash
/// index from kIndexedSize entries up.
///
///     OrderedMap<std::string, int> items;
///     items.InsertOrAssign("sword", 1);
///     for (auto& [id, count] : items) ...
///
/// Entries are pairs; change values through iteration, never keys. Inserting or erasing
/// moves entries, so it ends all iterators and pointers into the map.
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

template <class K, class V, class Hash = std::hash<K>, class Eq = std::equal_to<K>>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;
    using iterator = typename std::vector<Entry>::iterator;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    /// From this size on, lookups go through the hash index.
    static constexpr size_t kIndexedSize = 16;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const auto& [key, value] : entries) InsertOrAssign(key, value);
    }

    size_t Size() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    void Clear() {
        entries_.clear();
        index_.clear();
    }

    /// The value of `key`, or null.
    V* Find(const K& key) {
        const size_t at = IndexOf(key);
        return at == kNone ? nullptr : &entries_[at].second;
    }
    const V* Find(const K& key) const {
        const size_t at = IndexOf(key);
        return at == kNone ? nullptr : &entries_[at].second;
    }
    bool Contains(const K& key) const { return IndexOf(key) != kNone; }
    /// Position of `key` in insertion order, or kNone.
    static constexpr size_t kNone = static_cast<size_t>(-1);
    size_t IndexOf(const K& key) const {
        if (!index_.empty()) {
            auto it = index_.find(key);
            return it == index_.end() ? kNone : it->second;
        }
        for (size_t i = 0; i < entries_.size(); ++i) {
            if (Eq{}(entries_[i].first, key)) return i;
        }
        return kNone;
    }

    /// Sets the value of `key`: in place when present, else as the last entry.
    template <class U>
    V& InsertOrAssign(const K& key, U&& value) {
        const size_t at = IndexOf(key);
        if (at != kNone) {
            entries_[at].second = std::forward<U>(value);
            return entries_[at].second;
        }
        return Append(key, V(std::forward<U>(value)));
    }
    /// The value of `key`, inserting a default one as the last entry when absent.
    V& operator[](const K& key) {
        const size_t at = IndexOf(key);
        return at != kNone ? entries_[at].second : Append(key, V());
    }

    /// Removes `key`, keeping the order of the others. False when it was absent.
    bool Erase(const K& key) {
        const size_t at = IndexOf(key);
        if (at == kNone) return false;
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
        if (!index_.empty()) {
            index_.erase(key);
            for (auto& [k, position] : index_) {
                if (position > at) --position;
            }
        }
        return true;
    }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    /// Equal when the same entries stand in the same order.
    bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

private:
    V& Append(const K& key, V&& value) {
        entries_.emplace_back(key, std::move(value));
        if (!index_.empty()) {
            index_.emplace(key, entries_.size() - 1);
        } else if (entries_.size() >= kIndexedSize) {
            for (size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].first, i);
        }
        return entries_.back().second;
    }

    std::vector<Entry> entries_;
    // Key to position; empty while the map is small.
    std::unordered_map<K, size_t, Hash, Eq> index_;
};

}  // namespace engine
