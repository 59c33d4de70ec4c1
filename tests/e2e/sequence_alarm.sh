#!/usr/bin/env bash
# End-to-end: a sequence of two 3 s timers of 2 rounds is heard at each deadline, on the
# wall clock, and then rings for good. A PulseAudio server of the test's own plays into a
# null sink, recorded from its monitor with each block of the recording stamped by the
# wall clock as it arrives. "tarnbell 3s A then 3s B --rounds 2" starts the sequence in the
# running copy; timers.dat gives the first deadline on the wall clock, to the millisecond:
# - A, B, A and B run out 3, 6, 9 and 12 s after the start: each alarm begins after its
#   deadline, never before it, and within 50 ms, the first too (the sound module keeps its
#   own stream to the sound server, prepared before the deadline); the others come 3 s
#   apart within 50 ms;
# - the first three are one play of alarm01 (2.5 s), and the fourth loops: the file begins
#   again 2.5 s after it;
# - --list shows B ringing in round 2 of 2 and A back at its set time, followed by B.
#   sequence_alarm.sh PATH_TO_TARNBELL
set -euo pipefail
source "$(dirname "$0")/common.sh" "$0" "$@"

cp "$1" "$work/tarnbell"
cp "$(dirname "$1")"/*.wav "$work/"
printf 'SoundTurn=1\r\nAlarmWav=alarm01\r\nSizeIndex=0\r\n' >"$work/settings.dat"

start_sound_server
start_program

# The recording, and beside it "BYTES WALLTIME" for each block as it came: the sink's
# sample at BYTES was there by WALLTIME, so the earliest such bound places the recording on
# the wall clock.
cat >"$work/stamp.py" <<'PY'
import sys, time
limit, out, stamps = int(sys.argv[1]), open(sys.argv[2], "wb"), open(sys.argv[3], "w")
got = 0
while got < limit:
    block = sys.stdin.buffer.read1(4096)
    if not block:
        break
    now = time.time()
    block = block[: limit - got]
    out.write(block)
    got += len(block)
    stamps.write("%d %.6f\n" % (got, now))
PY
seconds=19
{ timeout 60 parec --device=tarnbell_test.monitor --raw --format=s16le --rate=44100 \
  --channels=2 --latency-msec=10 || true; } |
  python3 "$work/stamp.py" $((seconds * 44100 * 4)) "$work/sequence.raw" "$work/stamps" &
recorder=$!
sleep 0.5
timeout 60 "$work/tarnbell" 3s A then 3s B --rounds 2 || fail "the running copy did not start the sequence"
first=$(grep -m1 '^Slot=running ' "$work/timers.dat" | cut -d' ' -f3)
[ -n "$first" ] || fail "timers.dat holds no running timer: $(cat "$work/timers.dat")"
wait "$recorder"

sox "$work/alarm01.wav" -t raw -r 44100 -e signed -b 16 -c 2 "$work/alarm01.raw"
python3 - "$work/alarm01.raw" "$work/sequence.raw" "$work/stamps" "$first" >"$work/alarms" 2>&1 <<'PY' ||
import datetime, struct, sys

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
# The recording's start on the wall clock: the latest instant that every block allows.
start = min(float(t) - int(b) / (44100 * 4) for b, t in (l.split() for l in open(sys.argv[3])))
first = datetime.datetime.strptime(sys.argv[4], "%Y-%m-%dT%H:%M:%S.%fZ")
first = first.replace(tzinfo=datetime.timezone.utc).timestamp() - start
deadlines = [first + 3 * k for k in range(4)]
# Group the onsets into plays of the file.
plays = []
while heard:
    group, heard = heard[: len(parts)], heard[len(parts) :]
    for offset, at in zip(parts, group):
        if abs(at - group[0] - (offset - parts[0])) > 0.05:
            sys.exit("a play that is not the file's: onsets %s, the file's %s" % (group, parts))
    plays.append(group[0])
if len(plays) < 5:
    sys.exit("heard %d plays at %s for deadlines %s" % (len(plays), plays, deadlines))
for k, deadline in enumerate(deadlines):
    late = plays[k] - deadline
    if late < 0 or late > 0.05:
        sys.exit("alarm %d at %.3f s, %.3f s after its deadline %.3f s: plays %s" % (k + 1, plays[k], late, deadline, plays))
for k in range(1, 3):
    if abs(plays[k + 1] - plays[k] - 3) > 0.05:
        sys.exit("alarms %.3f s apart: plays %s" % (plays[k + 1] - plays[k], plays))
# The fourth rings for good: the file again after one play, and again.
if abs(plays[4] - plays[3] - (len(open(sys.argv[1], "rb").read()) / (44100 * 4))) > 0.05:
    sys.exit("after the last round the alarm did not loop: plays %s" % plays)
print(" ".join("%.3f (+%.0f ms)" % (plays[k], 1000 * (plays[k] - d)) for k, d in enumerate(deadlines)))
PY
  fail "$(cat "$work/alarms")"

timeout 60 "$work/tarnbell" --list >"$work/list"
grep -Pq '^1\tstopped\t0:00:03\t0:00:03\tA\t2/2\tthen$' "$work/list" &&
  grep -Pq '^2\tringing\t-0:00:0\d\t0:00:03\tB\t2/2\t-$' "$work/list" ||
  fail "--list shows: $(cat "$work/list")"
echo "e2e: a sequence of two 3 s timers of 2 rounds rang at $(cat "$work/alarms") s of the recording, then for good"
