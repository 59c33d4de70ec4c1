#!/usr/bin/env bash
# End-to-end: the alarm's volume and its fade-in are heard. A PulseAudio server of the
# test's own plays into a null sink; parec records the sink's monitor and sox measures the
# RMS. Three timers of one minute were kept paused by the last run (timers.dat), with a few
# seconds left, and alarm.dat sets the volume to 25 %:
# - the first rings at 25 %, recorded over two plays of the sound; Reset;
# - Settings > Alarm volume > 100 % previews the sound and keeps the choice in alarm.dat;
# - the second rings at 100 %: its RMS is about four times that at 25 %; Reset;
# - Settings > Gradually louder, kept; the third rings from quiet and grows over about 10 s
#   to the RMS of 100 %, measured over each play of the sound in turn.
#   alarm_tuning.sh PATH_TO_TARNBELL
set -euo pipefail
source "$(dirname "$0")/common.sh" "$0" "$@"

cp "$1" "$work/tarnbell"
cp "$(dirname "$1")"/*.wav "$work/"
printf 'SoundTurn=1\r\nAlarmWav=alarm01\r\nSizeIndex=0\r\n' >"$work/settings.dat"
printf 'Volume=25\n' >"$work/alarm.dat"
printf 'TarnbellTimers=1\nSlotCount=3\nSlot=paused 0:01:00 3 ???\nSlot=paused 0:01:00 3 ???\nSlot=paused 0:01:00 3 ???\n' \
  >"$work/timers.dat"

start_sound_server

rms() { sink_stat "$1" RMS "${2:-}" "${3:-}"; }
heard() { awk -v p="$(peak "$1")" 'BEGIN { exit !(p > 0.01) }'; }
silent() { awk -v p="$(peak "$1")" 'BEGIN { exit !(p < 0.001) }'; }
recorded_heard() { record "$1" 1 && heard "$1"; }
recorded_silent() { record "$1" 1 && silent "$1"; }
wait_heard() { wait_up_to 30 recorded_heard "$1" || fail "$2: nothing heard"; }
wait_silent() { wait_up_to 30 recorded_silent "$1" || fail "$2: still heard, a peak of $(peak "$1")"; }

title() { xdotool getwindowname "$window"; }
rings() { [ "$(title)" = Tarnbell ]; }
counts() { title | grep -Eq '^00:00:[0-5][0-9]$'; }
# Settings, right of "Timer" in the menu bar; an item by its mnemonic, then in a submenu
# Down from its first item.
settings_item() {
  open_menu 80
  xdotool key "$1"
  if [ "$#" -gt 1 ]; then
    sleep 0.5
    [ "$2" -gt 0 ] && xdotool key --repeat "$2" Down
    xdotool key Return
  fi
}
kept() { grep -qx "$1" "$work/alarm.dat"; }
# ring SLOT: runs the paused timer on and waits until it rings.
ring() {
  click_run "$1"
  wait_for counts || fail "timer $1 did not run on: the title is '$(title)'"
  wait_up_to 60 rings || fail "timer $1 did not ring: the title is '$(title)'"
}
# reset SLOT: its Reset, and the sound stops.
reset() {
  click_run "$1"
  wait_silent "reset$1" "after the Reset of timer $1"
}

start_program

ring 0
wait_heard onset25 "the alarm at 25 %"
record quarter 5 # two plays of the 2.5 s sound
reset 0

settings_item v 3 # Alarm volume > 100 %
wait_heard preview "the preview at the new volume"
wait_for kept Volume=100 || fail "alarm.dat holds: $(cat "$work/alarm.dat")"
wait_silent after_preview "after the preview"

ring 1
wait_heard onset100 "the alarm at 100 %"
record full 5
reset 1

quarter=$(rms quarter)
full=$(rms full)
awk -v q="$quarter" -v f="$full" 'BEGIN { exit !(f > 0.05 && q / f > 0.2 && q / f < 0.3) }' ||
  fail "the RMS at 25 % is $quarter, at 100 % $full: not about a quarter"

settings_item g # Gradually louder
wait_for kept GraduallyLouder=1 || fail "alarm.dat holds: $(cat "$work/alarm.dat")"
ring 2
record rising 15
# One play of the sound after another; the recording starts a moment after the sound.
plays=()
for start in 0 2.5 5 7.5 12.5; do
  plays+=("$(rms rising "$start" 2.5)")
done
awk -v a="${plays[0]}" -v b="${plays[1]}" -v c="${plays[2]}" -v d="${plays[3]}" \
  -v e="${plays[4]}" -v f="$full" \
  'BEGIN { exit !(a < 0.5 * f && a < b && b < c && c < d && e > 0.85 * f && e < 1.15 * f) }' ||
  fail "gradually louder: the RMS of each play is ${plays[*]}, at 100 % $full"

echo "e2e: RMS at 25 % $quarter, at 100 % $full (ratio $(awk -v q="$quarter" -v f="$full" \
  'BEGIN { printf "%.3f", q / f }')); gradually louder, each 2.5 s play: ${plays[*]}"
