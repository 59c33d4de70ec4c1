#!/usr/bin/env bash
# End-to-end: the alarm is heard. A PulseAudio server of the test's own plays into a null
# sink; parec records the sink's monitor and sox measures the loudest sample. Two one-minute
# timers run a few seconds apart:
# - while they count, nothing is heard;
# - the first rings: its alarm is heard, and still after the sound file's own length (it
#   loops); its Reset silences it;
# - Mute is checked, then the second rings: nothing is heard while its face pulses;
# - choosing a sound in the Settings menu plays it once: heard, then silent after its length.
#   alarm_sound.sh PATH_TO_TARNBELL
set -euo pipefail
E2E_TIME_LIMIT=150
source "$(dirname "$0")/common.sh" "$0" "$@"

cp "$1" "$work/tarnbell"
cp "$(dirname "$1")"/*.wav "$work/"
printf 'SoundTurn=1\r\nAlarmWav=alarm01\r\nSizeIndex=0\r\n' >"$work/settings.dat"

# The sound server: its socket, state and log stay in the temporary directory.
mkdir -m 700 "$work/pulse-home"
HOME="$work/pulse-home" start_helper pulseaudio --daemonize=no --use-pid-file=no --system=no \
  --exit-idle-time=-1 -n --log-target="file:$work/pulse.log" \
  --load="module-native-protocol-unix socket=$work/pulse-socket auth-anonymous=1" \
  --load="module-null-sink sink_name=tarnbell_test"
export PULSE_SERVER="unix:$work/pulse-socket"
wait_for pactl info || fail "the sound server did not start: $(cat "$work/pulse.log")"
# A stream of silence keeps the sink running, so its monitor delivers every moment and not
# only those when something plays.
start_helper pacat --latency-msec=50 /dev/zero

# record NAME SECONDS: records the sink for that long into NAME.raw; the first few tenths
# of a second go to setting up the recording.
record() {
  timeout "$2" parec --device=tarnbell_test.monitor --raw --format=s16le --rate=44100 \
    --channels=2 --latency-msec=20 >"$work/$1.raw" || true
}
# The loudest sample of a recording, from 0 to 1; 0 when the sink sent nothing.
peak() {
  if [ -s "$work/$1.raw" ]; then
    sox -t raw -r 44100 -e signed -b 16 -c 2 "$work/$1.raw" -n stat 2>&1 |
      sed -n 's/^Maximum amplitude: *//p'
  else
    echo 0
  fi
}
heard() { awk -v p="$(peak "$1")" 'BEGIN { exit !(p > 0.1) }'; }
silent() { awk -v p="$(peak "$1")" 'BEGIN { exit !(p < 0.001) }'; }
expect_heard() { heard "$1" || fail "$2: nothing heard (peak $(peak "$1"))"; }
expect_silent() { silent "$1" || fail "$2: heard a peak of $(peak "$1")"; }

title() { xdotool getwindowname "$window"; }
rings() { [ "$(title)" = Tarnbell ]; }
counts() { title | grep -Eq '^00:00:[0-5][0-9]$'; }

# The Settings menu: its title stands right of "Timer" in the menu bar; Down steps from
# the top of the menu: Mute, then the alarm sounds in name order.
settings_menu_item() {
  xdotool mousemove --window "$window" 80 8 click 1
  sleep 0.5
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
xdotool key --window "$window" ctrl+a
wait_for xdotool search --all --onlyvisible --pid "$pid" --name '^Tarnbell$' || fail "no window"
sleep 0.5
set_one_minute 0
set_one_minute 1
click_run 0
wait_for counts || fail "the first timer did not start: the title is '$(title)'"
# The second timer rings this much later than the first: enough to check the loop, the
# reset and to mute in between.
sleep 10
click_run 1

record counting 1.5
expect_silent counting "while the timers count"

# The recordings after a sound starts last 1.7 s; the next one starts 0.4 s after the
# sound's own length.
after_length() { awk -v l="$(soxi -D "$work/$1.wav")" 'BEGIN { print l + 0.4 - 1.7 }'; }

wait_up_to 60 rings || fail "the first timer did not ring: the title is '$(title)'"
sleep 0.2
record ringing 1.5
expect_heard ringing "the first alarm"
sleep "$(after_length alarm01)"
record looped 1.5
expect_heard looped "the alarm after its own length"

click_run 0 # Reset
sleep 0.2
record reset 1.5
expect_silent reset "after Reset"
wait_for counts || fail "the second timer is not counting: the title is '$(title)'"

settings_menu_item 1 # Mute
wait_up_to 15 rings || fail "the second timer did not ring: the title is '$(title)'"
face_shot 1 pulse0
record muted 1.5
expect_silent muted "the muted alarm"
# A pulse (about two seconds) rests at white and at full red for a while each, longer on a
# loaded machine, so looks a fixed time apart can all fall on the same colour: the face
# is looked at every 0.2 s, for up to six seconds, until it differs from the first look.
changed() { compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 || true; }
pulsed=""
for n in $(seq 1 30); do
  face_shot 1 "pulse$n"
  difference=$(changed pulse0 "pulse$n")
  if [ "${difference%% *}" -gt 100 ]; then
    pulsed=yes
    break
  fi
  sleep 0.2
done
[ -n "$pulsed" ] || fail "the muted timer's face does not pulse: the last look differed in $difference pixels"

settings_menu_item 3 # alarm02
sleep 0.2
record preview 1.5
expect_heard preview "the sound chosen in the Settings menu"
sleep "$(after_length alarm02)"
record after_preview 1.5
expect_silent after_preview "the chosen sound after its own length"

peaks=""
for name in counting ringing looped reset muted preview after_preview; do
  peaks+=" $name $(peak "$name"),"
done
echo "e2e: silent while counting, heard ringing and looped, silenced by Reset and Mute," \
  "the chosen sound played once; peaks:${peaks%,}"
