#!/usr/bin/env bash
# fuzz.sh [SECONDS]: fuzzes each text that the game reads under ASan and UBSan, for ten minutes by default. The fuzzers
# run side by side when the machine has a core for each, one after another otherwise; each one's output goes to the
# terminal as it finishes, and the script fails if any of them has found something.
set -euo pipefail
cd "$(dirname "$0")/.."
subjects=(save preferences roster cards)

cmake --preset sanitize --log-level=WARNING >/dev/null
cmake --build --preset sanitize --target "${subjects[@]/#/kestrava-fuzz-}"

# Leaves out the news of each input that added coverage, but keeps the final coverage and any report of a fault.
fuzz() {
    scripts/run_fuzzer.sh "build/sanitize/bin/kestrava-fuzz-$1" -max_total_time="${2:-600}" -print_final_stats=1 2>&1 |
        grep -vE $'^(#[0-9]+\t(NEW|REDUCE|pulse) |\tNEW_FUNC)'
}

if (($(nproc) < ${#subjects[@]})); then
    for subject in "${subjects[@]}"; do
        echo "== $subject"
        fuzz "$subject" "$@"
    done
    exit 0
fi

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
declare -A runs
for subject in "${subjects[@]}"; do
    fuzz "$subject" "$@" >"$logs/$subject" 2>&1 &
    runs[$subject]=$!
done
failed=0
for subject in "${subjects[@]}"; do
    status=0
    wait "${runs[$subject]}" || status=$?
    echo "== $subject"
    cat "$logs/$subject"
    ((status == 0)) || { echo "== $subject failed with status $status"; failed=1; }
done
exit $failed
