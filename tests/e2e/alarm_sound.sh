#!/usr/bin/env bash
# End-to-end: the alarm is heard. A PulseAudio server of the test's own plays into a null
# sink; parec records the sink's monitor and sox measures the loudest sample. Two timers of
# one minute were kept paused by the last run (timers.dat), with 20 and 10 seconds left:
# - the first runs on: while it counts, nothing is heard;
# - it rings: its alarm is heard, and still after the sound file's own length (it loops);
#   its Reset silences it;
# - Mute is checked, then the second runs on and rings: nothing is heard while its face
#   pulses;
# - choosing a sound in the Settings menu plays it once: heard, then silent after its length.
# The second waits, paused, until the first is done with, however slow the machine.
#   alarm_sound.sh PATH_TO_TARNBELL
set -euo pipefail
source "$(dirname "$0")/common.sh" "$0" "$@"

cp "$1" "$work/tarnbell"
cp "$(dirname "$1")"/*.wav "$work/"
printf 'SoundTurn=1\r\nAlarmWav=alarm01\r\nSizeIndex=0\r\n' >"$work/settings.dat"
printf 'TarnbellTimers=1\nSlotCount=2\nSlot=paused 0:01:00 20 ???\nSlot=paused 0:01:00 10 ???\n' \
  >"$work/timers.dat"

start_sound_server

heard() { awk -v p="$(peak "$1")" 'BEGIN { exit !(p > 0.1) }'; }
silent() { awk -v p="$(peak "$1")" 'BEGIN { exit !(p < 0.001) }'; }
expect_heard() { heard "$1" || fail "$2: nothing heard (peak $(peak "$1"))"; }
expect_silent() { silent "$1" || fail "$2: heard a peak of $(peak "$1")"; }
# A sound set off by the test starts when the program gets to it: recordings of 1.5 s are
# made one after another until one hears it (or, after a stop, hears nothing).
recorded_heard() { record "$1" 1.5 && heard "$1"; }
recorded_silent() { record "$1" 1.5 && silent "$1"; }
wait_heard() { wait_up_to 30 recorded_heard "$1" || fail "$2: nothing heard (peak $(peak "$1"))"; }
wait_silent() { wait_up_to 30 recorded_silent "$1" || fail "$2: still heard, a peak of $(peak "$1")"; }
# The sound file's own length and a little more: from the end of a recording that heard
# it, one play of the file is over by then.
after_length() { awk -v l="$(soxi -D "$work/$1.wav")" 'BEGIN { print l + 0.3 }'; }

title() { xdotool getwindowname "$window"; }
rings() { [ "$(title)" = Tarnbell ]; }
counts() { title | grep -Eq '^00:00:[0-5][0-9]$'; }
# Opens the Settings menu, right of "Timer" in the menu bar, and presses an item; Down
# steps from the top of the menu: Mute, then the alarm sounds in name order.
settings_menu_item() {
  open_menu 80
  xdotool key --repeat "$1" Down
  xdotool key Return
}
# The face of timer SLOT as the screen shows it.
face_shot() {
  local menu
  menu=$(menu_bar_height)
  import -window "$window" -crop "172x172+$((15 + 188 * $1))+$((menu + 15))" "$work/$2.png"
}

start_program
click_run 0 # runs on
wait_for counts || fail "the first timer did not run on: the title is '$(title)'"
record counting 1.5
expect_silent counting "while the timer counts"

wait_up_to 60 rings || fail "the first timer did not ring: the title is '$(title)'"
wait_heard ringing "the first alarm"
sleep "$(after_length alarm01)"
record looped 1.5
expect_heard looped "the alarm after its own length"
click_run 0 # Reset
wait_silent reset "after Reset"

settings_menu_item 1 # Mute
click_run 1          # the second runs on
wait_for counts || fail "the second timer did not run on: the title is '$(title)'"
wait_up_to 60 rings || fail "the second timer did not ring: the title is '$(title)'"
face_shot 1 pulse0
record muted 1.5
expect_silent muted "the muted alarm"
# A pulse (about two seconds) rests at white and at full red for a while each, longer on a
# loaded machine, so looks a fixed time apart can all fall on the same colour: the face
# is looked at again and again until it differs from the first look.
pulsed() {
  face_shot 1 pulse
  difference=$(compare -metric AE "$work/pulse0.png" "$work/pulse.png" null: 2>&1 || true)
  [ "${difference%% *}" -gt 100 ]
}
difference=0
wait_for pulsed || fail "the muted timer's face does not pulse: the last look differed in $difference pixels"

settings_menu_item 3 # alarm02
wait_heard preview "the sound chosen in the Settings menu"
sleep "$(after_length alarm02)"
record after_preview 1.5
expect_silent after_preview "the chosen sound after its own length"

peaks=""
for name in counting ringing looped reset muted preview after_preview; do
  peaks+=" $name $(peak "$name"),"
done
echo "e2e: silent while counting, heard ringing and looped, silenced by Reset and Mute," \
  "the chosen sound played once; peaks:${peaks%,}"
