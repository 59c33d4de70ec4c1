#!/usr/bin/env bash
# The scalable icon is a valid SVG that draws the same icon as the largest PNG: rendered by
# librsvg at 256 px, it differs from icon-256.png by less than 2 % (root mean square).
#   icon_svg.sh RESOURCES_DIR
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rsvg-convert -w 256 -h 256 "$1/icon.svg" -o "$work/icon.png"
# compare prints "ABSOLUTE (NORMALISED)" on standard error and exits 1 when the images differ.
difference=$(compare -metric RMSE "$work/icon.png" "$1/icon-256.png" null: 2>&1 | sed -n 's/.*(\(.*\))/\1/p' || true)
[ -n "$difference" ] || { echo "icon_svg: compare gave no measure" >&2; exit 1; }
awk -v d="$difference" 'BEGIN { exit !(d < 0.02) }' ||
  { echo "icon_svg: icon.svg differs from icon-256.png by $difference" >&2; exit 1; }
echo "icon.svg draws icon-256.png within $difference"
