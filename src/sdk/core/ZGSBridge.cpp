/*
 * Turns named values into JSON text and passes them on through ZKBridgeManager, which does not
 * wait for the native side. Failures to write or parse are logged with the name and replaced by a
 * fallback result.
 */
#include "sdk/core/ZGSBridge.h"

#include "engine/base/Json.h"
#include "sdk/core/ZKBridgeManager.h"
#include "sdk/core/ZorvanKitDebug.h"

namespace sdk {

void ZGSBridge::SetExternalData(const std::string& name, const Value& data) const {
    ZKBridgeManager::SetExternalData(name, SerializeData(name, data));
}

Value ZGSBridge::GetData(const std::string&) const {
    ZorvanKitDebug::Log("[ZGSBridge][GetData] Getting native data is not supported yet.");
    return {};
}

std::string ZGSBridge::SerializeData(const std::string& name, const Value& data) {
    try {
        return WriteJson(data);
    } catch (const std::exception& error) {
        ZorvanKitDebug::LogError("[ZGSBridge][SerializeData] name: " + name +
                                 ", message: " + WithTrace(error));
        // SetExternalData still sends this empty text under the name, so a failed write does not
        // cancel the call.
        return {};
    }
}

Value ZGSBridge::DeserializeData(const std::string& name, const std::string& json) {
    try {
        return json.empty() ? Value() : ParseJson(json);
    } catch (const DataError& error) {
        ZorvanKitDebug::LogError("[ZGSBridge][DeserializeData] name: " + name +
                                 ", message: " + WithTrace(error));
        // The raw text becomes a string value, so a caller gets plain words back unchanged.
        return json;
    }
}

} // namespace sdk
