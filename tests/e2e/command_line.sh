#!/usr/bin/env bash
# End-to-end: the built program answers --help and --version on standard output and leaves
# with status 0, refuses an unknown option or a bad time on standard error with status 2,
# and says with status 1 that no copy runs for a command that only asks, all without a
# display, and without writing a file or opening the one-instance socket.
#   command_line.sh PROGRAM
set -euo pipefail
e2e_dir=$(cd "$(dirname "$0")" && pwd)
export LSAN_OPTIONS="suppressions=$e2e_dir/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime" "$work/home" "$work/program"
# A copy, so that anything written beside the program would show.
cp "$1" "$work/program/tarnbell"

fail() {
  echo "e2e: $*" >&2
  exit 1
}

# Whether FILE holds a line matching PATTERN; '^$' asks for an empty file.
holds() {
  if [ "$2" = '^$' ]; then
    [ ! -s "$1" ]
  else
    grep -Eq -- "$2" "$1"
  fi
}

# arguments | status | what standard output holds | what standard error holds
cases=(
  "--help|0|^Usage: tarnbell \[OPTION\]|^$"
  "-h|0|--version  *show the version|^$"
  "--version|0|^Tarnbell [0-9]+\.[0-9]+$|^$"
  "-v|0|^Tarnbell [0-9]+\.[0-9]+$|^$"
  "-platform offscreen --version|0|^Tarnbell |^$"
  "--bogus|2|^$|^tarnbell: Unknown option 'bogus'\.$"
  "abc|2|^$|^tarnbell: Cannot read the time 'abc': "
  "--pause 9|2|^$|^tarnbell: No timer '9': give its number, 1 to 5\.$"
  "--list extra|2|^$|^tarnbell: Unexpected argument 'extra'\.$"
  "--list|1|^$|^tarnbell: Tarnbell is not running$"
  "--reset 1|1|^$|^tarnbell: Tarnbell is not running$"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r arguments status out_pattern err_pattern <<<"$entry"
  set +e
  # shellcheck disable=SC2086 # the arguments are words
  env -u DISPLAY -u WAYLAND_DISPLAY HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" \
    timeout 30 "$work/program/tarnbell" $arguments >"$work/out" 2>"$work/err"
  got=$?
  set -e
  [ "$got" = "$status" ] ||
    fail "tarnbell $arguments left with status $got, not $status: $(cat "$work/out" "$work/err")"
  holds "$work/out" "$out_pattern" ||
    fail "tarnbell $arguments printed on standard output: $(cat "$work/out")"
  holds "$work/err" "$err_pattern" ||
    fail "tarnbell $arguments printed on standard error: $(cat "$work/err")"
done
left=$(cd "$work" && find program runtime home -mindepth 1 ! -path program/tarnbell)
[ -z "$left" ] || fail "answering the command line left files behind: $left"
echo "e2e: --help and --version answered without a display, bad options refused with status 2"
