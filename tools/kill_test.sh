#!/usr/bin/env bash
# The kill test's long form: the sanitizer build's moneyrun, killed KILLS times
# (default 1000) while it plays; SEED replays the kill plan of an earlier run.
#   tools/kill_test.sh [KILLS] [SEED]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/test"
if [[ ! -f "$build/build.ninja" ]]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMONEYRUN_SANITIZE=ON -DMONEYRUN_BENCH=OFF
fi
cmake --build "$build" -j "$(nproc)" --target moneyrun game_app_save_kill_tests
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export MONEYRUN_KILLS="${1:-1000}"
if [[ $# -ge 2 ]]; then export MONEYRUN_KILL_SEED="$2"; fi
exec "$build/tests/game/app/save/game_app_save_kill_tests"
