#!/usr/bin/env bash
# Builds the fuzz targets with clang under AddressSanitizer and UBSan and runs
# each for a bounded number of inputs of up to 64 KB, starting from its seed
# files. The libraries the targets reach are instrumented as well.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${FUZZ_RUNS:-20000}
seconds=${FUZZ_SECONDS:-60}
if [ ! -f tests/fuzz/CMakeLists.txt ]; then
  exit 0
fi
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja \
  -DSPC_BUILD_FUZZ=ON -DSPC_BUILD_TESTS=OFF -DSPC_BUILD_BENCH=OFF \
  -DSPC_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build-fuzz --target fuzz_all
status=0
for target in build-fuzz/bin/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  seeds=tests/fuzz/seeds/${name#fuzz_}
  corpus=$(mktemp -d)
  [ -d "$seeds" ] && cp -r "$seeds"/. "$corpus"/
  echo "fuzzing $name for $runs inputs or $seconds seconds"
  if ! "$target" -runs="$runs" -max_total_time="$seconds" -max_len=65536 -timeout=10 "$corpus" >"$corpus.log" 2>&1; then
    tail -40 "$corpus.log"
    status=1
  fi
  rm -rf "$corpus" "$corpus.log"
done
exit $status
