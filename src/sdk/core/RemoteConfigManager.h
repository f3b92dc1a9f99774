#pragma once

#include "sdk/core/RemoteConfig.h"

namespace sdk {

/// Holds the current remote configuration. Each document replaces the one before as a whole.
class RemoteConfigManager {
public:
    /// The defaults, until a document has arrived.
    static const RemoteConfig& Config() { return *_config; }
    static bool Initialized() { return *_initialized; }

    /// A document that cannot be read is reported or throws, and changes nothing.
    static void ApplyFile(const std::string& path);
    static void Apply(const std::string& text);

private:
    inline static Resettable<RemoteConfig> _config;
    inline static Resettable<bool> _initialized;
};

} // namespace sdk
