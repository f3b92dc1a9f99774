#pragma once

#include "framework/user/User.h"

namespace Nerith::Core {

/// When the user layer is made, and how long it lives.
class UserSessionSettings final : public Asset {
public:
    static void Describe(Type<UserSessionSettings>& type);

    User::AutoLoggingSettings autoLoggingSettings{};
    User::LogObjectAppearSettings logObjectAppearSettings{};
    User::AutoSessionLogout autoSessionLogout{};
};

} // namespace Nerith::Core
