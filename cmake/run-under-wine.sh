#!/bin/sh
# Runs a Windows program under Wine, quietly and within a time limit:
#   run-under-wine.sh PREFIX PROGRAM [ARGUMENTS...]
# PREFIX is made on first use, by one caller while the others wait.
set -eu
prefix=$1
shift
export WINEPREFIX="$prefix"
# Installs neither Mono nor Gecko, and makes no desktop menu entries.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export WINEDEBUG=-all
unset DISPLAY WAYLAND_DISPLAY
if [ ! -f "$prefix/system.reg" ]; then
    mkdir -p "$(dirname "$prefix")"
    flock "$prefix.lock" sh -c '[ -f "$WINEPREFIX/system.reg" ] || { timeout 300 wine wineboot --init && timeout 60 wineserver --wait; }' >/dev/null 2>&1
fi
exec timeout "${MENSORA_WINE_SECONDS:-600}" wine "$@"
