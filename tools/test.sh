#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole test suite twice:
# in the sanitizer build (build/test: address and undefined-behaviour checks)
# and in a plain optimised build (build/plain: no sanitizers), since a fault
# can show in one configuration only. The tests set the environment they need
# (no display, no sound card) themselves; see docs/testing.md. The format
# check comes first: a file that differs from .clang-format fails the run; then
# the content check: the generators' output must be the committed content.
#
#   tools/test.sh                   keeps both build folders for the next run
#   tools/test.sh --discard-builds  deletes each build folder once its tests pass,
#                                   so the disk holds one build at a time (CI)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
discard_builds=no
while (($#)); do
  case "$1" in
    --discard-builds) discard_builds=yes; shift ;;
    -h|--help) sed -n '2,12p' "$0"; exit 0 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done
"$root/tools/install-deps.sh"
"$root/tools/format.sh" --check
"$root/tools/content/check.sh"
jobs="$(nproc)"

build_and_test() {
  local folder="$1"
  shift
  # Line tables only: a failure or a sanitizer report still names file and line, and the
  # build takes a fraction of the disk that full debug information would.
  cmake -S "$root" -B "$root/$folder" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
    -DMONEYRUN_BENCH=OFF "$@"
  cmake --build "$root/$folder" -j "$jobs"
  if ! ctest --test-dir "$root/$folder" --output-on-failure -j "$jobs"; then
    echo "---- output of the failed tests in $folder ----"
    "$root/tools/failed_output.sh" "$root/$folder"
    return 1
  fi
  if [[ "$discard_builds" == yes ]]; then rm -rf "${root:?}/$folder"; fi
}

build_and_test build/test -DMONEYRUN_SANITIZE=ON
build_and_test build/plain -DMONEYRUN_SANITIZE=OFF
"$root/tools/fuzz.sh" --time 30
