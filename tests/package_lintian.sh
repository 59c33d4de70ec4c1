#!/usr/bin/env bash
# The build's Debian package passes lintian with every tag shown (pedantic, informational
# and experimental ones too): any tag at all fails the test.
#   package_lintian.sh BUILD_DIR
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && cpack --config "$1/CPackConfig.cmake" -B "$work/pkg" >"$work/cpack.log" 2>&1) ||
  { cat "$work/cpack.log" >&2; echo "package_lintian: cpack failed" >&2; exit 1; }
deb=$(ls "$work"/pkg/tarnbell_*_*.deb)
# lintian warns on standard error that it runs as root, as CI does; that is no tag.
lintian --pedantic --display-info --display-experimental \
  --fail-on error,warning,info,pedantic,experimental "$deb" 2>/dev/null
echo "lintian: $(basename "$deb") shows no tag"
