#!/bin/sh
# Peak memory (maximum resident set) of the game in a window under xvfb-run, on two cores
# with Mesa's software renderer, and of a run of offscreen screenshot frames.
#
#   bench/peak_memory.sh [TORVA] [SCENE] [SECONDS]
#
# defaults: build/release/torva, 7_VictoryStage, 60 (the screenshot run draws 60 frames
# per second asked for). Each run prints its --stats line and its peak in MB. The runs
# use an empty settings file of their own, so the scale is adaptive in the window.
set -eu
torva=${1:-build/release/torva}
scene=${2:-7_VictoryStage}
seconds=${3:-60}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
: > "$dir/settings.toml"

peak() {  # the GNU time report in $1: maximum resident set size, in MB
  awk -F': ' '/Maximum resident set size/ { printf "%.1f MB\n", $2 / 1024 }' "$1"
}

echo "window, $seconds s of $scene:"
xvfb-run -a -s "-screen 0 1920x1080x24" taskset -c 0,1 env LP_NUM_THREADS=2 \
  /usr/bin/time -v -o "$dir/window.time" timeout -s INT "$seconds" \
  "$torva" --scene "$scene" --window 1280x720 --settings "$dir/settings.toml" --stats 2>&1 | grep '^stats:' || true
peak "$dir/window.time"

frames=$((seconds * 60))
echo "screenshot, $frames frames of $scene:"
xvfb-run -a -s "-screen 0 1920x1080x24" taskset -c 0,1 env LP_NUM_THREADS=2 \
  /usr/bin/time -v -o "$dir/shot.time" \
  "$torva" --screenshot "$dir/shot.png" --frames "$frames" --scene "$scene" --window 1280x720 \
  --settings "$dir/settings.toml" --stats 2>&1 | grep '^stats:' || true
peak "$dir/shot.time"
