#pragma once

#include "framework/Prelude.h"

#include <any>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Nerith::Core {

/// An object that content asks a registry to list.
struct DependencySerialized {
    static constexpr std::string_view ownName = "default-name";

    static void Describe(Type<DependencySerialized>& type);

    /// `key`, or the object's own name.
    std::string EffectiveKey() const;

    Ref<Object> dependency;
    std::string key{ownName};
};

/// Objects, and lists of them, under keys and in the order they were added. It owns none of them,
/// and lookups pass over those that are gone.
class Dependencies {
public:
    /// No key matches every entry.
    using Key = std::optional<std::string_view>;

    /// An object that already stands under this key is not added again.
    void Add(Ref<Object> dependency, std::string_view key);
    void AddAuthored(const std::vector<DependencySerialized>& references);

    template <class T>
    void AddList(std::vector<Ref<T>> list, std::string_view key) {
        _entries.push_back({std::string(key), {}, std::move(list)});
    }

    template <class T>
    Ref<T> Get(Key key = {}) const {
        for (const DependencyRuntime& entry : _entries) {
            if (const Ref<T> found = entry.Matches(key) ? entry.dependency.As<T>() : nullptr) {
                return found;
            }
        }
        return {};
    }

    template <class T>
    const std::vector<Ref<T>>& GetList(Key key = {}) const {
        for (const DependencyRuntime& entry : _entries) {
            const auto* list = std::any_cast<std::vector<Ref<T>>>(&entry.list);
            if (list != nullptr && entry.Matches(key)) {
                return *list;
            }
        }
        static const std::vector<Ref<T>> none;
        return none;
    }

    std::size_t Count() const { return _entries.size(); }
    void Clear() { _entries.clear(); }

private:
    struct DependencyRuntime {
        bool Matches(Key wanted) const { return !wanted || *wanted == key; }

        std::string key;
        Ref<Object> dependency;
        std::any list;
    };

    /// Not a vector, so that a list stays where it is while more is added.
    std::deque<DependencyRuntime> _entries;
};

} // namespace Nerith::Core
