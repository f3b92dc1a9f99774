#pragma once

#include "sdk/Prelude.h"

namespace sdk {

/// Hands named data to the native side, as JSON. Nothing can be read back.
class ZGSBridge {
public:
    void SetExternalData(const std::string& name, const Value& data) const;

    /// Always null.
    Value GetData(const std::string& name) const;

    static std::string SerializeData(const std::string& name, const Value& data);

    /// Null for an empty text, and the text itself when it is not JSON.
    static Value DeserializeData(const std::string& name, const std::string& json);

    Event<const std::string&, const Value&> OnSetExternalData;
    std::function<Value(const std::string&)> OnGetExternalData;
};

} // namespace sdk
