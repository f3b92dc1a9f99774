/*
 * Keeps a list of links without duplicates, and empties it when the asset is enabled, when it is
 * disabled and whenever the optional `_clearEvent` is raised.
 */
#include "framework/channels/RuntimeLinkerNode.h"

namespace Nerith::Core {

SKERRY_REGISTER(RuntimeLinkerNode);

void RuntimeLinkerNode::Describe(Type<RuntimeLinkerNode>& type) {
    type.Field("_clearEvent", &RuntimeLinkerNode::_clearEvent);
}

void RuntimeLinkerNode::AddLink(Ref<Object> link) {
    if (std::ranges::find(links, link) == links.end()) {
        links.push_back(link);
    }
}

void RuntimeLinkerNode::ClearLinks() {
    links.clear();
}

void RuntimeLinkerNode::OnEnable() {
    ClearLinks();
    if (_clearEvent) {
        _clearEvent->OnEventRaised.Add(this, &RuntimeLinkerNode::ClearLinks);
    }
}

void RuntimeLinkerNode::OnDisable() {
    ClearLinks();
    if (_clearEvent) {
        // Matches the `Add` in `OnEnable`, so that enabling again does not subscribe twice.
        _clearEvent->OnEventRaised.RemoveAll(this);
    }
}

} // namespace Nerith::Core
