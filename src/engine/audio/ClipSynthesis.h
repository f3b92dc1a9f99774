#pragma once

#include "engine/audio/AudioClip.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace engine {

/// Makes the library's buffers of an output's clips from their recipes, ahead of play, on threads
/// of its own: a clip is queued as it is loaded, so that it is ready by the time it is played.
/// The clips that are asked for go first, then those with the least work.
class ClipSynthesis {
public:
    /// Needs the library's current context, which its threads share.
    ClipSynthesis();
    /// Gives up what is being made, between two of its notes, drops the rest, and frees every
    /// buffer.
    ~ClipSynthesis();

    ClipSynthesis(const ClipSynthesis&) = delete;
    ClipSynthesis& operator=(const ClipSynthesis&) = delete;

    /// Queues the clip, unless it is known already.
    void Prepare(Ref<AudioClip> clip);

    /// The clip's buffer once it is made, or nothing yet. A short clip not yet made is made here
    /// and now, even while a worker makes it; a long one goes to the front of the queue.
    std::optional<unsigned> BufferOf(Ref<AudioClip> clip);

    /// Whether every clip prepared so far is made.
    bool IsDone() const;

    /// Waits until every clip prepared so far is made, for at most `limit` of real time, and says
    /// whether they are.
    bool Await(std::chrono::duration<double> limit) const;

private:
    enum class Stage { Queued, Making, Made };

    struct Entry {
        Ref<AudioClip> clip; ///< Only for the game's thread.
        Score score;
        float work = 0; ///< Seconds of notes.
        bool isAsked = false;
        Stage stage = Stage::Queued;
        unsigned buffer = 0;
    };

    Entry* Find(const Ref<AudioClip>& clip);
    /// The queued entry to make next, or null. Called with `_guard` held.
    Entry* Next();
    /// Makes the entry's buffer, unless `stop` is asked for first or another thread made it
    /// meanwhile. Called without `_guard`.
    void Make(Entry& entry, const std::stop_token& stop);
    void Work(const std::stop_token& stop);

    mutable std::mutex _guard; ///< Guards the entries' stages and `isAsked`, and the list.
    std::condition_variable_any _queued;
    std::vector<std::unique_ptr<Entry>> _entries;
    std::vector<std::jthread> _workers; ///< Last, so that they stop before the rest goes.
};

} // namespace engine
