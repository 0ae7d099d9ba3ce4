#!/usr/bin/env python3
"""Writes the built-in background-music loops (content/Resources/Audio/Music):
one short looping WAV per placement and the item table naming them.

Each loop is a chord progression of soft square-ish pads over a bass line with
an optional hi-hat, 22.05 kHz mono, rendered from a fixed seed so the files
come out the same on every run."""

import math
import os
import random
import struct
import wave

from content_json import RESOURCES, write

OUT = os.path.join(RESOURCES, "Audio", "Music")
RATE = 22050

# placement: (beats per minute, chords as semitones from A3, hi-hat on, volume)
TRACKS = {
    "Idle": (90, [[0, 3, 7], [-4, 0, 3], [-7, -3, 0], [-5, -1, 2]], False, 0.5),
    "Gameplay": (128, [[0, 4, 7], [5, 9, 12], [7, 11, 14], [5, 9, 12]], True, 0.55),
    "Win_eol": (112, [[0, 4, 7], [5, 9, 12], [7, 11, 14], [12, 16, 19]], True, 0.55),
    "Lose_eol": (72, [[0, 3, 7], [-2, 2, 5], [-4, 0, 3], [-5, -2, 2]], False, 0.45),
}


def note(semitones):
    return 220.0 * 2.0 ** (semitones / 12.0)


def render(bpm, chords, hat, volume):
    beat = 60.0 / bpm
    samples = []
    rng = random.Random(7)
    for chord in chords:
        bar = int(RATE * beat * 4)
        for i in range(bar):
            t = i / RATE
            in_beat = (t % beat) / beat
            pad = sum(math.sin(2 * math.pi * note(s) * t) + 0.3 * math.sin(6 * math.pi * note(s) * t)
                      for s in chord) / (len(chord) * 1.3)
            envelope = min(1.0, i / 800.0) * min(1.0, (bar - i) / 800.0)
            bass = math.sin(2 * math.pi * note(chord[0] - 12) * t) * (1.0 - in_beat) ** 2
            value = 0.45 * pad * envelope + 0.4 * bass
            if hat and (t % (beat / 2)) < 0.03:
                value += 0.12 * (rng.random() * 2 - 1)
            samples.append(max(-1.0, min(1.0, value * volume)))
    return samples


def main():
    os.makedirs(OUT, exist_ok=True)
    items = []
    for placement, (bpm, chords, hat, volume) in TRACKS.items():
        file_name = placement + ".wav"
        with wave.open(os.path.join(OUT, file_name), "wb") as out:
            out.setnchannels(1)
            out.setsampwidth(2)
            out.setframerate(RATE)
            out.writeframes(b"".join(struct.pack("<h", int(s * 32767)) for s in render(bpm, chords, hat, volume)))
        write("Audio/Music/" + placement + "Clip", {"asset": "AudioClip", "fields": {"file": file_name}}, indent=None)
        items.append({"name": placement, "loopMode": "LoopClip",
                      "subItems": [{"clip": {"asset": "Audio/Music/" + placement + "Clip"}, "volume": 0.7}]})
    # The run mode's level music (played when the remote music switch is on) is the gameplay loop.
    write("Audio/Music/Gameplay", {"asset": "AudioSfx", "fields": {"loopMode": "LoopClip", "clips": [
        {"clip": {"asset": "Audio/Music/GameplayClip"}, "volume": 0.7}]}}, indent=None)
    write("Audio/Music/Tracks", {"asset": "AudioItemTable", "fields": {"category": "music", "items": items}})


if __name__ == "__main__":
    main()
