#!/usr/bin/env bash
# Sets up what is missing, builds, and runs the main job on the bundled example:
# the example dashboard in a window where there is a display, otherwise a web
# page run of it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh build
example="$PWD/examples/Example.dsh"

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/bin/vedivurev "$example"
fi

status=0
build/bin/vedivurev "/jpeg \"$example\"" || status=$?
case $status in
  0) echo "Web pages of the example dashboard were made (see the web settings in docs/editor.md for where)." ;;
  1) echo "The example dashboard opened, but this build cannot make web pages yet (see docs/status.md)." ;;
  *) echo "The example dashboard could not be opened (exit status $status)."; exit "$status" ;;
esac
