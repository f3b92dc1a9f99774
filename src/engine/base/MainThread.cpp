#include "engine/base/MainThread.h"

#include "engine/base/Faults.h"

#include <fmt/format.h>

#include <atomic>

namespace engine {
namespace {

/// Each thread has one of its own, whose address tells the thread while it runs.
thread_local const char threadMark = 0;

/// No thread until an app records one.
constinit std::atomic<const char*> mainThread = nullptr;

} // namespace

void MainThread::RecordCurrent() {
    mainThread.store(&threadMark, std::memory_order_relaxed);
}

void MainThread::Forget() {
    mainThread.store(nullptr, std::memory_order_relaxed);
}

bool MainThread::IsCurrent() {
    const char* recorded = mainThread.load(std::memory_order_relaxed);
    return recorded == nullptr || recorded == &threadMark;
}

void MainThread::ReportStray(std::string_view what) {
    Faults::Report(nullptr, fmt::format("{} is for the main thread only", what));
}

} // namespace engine
