#!/usr/bin/env bash
# The layers are one-way: platform and myimage at the bottom, then layout, face, desktop,
# app.
# Fails, naming the line, when a lower layer includes a header from a higher one.
set -euo pipefail
src=${1:?usage: layers.sh SRC_DIR}
status=0
check() { # layer, then the layers it must not include
    local layer=$1
    shift
    for above in "$@"; do
        if grep -rn "#include \"$above/" "$src/$layer"; then
            echo "$layer must not include $above/" >&2
            status=1
        fi
    done
}
check myimage layout face desktop app
check platform layout face desktop app
check layout face desktop app
check face desktop app
check desktop app
# The raster library knows nothing of Qt.
if grep -rn "#include <Q" "$src/myimage"; then
    echo "myimage must not include Qt" >&2
    status=1
fi
exit $status
