#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <span>
#include <thread>

// As the library's header declares them.
struct ALCdevice_struct;
struct ALCcontext_struct;

namespace engine {

/// The sound device, fed with the finished mix on a thread of its own: it asks for a few
/// milliseconds of it whenever the device has played as much.
class DeviceFeed {
public:
    /// Gives it interleaved left and right samples to fill.
    using Render = std::function<void(std::span<float>)>;

    /// Null when there is no sound device.
    static std::unique_ptr<DeviceFeed> Open(Render render);

    DeviceFeed(const DeviceFeed&) = delete;
    DeviceFeed& operator=(const DeviceFeed&) = delete;
    ~DeviceFeed();

private:
    DeviceFeed(ALCdevice_struct* device, ALCcontext_struct* context, Render render);

    void Feed();
    bool IsConnected() const;

    ALCdevice_struct* _device;
    ALCcontext_struct* _context;
    Render _render;
    std::atomic<bool> _isOpen{true};
    std::thread _thread;
};

} // namespace engine
