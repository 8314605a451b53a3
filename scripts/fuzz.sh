#!/usr/bin/env bash
# fuzz.sh [SECONDS]: fuzzes each text that the game reads under ASan and UBSan, for ten minutes by default.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset sanitize --log-level=WARNING >/dev/null
for subject in save preferences roster cards; do
    echo "== $subject"
    cmake --build --preset sanitize --target "kestrava-fuzz-$subject"
    scripts/run_fuzzer.sh "build/sanitize/bin/kestrava-fuzz-$subject" -max_total_time="${1:-600}" -verbosity=0 \
        -print_final_stats=1
done
