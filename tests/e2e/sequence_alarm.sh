#!/usr/bin/env bash
# End-to-end: a sequence of two 3 s timers of 2 rounds is heard at each deadline, on the
# wall clock, and then rings for good. A PulseAudio server of the test's own plays into a
# null sink whose monitor is recorded; "tarnbell 3s A then 3s B --rounds 2" starts the
# sequence in the running copy, and alarm_deadlines.py finds, from the recording:
# - A, B, A and B run out 3, 6, 9 and 12 s after the start (the first deadline read back
#   from timers.dat): each alarm begins at its deadline or within 50 ms after it, never
#   before, taking off the sink's delay and the alarm file's silent lead-in;
# - the first three are one play of alarm01 (2.5 s), and the fourth loops: the file begins
#   again one play after it;
# - --list shows B ringing in round 2 of 2 and A back at its set time, followed by B.
#   sequence_alarm.sh PATH_TO_TARNBELL
set -euo pipefail
source "$(dirname "$0")/common.sh" "$0" "$@"

cp "$1" "$work/tarnbell"
cp "$(dirname "$1")"/*.wav "$work/"
printf 'SoundTurn=1\r\nAlarmWav=alarm01\r\nSizeIndex=0\r\n' >"$work/settings.dat"

start_sound_server
start_program

/usr/bin/python3 "$e2e_dir/alarm_deadlines.py" "$work" 4 3 --then-loops -- 3s A then 3s B --rounds 2 \
  >"$work/alarms" 2>&1 || fail "the sequence's alarms were not heard on time: $(cat "$work/alarms")"

timeout 60 "$work/tarnbell" --list >"$work/list"
grep -Pq '^1\tstopped\t0:00:03\t0:00:03\tA\t2/2\tthen$' "$work/list" &&
  grep -Pq '^2\tringing\t-0:00:\d\d\t0:00:03\tB\t2/2\t-$' "$work/list" ||
  fail "--list shows: $(cat "$work/list")"
echo "e2e: a sequence of two 3 s timers of 2 rounds rang on its deadlines, then for good:"
sed 's/^/  /' "$work/alarms"
