#pragma once

#include "engine/physics/Contacts.h"
#include "framework/Prelude.h"

namespace Nerith::Core {

enum class FilterType { none, layer, tag };

/// The base of the relays that pass a node's contacts on to events wired in the scene: it decides
/// whose contacts count.
class ContactRelay : public Component {
public:
    static void Describe(Type<ContactRelay>& type);

    FilterType filterType = FilterType::none;
    LayerMask layers;
    std::string tagName;

protected:
    bool Accepts(const Collider& other) const;
};

} // namespace Nerith::Core
