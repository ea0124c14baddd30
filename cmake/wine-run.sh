#!/bin/sh
# Runs a Windows program under wine, as the build's cross-compiling emulator.
#
# Wine starts a server and background services with the first program, and
# they inherit that program's standard output: whoever reads it then waits
# until they exit, a minute or more after the program has ended. So the
# server and the services are started here first, detached from our output
# (setting up the wine prefix too when it is new). When they already run,
# this costs a fraction of a second. A lock keeps programs that start at once
# from doing it twice (held by flock alone: were the services to inherit it,
# they would hold it for a minute). Wine's own messages are silenced so that
# they never mix with the program's standard error.
set -e
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
prefix=${WINEPREFIX:-$HOME/.wine}
export WINEDEBUG=-all

mkdir -p "$(dirname "$prefix")"
flock --close "$prefix.lock" sh -c '"$1" --persistent=60; "$2" wineboot' \
  sh "$wineserver" "$wine" </dev/null >/dev/null 2>&1 || true
exec "$wine" "$@"
