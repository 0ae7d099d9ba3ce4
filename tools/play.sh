#!/usr/bin/env bash
# Installs what is missing, builds the game (release) and starts it. Extra arguments go to the game.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/tools/install-deps.sh"
cmake -S "$root" -B "$root/build/play" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMONEYRUN_TESTS=OFF -DMONEYRUN_BENCH=OFF
cmake --build "$root/build/play" --target moneyrun
exec "$root/build/play/moneyrun" --content "$root/content" "$@"
