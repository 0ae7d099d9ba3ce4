#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole test suite twice:
# in the sanitizer build (build/test: address and undefined-behaviour checks)
# and in a plain optimised build (build/plain: no sanitizers), since a fault
# can show in one configuration only. The tests set the environment they need
# (no display, no sound card) themselves; see docs/testing.md. The format
# check comes first: a file that differs from .clang-format fails the run; then
# the content check: the generators' output must be the committed content.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/tools/install-deps.sh"
"$root/tools/format.sh" --check
"$root/tools/content/check.sh"
jobs="$(nproc)"

build_and_test() {
  local folder="$1"
  shift
  cmake -S "$root" -B "$root/$folder" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMONEYRUN_BENCH=OFF "$@"
  cmake --build "$root/$folder" -j "$jobs"
  if ! ctest --test-dir "$root/$folder" --output-on-failure -j "$jobs"; then
    echo "---- output of the failed tests in $folder ----"
    "$root/tools/failed_output.sh" "$root/$folder"
    return 1
  fi
}

build_and_test build/test -DMONEYRUN_SANITIZE=ON
build_and_test build/plain -DMONEYRUN_SANITIZE=OFF
"$root/tools/fuzz.sh" --time 30
