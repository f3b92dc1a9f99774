#pragma once

#include "desktop/phone/CallbackThread.h"
#include "desktop/phone/DeviceJournal.h"
#include "desktop/phone/DeviceSettings.h"

#include <functional>
#include <map>

namespace desktop {

/// What the stand-ins share: their settings, the journal, and the thread they call back on.
class Device final : public System {
public:
    Device();

    /// After `delay` real seconds, records the callback and runs `callback` on the phone's thread,
    /// where it must use nothing that the main thread owns.
    void CallBack(float delay, std::string call, DeviceJournal::Arguments arguments,
                  std::function<void()> callback);

    void BeginFrame() override;

    DeviceSettings settings;
    DeviceJournal journal;

private:
    struct Pending {
        std::string call;
        DeviceJournal::Arguments arguments;
        std::function<void()> callback;
    };

    std::multimap<double, Pending> _pendingByDueTime;
    CallbackThread _thread;
};

} // namespace desktop
