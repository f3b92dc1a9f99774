#include "framework/relays/ContactRelay.h"

namespace Nerith::Core {

void ContactRelay::Describe(Type<ContactRelay>& type) {
    type.Field("filterType", &ContactRelay::filterType);
    type.Field("layers", &ContactRelay::layers);
    type.Field("tagName", &ContactRelay::tagName);
}

bool ContactRelay::Accepts(const Collider& other) const {
    switch (filterType) {
    case FilterType::layer:
        return layers.Contains(other.GetNode()->Layer());
    case FilterType::tag:
        return other.GetNode()->Tag() == tagName;
    case FilterType::none:
        break;
    }
    return true;
}

} // namespace Nerith::Core
