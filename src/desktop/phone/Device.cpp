#include "desktop/phone/Device.h"

#include "engine/platform/Addresses.h"
#include "engine/platform/Haptics.h"

namespace desktop {

Device::Device() : journal(App::Current().Settings().dataFolder) {
    Haptics::OnImpulse().Add(this, [this](HapticStrength strength) {
        journal.Record("Haptic", {{"strength", EnumName(strength)}});
    });
    Addresses::OnOpen().Add(this, [this](const std::string& address) {
        journal.Record("OpenAddress", {{"address", address}});
    });
}

void Device::CallBack(float delay, std::string call, DeviceJournal::Arguments arguments,
                      std::function<void()> callback) {
    // A multimap keeps entries with equal times in the order they were added, so callbacks queued
    // together arrive in that order.
    _pendingByDueTime.emplace(Time::PreciseRealNow() + delay,
                              Pending{std::move(call), std::move(arguments), std::move(callback)});
}

void Device::BeginFrame() {
    // On a virtual clock each callback has to arrive in its own frame, or runs would differ.
    const bool staysInStep = App::Current().Settings().virtualUtc.has_value();

    while (!_pendingByDueTime.empty() &&
           _pendingByDueTime.begin()->first <= Time::PreciseRealNow()) {
        Pending due = std::move(_pendingByDueTime.extract(_pendingByDueTime.begin()).mapped());
        // Journalled before it runs, so its line stands above those of any calls that it leads to.
        journal.Record(due.call, due.arguments);
        _thread.Run(std::move(due.callback));
        if (staysInStep) {
            _thread.WaitUntilIdle();
        }
    }
}

} // namespace desktop
