#!/usr/bin/env bash
# Runs a command as an unprivileged user, for tests about file permissions, which do not
# bind root: as root it drops to nobody, with a temporary directory of nobody's own;
# as anyone else it runs the command as it is.
#   as_nobody.sh COMMAND [ARGS...]
set -euo pipefail
if [ "$(id -u)" != 0 ]; then
  exec "$@"
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
chown nobody "$tmp"
setpriv --reuid=nobody --regid=nogroup --clear-groups --reset-env -- \
  env TMPDIR="$tmp" HOME="$tmp" XDG_RUNTIME_DIR="$tmp" QT_QPA_PLATFORM=offscreen \
  ${ASAN_OPTIONS:+ASAN_OPTIONS="$ASAN_OPTIONS"} ${LSAN_OPTIONS:+LSAN_OPTIONS="$LSAN_OPTIONS"} "$@"
