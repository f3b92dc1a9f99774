#pragma once

#include "game/resources/IResource.h"

#include <algorithm>
#include <vector>

namespace game {

/// What a character carries. Indices run through the physical items, from the bottom of the stack,
/// and then on through the virtual ones.
class CharacterResourcesCollection {
public:
    int Count() const { return SeparateCount(false) + SeparateCount(true); }
    int SeparateCount(bool isVirtual) const { return static_cast<int>(List(isVirtual).size()); }
    bool IsPhysical(int id) const { return id < SeparateCount(false); }

    /// Throws for an index out of range.
    const ResourcePtr& operator[](int id) const;
    const ResourcePtr& GetFirst(bool isVirtual) const { return List(isVirtual).at(0); }
    std::vector<ResourcePtr> GetList() const;

    bool Exists(const auto& predicate) const {
        return std::ranges::any_of(_resources, predicate) ||
               std::ranges::any_of(_virtualResources, predicate);
    }

    void Add(ResourcePtr resource, bool isVirtual);
    void Remove(const ResourcePtr& resource);
    void RemoveAt(int id);

private:
    const std::vector<ResourcePtr>& List(bool isVirtual) const {
        return isVirtual ? _virtualResources : _resources;
    }

    std::vector<ResourcePtr> _resources;
    std::vector<ResourcePtr> _virtualResources;
};

} // namespace game
