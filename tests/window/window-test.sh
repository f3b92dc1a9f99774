#!/bin/bash
# Usage: window-test.sh PROGRAM CASE
# Runs the game's UI gallery on a virtual display of the window's own size, moves a real pointer
# over it, and reads the display's pixels.
set -euo pipefail
program=$1

width=360
height=640
patience=60 # seconds

# Places in the gallery, from the top left.
grass="180 150"
refill_button="110 415"
bar_start="242 327"
bar_end="285 327"
widgets_tab="268 623"
name_field="300 197"

folder=$(mktemp -d)
display_pid=
game_pid=

# Where there is no session bus, SDL unloads D-Bus and leaves some of its memory behind.
echo leak:libdbus-1.so >"$folder/leaks"
export LSAN_OPTIONS=suppressions=$folder/leaks:print_suppressions=0

clean_up() {
    [[ -z $game_pid ]] || kill -KILL "$game_pid" 2>/dev/null || true
    [[ -z $display_pid ]] || kill "$display_pid"
    wait
    rm -rf "$folder"
}
trap clean_up EXIT

fail() {
    echo "$1" >&2
    exit 1
}

# shellcheck source=scripts/lib/await.sh
source "$(dirname "$0")/../../scripts/lib/await.sh"

# Usage: wait_until WHAT COMMAND...
wait_until() {
    await "$patience" "$@" || exit 1
}

start_display() {
    Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -fbdir "$folder" -nolisten tcp -noreset \
        3>"$folder/display" 2>/dev/null &
    display_pid=$!
    wait_until "the display is up" test -s "$folder/display"
    export DISPLAY=:$(<"$folder/display")
    unset WAYLAND_DISPLAY SDL_VIDEODRIVER
}

# The display's file ends with its pixels, four bytes each.
pixel() {
    local file=$folder/Xvfb_screen0
    local offset=$(($(stat -c %s "$file") - 4 * (width * (height - $2) - $1)))
    od -An -tx4 -j "$offset" -N4 "$file" | tail -c 7
}

shows_gallery() { [[ $(pixel $grass) == 8ad24c && $(pixel $bar_start) != 8ad24c ]]; }
hides_gallery() { ! shows_gallery; }
bar_is_full() { [[ $(pixel $bar_end) == $(pixel $bar_start) ]]; }

# Looks along a few pixels beyond the placeholder, which only a long name reaches.
name_is_long() {
    local x y step
    read -r x y <<<"$name_field"
    for step in {0..7}; do
        [[ $(pixel $((x + step)) "$y") == ffffff ]] || return 0
    done
    return 1
}
name_is_short() { ! name_is_long; }

start_game() {
    ALSOFT_DRIVERS=null "$program" --scene gallery/ui --size "${width}x${height}" \
        --data-dir "$folder/data" &
    game_pid=$!
    wait_until "the gallery shows" shows_gallery
    window=$(xdotool search --name '^Skerry$')
}

quit_game() {
    kill "-$1" "$game_pid"
    wait "$game_pid" || fail "After SIG$1 the game ended with status $?"
    game_pid=
    ! grep -i error "$folder/data/skerry.log" || fail "The game logged an error"
}

AButtonReactsToTheMouse() {
    start_display
    start_game
    ! bar_is_full || fail "The bar is full before the click"

    xdotool mousemove $refill_button click 1
    wait_until "the button has filled the bar" bar_is_full
    quit_game TERM
}

KeysTypeAndRubOut() {
    start_display
    start_game
    xdotool mousemove $widgets_tab click 1
    wait_until "the empty field shows" name_is_short

    xdotool windowfocus --sync "$window" mousemove $name_field click 1 sleep 0.5 type mmmmmmmmmm
    wait_until "the letters show" name_is_long

    xdotool keydown BackSpace
    wait_until "the held key has rubbed them out" name_is_short
    xdotool keyup BackSpace
    quit_game TERM
}

AnySizeIsHarmless() {
    start_display
    start_game
    for size in "1 1" "900 3" "2 700"; do
        xdotool windowsize --sync "$window" $size
        wait_until "the window has shrunk" hides_gallery
        sleep 0.3
    done

    xdotool windowsize --sync "$window" $width $height
    wait_until "the gallery is back" shows_gallery
    quit_game TERM
}

SignalsQuitInGoodOrder() {
    start_display
    start_game
    xdotool windowunmap --sync "$window"
    wait_until "the window is hidden" hides_gallery
    xdotool windowmap --sync "$window"
    wait_until "the game is back from the background" shows_gallery

    xdotool windowunmap --sync "$window"
    quit_game INT
}

NoDisplayIsOneLine() {
    local setting said
    for setting in DISPLAY= DISPLAY=:4093 SDL_VIDEODRIVER=dummy; do
        if said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$setting" \
            timeout $patience "$program" --data-dir "$folder/data" 2>&1); then
            fail "With $setting the game ran"
        fi
        [[ $said == "Cannot open a window: "* && $said != *$'\n'* ]] || fail "With $setting: $said"
    done
}

"$2"
