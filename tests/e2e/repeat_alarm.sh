#!/usr/bin/env bash
# End-to-end: a repeating timer is heard once a round, on time. A PulseAudio server of the
# test's own plays into a null sink, recorded from its monitor. "tarnbell 3s --repeat"
# starts a repeating timer of 3 s in the running copy; alarm01 plays for 2.5 s:
# - each round's alarm is heard once and falls silent after one play (not looped) before
#   the next deadline;
# - the alarms begin 3 s apart, each within 50 ms: the rounds keep to the start and do not
#   drift by the time a tick or the sound takes;
# - --list shows the timer running, on the round it counts.
#   repeat_alarm.sh PATH_TO_TARNBELL
set -euo pipefail
source "$(dirname "$0")/common.sh" "$0" "$@"

cp "$1" "$work/tarnbell"
cp "$(dirname "$1")"/*.wav "$work/"
printf 'SoundTurn=1\r\nAlarmWav=alarm01\r\nSizeIndex=0\r\n' >"$work/settings.dat"

start_sound_server
start_program

# 11 s of the sink from when the recorder is connected: the start and three deadlines.
{ timeout 60 parec --device=tarnbell_test.monitor --raw --format=s16le --rate=44100 \
  --channels=2 --latency-msec=20 || true; } | head -c $((11 * 44100 * 4)) >"$work/rounds.raw" &
recorder=$!
sleep 0.5
timeout 60 "$work/tarnbell" 3s Interval --repeat || fail "the running copy did not start the timer"
wait "$recorder"

# The sound file as the sink plays it, to find its own onsets: alarm01 rings in parts.
sox "$work/alarm01.wav" -t raw -r 44100 -e signed -b 16 -c 2 "$work/alarm01.raw"
# The recording's onsets (where sound begins after 0.2 s of silence) must be those of the
# file, over and over: each alarm's first one 3 s after the last alarm's (within 50 ms), and
# no onset of a second play inside one round (a looped sound would begin again at 2.5 s).
python3 - "$work/alarm01.raw" "$work/rounds.raw" >"$work/alarms" 2>&1 <<'PY' ||
import struct, sys

def onsets(path):
    data = open(path, "rb").read()
    samples = struct.unpack("<%dh" % (len(data) // 2), data[: len(data) // 4 * 4])
    rate, quiet, gap = 44100, 0.01 * 32768, int(0.2 * 44100)
    found, silent = [], gap
    for i in range(0, len(samples), 2):
        if max(abs(samples[i]), abs(samples[i + 1])) > quiet:
            if silent >= gap:
                found.append(i / 2 / rate)
            silent = 0
        else:
            silent += 1
    return found

parts = onsets(sys.argv[1])
heard = onsets(sys.argv[2])
rounds = len(heard) // len(parts)
if rounds < 2:
    sys.exit("heard %d alarms: onsets %s" % (rounds, heard))
starts = []
for k in range(rounds):
    group = heard[k * len(parts) : (k + 1) * len(parts)]
    for offset, at in zip(parts, group):
        if abs(at - group[0] - (offset - parts[0])) > 0.05:
            sys.exit("round %d is not one play of the file: onsets %s, the file's %s" % (k, heard, parts))
    starts.append(group[0])
for before, after in zip(starts, starts[1:]):
    if abs(after - before - 3) > 0.05:
        sys.exit("alarms %s s apart: onsets %s" % (after - before, heard))
print(" ".join("%.3f" % at for at in starts))
PY
  fail "$(cat "$work/alarms")"

timeout 60 "$work/tarnbell" --list >"$work/list"
grep -Pq '^1\trunning\t0:00:0[0-3]\t0:00:03\tInterval\t[3-9]$' "$work/list" ||
  fail "--list shows: $(cat "$work/list")"
echo "e2e: a 3 s repeating timer rang once a round, at $(cat "$work/alarms") s of the recording"
