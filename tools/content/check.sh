#!/usr/bin/env bash
# Runs every content generator and fails when the content they write differs
# from the committed content: a generated file edited by hand, or a generator
# changed without its output.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
cd "$root"
# The levels copy the segments' trees, so they are written last.
for script in tools/content/make_*.py; do
  [[ "$script" == */make_levels.py ]] || python3 "$script" > /dev/null
done
python3 tools/content/make_levels.py content > /dev/null
if ! git diff --quiet -- content || [[ -n "$(git ls-files --others --exclude-standard -- content)" ]]; then
  echo "content differs from what tools/content writes:" >&2
  git status --short -- content >&2
  exit 1
fi
