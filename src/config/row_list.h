#pragma once
/// The rows of a table in file order, each at an address that stays valid for the life of the
/// table: the game keeps pointers to rows and changes some of them in place.
#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

namespace game {

template <class Row>
class RowList {
    using Storage = std::vector<std::unique_ptr<Row>>;

    template <class Base, class Value>
    class Iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = Row;
        using difference_type = std::ptrdiff_t;
        using pointer = Value*;
        using reference = Value&;

        Iterator() = default;
        explicit Iterator(Base at) : at_(at) {}
        reference operator*() const { return **at_; }
        pointer operator->() const { return at_->get(); }
        reference operator[](difference_type n) const { return *at_[n]; }
        Iterator& operator++() {
            ++at_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator old = *this;
            ++at_;
            return old;
        }
        Iterator& operator--() {
            --at_;
            return *this;
        }
        Iterator operator--(int) {
            Iterator old = *this;
            --at_;
            return old;
        }
        Iterator& operator+=(difference_type n) {
            at_ += n;
            return *this;
        }
        Iterator& operator-=(difference_type n) {
            at_ -= n;
            return *this;
        }
        friend Iterator operator+(Iterator i, difference_type n) { return i += n; }
        friend Iterator operator+(difference_type n, Iterator i) { return i += n; }
        friend Iterator operator-(Iterator i, difference_type n) { return i -= n; }
        friend difference_type operator-(const Iterator& a, const Iterator& b) { return a.at_ - b.at_; }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a.at_ == b.at_; }
        friend auto operator<=>(const Iterator& a, const Iterator& b) { return a.at_ <=> b.at_; }

    private:
        Base at_{};
    };

public:
    using iterator = Iterator<typename Storage::iterator, Row>;
    using const_iterator = Iterator<typename Storage::const_iterator, const Row>;

    iterator begin() { return iterator(rows_.begin()); }
    iterator end() { return iterator(rows_.end()); }
    const_iterator begin() const { return const_iterator(rows_.begin()); }
    const_iterator end() const { return const_iterator(rows_.end()); }
    size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }
    Row& operator[](size_t i) { return *rows_[i]; }
    const Row& operator[](size_t i) const { return *rows_[i]; }

    /// Takes these rows in place of the present ones. The rows replaced stay alive (and keep
    /// their addresses) until the list ends.
    void Replace(std::vector<Row> rows) {
        Retire();
        rows_.reserve(rows.size());
        for (Row& row : rows) rows_.push_back(std::make_unique<Row>(std::move(row)));
    }
    /// Empties the list; the rows stay alive until the list ends.
    void Clear() { Retire(); }
    void Add(Row row) { rows_.push_back(std::make_unique<Row>(std::move(row))); }

private:
    void Retire() {
        for (auto& row : rows_) retired_.push_back(std::move(row));
        rows_.clear();
    }

    Storage rows_;
    Storage retired_;
};

}  // namespace game
