#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, address + undefined sanitizers, build/fuzz)
# and runs each one from its seed corpus in tests/fuzz/<target>/.
#
#   tools/fuzz.sh                      every target for 30 s (what CI runs)
#   tools/fuzz.sh --time 600 content   one target for ten minutes
#   tools/fuzz.sh --runs 10000000 --jobs 4
#                                      every target to ten million inputs, split over 4 processes
#
# Inputs the fuzzer finds new coverage with go to build/fuzz/corpus/<target>/ (kept between
# runs); a crash, hang or sanitizer report stops that target, leaves the input in
# build/fuzz/artifacts/<target>/ and makes the script fail. docs/fuzzing.md has more.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
all_targets=(command_line preferences remote_config save_file content)

seconds=30
runs=""
jobs=1
targets=()
while (($#)); do
  case "$1" in
    --time) seconds="$2"; shift 2 ;;
    --runs) runs="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    -h|--help) sed -n '2,13p' "$0"; exit 0 ;;
    -*) echo "unknown option $1" >&2; exit 2 ;;
    *) targets+=("$1"); shift ;;
  esac
done
((${#targets[@]})) || targets=("${all_targets[@]}")

"$root/tools/install-deps.sh"
build="$root/build/fuzz"
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ "${launcher[@]}" \
  -DMONEYRUN_FUZZ=ON -DMONEYRUN_TESTS=OFF -DMONEYRUN_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target "${targets[@]/#/fuzz_}"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
# Some content wakes rendering and audio components; they need no display or sound card.
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

failed=()
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  artifacts="$build/artifacts/$target"
  mkdir -p "$corpus" "$artifacts"
  limit=(-max_total_time="$seconds")
  if [[ -n "$runs" ]]; then limit=(-runs=$(((runs + jobs - 1) / jobs))); fi
  parallel=()
  if ((jobs > 1)); then parallel=(-jobs="$jobs" -workers="$jobs"); fi
  echo "== fuzz $target (${runs:+$runs runs}${runs:-$seconds s}, $jobs process(es))"
  if ! (cd "$artifacts" && "$build/fuzz/fuzz_$target" "${limit[@]}" "${parallel[@]}" -timeout=10 -rss_limit_mb=2048 \
      -dict="$root/tests/fuzz/json.dict" -artifact_prefix="$artifacts/" -print_final_stats=1 \
      "$corpus" "$root/tests/fuzz/$target"); then
    failed+=("$target")
  fi
done
if ((${#failed[@]})); then
  echo "fuzzing found faults in: ${failed[*]} (inputs in $build/artifacts/)" >&2
  exit 1
fi
echo "fuzzing: no fault in ${targets[*]}"
