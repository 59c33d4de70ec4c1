#!/usr/bin/env bash
# End-to-end: the files of a program directory are written by one copy, whoever runs it.
# Under Xvfb, a start removes the temporary files that killed saves left (and nothing of
# the user's). Run as root, it also checks that a copy started by nobody in the same
# folder leaves at once while root's copy runs, and that nobody's own two starts, without a
# runtime directory and with the usual fallback name taken by another user, find each
# other: the second brings the first forward and leaves.
#   files_guard.sh PATH_TO_TARNBELL
set -euo pipefail
source "$(dirname "$0")/common.sh" "$0" "$@"

cp "$1" "$work/tarnbell"
printf 'SizeIndex=0\r\n' >"$work/settings.dat"
printf 'half a save' >"$work/timers.dat.saving-AbC123"
printf 'Volume=' >"$work/alarm.dat.saving-XyZ789"
printf 'mine' >"$work/timers.dat.backup"
start_program
[ ! -e "$work/timers.dat.saving-AbC123" ] || fail "the start left the leftover of a killed save"
[ ! -e "$work/alarm.dat.saving-XyZ789" ] || fail "the start left the leftover of a killed save of alarm.dat"
[ "$(cat "$work/timers.dat.backup")" = mine ] || fail "the start touched timers.dat.backup"
echo "e2e: the start removed a killed save's temporary file and kept the user's own"

if [ "$(id -u)" != 0 ]; then
  exit_through_menu
  echo "e2e: not root: the checks with another user are skipped"
  exit 0
fi

# Runs a command as nobody, without a display or a runtime directory.
as_nobody=(setpriv --reuid=nobody --regid=nogroup --clear-groups -- env -u XDG_RUNTIME_DIR
  QT_QPA_PLATFORM=offscreen ${ASAN_OPTIONS:+ASAN_OPTIONS="$ASAN_OPTIONS"} LSAN_OPTIONS="$LSAN_OPTIONS")

chmod 755 "$work"
mkdir -m 1777 "$work/tmp"
status=0
timeout 20 "${as_nobody[@]}" HOME="$work/tmp" TMPDIR="$work/tmp" "$work/tarnbell" 2>"$work/nobody.log" ||
  status=$?
[ "$status" = 0 ] || fail "nobody's copy beside root's ended with status $status: $(cat "$work/nobody.log")"
grep -q "perhaps another user's" "$work/nobody.log" || fail "nobody's copy said: $(cat "$work/nobody.log")"
kill -0 "$pid" 2>/dev/null || fail "root's copy is gone"
exit_through_menu
echo "e2e: nobody's copy left while root's ran with the same files"

# Qt's runtime directory for nobody would be $TMPDIR/runtime-nobody, taken here by root.
mkdir -m 1777 "$work/tmp2"
mkdir -m 700 "$work/tmp2/runtime-nobody"
mkdir "$work/nobody"
cp "$1" "$work/nobody/tarnbell"
chown -R nobody "$work/nobody"
"${as_nobody[@]}" HOME="$work/nobody" TMPDIR="$work/tmp2" "$work/nobody/tarnbell" 2>"$work/first.log" &
pid=$!
listening() { [ -n "$(find "$work/tmp2" -maxdepth 2 -type s -user nobody)" ]; }
wait_for listening || fail "nobody's first copy did not listen: $(cat "$work/first.log")"
status=0
timeout 20 "${as_nobody[@]}" HOME="$work/nobody" TMPDIR="$work/tmp2" "$work/nobody/tarnbell" \
  2>"$work/second.log" || status=$?
[ "$status" = 0 ] || fail "nobody's second start ended with status $status: $(cat "$work/second.log")"
! grep -q "does not answer" "$work/second.log" || fail "the second start said: $(cat "$work/second.log")"
kill -0 "$pid" 2>/dev/null || fail "nobody's first copy is gone: $(cat "$work/first.log")"
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
pid=""
[ "$status" = 0 ] || fail "nobody's first copy ended with status $status: $(cat "$work/first.log")"
echo "e2e: without a runtime directory of its own, nobody's second start found the first"
