#!/bin/bash
# Usage: mix-check.sh [SECONDS] [PRESET]
# Records SECONDS (60 by default) of the autoplayer's play as it is heard, through OpenAL Soft's
# wave writer, and again with the sounds switched off so that only the music is left. Then measures
# with ffmpeg's ebur128 filter, and fails when the mix is off:
# - the integrated loudness of the play is -16 LUFS within 1 LU (1.5 LU for less than a minute,
#   which holds fewer sounds), the true peak at most -1 dBFS, and no sample reaches full scale;
# - each sound of an item that the player takes or hands over (within earshot) stands at least 4 LU
#   over the music's momentary loudness at that moment, and wood and money taken, paid and
#   delivered are each heard so at least once (the other sounds are shown beside them);
# - the music's channels differ (a correlation below 0.95) but sum to mono with at most 1.5 LU lost;
# - the two recordings line up: where only the music plays, they are equally loud.
# MIX_KEEP=FOLDER keeps the recordings, the logs of the sounds and the loudness series there;
# MIX_FROM=FOLDER measures recordings kept so, and records none.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
preset=${2:-release}
sim=$root/build/$preset/bin/skerry-sim

for tool in ffmpeg sqlite3 awk; do
    command -v "$tool" >/dev/null || {
        echo "mix-check: $tool is missing (scripts/install-packages.sh)" >&2
        exit 1
    }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The same seed and script each time, so that both recordings play the same game.
record() {
    local name=$1 sounds=$2
    mkdir -p "$work/$name"
    sqlite3 "$work/$name/preferences.sqlite" \
        "CREATE TABLE preferences(key TEXT PRIMARY KEY, value); INSERT INTO preferences VALUES('sounds', $sounds);"
    printf '[general]\ndrivers=wave\n[wave]\nfile=%s\n' "$work/$name.wav" >"$work/$name.conf"
    # A second more after the play, so that its last sound rings out within the recording.
    printf 'autoplay seconds %s\nwait 1\nstatus\n' "$seconds" |
        ALSOFT_CONF=$work/$name.conf "$sim" --seed 1 --data-dir "$work/$name" \
            --sound "$work/$name.log" --script - >"$work/$name.out" 2>&1 || {
        cat "$work/$name.out" >&2
        echo "mix-check: the $name recording failed" >&2
        exit 1
    }
    [[ -s $work/$name.wav ]] || {
        echo "mix-check: the wave writer wrote nothing for the $name recording" >&2
        exit 1
    }
}

# Seconds and momentary loudness, one line every 100 ms.
momentary() {
    ffmpeg -hide_banner -nostats -v verbose -i "$1" -af ebur128 -f null - 2>&1 |
        sed -n 's/.*t: *\([0-9.]*\) .*M: *\([-0-9.]*\) .*/\1 \2/p'
}

summary() {
    ffmpeg -hide_banner -nostats -i "$1" -af "${2:+$2,}ebur128=peak=true" -f null - 2>&1 |
        awk '/Integrated loudness/ {section = "I"} /True peak/ {section = "TP"}
             section == "I" && $1 == "I:" {printf "%s ", $2} section == "TP" && $1 == "Peak:" {print $2}'
}

sample_peak() {
    ffmpeg -hide_banner -nostats -i "$1" -af astats=measure_perchannel=none -f null - 2>&1 |
        awk '/Peak level dB/ {print $NF}' | tail -1
}

correlation() {
    ffmpeg -hide_banner -nostats -i "$1" -af aphasemeter=video=0,ametadata=print:file=- -f null - \
        2>/dev/null | awk -F= '/phase=/ && $2 == $2 + 0 && $2 != 0 {sum += $2; n++} END {printf "%.3f", n ? sum / n : 1}'
}

if [[ -n ${MIX_FROM:-} ]]; then
    cp "$MIX_FROM"/{mix,music}.{wav,log} "$work"/
else
    echo "mix-check: recording $seconds s of play twice, once with the music alone"
    record mix 1
    record music 0
fi

momentary "$work/mix.wav" >"$work/mix.m"
momentary "$work/music.wav" >"$work/music.m"
# The second from which a recording is judged: once its music is heard, which takes longer on a
# busy machine, and in the mix once the play has made its first sound, so that how long the music
# took to be ready does not move the figures.
heard_from() {
    awk '$2 > -70 {print ($1 > 0.4 ? $1 - 0.4 : 0); exit}' "$work/$1.m"
}
mix_from=$(awk -v heard="$(heard_from mix)" '$3 !~ /^sounds\/music\// {print ($1 > heard ? $1 : heard); exit}' "$work/mix.log")
music_from=$(heard_from music)
read -r mix_i mix_tp < <(summary "$work/mix.wav" "atrim=start=${mix_from:-0}")
mix_peak=$(sample_peak "$work/mix.wav")
read -r music_i music_tp < <(summary "$work/music.wav" "atrim=start=${music_from:-0}")
read -r mono_i _ < <(summary "$work/music.wav" "atrim=start=${music_from:-0},pan=stereo|c0=0.5*c0+0.5*c1|c1=0.5*c0+0.5*c1")
music_correlation=$(correlation "$work/music.wav")

if [[ -n ${MIX_KEEP:-} ]]; then
    mkdir -p "$MIX_KEEP"
    cp "$work"/{mix,music}.{wav,log,m} "$MIX_KEEP"/
fi

# A minute holds enough sounds to judge its loudness closely; a shorter recording swings more.
tolerance=$(( seconds >= 60 ? 10 : 15 ))

# Both recordings hear the music from its start, so the music alone at a second of the mix is
# found about that far after the music's start in the other; where only the music plays in both,
# the two are matched to the tenth of a second. Each item sound is judged by the 400 ms
# windows that end from 0.1 s to 0.5 s after it starts, the loudest of them, against the music in
# the same window; one that another kind of sound rings into or over is not judged, for that one
# would be heard in it. The other sounds are shown as they are.
awk -v mix_i="$mix_i" -v mix_tp="$mix_tp" -v mix_peak="$mix_peak" -v music_i="$music_i" \
    -v music_tp="$music_tp" -v mono_i="$mono_i" -v correlation="$music_correlation" \
    -v tolerance="$tolerance" -v mix_from="$mix_from" '
    function standout(lift) { return lift < 0.01 ? -20 : 10 * log(10 ^ (lift / 10) - 1) / log(10) }
    function abs(x) { return x < 0 ? -x : x }
    # True when no sound of another kind than the e-th starts from a second before it to the end
    # of its last window.
    function alone(e,    o) {
        for (o = 1; o <= events; o++) {
            if (kind[o] != kind[e] && at[o] > at[e] - 1 && at[o] < at[e] + 0.5) return 0
        }
        return 1
    }
    # True when a sound other than the music rings in the 400 ms window that ends at `second`: a
    # step for 0.6 s after it starts, another sound for 2 s.
    function sounded_near(second,    o) {
        for (o = 1; o <= starts; o++) {
            if (started[o] <= second && started[o] > second - (is_step[o] ? 0.6 : 2)) return 1
        }
        return 0
    }
    # The lift of the mix over the music for the e-th sound, or "" when it cannot be judged.
    function lift_of(e,    f, g, best, under) {
        best = ""
        for (f = int(at[e] * 10) + 1; f <= int(at[e] * 10) + 5; f++) {
            g = int(f + shift * 10 + 0.5)
            if (!(f in mix) || !(g in music)) return ""
            if (best == "" || mix[f] > best) { best = mix[f]; under = music[g] }
        }
        return best - under
    }
    FILENAME ~ /mix\.m$/ { mix[int($1 * 10 + 0.5)] = $2; next }
    FILENAME ~ /music\.m$/ { music[int($1 * 10 + 0.5)] = $2; next }
    FILENAME ~ /music\.log$/ && $3 ~ /^sounds\/music\// && music_start == "" { music_start = $1; next }
    FILENAME ~ /mix\.log$/ && $3 ~ /^sounds\/music\// && mix_start == "" { mix_start = $1; next }
    FILENAME ~ /mix\.log$/ && $3 !~ /^sounds\/music\// { started[++starts] = $1; is_step[starts] = $3 ~ /^sounds\/steps\// }
    FILENAME ~ /mix\.log$/ && $3 !~ /^sounds\/(music|steps)\// && $2 >= 0.5 { at[++events] = $1; kind[events] = $3 }
    END {
        failed = 0
        printf "mix from %.1f s: integrated %.1f LUFS, true peak %.1f dBFS, sample peak %.1f dBFS\n", mix_from, mix_i, mix_tp, mix_peak
        printf "music alone: integrated %.1f LUFS, true peak %.1f dBFS; channel correlation %.3f, summed to mono %.1f LU quieter\n", music_i, music_tp, correlation, music_i - mono_i
        if (abs(mix_i + 16) > tolerance / 10) { printf "mix-check: the play is not at -16 LUFS within %.1f LU\n", tolerance / 10; failed = 1 }
        if (mix_tp > -1) { print "mix-check: the true peak is over -1 dBFS"; failed = 1 }
        if (mix_peak >= 0) { print "mix-check: samples reach full scale"; failed = 1 }
        if (correlation >= 0.95) { print "mix-check: the music is as good as mono"; failed = 1 }
        if (music_i - mono_i > 1.5) { print "mix-check: the music loses more than 1.5 LU in mono"; failed = 1 }
        if (music_start == "" || mix_start == "") { print "mix-check: the music did not start"; exit 1 }
        shift = music_start - mix_start

        # Where only the music plays in both, the two must agree. The logs put them within a few
        # frames of each other, or within a second after a long stall in loading; the music itself
        # says where exactly. A window counts once the music has been heard for the whole of it in
        # both.
        for (f in mix) if (mix[f] > -70 && ((f - 4) in mix) && mix[f - 4] > -70 && !sounded_near(f / 10)) clean[f] = 1
        for (nudge = -10; nudge <= 10; nudge++) {
            apart = 0; compared = 0
            for (f in clean) {
                g = int(f + shift * 10 + 0.5) + nudge
                if ((g in music) && music[g] > -70 && ((g - 4) in music) && music[g - 4] > -70) { apart += abs(mix[f] - music[g]); compared++ }
            }
            if (compared >= 10 && (best_apart == "" || apart / compared < best_apart)) {
                best_apart = apart / compared; best_nudge = nudge; best_compared = compared
            }
        }
        if (best_apart == "" || best_apart > 1) { print "mix-check: the two recordings do not line up"; exit 1 }
        shift += best_nudge / 10
        printf "the recordings line up, %+.1f s from their logs, over %.1f s of music alone, %.1f LU apart on average\n", best_nudge / 10, best_compared / 10, best_apart

        for (e = 1; e <= events; e++) {
            k = kind[e]
            if (k ~ /^sounds\/items\// && !alone(e)) { crowded[k]++; continue }
            lift = lift_of(e)
            if (lift == "") continue
            count[k]++
            if (!(k in least) || lift < least[k]) { least[k] = lift; least_at[k] = at[e] }
            if (!(k in most) || lift > most[k]) most[k] = lift
        }
        # Item sounds must be heard; the others are shown beside them.
        for (k in count) {
            printf "%-32s %3d heard; over the music by %5.1f LU at least (at %.1f s), %5.1f LU at most\n", k, count[k], standout(least[k]), least_at[k], standout(most[k])
            if (k ~ /^sounds\/items\// && standout(least[k]) < 4) { printf "mix-check: %s is not 4 LU over the music\n", k; failed = 1 }
        }
        for (k in crowded) printf "%-32s %3d more not judged, for another kind of sound rang with them\n", k, crowded[k]
        split("wood_take money_take money_give wood_give", needed, " ")
        for (n in needed) {
            k = "sounds/items/" needed[n]
            if (!(k in count)) { printf "mix-check: no %s was heard on its own over the music\n", k; failed = 1 }
        }
        exit failed
    }' "$work/mix.m" "$work/music.m" "$work/music.log" "$work/mix.log" || {
    echo "mix-check: failed"
    exit 1
}
echo "mix-check: passed"
