#!/usr/bin/env python3
"""Levels of a sound recording made with SDL's disk audio driver (raw signed
16-bit stereo at 44.1 kHz, the format the game opens its device with): the
peak, the samples at full scale (clipping), and a meter of the loudness over
time, one line per window, so a run can be judged without a speaker.

  python3 tools/audio_levels.py /tmp/moneyrun-audio.raw [--window 0.5]
"""

import argparse
import array
import math
import sys

RATE = 44100
FULL_SCALE = 32767


def decibels(value):
    return 20 * math.log10(value / FULL_SCALE) if value > 0 else float("-inf")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("recording")
    parser.add_argument("--window", type=float, default=0.5, help="seconds per meter line")
    args = parser.parse_args()
    samples = array.array("h")
    with open(args.recording, "rb") as raw:
        samples.frombytes(raw.read())
    if sys.byteorder == "big":
        samples.byteswap()
    if not samples:
        print("empty recording")
        return 1
    peak = max(abs(s) for s in samples)
    clipped = sum(1 for s in samples if abs(s) >= FULL_SCALE)
    seconds = len(samples) / 2 / RATE
    print(f"{seconds:.1f} s, peak {decibels(peak):.1f} dBFS, {clipped} samples at full scale")
    step = int(args.window * RATE) * 2
    for start in range(0, len(samples), step):
        window = samples[start:start + step]
        rms = math.sqrt(sum(s * s for s in window) / len(window))
        level = decibels(rms)
        bar = "#" * max(0, int((level + 60) / 2)) if level > -60 else ""
        print(f"{start / 2 / RATE:7.1f} s {level:6.1f} dB |{bar}")
    return 0 if clipped == 0 else 2


if __name__ == "__main__":
    sys.exit(main())
