#!/usr/bin/env bash
# The soak's long form: the sanitizer build's moneyrun plays LEVELS levels
# (default 1000) headless; memory is reported every 100 levels.
#   tools/soak.sh [LEVELS]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/test"
if [[ ! -f "$build/build.ninja" ]]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMONEYRUN_SANITIZE=ON -DMONEYRUN_BENCH=OFF
fi
cmake --build "$build" -j "$(nproc)" --target moneyrun game_player_autoplay_soak_tests
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export MONEYRUN_SOAK_LEVELS="${1:-1000}"
exec "$build/tests/game/player/autoplay/game_player_autoplay_soak_tests"
