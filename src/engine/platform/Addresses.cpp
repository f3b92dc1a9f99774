/*
 * Passes an address to the OnOpen() listeners if it begins with one of four schemes, and otherwise
 * warns. True means that it was passed on, not that anything opened it.
 */
#include "engine/platform/Addresses.h"

#include "engine/base/Log.h"
#include "engine/base/Resettable.h"

namespace engine {
namespace {

Resettable<Event<const std::string&>> onAddressOpened;

} // namespace

bool Addresses::Open(const std::string& address) {
    for (const std::string_view scheme : {"https://", "http://", "market://", "amzn://"}) {
        if (address.starts_with(scheme)) {
            OnOpen()(address);
            return true;
        }
    }
    Log::Warning("The address '{}' is not of a kind that the game opens", address);
    return false;
}

Event<const std::string&>& Addresses::OnOpen() {
    return *onAddressOpened;
}

} // namespace engine
