#!/usr/bin/env bash
# End-to-end: saves through symbolic links. Under Xvfb with openbox, settings.dat is a link
# into a folder of the user's (as in a dotfile repository) and timers.dat a link to a file
# that does not exist. Adding a timer says once that the timers cannot be kept, and makes
# no file for the link; closing writes the settings into the linked file and keeps the
# link. Run as root, a settings.dat linked to nobody's file is refused at the close with
# one message, and nobody's file stays as it was.
#   linked_files.sh PATH_TO_TARNBELL
set -euo pipefail
source "$(dirname "$0")/common.sh" "$0" "$@"

cp "$1" "$work/tarnbell"
mkdir "$work/repo"
printf 'SizeIndex=0\r\n' >"$work/repo/tarnbell-settings"
ln -s repo/tarnbell-settings "$work/settings.dat"
ln -s repo/gone.dat "$work/timers.dat"
start_window_manager
start_program

boxes() { [ "$(xdotool search --all --onlyvisible --pid "$pid" --name '^Tarnbell$' | wc -l)" = "$1" ]; }
xdotool key --window "$window" ctrl+a
wait_for boxes 2 || fail "no message said that the timers cannot be kept"
xdotool key Return
wait_for boxes 1 || fail "the message did not close"
xdotool windowfocus --sync "$window"
xdotool key --window "$window" ctrl+a
sleep 1
boxes 1 || fail "a second message followed the first"
[ ! -e "$work/repo/gone.dat" ] || fail "the save made the missing target of timers.dat"
exit_through_menu
[ -L "$work/settings.dat" ] || fail "settings.dat is no longer a link"
expected=$(printf 'SoundTurn=0\r\nAlarmWav=\r\nSizeIndex=0\r\n')
[ "$(cat "$work/repo/tarnbell-settings")" = "$expected" ] ||
  fail "the linked file holds: $(od -c "$work/repo/tarnbell-settings" | head)"
[ "$(ls -A "$work/repo")" = tarnbell-settings ] || fail "the repository holds: $(ls -A "$work/repo")"
echo "e2e: the settings went through the link, and the link to nothing got no file"

if [ "$(id -u)" != 0 ]; then
  echo "e2e: not root: the link to another user's file is not tried"
  exit 0
fi
printf 'SizeIndex=0\r\n' >"$work/repo/theirs"
chown nobody "$work/repo/theirs"
ln -sf repo/theirs "$work/settings.dat"
rm "$work/timers.dat"
start_program
open_menu 12
xdotool key Up Return
message() { xdotool search --all --onlyvisible --pid "$pid" --name "^Tarnbell$" | grep -vx "$window"; }
wait_for message || fail "no message at the close"
xdotool key Return
gone() { ! kill -0 "$pid" 2>/dev/null; }
wait_for gone || fail "the program did not end after the message"
wait "$pid" || fail "the program ended with an error"
pid=""
[ "$(cat "$work/repo/theirs")" = "$(printf 'SizeIndex=0\r\n')" ] ||
  fail "nobody's file holds: $(od -c "$work/repo/theirs" | head)"
[ "$(stat -c %U "$work/repo/theirs")" = nobody ] || fail "nobody's file changed hands"
echo "e2e: run as root, the link to nobody's file was refused and the file left as it was"
