/*
 * Judges one take of the game's sound and gathers two lists: what was measured, and which limits
 * were broken. Peaks and the music alone are judged first, since they need no alignment. The mix
 * is then lined up with the music recording, and the shift found there is used to judge the marked
 * stretches, the sounds heard in them and the starts of clips. Hearings pile up stretch by stretch
 * and are judged by clip only once the last stretch is done.
 */
#include "mixcheck/Verdict.h"

#include "mixcheck/Alignment.h"
#include "mixcheck/Bed.h"
#include "mixcheck/Loudness.h"
#include "mixcheck/Standout.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace mixcheck {

namespace {

/// How loud each kind of stretch must be, in LUFS integrated.
struct StretchRule {
    // Matched against the name of a mark in the log, so the two must be spelled alike.
    std::string_view name;
    std::string_view is;
    double least;
    double most;
};

// As a lower bound, its negative lets any loudness through, so nonstop play is held only to its
// upper limit.
constexpr double noLimit = std::numeric_limits<double>::infinity();

constexpr std::array stretchRules{
    StretchRule{"bed", "the music and the world's loops, nobody acting", -19, -17},
    StretchRule{"pace", "play at a person's pace", -18, -16},
    StretchRule{"play", "nonstop play", -noLimit, -14},
};

constexpr double mostTruePeak = -1;    ///< dBTP.
constexpr double fullScale = -0.01;    ///< dBFS; a sample this loud has clipped.
constexpr double leastStandout = 4;    ///< LU over the music, for every sound but steps.
constexpr double stepsUnder = 0;       ///< LU over the music that no step may reach.
constexpr double ownLevelSpread = 1;   ///< dB between the loudest and quietest of one clip.
constexpr double mostFromOwnLevel = 1; ///< dB that a sound may start away from its own level.
constexpr double mostCorrelation = 0.95;
constexpr double mostMonoLoss = 1.5; ///< LU.

/// Clips that start at their own level every time, whatever plays with them.
constexpr std::array steadyClips{std::string_view("sounds/world/finish_build_")};

// Times are in seconds of the mix recording, as its log gives them.
struct Stretch {
    std::string name;
    double from = 0;
    double to = 0;
};

/// The stretches between the marks; the last runs to the end, less the second that lets the last
/// sound ring out.
std::vector<Stretch> StretchesOf(const SoundLog& log, double seconds) {
    std::vector<Stretch> stretches;
    for (std::size_t index = 0; index < log.marks.size(); ++index) {
        // With marks "bed" at 0, "play" at 30 and "end" at 60, this gives bed from 0 to 30 and
        // play from 30 to 60.
        const double to = index + 1 < log.marks.size() ? log.marks[index + 1].second : seconds - 1;
        // An "end" mark closes the stretch before it but opens none.
        if (log.marks[index].name != "end") {
            stretches.push_back({log.marks[index].name, log.marks[index].second, to});
        }
    }
    return stretches;
}

// Null for a name without a rule; such a stretch is measured and reported but held to no loudness.
const StretchRule* RuleFor(const std::string& name) {
    const auto rule = std::ranges::find(stretchRules, name, &StretchRule::name);
    return rule == stretchRules.end() ? nullptr : &*rule;
}

bool IsSteady(const std::string& path) {
    return std::ranges::any_of(steadyClips,
                               [&](std::string_view start) { return path.starts_with(start); });
}

/// How alike the two channels are, from -1 to 1.
double Correlation(const Recording& recording) {
    double both = 0, left = 0, right = 0;
    for (std::size_t index = 0; index < recording.left.size(); ++index) {
        both += recording.left[index] * recording.right[index];
        left += recording.left[index] * recording.left[index];
        right += recording.right[index] * recording.right[index];
    }
    // Dividing by both channels' power leaves their levels out of it: a channel that is a
    // half-loud copy of the other still gives 1. A silent channel also gives 1, and so counts as
    // mono.
    return left > 0 && right > 0 ? both / std::sqrt(left * right) : 1;
}

Recording InMono(const Recording& recording) {
    Recording mono = recording;
    for (std::size_t index = 0; index < mono.left.size(); ++index) {
        // Halving keeps two equal channels at the loudness they had. Unrelated channels of equal
        // power come out about 3 LU quieter, and opposite ones cancel to nothing.
        const float sum = (recording.left[index] + recording.right[index]) / 2;
        mono.left[index] = sum;
        mono.right[index] = sum;
    }
    return mono;
}

// Carries one take through its judging. The results add up in the members, so an object is meant
// for a single run, and the take must outlive it.
class Judging {
public:
    explicit Judging(const Take& take) : _take(take) {}

    Verdict Run() {
        JudgePeaks();
        JudgeMusic();
        const std::vector<double> mix = MomentarySeries(_take.mix);
        const std::vector<double> music = MomentarySeries(_take.music);
        const std::optional<Alignment> alignment = Align(mix, _take.mixLog, music, _take.musicLog);
        // Without a shift no window of the mix can be paired with the music's, so the verdict ends
        // here with the peaks and the music already in it.
        if (!alignment) {
            Fault("the two recordings do not line up where only the music plays");
            return _verdict;
        }
        Report("the recordings line up {:+.1f} s from their logs, over {:.1f} s of the bed, "
               "{:.1f} LU apart in the middle",
               alignment->nudge, alignment->overSeconds, alignment->apart);

        const std::vector<Stretch> stretches = StretchesOf(_take.mixLog, _take.mix.Seconds());
        // This does not stop the run: clip starts are still judged, while each required clip gets
        // its fault for not being heard.
        if (stretches.empty()) {
            Fault("the log marks no stretch to judge");
        }
        // The loops are looked up in steps of the momentary series, so the shift is rounded to
        // whole tenths: 0.32 s becomes 3 steps.
        const LoopPower loops(mix, music, _take.mixLog, BedWindows(mix, _take.mixLog),
                              std::lround(alignment->shift / momentaryStep));
        for (const Stretch& stretch : stretches) {
            JudgeStretch(stretch, mix, music, loops, alignment->shift);
        }
        // Has to follow the loop above, which fills `_heard` and `_crowded`: a clip's extremes are
        // sought over all the stretches together.
        JudgeSounds();
        JudgeStarts(loops, alignment->shift);
        ReportLimiting();
        return _verdict;
    }

private:
    // The format string is checked against its arguments when compiling, so a wrong placeholder
    // does not build.
    template <class... Args>
    void Report(fmt::format_string<Args...> format, Args&&... args) {
        _verdict.report.push_back(fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    void Fault(fmt::format_string<Args...> format, Args&&... args) {
        _verdict.faults.push_back(fmt::format(format, std::forward<Args>(args)...));
    }

    void JudgePeaks() {
        const double truePeak = TruePeakDecibels(_take.mix);
        const double samplePeak = SamplePeakDecibels(_take.mix);
        Report("true peak {:.1f} dBTP, sample peak {:.1f} dBFS", truePeak, samplePeak);
        // A peak of exactly -1 passes; -0.9 is a fault.
        if (truePeak > mostTruePeak) {
            Fault("the true peak is over {} dBTP", mostTruePeak);
        }
        // The limit of -0.01 dB is a sample of about 0.9989, so one that stops just short of 1
        // counts too.
        if (samplePeak >= fullScale) {
            Fault("samples reach full scale");
        }
    }

    void JudgeMusic() {
        const std::optional<double> start = _take.musicLog.MusicStart();
        if (!start) {
            Fault("the music did not start");
            return;
        }
        const double seconds = _take.music.Seconds();
        // Measured from the music's first start in its own log, so the lead-in before it does not
        // count. The correlation below is taken over the whole recording.
        const double stereo = IntegratedLoudness(_take.music, *start, seconds);
        const double mono = IntegratedLoudness(InMono(_take.music), *start, seconds);
        const double correlation = Correlation(_take.music);
        Report("music alone {:.1f} LUFS; channel correlation {:.3f}, {:.1f} LU quieter in mono",
               stereo, correlation, stereo - mono);
        if (correlation >= mostCorrelation) {
            Fault("the music is as good as mono");
        }
        // Both figures come from the same stretch and gates, so the difference is what folding the
        // channels together costs: -18 in stereo and -20 in mono is a loss of 2 LU, and a fault.
        if (stereo - mono > mostMonoLoss) {
            Fault("the music loses more than {} LU in mono", mostMonoLoss);
        }
    }

    void JudgeStretch(const Stretch& stretch, const std::vector<double>& mix,
                      const std::vector<double>& music, const LoopPower& loops, double shift) {
        const double loudness = IntegratedLoudness(_take.mix, stretch.from, stretch.to);
        Report("{} from {:.1f} to {:.1f} s: {:.1f} LUFS", stretch.name, stretch.from, stretch.to,
               loudness);
        if (const StretchRule* rule = RuleFor(stretch.name)) {
            // Both bounds are themselves allowed. The unrounded value is compared, so a bed at
            // -16.96 is reported as -17.0 and still is a fault.
            if (loudness < rule->least || loudness > rule->most) {
                Fault("{} ({}) is at {:.1f} LUFS, outside {} to {}", stretch.name, rule->is,
                      loudness, rule->least, rule->most);
            }
        }

        // A sound belongs to the stretch when it starts at `from` or later but before `to`, so one
        // that starts right on a mark is counted once, in the later stretch.
        const Hearings hearings =
            HearEachSound(_take.mixLog, mix, music, loops, shift, stretch.from, stretch.to);
        _heard.insert(_heard.end(), hearings.heard.begin(), hearings.heard.end());
        // A clip can be crowded in several stretches, so its counts are added up.
        for (const auto& [path, count] : hearings.crowded) {
            _crowded[path] += count;
        }
    }

    void JudgeSounds() {
        // The pointers lead into `_heard`, which must not grow while this map is in use.
        std::map<std::string, std::vector<const Hearing*>> byClip;
        for (const Hearing& hearing : _heard) {
            byClip[hearing.start.path].push_back(&hearing);
        }
        for (const auto& [path, hearings] : byClip) {
            JudgeClip(path, hearings);
        }
        for (const auto& [path, count] : _crowded) {
            Report("{:<36} {:3} more not judged, for another kind of sound rang with them", path,
                   count);
        }
        // A clip that was only ever crowded is missing from `byClip`, so it fails here although
        // the log has it.
        for (const std::string& path : _take.required) {
            if (!byClip.contains(path)) {
                Fault("no {} was heard on its own over the music", path);
            }
        }
    }

    // `hearings` must not be empty, for the smallest and largest are taken without a check. The
    // caller makes sure of it: a clip enters its map only along with a hearing.
    void JudgeClip(const std::string& path, const std::vector<const Hearing*>& hearings) {
        const auto byStandout = [](const Hearing* hearing) { return hearing->standout; };
        const auto byOwnLevel = [](const Hearing* hearing) { return hearing->ownLevel; };
        // Compares by standout but gives back the whole hearing, so that the report can also name
        // the second it happened at.
        const Hearing& least = *std::ranges::min(hearings, {}, byStandout);
        const Hearing& most = *std::ranges::max(hearings, {}, byStandout);
        // What the clip's own level varies by once the gain of each start is taken out; a single
        // hearing gives 0.
        const double spread = std::ranges::max(hearings, {}, byOwnLevel)->ownLevel -
                              std::ranges::min(hearings, {}, byOwnLevel)->ownLevel;
        Report("{:<36} {:3} heard; over the music by {:5.1f} LU at least (at {:.1f} s), {:5.1f} "
               "at most; its own level within {:.1f} dB",
               path, hearings.size(), least.standout, least.start.second, most.standout, spread);

        // Steps are held to the opposite rule: the loudest must stay under the music, and the
        // checks further down do not apply to them.
        if (IsStep(path)) {
            if (most.standout >= stepsUnder) {
                Fault("{} is over the music, by {:.1f} LU at {:.1f} s", path, most.standout,
                      most.start.second);
            }
            return;
        }
        // Checking the quietest is enough, for the others stand out at least as much. One at 3.9
        // LU is a fault, however loud the rest are.
        if (least.standout < leastStandout) {
            Fault("{} is {:.1f} LU over the music at {:.1f} s, under {}", path, least.standout,
                  least.start.second, leastStandout);
        }
        if (IsSteady(path) && spread > ownLevelSpread) {
            Fault("{} starts at levels {:.1f} dB apart", path, spread);
        }
    }

    void JudgeStarts(const LoopPower& loops, double shift) {
        // With no own levels there is nothing to compare a start with. A take that requires no
        // starts then passes this part without a word.
        if (_take.own.empty()) {
            for (const std::string& path : _take.requiredStarts) {
                Fault("no {} was judged at its start, for no clip's own level is known", path);
            }
            return;
        }
        // Each meter adds up its recording once, after which the power of any stretch is cheap to
        // ask for, start by start.
        const PowerMeter mixMeter(_take.mix);
        const PowerMeter musicMeter(_take.music);
        const StartsHeard starts = HearStarts(_take.own, {.log = _take.mixLog,
                                                          .mix = mixMeter,
                                                          .music = musicMeter,
                                                          .loops = loops,
                                                          .shift = shift});
        // Points into `starts`, which stays unchanged until the end of this method.
        std::map<std::string, std::vector<const StartHeard*>> byClip;
        for (const StartHeard& heard : starts.heard) {
            byClip[heard.start.path].push_back(&heard);
        }
        for (const auto& [path, heard] : byClip) {
            JudgeStartsOf(path, heard);
        }
        for (const auto& [path, count] : starts.crowded) {
            Report("{:<36} {:3} more not judged alone at their start, for others rang over them",
                   path, count);
        }
        for (const std::string& path : _take.requiredStarts) {
            const auto heard = byClip.find(path);
            // One start judged alone is enough. Starts heard only together with others do not
            // count, since those can show no more than that the clip was not too quiet.
            if (heard == byClip.end() ||
                std::ranges::none_of(
                    heard->second, [](const StartHeard* one) { return one->apart.has_value(); })) {
                Fault("no {} was judged at its start", path);
            }
        }
    }

    // One start can give both figures: one for the stretches it shares at first, and one for those
    // it then has to itself.
    void JudgeStartsOf(const std::string& path, const std::vector<const StartHeard*>& heard) {
        std::vector<double> alone;
        std::vector<double> withOthers;
        for (const StartHeard* one : heard) {
            if (one->apart) {
                alone.push_back(*one->apart);
                // Alone, a start may miss its level in neither direction: +1.3 dB is as much a
                // fault as -1.3 dB.
                if (std::abs(*one->apart) > mostFromOwnLevel) {
                    Fault("{} starts {:+.1f} dB from its own level at {:.1f} s", path, *one->apart,
                          one->start.second);
                }
            }
            if (one->leastAtStart) {
                withOthers.push_back(*one->leastAtStart);
                // Only the lower side is checked, because other sounds add power: +3 dB says
                // nothing about this one, while -1.2 dB means that even with their help it fell
                // short.
                if (*one->leastAtStart < -mostFromOwnLevel) {
                    Fault("{} starts {:.1f} dB under its own level at {:.1f} s, with others", path,
                          *one->leastAtStart, one->start.second);
                }
            }
        }
        // The smallest and largest of an empty list are undefined, so the line is left out when no
        // start was alone; the same goes for the list below.
        if (!alone.empty()) {
            Report("{:<36} {:3} started alone; {:+5.1f} to {:+5.1f} dB from its own level", path,
                   alone.size(), std::ranges::min(alone), std::ranges::max(alone));
        }
        if (!withOthers.empty()) {
            Report("{:<36} {:3} started with others; {:+5.1f} dB from its own level at least", path,
                   withOthers.size(), std::ranges::min(withOthers));
        }
    }

    void ReportLimiting() {
        // A log without a limiter line adds nothing here, and the figures are reported without
        // being held to a limit.
        if (const auto& limiting = _take.mixLog.limiting) {
            const auto percent = [&](std::size_t frames) {
                // A limiter that saw no frames gives 0% instead of a division by 0. Otherwise
                // 48000 of 960000 frames make 5.00%.
                return limiting->frames == 0 ? 0.0
                                             : 100.0 * static_cast<double>(frames) /
                                                   static_cast<double>(limiting->frames);
            };
            Report("the limiter turned the mix down {:.2f}% of the time, by over 1 dB {:.2f}%, "
                   "by {:.1f} dB at most",
                   percent(limiting->framesTurnedDown), percent(limiting->framesOverOneDecibel),
                   std::abs(limiting->deepestDecibels));
        }
    }

    const Take& _take;
    Verdict _verdict;
    // Copies of the hearings from the stretches judged so far, in the order of the stretches.
    std::vector<Hearing> _heard;
    std::map<std::string, int> _crowded;
};

} // namespace

Verdict Judge(const Take& take) {
    // A fresh object for each call, so nothing carries over from one take to the next.
    return Judging(take).Run();
}

} // namespace mixcheck
