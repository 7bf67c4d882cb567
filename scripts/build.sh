#!/usr/bin/env bash
# Configures the project into build/ (or the folder given) and builds the
# targets named after the folder, or everything when none is named:
#
#     scripts/build.sh build vedivurev batchweave   # the two programs only
#     scripts/build.sh build                        # the rest as well
#
# Both use the same build folder, so the second builds only what the first
# left out.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build}
shift || true
cmake -S . -B "$build_dir" -G Ninja >/dev/null
if [ $# -gt 0 ]; then
  cmake --build "$build_dir" --target "$@"
else
  cmake --build "$build_dir"
fi
