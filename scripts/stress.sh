#!/usr/bin/env bash
# Runs every trial of kestrava-stress at its full size; the monkey plays under ASan and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."

for preset in release sanitize; do
    cmake --preset $preset --log-level=WARNING >/dev/null
    cmake --build --preset $preset --target kestrava-stress baked_assets
done

build/release/bin/kestrava-stress kill
build/release/bin/kestrava-stress full-disk
build/release/bin/kestrava-stress clock
build/release/bin/kestrava-stress memory
UBSAN_OPTIONS=print_stacktrace=1 build/sanitize/bin/kestrava-stress monkey
UBSAN_OPTIONS=print_stacktrace=1 build/sanitize/bin/kestrava-stress --seed -9223372036854775808 monkey 200
