#!/bin/sh
# Compares what two builds draw and publish: every picture of paint_pictures
# (exact pixels, before any encoding) and a "/jpeg " run of each bundled
# example (its pages, pictures and the settings it leaves). Give the two
# folders that hold the programs and libraries, e.g. a copy of build/bin made
# before a change, and build/bin. Exits 1 when anything differs.
set -eu
[ $# -eq 2 ] || { echo "usage: $0 <first bin folder> <second bin folder>" >&2; exit 2; }
source_folder=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run_build() {
    bin=$(cd "$1" && pwd)
    # The same folder for both builds: the pages name the dashboard's path.
    out="$work/run"
    mkdir -p "$out/home" "$out/runtime"
    chmod 700 "$out/runtime"
    HOME="$out/home" XDG_RUNTIME_DIR="$out/runtime" QT_QPA_PLATFORM=offscreen \
        "$bin/paint_pictures" "$out/pictures" 2>/dev/null
    cp -r "$source_folder/examples" "$out/examples"
    for dashboard in "$out"/examples/*.dsh; do
        (cd "$out/examples" && HOME="$out/home" XDG_RUNTIME_DIR="$out/runtime" \
            QT_QPA_PLATFORM=offscreen "$bin/vedivurev" "/jpeg \"$dashboard\"" 2>/dev/null)
    done
    rm -rf "$out/runtime"
    mv "$out" "$work/$2"
}

run_build "$1" first
run_build "$2" second
if diff -r "$work/first" "$work/second"; then
    echo "same: $(find "$work/first" -type f | wc -l) files"
else
    exit 1
fi
