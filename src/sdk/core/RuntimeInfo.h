#pragma once

#include "sdk/Prelude.h"

#include <optional>
#include <string>

namespace sdk {

/// What the native side knows of the device.
struct RuntimeInfo {
    static void Describe(Type<RuntimeInfo>& type);

    std::optional<std::string> version;
    std::optional<std::string> idfa; ///< The advertising id.
    std::optional<std::string> idfv; ///< The vendor id.
    std::optional<std::string> deviceOs;
    std::optional<std::string> deviceModel;
    std::optional<std::string> language;
};

} // namespace sdk
