// A map from text keys that enumerates in insertion order. Writing under an existing key keeps the
// entry's place; a new key appends. Nothing removes an entry. Reading a missing key with `at` or
// `operator[]` on a const map throws `std::out_of_range`, which the engine's callback guard logs.
#pragma once
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace game {

template <typename V>
class OrderedMap {
public:
    using value_type = std::pair<std::string, V>;  ///< one entry: key and value
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    /// Value under `key`; throws std::out_of_range naming the key when absent.
    V& at(const std::string& key) {
        auto it = index_.find(key);
        if (it == index_.end()) throw std::out_of_range("The given key '" + key + "' was not present in the table.");
        return entries_[it->second].second;
    }
    /// Value under `key`; throws std::out_of_range naming the key when absent.
    const V& at(const std::string& key) const { return const_cast<OrderedMap*>(this)->at(key); }
    /// Reading lookup: throws when absent (never inserts).
    const V& operator[](const std::string& key) const { return at(key); }
    /// Writes `value` under `key`: in place when present, appended otherwise.
    void set(const std::string& key, V value) {
        auto it = index_.find(key);
        if (it != index_.end()) { entries_[it->second].second = std::move(value); return; }
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, std::move(value));
    }
    /// True when `key` is present.
    bool contains(const std::string& key) const { return index_.count(key) != 0; }
    /// Number of entries.
    std::size_t size() const { return entries_.size(); }
    /// True when there are no entries.
    bool empty() const { return entries_.empty(); }
    /// Key of the entry at position `i` (insertion order).
    const std::string& keyAt(std::size_t i) const { return entries_.at(i).first; }
    /// Value of the entry at position `i` (insertion order).
    const V& valueAt(std::size_t i) const { return entries_.at(i).second; }
    /// Position of `key` in insertion order, or -1 when absent.
    int indexOf(const std::string& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? -1 : static_cast<int>(it->second);
    }
    /// Keys in insertion order.
    std::vector<std::string> keys() const {
        std::vector<std::string> k;
        k.reserve(entries_.size());
        for (auto& e : entries_) k.push_back(e.first);
        return k;
    }
    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    /// Same entries in the same order.
    bool operator==(const OrderedMap& o) const { return entries_ == o.entries_; }

private:
    std::vector<value_type> entries_;
    std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace game
