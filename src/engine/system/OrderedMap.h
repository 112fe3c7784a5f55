/*
 * Keeps the pairs in a vector, which gives the order, and beside it a hash map from each key to
 * its index there, which makes look-ups fast. Every change must keep the two in step: an entry at
 * index i has i as its place. Walking hands out the stored pairs themselves, so a loop may change
 * a value but must leave the key alone.
 */
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace starwake {

/// A map that is walked in insertion order. Adding or erasing invalidates references and iterators, as in
/// a vector: walk `keys()` or `values()` when the loop's body may do either. Erasing is linear.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    // A repeated key keeps its first position and takes the last value: {a,1}, {b,2}, {a,3} gives
    // a=3, b=2.
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) (*this)[key] = value;
    }

    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    bool contains(const Key& key) const { return places_.contains(key); }

    /// The value, or null when the key is missing.
    const Value* find(const Key& key) const {
        const auto place = places_.find(key);
        return place == places_.end() ? nullptr : &entries_[place->second].second;
    }
    Value* find(const Key& key) { return const_cast<Value*>(std::as_const(*this).find(key)); }

    const Value& at(const Key& key) const {
        if (const Value* value = find(key)) return *value;
        throw std::out_of_range("the key is not in the map");
    }
    Value& at(const Key& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }

    Value valueOr(const Key& key, Value fallback = {}) const {
        const Value* value = find(key);
        return value ? *value : fallback;
    }

    // A missing key is added at the end with a value-initialized Value, so merely reading through
    // this can grow the map; find() and valueOr() do not.
    Value& operator[](const Key& key) {
        const auto [place, added] = places_.try_emplace(key, entries_.size());
        if (added) entries_.emplace_back(key, Value{});
        return entries_[place->second].second;
    }

    /// Throws when the key is already there.
    void add(const Key& key, Value value) {
        // try_emplace changes nothing when the key exists, so the map is as before when this
        // throws.
        if (!places_.try_emplace(key, entries_.size()).second) {
            throw std::invalid_argument("the key is already in the map");
        }
        entries_.emplace_back(key, std::move(value));
    }

    bool erase(const Key& key) {
        const auto place = places_.find(key);
        if (place == places_.end()) return false;
        const std::size_t index = place->second;
        places_.erase(place);
        entries_.erase(entries_.begin() + index);
        // Entries behind the gap have moved down by one, and the comparison subtracts 1 for just
        // those. With a, b, c at 0, 1, 2, erasing b turns c's 2 into 1 and leaves a at 0.
        for (auto& later : places_) later.second -= later.second > index;
        return true;
    }

    void clear() {
        entries_.clear();
        places_.clear();
    }

    std::vector<Key> keys() const {
        std::vector<Key> result;
        for (const auto& entry : entries_) result.push_back(entry.first);
        return result;
    }

    std::vector<Value> values() const {
        std::vector<Value> result;
        for (const auto& entry : entries_) result.push_back(entry.second);
        return result;
    }

    // Order counts: a=1, b=2 differs from b=2, a=1. The places follow from the entries and need no
    // comparison.
    bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

private:
    std::vector<value_type> entries_;
    std::unordered_map<Key, std::size_t> places_;
};

}  // namespace starwake
