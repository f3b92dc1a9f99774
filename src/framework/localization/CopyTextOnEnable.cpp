/*
 * Registers a component that copies one label's text to another when enabled and again on its
 * first frame.
 */
#include "framework/localization/CopyTextOnEnable.h"

namespace Nerith::Core {

SKERRY_REGISTER(CopyTextOnEnable);

void CopyTextOnEnable::Describe(Type<CopyTextOnEnable>& type) {
    type.Priority(5);
    type.Field("_originalText", &CopyTextOnEnable::_originalText).Required();
    type.Field("_targetText", &CopyTextOnEnable::_targetText).Required();
}

} // namespace Nerith::Core
