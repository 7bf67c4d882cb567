#!/usr/bin/env bash
# Sets up what is missing, builds everything (adding the tests and benchmarks
# to what ./run.sh built in the same folder) and runs every test, then the
# fuzz targets for a bounded number of inputs.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh build
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j"$(nproc)" --timeout 300
scripts/fuzz.sh
echo "All tests passed."
