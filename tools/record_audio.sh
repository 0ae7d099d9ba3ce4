#!/usr/bin/env bash
# Plays the game windowed with the autoplay bot and records what it sounds
# like through SDL's disk audio driver, then prints the recording's levels
# (tools/audio_levels.py). Usage: tools/record_audio.sh [FRAMES] [OUTPUT.raw] [moneyrun flags...]
#   tools/record_audio.sh 3600 /tmp/moneyrun-audio.raw --remote-config /tmp/variant2.json
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
frames="${1:-3600}"
output="${2:-/tmp/moneyrun-audio.raw}"
shift $(($# < 2 ? $# : 2))
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
rm -f "$output"
SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$output" \
  "$root/build/plain/moneyrun" --data-dir "$data" --autoplay --frames "$frames" "$@"
python3 "$root/tools/audio_levels.py" "$output"
