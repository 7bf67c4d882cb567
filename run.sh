#!/usr/bin/env bash
# Sets up what is missing, builds, and runs the main job on the bundled example.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh build
if [ -x build/bin/vedivurev ] && [ -f examples/Example.dsh ]; then
  if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec build/bin/vedivurev "$PWD/examples/Example.dsh"
  fi
  out="$PWD/build/example-web"
  mkdir -p "$out"
  build/bin/vedivurev "/jpeg \"$PWD/examples/Example.dsh\""
  echo "Web pages of the example dashboard are in $out"
else
  echo "Built the platform layer into build/."
  echo "The programs (vedivurev, batchweave) are not built yet: so far the"
  echo "project provides the runtime layer, the settings and registry stores"
  echo "and the shared helpers, which the test suite exercises (./test.sh)."
fi
