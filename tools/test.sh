#!/usr/bin/env bash
# Installs what is missing, builds the sanitizer build and runs the whole test suite.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/tools/install-deps.sh"
jobs="$(nproc)"
cmake -S "$root" -B "$root/build/test" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMONEYRUN_SANITIZE=ON -DMONEYRUN_BENCH=OFF
cmake --build "$root/build/test" -j "$jobs"
# Rendering and audio tests need no display or sound card.
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
ctest --test-dir "$root/build/test" --output-on-failure -j "$jobs"
"$root/tools/fuzz.sh" --time 30
