#!/usr/bin/env bash
# Installs what is missing, builds everything, checks the formatting and runs every test.
set -euo pipefail
cd "$(dirname "$0")"

scripts/setup.sh

echo "== Formatting"
find src tools tests bench \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -n 64 -P "$(nproc)" clang-format-16 --dry-run --Werror

echo "== The engine-free layers under ASan and UBSan"
cmake --preset sanitize --log-level=WARNING >/dev/null
cmake --build --preset sanitize --target headless_tests
ctest --preset sanitize --parallel "$(nproc)"

echo "== Everything, as released"
cmake --preset release --log-level=WARNING >/dev/null
cmake --build --preset release
ctest --preset release --parallel "$(nproc)"
