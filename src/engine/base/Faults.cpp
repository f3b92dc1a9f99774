/*
 * Keeps one process-wide tally of faults and logs each as an error, led by the culprit's label
 * when there is one.
 */
#include "engine/base/Faults.h"

#include "engine/base/Log.h"
#include "engine/base/Ref.h"

#include <atomic>
#include <stdexcept>

namespace engine {
namespace {

/// A fault may come from another thread: see `MainThread::Assert`.
std::atomic<int> faultCount = 0;

} // namespace

void Faults::Report(const Object* culprit, std::string_view what) {
    // Counted before the message is built, so the tally holds even if logging throws.
    ++faultCount;
    if (culprit != nullptr) {
        Log::Error("Fault in {}: {}", culprit->Label(), what);
    } else {
        Log::Error("Fault: {}", what);
    }
}

int Faults::Count() {
    return faultCount;
}

void Faults::Reset() {
    faultCount = 0;
}

void ThrowEmptyReference() {
    throw std::logic_error("followed an empty reference");
}

} // namespace engine
