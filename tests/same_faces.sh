#!/usr/bin/env bash
# A cross-built render-face draws the faces the build machine's own render-face draws, byte
# for byte: sizes across the range, times on both sides of the hour, counting, blinking.
#   same_faces.sh NATIVE_RENDER_FACE CROSS_COMMAND...   (CROSS_COMMAND: emulator and program)
set -euo pipefail
native=${1:?usage: same_faces.sh NATIVE_RENDER_FACE CROSS_COMMAND...}
shift
cross=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
faces=0
differ=0
for size in 16 23 48 97 172 256 511; do
  for face in "0" "1" "59" "61" "1799 --blink 128" "3599" "3600" "5100" "43199" \
    "1 --counting" "3661 --counting --blink 255"; do
    read -r -a options <<<"--size $size --remaining $face"
    name="$size-${face// /_}.png"
    "$native" "${options[@]}" --out "$work/native-$name"
    "${cross[@]}" "${options[@]}" --out "$work/cross-$name"
    faces=$((faces + 1))
    if ! cmp -s "$work/native-$name" "$work/cross-$name"; then
      echo "same_faces: ${options[*]} differs from the native face" >&2
      differ=$((differ + 1))
    fi
  done
done
echo "same_faces: $((faces - differ)) of $faces faces equal the native ones"
[ "$differ" -eq 0 ]
