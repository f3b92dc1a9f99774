#include "framework/registry/DiNodeExternal.h"

namespace Nerith::Core {

SKERRY_REGISTER(DiNodeExternal);

void DiNodeExternal::Describe(Type<DiNodeExternal>& type) {
    type.Priority(-1100);
    type.Field("_references", &DiNodeExternal::_references);
}

void DiNodeExternal::OnCreate() {
    _dependencies->AddAuthored(_references);

    for (const Ref<IStageService>& found :
         Scenes::FindAll<IStageService>(Search::IncludeInactive)) {
        const Ref<Component> service = found.As<Component>();
        Add(service, service->Name());
    }
}

void DiNodeExternal::OnTeardown() {
    _dependencies->Clear();
}

} // namespace Nerith::Core
