#!/usr/bin/env bash
# The long forms of the kill test and the soak, on the sanitizer build's moneyrun.
#   tools/long_test.sh kill [KILLS] [SEED]   killed KILLS times (default 1000) while it plays;
#                                            SEED replays the kill plan of an earlier run
#   tools/long_test.sh soak [LEVELS]         plays LEVELS levels (default 1000); memory every 100 levels
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/test"
case "${1:-}" in
  kill) target=game_app_save_kill_tests program=tests/game/app/save/game_app_save_kill_tests
        export MONEYRUN_KILLS="${2:-1000}"
        if [[ $# -ge 3 ]]; then export MONEYRUN_KILL_SEED="$3"; fi ;;
  soak) target=game_player_autoplay_soak_tests program=tests/game/player/autoplay/game_player_autoplay_soak_tests
        export MONEYRUN_SOAK_LEVELS="${2:-1000}" ;;
  *) sed -n '2,5p' "$0"; exit 2 ;;
esac
if [[ ! -f "$build/build.ninja" ]]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMONEYRUN_SANITIZE=ON -DMONEYRUN_BENCH=OFF
fi
cmake --build "$build" -j "$(nproc)" --target moneyrun "$target"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
exec "$build/$program"
