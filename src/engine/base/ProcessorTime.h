#pragma once

namespace engine {

/// The processor time, in seconds, that the calling thread has spent. It goes on only while the
/// thread runs, so it leaves out the waits of a busy machine, and what other threads do. For
/// measuring the cost of work on a shared machine, where the wall clock measures the load too.
double ThreadProcessorSeconds();

} // namespace engine
