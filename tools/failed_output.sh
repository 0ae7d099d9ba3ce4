#!/usr/bin/env bash
# Prints the whole output of every test that failed in the last ctest run of a
# build folder, so a CI log that keeps only its tail still shows why.
# Usage: tools/failed_output.sh <build folder>
set -euo pipefail
log="$1/Testing/Temporary/LastTest.log"
[[ -f "$log" ]] || exit 0
awk '
  / Testing: /        { block = ""; keep = 1 }
  keep                { block = block $0 "\n" }
  /^Test Failed\./    { printf "%s", block; print "" }
  /^Test Passed\./    { keep = 0; block = "" }
' "$log" | tail -n 400
