#!/bin/bash
# Usage: mix-check.sh [SECONDS] [PRESET]
# Records SECONDS (60 by default) of the autoplayer's play as it is heard, through OpenAL Soft's
# wave writer, and again with the sounds switched off so that only the music is left. Then measures
# with ffmpeg's ebur128 filter, and fails when the mix is off:
# - the integrated loudness of the play is -16 LUFS within 1 LU, the true peak at most -1 dBFS, and
#   no sample reaches full scale;
# - each sound of an item that the player takes or hands over (within earshot) stands at least 4 LU
#   over the music's momentary loudness at that moment (the other sounds are shown beside them);
# - the music's channels differ (a correlation below 0.95) but sum to mono with at most 1.5 LU lost.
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
    printf 'autoplay seconds %s\nstatus\n' "$seconds" |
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
read -r mix_i mix_tp < <(summary "$work/mix.wav")
mix_peak=$(sample_peak "$work/mix.wav")
read -r music_i music_tp < <(summary "$work/music.wav")
read -r mono_i _ < <(summary "$work/music.wav" "pan=stereo|c0=0.5*c0+0.5*c1|c1=0.5*c0+0.5*c1")
music_correlation=$(correlation "$work/music.wav")

if [[ -n ${MIX_KEEP:-} ]]; then
    mkdir -p "$MIX_KEEP"
    cp "$work"/{mix,music}.{wav,log,m} "$MIX_KEEP"/
fi

# Both recordings hear the music from its start, so the music alone at a second of the mix is
# found that far after the music's start in the other.
awk -v mix_i="$mix_i" -v mix_tp="$mix_tp" -v mix_peak="$mix_peak" -v music_i="$music_i" \
    -v music_tp="$music_tp" -v mono_i="$mono_i" -v correlation="$music_correlation" '
    function standout(lift) { return lift < 0.01 ? -20 : 10 * log(10 ^ (lift / 10) - 1) / log(10) }
    FILENAME ~ /mix\.m$/ { mix[int($1 * 10 + 0.5)] = $2; next }
    FILENAME ~ /music\.m$/ { music[int($1 * 10 + 0.5)] = $2; next }
    FILENAME ~ /music\.log$/ && $3 ~ /^sounds\/music\// && music_start == "" { music_start = $1; next }
    FILENAME ~ /mix\.log$/ && $3 ~ /^sounds\/music\// && mix_start == "" { mix_start = $1; next }
    FILENAME ~ /mix\.log$/ && $3 !~ /^sounds\/(music|steps)\// && $2 >= 0.5 { at[++events] = $1; kind[events] = $3 }
    END {
        failed = 0
        printf "mix: integrated %.1f LUFS, true peak %.1f dBFS, sample peak %.1f dBFS\n", mix_i, mix_tp, mix_peak
        printf "music alone: integrated %.1f LUFS, true peak %.1f dBFS; channel correlation %.3f, summed to mono %.1f LU quieter\n", music_i, music_tp, correlation, music_i - mono_i
        if (mix_i < -17 || mix_i > -15) { print "mix-check: the play is not at -16 LUFS within 1 LU"; failed = 1 }
        if (mix_tp > -1) { print "mix-check: the true peak is over -1 dBFS"; failed = 1 }
        if (mix_peak >= 0) { print "mix-check: samples reach full scale"; failed = 1 }
        if (correlation >= 0.95) { print "mix-check: the music is as good as mono"; failed = 1 }
        if (music_i - mono_i > 1.5) { print "mix-check: the music loses more than 1.5 LU in mono"; failed = 1 }
        if (music_start == "" || mix_start == "") { print "mix-check: the music did not start"; exit 1 }
        shift = music_start - mix_start
        for (e = 1; e <= events; e++) {
            # The 400 ms windows that end from 0.1 s to 0.5 s after the sound starts; the loudest.
            # A sound too near the end of either recording to be heard out is left out.
            best = ""
            for (f = int(at[e] * 10) + 1; f <= int(at[e] * 10) + 5; f++) {
                g = int(f + shift * 10 + 0.5)
                if (!(f in mix) || !(g in music)) { best = ""; break }
                if (best == "" || mix[f] > best) { best = mix[f]; under = music[g] }
            }
            if (best == "") continue
            lift = best - under
            k = kind[e]
            count[k]++
            if (!(k in least) || lift < least[k]) { least[k] = lift; least_at[k] = at[e] }
            if (!(k in most) || lift > most[k]) most[k] = lift
        }
        # Item sounds must be heard; the others are shown beside them.
        measured = 0
        for (k in count) {
            printf "%-32s %3d heard; over the music by %5.1f LU at least (at %.1f s), %5.1f LU at most\n", k, count[k], standout(least[k]), least_at[k], standout(most[k])
            if (k !~ /^sounds\/items\//) continue
            measured += count[k]
            if (standout(least[k]) < 4) { printf "mix-check: %s is not 4 LU over the music\n", k; failed = 1 }
        }
        if (measured == 0) { print "mix-check: the player took and handed over nothing"; failed = 1 }
        exit failed
    }' "$work/mix.m" "$work/music.m" "$work/music.log" "$work/mix.log" || {
    echo "mix-check: failed"
    exit 1
}
echo "mix-check: passed"
