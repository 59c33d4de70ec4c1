#!/usr/bin/env bash
# End-to-end: each timer is heard in its own sound. A PulseAudio server of the test's own
# plays into a null sink, recorded from its monitor. The window's sound is alarm01; two
# timers were kept paused by the last run (timers.dat), with 6 and 10 seconds left:
# - the second timer's context menu (a right click on its digits) takes alarm03 from its
#   submenu Alarm sound, which plays it once;
# - both run on: the first rings in alarm01, and four seconds later the second, while the
#   first still loops, starts the loop again in alarm03.
# Each alarm's start is told apart by normalised cross-correlation: the first half second
# of each shipped sound against the recording, at the lag within 0.1 s of the start where
# they match best (1 for the very same samples at any volume, 0 for unrelated ones). The
# start must match its own sound at 0.9 or more and each other sound at 0.5 or less; the
# second timer's start is the best match of alarm03 anywhere after the first, and must lie
# at least 3.9 s after it. Were both heard in the window's sound, alarm03 would match
# nowhere.
#   timer_sound.sh PATH_TO_TARNBELL
set -euo pipefail
source "$(dirname "$0")/common.sh" "$0" "$@"

cp "$1" "$work/tarnbell"
cp "$(dirname "$1")"/*.wav "$work/"
printf 'SoundTurn=1\r\nAlarmWav=alarm01\r\nSizeIndex=0\r\n' >"$work/settings.dat"
printf 'TarnbellTimers=1\nSlotCount=2\nSlot=paused 0:01:00 6 ???\nSlot=paused 0:01:00 10 ???\n' \
  >"$work/timers.dat"

start_sound_server
start_window_manager
start_program

# record NAME SECONDS: that much of the sink into NAME.raw, from when the recorder is
# connected (44100 frames a second, 4 bytes each).
record() {
  local bytes
  bytes=$(awk -v s="$2" 'BEGIN { printf "%d", s * 44100 * 4 }')
  { timeout 60 parec --device=tarnbell_test.monitor --raw --format=s16le --rate=44100 \
    --channels=2 --latency-msec=20 || true; } | head -c "$bytes" >"$work/$1.raw"
}
peak() {
  sox -t raw -r 44100 -e signed -b 16 -c 2 "$work/$1.raw" -n stat 2>&1 |
    sed -n 's/^Maximum amplitude: *//p'
}
recorded_silent() { record "$1" 1 && awk -v p="$(peak "$1")" 'BEGIN { exit !(p < 0.001) }'; }

# Opens timer SLOT's context menu with a right click at the right end of its digits, which
# lie 15 below the 172-pixel clock, and waits until it shows. Keys then go to the menu.
open_timer_menu() {
  local before menu
  before=$(visible_windows)
  menu=$(menu_bar_height)
  xdotool mousemove --window "$window" $((15 + 188 * $1 + 165)) $((menu + 15 + 172 + 15 + 20)) click 3
  menu_shown() { [ "$(visible_windows)" -gt "$before" ]; }
  wait_for menu_shown || fail "a right click on the digits of timer $(($1 + 1)) opened no context menu"
  sleep 0.5 # drawn
}

# The second timer's sound: M opens Alarm sound on its first item, three Downs go to alarm03. The
# recorder is connected before the pick, so that the preview is heard from its start.
open_timer_menu 1
xdotool key m
sleep 0.5
record preview 6 &
recorder=$!
sleep 0.5
xdotool key Down Down Down Return
wait "$recorder"
wait_up_to 30 recorded_silent after_preview || fail "the preview did not end"

{ timeout 60 parec --device=tarnbell_test.monitor --raw --format=s16le --rate=44100 \
  --channels=2 --latency-msec=20 || true; } | head -c $((22 * 44100 * 4)) >"$work/alarms.raw" &
recorder=$!
sleep 0.5
click_run 0
click_run 1
wait "$recorder"

/usr/bin/python3 - "$work" >"$work/match" 2>&1 <<'PY' ||
import sys, wave
import numpy as np

work = sys.argv[1]
rate, head, quiet = 44100, 22050, 0.01  # half a second of each sound; onset at 1 % of full
names = ["alarm01", "alarm02", "alarm03"]

def sound(name):
    with wave.open("%s/%s.wav" % (work, name)) as w:
        assert w.getframerate() == rate and w.getsampwidth() == 2 and w.getnchannels() == 1
        return np.frombuffer(w.readframes(head), "<i2").astype(float) / 32768

def recording(name):
    data = np.frombuffer(open("%s/%s.raw" % (work, name), "rb").read(), "<i2")
    return data[: len(data) // 2 * 2].reshape(-1, 2).mean(axis=1) / 32768

def ncc(x, h, first, last):
    # Normalised cross-correlation of h against x at lags first..last, by FFT.
    first, last = max(first, 0), min(last, len(x) - len(h))
    if last < first:
        return np.zeros(1), first
    seg = x[first : last + len(h)]
    n = 1 << int(np.ceil(np.log2(len(seg) + len(h))))
    corr = np.fft.irfft(np.fft.rfft(seg, n) * np.conj(np.fft.rfft(h, n)), n)[: last - first + 1]
    energy = np.concatenate(([0.0], np.cumsum(seg**2)))
    window = energy[len(h) : len(h) + last - first + 1] - energy[: last - first + 1]
    return corr / (np.linalg.norm(h) * np.sqrt(np.maximum(window, 1e-12))), first

def scores(x, at):
    # Each sound's best match within 0.1 s of the sample at.
    return {name: float(ncc(x, sound(name), at - rate // 10, at + rate // 10)[0].max())
            for name in names}

def onset(x, after=0):
    loud = np.nonzero(np.abs(x[after:]) > quiet)[0]
    return after + int(loud[0]) if len(loud) else None

def check(what, got, own):
    line = "%s: %s" % (what, ", ".join("%s %.3f" % (n, got[n]) for n in names))
    print(line)
    if got[own] < 0.9 or any(got[n] > 0.5 for n in names if n != own):
        sys.exit("%s does not match %s alone" % (line, own))

preview = recording("preview")
start = onset(preview)
if start is None:
    sys.exit("the pick played nothing")
check("the pick's preview", scores(preview, start), "alarm03")

x = recording("alarms")
first = onset(x)
if first is None:
    sys.exit("no alarm heard")
check("the first timer's alarm at %.3f s" % (first / rate), scores(x, first), "alarm01")
matches, lag = ncc(x, sound("alarm03"), first + rate, len(x))
second = lag + int(np.argmax(matches))
check("the second timer's alarm at %.3f s" % (second / rate), scores(x, second), "alarm03")
if second - first < 3.9 * rate:
    sys.exit("the second alarm began %.3f s after the first" % ((second - first) / rate))
PY
  fail "$(cat "$work/match")"

echo "e2e: each timer was heard in its own sound; normalised cross-correlation:" \
  "$(paste -sd ';' "$work/match")"
