/*
 * Registers the asset that carries the user layer's three settings, and describes them under the
 * names of their members.
 */
#include "framework/user/UserSessionSettings.h"

namespace Nerith::Core {

SKERRY_REGISTER(UserSessionSettings);

void UserSessionSettings::Describe(Type<UserSessionSettings>& type) {
    type.Field("autoLoggingSettings", &UserSessionSettings::autoLoggingSettings);
    type.Field("logObjectAppearSettings", &UserSessionSettings::logObjectAppearSettings);
    type.Field("autoSessionLogout", &UserSessionSettings::autoSessionLogout);
}

} // namespace Nerith::Core
