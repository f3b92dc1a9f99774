#include "framework/registry/DiNode.h"

namespace Nerith::Core {

SKERRY_REGISTER(DiNode);

void DiNode::Describe(Type<DiNode>& type) {
    type.Priority(-1000);
    type.Field("_references", &DiNode::_references);
}

void DiNode::AddDependency(Ref<Object> dependency, std::string_view key) {
    _dependencies.Add(dependency, key);
}

void DiNode::OnCreate() {
    _dependencies.AddAuthored(_references);
}

} // namespace Nerith::Core
