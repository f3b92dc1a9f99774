#pragma once

#include "sdk/Prelude.h"

namespace sdk {

/// The best in-play advert that the native side has loaded.
struct InPlayRevenueData {
    static void Describe(Type<InPlayRevenueData>& type);

    std::optional<double> Revenue; ///< For one impression.
    bool Force = false;            ///< The native side demands that it be shown.
    Value AdInfo;
};

} // namespace sdk
