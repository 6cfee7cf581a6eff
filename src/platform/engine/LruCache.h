#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <map>
#include <utility>

namespace Engine {

// A map that holds at most a fixed number of entries and drops the least recently used one when full.
// Values are released through an optional callback, so caches of SDL textures free what they drop.
template <class Key, class Value> class LruCache {
public:
    using Release = std::function<void(Value&)>;

    // Creates a cache of at most capacity entries (at least one); release runs on every dropped value.
    explicit LruCache(std::size_t capacity, Release release = {})
        : _capacity(capacity == 0 ? 1 : capacity), _release(std::move(release)) {}
    LruCache(const LruCache&) = delete;
    LruCache& operator=(const LruCache&) = delete;
    ~LruCache() { Clear(); }

    // The value for the key, marked as most recently used; null when absent.
    Value* Find(const Key& key) {
        auto it = _index.find(key);
        if (it == _index.end()) {
            return nullptr;
        }
        _order.splice(_order.begin(), _order, it->second);
        return &it->second->second;
    }

    // Stores a value for a key not yet present (dropping the oldest entry when full) and returns it.
    Value& Insert(const Key& key, Value value) {
        if (_index.size() >= _capacity) {
            DropOldest();
        }
        _order.emplace_front(key, std::move(value));
        _index[key] = _order.begin();
        return _order.front().second;
    }

    // Drops every entry.
    void Clear() {
        while (!_order.empty()) {
            DropOldest();
        }
    }

    // Number of entries held.
    std::size_t Size() const { return _index.size(); }

private:
    using Entry = std::pair<Key, Value>;

    void DropOldest() {
        Entry& last = _order.back();
        if (_release) {
            _release(last.second);
        }
        _index.erase(last.first);
        _order.pop_back();
    }

    std::size_t _capacity;
    Release _release;
    std::list<Entry> _order;
    std::map<Key, typename std::list<Entry>::iterator> _index;
};

} // namespace Engine
