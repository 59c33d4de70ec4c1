#!/usr/bin/env bash
# End-to-end: "Silence after 1 min" is heard. A PulseAudio server of the test's own plays
# into a null sink; parec records the sink's monitor and sox measures the loudest sample. A
# timer kept paused by the last run with a few seconds left runs on and rings, alarm.dat
# silencing it after a minute:
# - its alarm is heard at once, and still 50 s later;
# - by 70 s it is silent, and stays so, while the face still pulses and the digits still
#   count the time since the alarm;
# - Reset stops the ringing: the digits show the set time again.
#   alarm_silence.sh PATH_TO_TARNBELL
set -euo pipefail
source "$(dirname "$0")/common.sh" "$0" "$@"

cp "$1" "$work/tarnbell"
cp "$(dirname "$1")"/*.wav "$work/"
printf 'SoundTurn=1\r\nAlarmWav=alarm01\r\nSizeIndex=0\r\n' >"$work/settings.dat"
printf 'Volume=100\nGraduallyLouder=0\nSilenceAfter=1\n' >"$work/alarm.dat"
printf 'TarnbellTimers=1\nSlotCount=1\nSlot=paused 0:01:00 3 ???\n' >"$work/timers.dat"

start_sound_server

heard() { awk -v p="$(peak "$1")" 'BEGIN { exit !(p > 0.1) }'; }
silent() { awk -v p="$(peak "$1")" 'BEGIN { exit !(p < 0.001) }'; }
recorded_heard() { record "$1" 1 && heard "$1"; }
recorded_silent() { record "$1" 1 && silent "$1"; }

title() { xdotool getwindowname "$window"; }
rings() { [ "$(title)" = Tarnbell ]; }
counts() { title | grep -Eq '^00:00:[0-5][0-9]$'; }
now() { echo "${EPOCHREALTIME/./}"; }
since_alarm() { echo $((($(now) - alarm_at) / 1000000)); }
# The face and the digits of the first timer as the screen shows them.
face_shot() {
  import -window "$window" -crop "172x172+15+$(($(menu_bar_height) + 15))" "$work/$1.png"
}
digits_shot() {
  import -window "$window" -crop "172x60+15+$(($(menu_bar_height) + 15 + 172 + 15))" "$work/$1.png"
}
differs() {
  local difference
  difference=$(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 || true)
  [ "${difference%% *}" -gt "$3" ]
}

start_program
click_run 0
wait_for counts || fail "the timer did not run on: the title is '$(title)'"
wait_up_to 60 rings || fail "the timer did not ring: the title is '$(title)'"
alarm_at=$(now)
wait_up_to 30 recorded_heard onset || fail "the alarm was not heard (peak $(peak onset))"

sleep $((50 - $(since_alarm)))
record late 1.5
heard late || fail "the alarm was silent $(since_alarm) s after it rang, before its minute"
wait_up_to 30 recorded_silent silenced || fail "still heard $(since_alarm) s after the alarm"
silenced_after=$(since_alarm)
[ "$silenced_after" -ge 55 ] || fail "silent after $silenced_after s, before its minute"
record after 3
silent after || fail "heard again after the silence (peak $(peak after))"

rings || fail "the timer stopped ringing with the sound: the title is '$(title)'"
face_shot pulse0
pulsed() { face_shot pulse && differs pulse0 pulse 100; }
wait_for pulsed || fail "the silenced timer's face does not pulse"
digits_shot digits0
counted() { digits_shot digits && differs digits0 digits 20; }
wait_for counted || fail "the silenced timer's digits do not count on"

click_run 0 # Reset
digits_shot reset0
sleep 2
digits_shot reset1
differs reset0 reset1 20 && fail "the digits still count after Reset"
echo "e2e: the alarm heard at once and at 50 s, silent from $silenced_after s after it rang" \
  "while the face pulsed and the digits counted; Reset ended it"
