#!/usr/bin/env bash
# End-to-end: the ringing timer's note is heard. A PulseAudio server of the test's own has
# two null sinks: the program's alarm plays into one, and speech-dispatcher, started here
# with its own configuration, socket and espeak-ng, speaks into the other. alarm.dat turns
# "Speak the note" on; a kept timer "Tea" with 3 s left is run and rings. Both sinks are
# recorded with parec and measured with sox: the words are heard after the first play of the
# 2.5 s alarm, as long as a short sentence takes, the alarm silent meanwhile and heard again
# after them.
# With SPOKEN_NOTE_NO_SERVICE=1 there is no speech service (an address where none listens,
# and no autospawn): the alarm rings as before and one message says why there is no voice.
#   spoken_note.sh PATH_TO_TARNBELL
set -euo pipefail
source "$(dirname "$0")/common.sh" "$0" "$@"
# libspeechd reads a list reply by searching it with strstr from its start for every line,
# and the sanitizer's strstr measures the whole rest of the reply on each call: the voice
# list of espeak-ng's every language then takes hours in the sanitizer build rather than a
# second. libspeechd is not built with the sanitizer, so its strstr is left to the C library.
# Its leaks show as its own only with the slow unwinder (Debian's libraries keep no frame
# pointers), which lsan.supp then names.
export ASAN_OPTIONS="intercept_strstr=0:fast_unwind_on_malloc=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"

cp "$1" "$work/tarnbell"
cp "$(dirname "$1")"/*.wav "$work/"
printf 'SoundTurn=1\r\nAlarmWav=alarm01\r\nSizeIndex=0\r\n' >"$work/settings.dat"
printf 'SpeakNote=1\n' >"$work/alarm.dat"
printf 'TarnbellTimers=1\nSlotCount=1\nSlot=paused 0:00:03 3 Tea\n' >"$work/timers.dat"

start_sound_server
pactl load-module module-null-sink sink_name=tarnbell_voice >/dev/null
start_helper pacat --latency-msec=50 --device=tarnbell_voice /dev/zero

# speech-dispatcher of the test's own: the server configuration and the espeak-ng module's,
# its socket, logs and pid in the temporary directory; never spawned by a client.
mkdir -p "$work/speechd/modules" "$work/speechd-log" "$work/config/speech-dispatcher"
cp /etc/speech-dispatcher/modules/espeak-ng.conf "$work/speechd/modules/"
cat >"$work/speechd/speechd.conf" <<'CONF'
AudioOutputMethod "pulse"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "en"
CONF
printf 'DisableAutoSpawn\n' >"$work/config/speech-dispatcher/speechd.conf"
export XDG_CONFIG_HOME="$work/config"
export SPEECHD_ADDRESS="unix_socket:$work/speechd.sock"
if [ -z "${SPOKEN_NOTE_NO_SERVICE:-}" ]; then
  PULSE_SINK=tarnbell_voice start_helper speech-dispatcher -s -t 0 -c unix_socket \
    -S "$work/speechd.sock" -C "$work/speechd" -L "$work/speechd-log" -P "$work/speechd.pid" \
    >"$work/speechd.log" 2>&1
  wait_for test -S "$work/speechd.sock" ||
    fail "speech-dispatcher did not start: $(cat "$work"/speechd-log/* 2>/dev/null)"
fi

# record_sink SINK NAME SECONDS: as record (common.sh), of either sink.
record_sink() {
  local bytes
  bytes=$(awk -v s="$3" 'BEGIN { printf "%d", s * 44100 * 4 }')
  { timeout 60 parec --device="$1.monitor" --raw --format=s16le --rate=44100 --channels=2 \
    --latency-msec=20 2>/dev/null || true; } | head -c "$bytes" >"$work/$2.raw"
}
sox_raw() { sox -t raw -r 44100 -e signed -b 16 -c 2 "$work/$1.raw" "${@:2}"; }
length_of() { sed -n 's/^Length (seconds): *//p'; }
# onset NAME: seconds of silence before the first sound; end NAME: seconds to the end of
# the last.
onset() {
  awk -v all="$(sox_raw "$1" -n stat 2>&1 | length_of)" \
    -v rest="$(sox_raw "$1" -n silence 1 0.005 0.5% stat 2>&1 | length_of)" \
    'BEGIN { printf "%.3f", all - rest }'
}
end_of() {
  sox_raw "$1" -n reverse silence 1 0.005 0.5% stat 2>&1 | length_of
}

title() { xdotool getwindowname "$window"; }
rings() { [ "$(title)" = Tarnbell ]; }
counts() { title | grep -Eq '^00:00:0[0-3]$'; }
windows_now() { xdotool search --all --onlyvisible --pid "$pid" 2>/dev/null | wc -l; }

start_program 2>"$work/stderr.log"
# The program ends at SIGTERM as at the session's end: at once, with status 0, and in the
# sanitizer build without a word from the sanitizers, the speaker's thread and its engine
# ended before the application.
end_cleanly() {
  kill -TERM "$pid"
  gone() { ! kill -0 "$pid" 2>/dev/null; }
  wait_up_to 20 gone || fail "the program did not end within 20 s of SIGTERM"
  local status=0
  wait "$pid" || status=$?
  pid=""
  [ "$status" = 0 ] || fail "the program ended with status $status: $(cat "$work/stderr.log")"
  ! grep -Eq 'Sanitizer|runtime error' "$work/stderr.log" ||
    fail "the sanitizers reported: $(cat "$work/stderr.log")"
}
# With the voice on, the program starts its speaker once idle after start-up, on a thread of
# its own; words due before it has its voices come a play later.
speaker_loaded() { grep -q tarnbell_speech.so "/proc/$pid/maps"; }
wait_for speaker_loaded || fail "the program did not load its speaker"
if [ -z "${SPOKEN_NOTE_NO_SERVICE:-}" ]; then
  voices_listed() { grep -q "VOICE LIST SENT" "$work/speechd.log"; }
  wait_for voices_listed || fail "the program's speaker did not reach speech-dispatcher"
fi
# Both recordings run from before the alarm to well after the first words.
record_sink tarnbell_test alarm 18 &
alarm_recorder=$!
record_sink tarnbell_voice voice 18 &
voice_recorder=$!
click_run 0
wait_for counts || fail "the timer did not run on: the title is '$(title)'"
wait_up_to 60 rings || fail "the timer did not ring: the title is '$(title)'"

if [ -n "${SPOKEN_NOTE_NO_SERVICE:-}" ]; then
  two_windows() { [ "$(windows_now)" -ge 2 ]; }
  wait_for two_windows || fail "no message about the missing voice"
  wait "$alarm_recorder" "$voice_recorder"
  [ "$(windows_now)" = 2 ] || fail "more than one message: $(windows_now) windows"
  awk -v p="$(sink_stat alarm Maximum)" 'BEGIN { exit !(p > 0.05) }' ||
    fail "the alarm was not heard without the voice: a peak of $(sink_stat alarm Maximum)"
  later=$(awk -v a="$(onset alarm)" 'BEGIN { print a + 3 }')
  awk -v p="$(sink_stat alarm Maximum "$later" 6)" 'BEGIN { exit !(p > 0.05) }' ||
    fail "the alarm did not ring on without the voice: a peak of $(sink_stat alarm Maximum "$later" 6)"
  end_cleanly
  echo "e2e: no speech service: one message, and the alarm rings on (peak $(sink_stat alarm Maximum))"
  exit 0
fi

wait "$alarm_recorder" "$voice_recorder"
alarm_at=$(onset alarm)
words_at=$(onset voice)
words_end=$(end_of voice)
words_rms=$(sink_stat voice RMS "$words_at" "$(awk -v a="$words_at" -v b="$words_end" 'BEGIN { print b - a }')")
length=$(awk -v a="$words_at" -v b="$words_end" 'BEGIN { printf "%.3f", b - a }')
# "Tea: time is up." takes about a second at espeak-ng's usual rate.
awk -v l="$length" -v r="$words_rms" 'BEGIN { exit !(l > 0.5 && l < 4 && r > 0.02) }' ||
  fail "the words last $length s at an RMS of $words_rms"
# The two recorders start within moments of each other: the words come after one play.
awk -v a="$alarm_at" -v w="$words_at" 'BEGIN { exit !(w - a > 2.2 && w - a < 9) }' ||
  fail "the alarm began at $alarm_at s, the words at $words_at s"
middle=$(awk -v a="$words_at" -v l="$length" 'BEGIN { printf "%.3f", a + 0.2 }')
quiet=$(sink_stat alarm Maximum "$middle" "$(awk -v l="$length" 'BEGIN { print l - 0.4 }')")
awk -v p="$quiet" 'BEGIN { exit !(p < 0.01) }' || fail "the alarm played over the words: a peak of $quiet"
after=$(sink_stat alarm Maximum "$(awk -v e="$words_end" 'BEGIN { print e + 0.5 }')" 1)
awk -v p="$after" 'BEGIN { exit !(p > 0.05) }' || fail "the alarm did not go on after the words: a peak of $after"
[ "$(windows_now)" = 1 ] || fail "a message came with the voice"
end_cleanly

echo "e2e: alarm from $alarm_at s, words from $words_at s for $length s at an RMS of" \
  "$words_rms; the alarm's peak under them $quiet, after them $after"
