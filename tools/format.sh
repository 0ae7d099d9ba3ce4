#!/usr/bin/env bash
# Formats our C++ (*.cpp, *.h under engine/ game/ tests/ bench/ tools/) with clang-format-14
# and the committed .clang-format.
#
#   tools/format.sh           rewrites every file that differs, in place
#   tools/format.sh --check   changes nothing; lists the files that differ and fails if there are any
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

check=0
case "${1:-}" in
  "") ;;
  --check) check=1 ;;
  -h|--help) sed -n '2,6p' "$0"; exit 0 ;;
  *) echo "unknown option $1" >&2; exit 2 ;;
esac

"$root/tools/install-deps.sh"
cd "$root"
mapfile -d '' files < <(find engine game tests bench tools -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)

if ((!check)); then
  printf '%s\0' "${files[@]}" | xargs -0 -n 50 -P "$(nproc)" clang-format-14 -i --style=file
  exit 0
fi

# --dry-run --Werror fails a file that would change; its diagnostics are dropped for the bare name.
mapfile -t differing < <(printf '%s\0' "${files[@]}" |
  xargs -0 -n 1 -P "$(nproc)" sh -c 'clang-format-14 --dry-run --Werror --style=file "$1" 2>/dev/null || echo "$1"' sh |
  sort)
if ((${#differing[@]})); then
  printf '%s\n' "${differing[@]}"
  echo "${#differing[@]} file(s) differ from .clang-format: tools/format.sh formats them" >&2
  exit 1
fi
echo "format: all ${#files[@]} files match .clang-format"
