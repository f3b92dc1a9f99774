#pragma once

#include "game/Prelude.h"

#include <string>

namespace game {

/// One movement of resources, as analytics receive it.
struct ResourceLoggingData {
    enum class Movement { outcome, income };

    static void Describe(Type<ResourceLoggingData>& type) {
        type.Field("movement", &ResourceLoggingData::movement);
        type.Field("resource", &ResourceLoggingData::resource);
        type.Field("amount", &ResourceLoggingData::amount);
        type.Field("amount_total", &ResourceLoggingData::amount_total);
        type.Field("source", &ResourceLoggingData::source);
    }

    std::string movement; ///< The name of a `Movement`.
    std::string resource;
    int amount = 0;
    int amount_total = 0;
    std::string source;
};

} // namespace game
