/*
 * Keeps handles in two structures at once: a vector that gives their order and an index, and a
 * hash map that finds a handle by id. `Add` and `Remove` change both, so that they hold the same
 * items. An item's id must not change while it is held, or `Remove` would miss it.
 */
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/scene/Handle.h"

namespace starwake {

/// Units in insertion order, each once, also found by their `GetId()`.
template <class T>
class UnitColl {
public:
    using List = std::vector<Handle<T>>;

    /// Ignores none, and an id that is already there.
    void Add(Handle<T> item) {
        if (item && map_.try_emplace(item->GetId(), item).second) list_.push_back(item);
    }
    void AddAll(const List& items) {
        for (const Handle<T>& item : items) Add(item);
    }
    void Remove(Handle<T> item) {
        if (!item) return;
        const auto entry = map_.find(item->GetId());
        if (entry == map_.end()) return;
        // Matches by the stored handle, so any item with the same id takes out the entry.
        std::erase_if(list_,
                      [stored = entry->second.id()](const Handle<T>& other) { return other.id() == stored; });
        map_.erase(entry);
    }
    void Clear() {
        list_.clear();
        map_.clear();
    }

    bool Contains(Handle<T> item) const { return item && map_.contains(item->GetId()); }
    Handle<T> GetById(int id) const {
        const auto entry = map_.find(id);
        return entry == map_.end() ? Handle<T>() : entry->second;
    }
    const List& GetList() const { return list_; }
    // Throws for an index outside 0 to `Count() - 1`.
    Handle<T> Get(int index) const { return list_.at(index); }
    int Count() const { return static_cast<int>(list_.size()); }

    auto begin() const { return list_.begin(); }
    auto end() const { return list_.end(); }

private:
    List list_;
    std::unordered_map<int, Handle<T>> map_;
};

}  // namespace starwake
