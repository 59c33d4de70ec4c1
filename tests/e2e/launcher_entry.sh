#!/usr/bin/env bash
# End-to-end: the taskbar entry as a dock hears it. A session bus of the test's own
# (dbus-daemon --session) carries the program's com.canonical.Unity.LauncherEntry Update
# signals to dbus-monitor. A timer of eight seconds kept paused by the last run
# (timers.dat) comes back with nothing sent; run on, its bar rises second by second with a
# count of one; it rings: urgent, and nothing more is sent while it rings on; Reset clears
# everything.
#   launcher_entry.sh PATH_TO_TARNBELL
set -euo pipefail
source "$(dirname "$0")/common.sh" "$0" "$@"

cp "$1" "$work/tarnbell"
printf 'SoundTurn=0\r\nSizeIndex=0\r\n' >"$work/settings.dat"
printf 'TarnbellTimers=1\nSlotCount=1\nSlot=paused 0:00:08 8 ???\n' >"$work/timers.dat"

start_session_bus

start_signal_monitor com.canonical.Unity.LauncherEntry

# One line per Update heard: its path and URI, then the properties in name order, as
# "PATH URI count=1 count-visible=true progress=0.25 progress-visible=true urgent=false".
updates() {
  awk '
    BEGIN { split("count count-visible progress progress-visible urgent", names, " ") }
    function finish() {
      if (line != "") { for (i = 1; i <= 5; i++) line = line " " names[i] "=" props[names[i]]; print line }
      line = ""; delete props
    }
    /^signal / { finish(); if ($0 ~ /member=Update/) { match($0, /path=[^;]*/); line = substr($0, RSTART + 5, RLENGTH - 5) } next }
    line == "" { next }
    /^   string "application:/ { gsub(/"/, "", $2); line = line " " $2; next }
    /^         string / { gsub(/"/, "", $2); key = $2; next }
    /^         variant / { props[key] = $NF; next }
    END { finish() }
  ' "$work/monitor.log"
}
update_count() { updates | wc -l; }
last_update() { updates | tail -n 1; }
# The property NAME of an update line.
property() { tr ' ' '\n' <<<"$1" | sed -n "s/^$2=//p"; }

start_program
# The window shows once the kept timers are back; a second more for anything sent late.
sleep 1
[ "$(update_count)" -eq 0 ] || fail "a paused timer sent updates: $(updates)"

click_run 0 # runs on
urgent() { [ "$(property "$(last_update)" urgent)" = true ]; }
wait_up_to 60 urgent || fail "the ringing timer is not urgent: $(updates)"
ringing=$(update_count)
# Its start and at least one step of the bar before the alarm.
[ "$ringing" -ge 3 ] || fail "the bar did not move while the timer ran: $(updates)"
# Ringing on, a second over and more: the taskbar has nothing new to hear.
sleep 2.5
[ "$(update_count)" -eq "$ringing" ] || fail "updates while nothing changed: $(updates)"

click_run 0 # Reset
cleared() { [ "$(update_count)" -gt "$ringing" ]; }
wait_up_to 30 cleared || fail "Reset sent nothing: $(updates)"

# The whole story: the bar rising while the timer runs, urgent without a bar while it
# rings, everything hidden after Reset; each from the program's own path for its entry.
expected_cleared="count=0 count-visible=false progress=0 progress-visible=false urgent=false"
expected_ringing="count=0 count-visible=false progress=0 progress-visible=false urgent=true"
previous=-1
line=0
while read -r path uri properties; do
  line=$((line + 1))
  [ "$path $uri" = "/example/tarnbell/Tarnbell/LauncherEntry application://example.tarnbell.Tarnbell.desktop" ] ||
    fail "update $line from another path or for another entry: $path $uri"
  if [ "$line" -eq $((ringing + 1)) ]; then
    [ "$properties" = "$expected_cleared" ] || fail "after Reset: $properties"
  elif [ "$line" -eq "$ringing" ]; then
    [ "$properties" = "$expected_ringing" ] || fail "while ringing: $properties"
  else
    [[ "$properties" =~ ^count=1\ count-visible=true\ progress=([0-9.e-]+)\ progress-visible=true\ urgent=false$ ]] ||
      fail "update $line of a running timer: $properties"
    progress=${BASH_REMATCH[1]}
    awk -v p="$progress" -v q="$previous" 'BEGIN { exit !(p > q && p < 1) }' ||
      fail "the bar went from $previous to $progress: $(updates)"
    previous=$progress
  fi
done < <(updates)
[ "$line" -eq $((ringing + 1)) ] || fail "updates after the one of Reset: $(updates)"

echo "e2e: $line updates: the bar rose to $previous, urgent while ringing, cleared after Reset"
