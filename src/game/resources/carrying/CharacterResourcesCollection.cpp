/*
 * Keeps physical and virtual items in two vectors behind one running index, so that with 3
 * physical items index 4 is the second virtual one.
 */
#include "game/resources/carrying/CharacterResourcesCollection.h"

namespace game {

const ResourcePtr& CharacterResourcesCollection::operator[](int id) const {
    return IsPhysical(id) ? _resources.at(id) : _virtualResources.at(id - _resources.size());
}

std::vector<ResourcePtr> CharacterResourcesCollection::GetList() const {
    std::vector<ResourcePtr> all = _resources;
    all.insert(all.end(), _virtualResources.begin(), _virtualResources.end());
    return all;
}

void CharacterResourcesCollection::Add(ResourcePtr resource, bool isVirtual) {
    (isVirtual ? _virtualResources : _resources).push_back(std::move(resource));
}

void CharacterResourcesCollection::Remove(const ResourcePtr& resource) {
    for (int id = 0; id < Count(); ++id) {
        if ((*this)[id] == resource) {
            RemoveAt(id);
            return;
        }
    }
}

// Unlike operator[], this ignores an index out of range. Removing a physical item moves every
// later index down by one, the virtual ones included.
void CharacterResourcesCollection::RemoveAt(int id) {
    if (id >= 0 && IsPhysical(id)) {
        _resources.erase(_resources.begin() + id);
    } else if (id >= 0 && id < Count()) {
        _virtualResources.erase(_virtualResources.begin() + (id - SeparateCount(false)));
    }
}

} // namespace game
