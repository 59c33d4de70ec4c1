#!/usr/bin/env bash
# End-to-end: each round's alarm of a repeating timer is heard on its wall-clock deadline.
# A PulseAudio server of the test's own plays into a null sink whose monitor is recorded;
# "tarnbell 3s Tea --repeat" starts the timer in the running copy, and alarm_deadlines.py
# finds, from the recording, each of three rounds' alarms within 50 ms after its deadline
# (round 1's read back from timers.dat, each later one a set time after the last) and none
# before it, taking off the sink's delay and the alarm file's silent lead-in.
#   round_deadlines.sh PATH_TO_TARNBELL
set -euo pipefail
source "$(dirname "$0")/common.sh" "$0" "$@"

cp "$1" "$work/tarnbell"
cp "$(dirname "$1")"/*.wav "$work/"
printf 'SoundTurn=1\r\nAlarmWav=alarm01\r\nSizeIndex=0\r\n' >"$work/settings.dat"
# Heard whole at once: a fade-in would put the first loud sample late.
printf 'Volume=100\nGraduallyLouder=0\nSilenceAfter=0\n' >"$work/alarm.dat"

start_sound_server
start_program

/usr/bin/python3 "$e2e_dir/alarm_deadlines.py" "$work" 3 3 -- 3s Tea --repeat >"$work/onsets" 2>&1 ||
  fail "the rounds' alarms were not heard on time: $(cat "$work/onsets")"
echo "e2e: three rounds' alarms on their deadlines:"
sed 's/^/  /' "$work/onsets"
