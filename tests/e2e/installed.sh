#!/usr/bin/env bash
# End-to-end: the program as a user gets it, installed.
#   installed.sh install BUILD_DIR   cmake --install into a temporary prefix
#   installed.sh package BUILD_DIR   the build's Debian package, unpacked into a temporary root
# It runs as the unprivileged user nobody with HOME in a temporary directory: the window
# carries the icon and the application id as its class; "alarm02" is chosen in the Settings
# menu and the window closed; settings.dat then lies in that HOME's configuration directory
# and nowhere in the installed tree, and a restart keeps the choice. The sound module comes
# from the installed tree's private directory.
set -euo pipefail

if [ "$(id -u)" -ne 0 ]; then
  echo "e2e: only root can run the program as nobody; skipped" >&2
  exit 77
fi

source "$(dirname "$0")/common.sh" "$0" "$@"

mode=$1
build=$2
app_id=example.tarnbell.Tarnbell
root="$work/root"
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
chmod 755 "$work"

case "$mode" in
  install)
    cmake --install "$build" --prefix "$root/usr" >/dev/null
    ;;
  package)
    (cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work/pkg" >/dev/null 2>&1) ||
      fail "cpack failed"
    deb=$(ls "$work"/pkg/tarnbell_*_*.deb)
    files=$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '/$' | sort)
    expected=$( (
      echo ./usr/bin/tarnbell
      echo ./usr/lib/$multiarch/tarnbell/tarnbell_sound.so
      echo ./usr/lib/$multiarch/tarnbell/tarnbell_speech.so
      echo ./usr/share/applications/$app_id.desktop
      echo ./usr/share/metainfo/$app_id.metainfo.xml
      for s in 16 22 24 32 48 64 128 256; do echo ./usr/share/icons/hicolor/${s}x$s/apps/$app_id.png; done
      echo ./usr/share/icons/hicolor/scalable/apps/$app_id.svg
      echo ./usr/share/bash-completion/completions/tarnbell
      echo ./usr/share/dbus-1/interfaces/example.tarnbell.Tarnbell.xml
      echo ./usr/share/man/man1/tarnbell.1.gz
      echo ./usr/share/doc/tarnbell/changelog.gz
      echo ./usr/share/doc/tarnbell/copyright
      for w in alarm01 alarm02 alarm03 sethand; do echo ./usr/share/tarnbell/sounds/$w.wav; done
    ) | sort)
    [ "$files" = "$expected" ] || fail "the package holds: $files"
    depends=$(dpkg-deb -f "$deb" Depends)
    for needed in libqt6widgets6 libpulse0 libqt6texttospeech6 libspng0 qt6-qpa-plugins fonts-liberation2; do
      grep -q "$needed" <<<"$depends" || fail "the package does not depend on $needed: $depends"
    done
    dpkg-deb -x "$deb" "$root"
    ;;
  *) fail "unknown mode $mode" ;;
esac

exe="$root/usr/bin/tarnbell"
[ -x "$exe" ] || fail "no $exe"
touch "$work/installed-at"

# nobody's own HOME, display access and run-time directory.
home="$work/home"
mkdir -p "$home/runtime"
chmod 700 "$home/runtime"
cp "$XAUTHORITY" "$home/.Xauthority"
chown -R nobody "$home"

# Without a bus address libdbus would start a bus of its own through dbus-launch, forking
# the program; a sanitized program's child can hang before it runs dbus-launch, and the
# program with it, before it shows a window.
start_installed() {
  setpriv --reuid=nobody --regid=nogroup --clear-groups \
    env -i HOME="$home" DISPLAY="$DISPLAY" XAUTHORITY="$home/.Xauthority" \
    XDG_RUNTIME_DIR="$home/runtime" DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS" \
    PATH=/usr/bin:/bin LSAN_OPTIONS="$LSAN_OPTIONS" "$exe" &
  pid=$!
  wait_for xdotool search --all --onlyvisible --pid "$pid" --name '^Tarnbell$' || fail "no window appeared"
  window=$(xdotool search --all --onlyvisible --pid "$pid" --name '^Tarnbell$' | head -n 1)
  xdotool windowfocus --sync "$window"
}

start_installed
xprop -id "$window" WM_CLASS | grep -q "\"tarnbell\", \"$app_id\"" ||
  fail "the window class is $(xprop -id "$window" WM_CLASS)"
has_icon() { xprop -id "$window" _NET_WM_ICON | grep -q "Icon (16 x 16)"; }
wait_for has_icon || fail "the window shows no 16 x 16 icon"

# Settings, right of Timer in the menu bar; Down steps from the top of the menu: Mute, then
# the alarm sounds in name order.
open_menu 80
xdotool key Down Down Down Return
# Its preview loads the sound module from the installed tree, not from the build.
module="$root/usr/lib/$multiarch/tarnbell/tarnbell_sound.so"
module_loaded() { grep -qF "$module" "/proc/$pid/maps"; }
wait_for module_loaded || fail "the program did not load $module"
exit_through_menu

settings="$home/.config/tarnbell/settings.dat"
[ -f "$settings" ] || fail "no settings.dat in the configuration directory"
grep -q $'^AlarmWav=alarm02\r$' "$settings" || fail "settings.dat holds: $(cat "$settings")"
[ "$(stat -c %U "$settings")" = nobody ] || fail "settings.dat belongs to $(stat -c %U "$settings")"
written=$(find "$root" -newer "$work/installed-at" -print)
[ -z "$written" ] || fail "the program wrote into the installed tree: $written"

# A restart reads the choice back, and writes it again at the close.
rm "$settings"
printf 'SoundTurn=1\r\nAlarmWav=alarm02\r\nSizeIndex=0\r\n' >"$settings"
chown nobody "$settings"
start_installed
exit_through_menu
grep -q $'^AlarmWav=alarm02\r$' "$settings" || fail "after a restart settings.dat holds: $(cat "$settings")"
grep -q $'^SizeIndex=0\r$' "$settings" || fail "the restart did not read settings.dat: $(cat "$settings")"
echo "e2e ($mode): nobody's choice of alarm02 went to ~/.config/tarnbell/settings.dat and stayed"
