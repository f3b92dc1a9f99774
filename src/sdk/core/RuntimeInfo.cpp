/*
 * Ties the device facts to their names in the JSON that ZKManager::RuntimeInfo() asks of the
 * native side.
 */
#include "sdk/core/RuntimeInfo.h"

namespace sdk {

void RuntimeInfo::Describe(Type<RuntimeInfo>& type) {
    type.Field("version", &RuntimeInfo::version);
    type.Field("idfa", &RuntimeInfo::idfa);
    type.Field("idfv", &RuntimeInfo::idfv);
    type.Field("deviceOs", &RuntimeInfo::deviceOs);
    type.Field("deviceModel", &RuntimeInfo::deviceModel);
    type.Field("language", &RuntimeInfo::language);
}

} // namespace sdk
