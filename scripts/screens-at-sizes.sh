#!/bin/bash
# Takes a picture of every screen the player can reach, at the four shapes of phone the game is
# made for, to be looked through by eye: scripts/screens-at-sizes.sh [FOLDER] [SIZE...]
# Sizes after the folder replace the four; LANGUAGE=de (or any other code) changes the language.
set -euo pipefail
cd "$(dirname "$0")/.."

out=$(realpath -m "${1:-build/screens}")
shift || true
sizes=("$@")
if [ ${#sizes[@]} -eq 0 ]; then
    sizes=(720x1280 720x1600 960x1280 1280x720)
fi
sim=build/release/bin/skerry-sim
[ -x "$sim" ] || scripts/build.sh release skerry-sim

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '{"language": "%s"}\n' "${LANGUAGE:-en}" >"$work/device.json"

# run SIZE NAME SIM-OPTION...: runs the script on standard input in a fresh data folder; "shot X"
# in it becomes a picture named SIZE/NAME-X.png, beside a list of the controls that can be tapped
# then, and of what is wrong with their hit areas, in NAME-X.txt.
run() {
    local size=$1 name=$2
    shift 2
    mkdir -p "$out/$size"
    sed "s|^shot \(.*\)|shot $out/$size/$name-\1.png\ntaps $out/$size/$name-\1.txt|" >"$work/script"
    rm -rf "$work/data"
    "$sim" --size "$size" --seed 1 --data-dir "$work/data" --device "$work/device.json" "$@" \
        --script "$work/script" >"$work/log" 2>&1 || {
        echo "$size $name failed:" >&2
        tail -5 "$work/log" >&2
        return 1
    }
}

for size in "${sizes[@]}"; do
    run "$size" loading --scene loading <<'SCRIPT'
wait 0.4
shot bar
SCRIPT

    # The first stage as a new player meets it, with its tutorial, and then its screens.
    run "$size" stage1 <<'SCRIPT'
wait 4
shot start
autoplay seconds 60
shot hud
call $UIDebug UIDebug.AddMoneys
call $UISettings UISettings.Show
wait 1
shot settings
call $UISettings UISettings.Hide
wait 0.5
call $UIUpgrades UIUpgrades.Show
wait 1
shot upgrades
call $UIUpgrades UIUpgrades.Hide
wait 0.5
call $UIRateUs UIRateUs.Show
wait 1
shot rate-us
call $UIRateUs UIRateUs.Hide
wait 0.5
call $UIHome UIHome.Show
wait 1
shot pause
call $UIHome UIHome.Hide
wait 0.5
call World World.EnableTaxes true
call $UITaxesPopup UITaxesPopup.Show
wait 1
shot taxes
tap $UITaxesPopup/Panel/Close
wait 0.5
call $Upgrades UpgradesLevelService.LevelUp
wait 0.45
shot level-up-badge
wait 2.5
shot level-up-cards
SCRIPT

    run "$size" stage2 --scene stages/copper-harbour <<'SCRIPT'
wait 5
shot hud
SCRIPT

    run "$size" stage3 --scene stages/cloudberry-heights <<'SCRIPT'
wait 5
shot hud
SCRIPT

    # The gallery's own timetable brings each of these up in turn.
    run "$size" shell --scene gallery/shell <<'SCRIPT'
wait 1.5
shot settings
wait 1.2
shot toasts
wait 1
shot pause
wait 1.1
shot stage-level
wait 1.7
shot failed
wait 1.1
shot start
wait 2.5
shot finish
SCRIPT

    run "$size" screens --scene gallery/screens <<'SCRIPT'
call $Tour Node.SetActive false
wait 1
shot sheet
call $Sheet ScreensGallery.ShowFingerPath
call $ClickHandTutor ClickHandTutor.ClickAnimatation [0,150]
wait 0.8
shot hints
call $ClickHandTutor ClickHandTutor.Hide
call $FingerPathTutor FingerPathTutor.Hide
call $TextTutor TextTutor.ShowTutorialText "Drag to walk"
call $SwipeTutor SwipeTutor.Show
call $SwipeTutor SwipeTutor.SwipeOneDirection true Swipe
wait 0.8
shot tutor-text
SCRIPT

    # The gallery stands the player on an offer's place, and then takes or declines it.
    run "$size" offers --scene gallery/offers <<'SCRIPT'
wait 0.98
shot buff
wait 5.2
shot bonus
wait 1.8
shot refill
SCRIPT

    run "$size" fishing --scene gallery/fishing <<'SCRIPT'
wait 5
shot fishing
SCRIPT

    run "$size" skins --scene gallery/skin-shop <<'SCRIPT'
wait 2
shot shop
wait 2
shot gift
wait 3
shot progress
SCRIPT
done
echo "pictures in $out; what is wrong with their hit areas:"
grep -H "^fault" "$out"/*/*.txt || echo none
