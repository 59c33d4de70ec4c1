#!/usr/bin/env bash
# End-to-end: on a screen scaled by SCALE (QT_SCALE_FACTOR) the first timer's face is, pixel
# for pixel, what render-face draws at the clock size in device pixels: stopped at 0:00,
# then set to 25 minutes by a press on the face at that minute. With TARNBELL_SHOTS set,
# the screenshots are kept in that directory.
#   sharp_faces.sh SCALE PATH_TO_TARNBELL PATH_TO_RENDER_FACE
set -euo pipefail
source "$(dirname "$0")/common.sh" "$0" "$@"
scale=$1
render_face=$3

cp "$2" "$work/tarnbell"
printf 'SizeIndex=0\r\n' >"$work/settings.dat" # the smallest size, 172

openbox --sm-disable >"$work/openbox.log" 2>&1 &
window_manager=$!
trap 'kill "$window_manager" 2>/dev/null; wait "$window_manager" 2>/dev/null; cleanup' EXIT
managed() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
wait_for managed || fail "openbox did not start"

QT_SCALE_FACTOR=$scale start_program
side=$(python3 -c "print(round(172 * $scale))")

# Renders the face render-face draws with the options as NAME-face.png and waits until
# the screen shows it (screenshot NAME.png); prints where it lies.
face_on_screen() {
  local name=$1
  shift
  # On the same scaled screen: Qt draws the numerals unhinted when it scales.
  QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=$scale "$render_face" --size "$side" "$@" --out "$work/$name-face.png"
  # The disc only: without sounds the program is muted, and at this size the "Mute" label
  # lies over the top right corner of the face's square.
  shows_face() {
    import -window root "$work/$name.png" &&
      python3 "$e2e_dir/find_picture.py" --disc "$work/$name.png" "$work/$name-face.png" >"$work/$name.at"
  }
  local shown=yes
  wait_for shows_face || shown=""
  [ -z "${TARNBELL_SHOTS:-}" ] || cp "$work/$name.png" "$work/$name-face.png" "$TARNBELL_SHOTS/"
  if [ -n "$shown" ]; then
    cat "$work/$name.at"
  else # says how the last screenshot differs
    python3 "$e2e_dir/find_picture.py" --disc "$work/$name.png" "$work/$name-face.png" >/dev/null
  fi
}
read -r x y < <(face_on_screen stopped --remaining 0) ||
  fail "the stopped face at scale $scale is not the one drawn at $side pixels"

# A press a third of the way out at 25 minutes (150 degrees from twelve) sets 25:00.
read -r px py < <(python3 -c "
import math
c = $side / 2
a = math.radians(150)
print(round($x + c + c / 1.5 * math.sin(a)), round($y + c - c / 1.5 * math.cos(a)))")
xdotool mousemove "$px" $((py + 2))
xdotool mousemove "$px" "$py"
sleep 0.2
xdotool mousedown 1
xdotool mouseup 1
read -r _ _ < <(face_on_screen set --remaining 1500) ||
  fail "after a press at 25 minutes the face at scale $scale is not the one drawn at $side pixels"

exit_through_menu
echo "e2e: at scale $scale the faces at 0:00 and 25:00 are drawn at $side device pixels, at $x,$y"
