#include "engine/audio/ClipSynthesis.h"

#include "engine/audio/Audio.h"
#include "engine/audio/Synthesiser.h"
#include "engine/base/AwaitRealTime.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>

#ifdef __linux__
#include <sys/resource.h>
#endif

#include <algorithm>
#include <span>

namespace engine {

namespace {

/// A clip with more seconds of notes than this would hold a frame up if it were made as it is
/// asked for. Made all alike, the music takes about 0.9 s and every other clip 0.13 s together.
constexpr float mostWorkInFrame = 2;

/// One thread makes the music while another makes the many short clips.
constexpr unsigned workerCount = 2;

float WorkIn(const Score& score) {
    float seconds = 0;
    for (const Score::Note& note : score.notes) {
        seconds += note.held + score.timbres[note.timbre].release;
    }
    return seconds;
}

/// Lowers the calling thread's priority, so that on a busy processor the frames go first: loading
/// a stage while its clips are synthesised took about 10 ms longer a frame, and 40 ms at the same
/// priority as the game's thread.
void GiveWayToTheGame() {
#ifdef __linux__
    // On Linux this sets the calling thread's own niceness, not the whole process's.
    setpriority(PRIO_PROCESS, 0, 10);
#endif
}

/// Nothing when `stop` is asked for before the score is synthesised.
std::optional<unsigned> BufferFrom(const Score& score, const std::stop_token& stop) {
    const std::vector<float> samples = Synthesise(score, stop);
    if (stop.stop_requested()) {
        return std::nullopt;
    }
    unsigned buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, score.isStereo ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32,
                 samples.data(), static_cast<ALsizei>(std::span(samples).size_bytes()),
                 Audio::sampleRate);
    return buffer;
}

} // namespace

ClipSynthesis::ClipSynthesis() {
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, workerCount);
    for (unsigned worker = 0; worker < threads; ++worker) {
        _workers.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    }
}

ClipSynthesis::~ClipSynthesis() {
    for (std::jthread& worker : _workers) {
        worker.request_stop();
    }
    _workers.clear();
    for (const std::unique_ptr<Entry>& entry : _entries) {
        if (entry->stage == Stage::Made) {
            alDeleteBuffers(1, &entry->buffer);
        }
    }
}

void ClipSynthesis::Prepare(Ref<AudioClip> clip) {
    const std::scoped_lock lock(_guard);
    if (!clip || Find(clip) != nullptr) {
        return;
    }
    const Score& score = clip->GetScore();
    _entries.push_back(std::make_unique<Entry>(Entry{
        .clip = clip,
        .score = score,
        .work = WorkIn(score),
    }));
    _queued.notify_one();
}

std::optional<unsigned> ClipSynthesis::BufferOf(Ref<AudioClip> clip) {
    // An empty reference would match the entry of any clip that is gone.
    if (!clip) {
        return std::nullopt;
    }
    Prepare(clip);
    std::unique_lock lock(_guard);
    Entry& entry = *Find(clip);
    // A short clip is made here even while a worker makes it: that worker gives way to the game,
    // and on a busy processor it could hold the sound back for longer than it may wait.
    if (entry.stage != Stage::Made && entry.work <= mostWorkInFrame) {
        entry.stage = Stage::Making;
        lock.unlock();
        Make(entry, {});
        lock.lock();
    }
    entry.isAsked = true;
    return entry.stage == Stage::Made ? std::optional(entry.buffer) : std::nullopt;
}

bool ClipSynthesis::IsDone() const {
    const std::scoped_lock lock(_guard);
    return std::ranges::all_of(
        _entries, [](const std::unique_ptr<Entry>& entry) { return entry->stage == Stage::Made; });
}

bool ClipSynthesis::Await(std::chrono::duration<double> limit) const {
    return AwaitRealTime([this] { return IsDone(); }, limit);
}

ClipSynthesis::Entry* ClipSynthesis::Find(const Ref<AudioClip>& clip) {
    const auto entry = std::ranges::find_if(
        _entries, [&](const std::unique_ptr<Entry>& each) { return each->clip == clip; });
    return entry == _entries.end() ? nullptr : entry->get();
}

ClipSynthesis::Entry* ClipSynthesis::Next() {
    Entry* next = nullptr;
    for (const std::unique_ptr<Entry>& entry : _entries) {
        if (entry->stage != Stage::Queued) {
            continue;
        }
        const auto rank = [](const Entry& each) { return std::pair(!each.isAsked, each.work); };
        if (next == nullptr || rank(*entry) < rank(*next)) {
            next = entry.get();
        }
    }
    return next;
}

void ClipSynthesis::Make(Entry& entry, const std::stop_token& stop) {
    const std::optional<unsigned> buffer = BufferFrom(entry.score, stop);
    const std::scoped_lock lock(_guard);
    if (buffer && entry.stage == Stage::Made) {
        alDeleteBuffers(1, &*buffer); // the game's thread made it meanwhile
    } else if (buffer) {
        entry.buffer = *buffer;
        entry.stage = Stage::Made;
    }
}

void ClipSynthesis::Work(const std::stop_token& stop) {
    GiveWayToTheGame();
    std::unique_lock lock(_guard);
    while (_queued.wait(lock, stop, [this] { return Next() != nullptr; })) {
        Entry& entry = *Next();
        entry.stage = Stage::Making;
        lock.unlock();
        Make(entry, stop);
        lock.lock();
    }
}

} // namespace engine
