#!/usr/bin/env bash
# Sets up what is missing, builds the two programs with their libraries and
# what they read at run time (the help document and the tips file), but no
# tests or benchmarks (./test.sh adds those in the same build folder), and
# runs the main job on the bundled example: the example dashboard in a window
# where there is a display, otherwise its web pages (and those of the
# dashboard it nests, so the link between them works). The example is copied
# into build/example first, so the run never changes the bundled files, and
# the run keeps its settings in build/run-config.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh build vedivurev batchweave

example_dir="$PWD/build/example"
rm -rf "$example_dir"
mkdir -p "$example_dir"
cp examples/* "$example_dir/"
export XDG_CONFIG_HOME="$PWD/build/run-config"
mkdir -p "$XDG_CONFIG_HOME"
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR="$PWD/build/run-runtime"
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
fi

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/bin/vedivurev "$example_dir/Example.dsh"
fi

for dashboard in Sites Example; do
  status=0
  build/bin/vedivurev "/jpeg \"$example_dir/$dashboard.dsh\"" || status=$?
  if [ "$status" -ne 0 ]; then
    echo "The web pages of $dashboard.dsh could not be made (exit status $status)." >&2
    exit "$status"
  fi
done
echo "The example dashboard's web page: $example_dir/Example_dsh.htm"
