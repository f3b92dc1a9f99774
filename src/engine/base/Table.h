#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// A small dictionary, keyed by text, that keeps the order its entries were added in.
template <class T>
class Table {
public:
    using Entry = std::pair<std::string, T>;

    const T* Find(std::string_view key) const {
        const auto found = std::ranges::find(_entries, key, &Entry::first);
        return found == _entries.end() ? nullptr : &found->second;
    }

    T* Find(std::string_view key) { return const_cast<T*>(std::as_const(*this).Find(key)); }

    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    /// Throws when the key is missing.
    const T& At(std::string_view key) const {
        if (const T* found = Find(key)) {
            return *found;
        }
        throw std::out_of_range("no entry named '" + std::string(key) + "'");
    }

    /// The entry, added with a default value if need be.
    T& operator[](std::string_view key) {
        if (T* found = Find(key)) {
            return *found;
        }
        return _entries.emplace_back(std::string(key), T{}).second;
    }

    void Remove(std::string_view key) {
        std::erase_if(_entries, [key](const Entry& entry) { return entry.first == key; });
    }

    void clear() { _entries.clear(); }
    bool empty() const { return _entries.empty(); }
    std::size_t size() const { return _entries.size(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }

private:
    std::vector<Entry> _entries;
};

} // namespace engine
