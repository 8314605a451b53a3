#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/scripts/setup.sh"
(cd "$root" && cmake --preset release --log-level=WARNING >/dev/null &&
    cmake --build --preset release --target kestrava baked_assets)
exec "$root/build/release/bin/kestrava" "$@"
