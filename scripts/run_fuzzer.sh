#!/usr/bin/env bash
# run_fuzzer.sh FUZZER [libFuzzer options]: runs one built fuzzer from its seeds. An input that fails is left beside the
# fuzzer, which replays it when given that file.
set -euo pipefail
root=$(dirname "$0")/..
fuzzer=$1
subject=${fuzzer##*-}

corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
case $subject in
roster | cards) cp "$root/assets/data/$subject.csv" "$corpus" ;;
*) cp "$root/tests/fuzz/seeds/$subject"/* "$corpus" ;;
esac

UBSAN_OPTIONS=print_stacktrace=1 "$fuzzer" -max_len=16384 -timeout=20 -artifact_prefix="$fuzzer-" "${@:2}" "$corpus"
