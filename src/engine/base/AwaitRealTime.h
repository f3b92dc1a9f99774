#pragma once

#include <chrono>
#include <functional>

namespace engine {

/// For code on the virtual clock that waits for what goes at the wall clock's pace: a server, a
/// thread, the disk, the sound device, another process. Calls `step` (a frame, say), then pauses,
/// until `isDone` holds or `limit` of real time has passed, and says whether it holds. A bound in
/// frames or in game seconds runs out early on a loaded machine, and a fixed sleep either wastes
/// time or falls short.
bool AwaitRealTime(const std::function<bool()>& isDone, std::chrono::duration<double> limit,
                   const std::function<void()>& step = {},
                   std::chrono::milliseconds pause = std::chrono::milliseconds(1));

} // namespace engine
