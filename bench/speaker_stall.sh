#!/usr/bin/env bash
# The main thread's longest stall while the speaker starts: the real program, with "Speak
# the note" on and a running timer restored from timers.dat, starts under Xvfb beside a
# speech-dispatcher of its own (espeak-ng, into a private PulseAudio's null sink). The
# window's title shows the time left and changes on every tick of the timer, so xprop -spy
# hears each tick as it happens; a tick that waited shows as a gap of more than a second.
# Prints each run's longest gap between ticks over the first SECONDS after the window shows.
# The sanitizer build needs ASAN_OPTIONS=intercept_strstr=0:detect_leaks=0, as the spoken
# note's end-to-end test says why (tests/e2e/spoken_note.sh, lsan.supp).
#   bench/speaker_stall.sh PATH_TO_TARNBELL [RUNS] [SECONDS]
set -euo pipefail

if [ -z "${TARNBELL_BENCH_IN_XVFB:-}" ]; then
  export TARNBELL_BENCH_IN_XVFB=1
  exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$@"
fi

program=$1
runs=${2:-5}
seconds=${3:-8}
work=$(mktemp -d)
pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]}" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

cp "$program" "$work/tarnbell"
# The speech module beside it, so that the one measured is the one built with it.
cp "$(dirname "$program")"/*.wav "$(dirname "$program")"/tarnbell_speech.so "$work/"
mkdir -m 700 "$work/runtime" "$work/pulse-home"
export XDG_RUNTIME_DIR="$work/runtime"
export LANGUAGE=en
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus"

HOME="$work/pulse-home" pulseaudio --daemonize=no --use-pid-file=no --system=no \
  --exit-idle-time=-1 -n --log-target="file:$work/pulse.log" \
  --load="module-native-protocol-unix socket=$work/pulse-socket auth-anonymous=1" \
  --load="module-null-sink sink_name=bench" &
pids+=($!)
export PULSE_SERVER="unix:$work/pulse-socket"
until pactl info >/dev/null 2>&1; do sleep 0.1; done

mkdir -p "$work/speechd/modules" "$work/speechd-log" "$work/config/speech-dispatcher"
cp /etc/speech-dispatcher/modules/espeak-ng.conf "$work/speechd/modules/"
printf '%s\n' 'AudioOutputMethod "pulse"' 'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"' \
  'DefaultModule espeak-ng' 'DefaultLanguage "en"' >"$work/speechd/speechd.conf"
printf 'DisableAutoSpawn\n' >"$work/config/speech-dispatcher/speechd.conf"
export XDG_CONFIG_HOME="$work/config"
export SPEECHD_ADDRESS="unix_socket:$work/speechd.sock"
speech-dispatcher -s -t 0 -c unix_socket -S "$work/speechd.sock" -C "$work/speechd" \
  -L "$work/speechd-log" -P "$work/speechd.pid" >"$work/speechd.log" 2>&1 &
pids+=($!)
until [ -S "$work/speechd.sock" ]; do sleep 0.1; done

printf 'SoundTurn=1\r\nAlarmWav=alarm01\r\nSizeIndex=0\r\n' >"$work/settings.dat"
printf 'SpeakNote=1\n' >"$work/alarm.dat"
for ((run = 1; run <= runs; run++)); do
  deadline=$(date -u -d "+$((seconds + 30)) seconds" +%Y-%m-%dT%H:%M:%S.000Z)
  printf 'TarnbellTimers=1\nSlotCount=1\nSlot=running 0:01:00 %s Tea\n' "$deadline" \
    >"$work/timers.dat"
  "$work/tarnbell" &
  pid=$!
  until window=$(xdotool search --all --onlyvisible --pid "$pid" --name '^[0-9:]+$' 2>/dev/null |
    head -n 1) && [ -n "$window" ]; do sleep 0.01; done
  # Each change of the title, stamped as it comes.
  timeout "$seconds" xprop -spy -id "$window" WM_NAME |
    while read -r _; do echo "${EPOCHREALTIME/./}"; done >"$work/ticks" || true
  grep -q tarnbell_speech.so "/proc/$pid/maps" || echo "run $run: the speaker was not loaded"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  awk -v run="$run" '
    NR > 1 && $1 - last > gap { gap = $1 - last }
    { last = $1 }
    END { printf "run %d: %d ticks, longest gap %.0f ms (a stall of %.0f ms)\n",
          run, NR, gap / 1000, gap / 1000 - 1000 }' "$work/ticks"
done
