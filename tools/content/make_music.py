#!/usr/bin/env python3
"""Writes the built-in background music (content/Resources/Audio/Music and
content/Resources/Database.Audio.json): one short looping WAV per placement,
the track database naming them, the music mixer whose groups and snapshots
"Music.1" and "Music.2" cross-fade the music manager's two players, and the
audio database tying them together.

Each loop is a four-bar chord progression: soft pads, a plucked bass note on
every beat, an arpeggio over the chord tones and, for the lively placements,
a kick and a hi-hat. 22.05 kHz mono, rendered from a fixed seed so the files
come out the same on every run. Every note starts at phase 0 and every bar
fades in and out, so nothing clicks and the loop point is seamless."""

import math
import os
import random
import struct
import wave

from content_json import RESOURCES, asset, write

OUT = os.path.join(RESOURCES, "Audio", "Music")
RATE = 22050
GENERATED_DATE = "2026-12-01T12:00:00Z"


class Track:
    def __init__(self, bpm, chords, arp_steps_per_beat, drums, volume, prompt):
        self.bpm = bpm
        self.chords = chords  # semitones from A3, one chord per bar
        self.arp_steps_per_beat = arp_steps_per_beat
        self.drums = drums
        self.volume = volume
        self.prompt = prompt


TRACKS = {
    "Idle": Track(90, [[0, 3, 7], [-4, 0, 3], [-7, -3, 0], [-5, -1, 2]], 2, False, 0.5,
                  "calm minor loop for the home screen"),
    "Gameplay": Track(128, [[0, 4, 7], [5, 9, 12], [7, 11, 14], [5, 9, 12]], 2, True, 0.55,
                      "driving major loop with kick and hi-hat for the run"),
    "Win_eol": Track(112, [[0, 4, 7], [5, 9, 12], [7, 11, 14], [12, 16, 19]], 4, True, 0.55,
                     "bright rising loop for a won level"),
    "Lose_eol": Track(72, [[0, 3, 7], [-2, 2, 5], [-4, 0, 3], [-5, -2, 2]], 1, False, 0.45,
                      "slow sad loop for a lost level"),
}

ARP_PATTERN = [0, 1, 2, 1]  # chord tone indices, an octave up


def note(semitones):
    return 220.0 * 2.0 ** (semitones / 12.0)


def pluck(t, decay, attack=0.004):
    """Envelope of a plucked note t seconds after it started."""
    return min(1.0, t / attack) * math.exp(-t * decay)


def render(track):
    beat = 60.0 / track.bpm
    step = beat / track.arp_steps_per_beat
    bar = int(RATE * beat * 4)
    rng = random.Random(7)
    samples = []
    for chord in track.chords:
        for i in range(bar):
            t = i / RATE
            edge = min(1.0, i / 800.0) * min(1.0, (bar - i) / 800.0)
            pad = sum(math.sin(2 * math.pi * note(s) * t) + 0.3 * math.sin(6 * math.pi * note(s) * t)
                      for s in chord) / (len(chord) * 1.3)

            since_beat = t % beat
            bass = math.sin(2 * math.pi * note(chord[0] - 12) * since_beat) * pluck(since_beat, 3.0)

            step_index = int(t / step)
            since_step = t - step_index * step
            arp_note = note(chord[ARP_PATTERN[step_index % len(ARP_PATTERN)]] + 12)
            arp = math.sin(2 * math.pi * arp_note * since_step) * pluck(since_step, 7.0)

            value = 0.3 * pad + 0.35 * bass + 0.22 * arp
            if track.drums:
                kick_freq = 50.0 + 70.0 * math.exp(-since_beat * 30.0)
                value += 0.35 * math.sin(2 * math.pi * kick_freq * since_beat) * pluck(since_beat, 14.0)
                since_hat = t % (beat / 2)
                if since_hat < 0.03:
                    value += 0.08 * (rng.random() * 2 - 1) * (1.0 - since_hat / 0.03)
            samples.append(max(-1.0, min(1.0, value * edge * track.volume)))
    return samples


def main():
    os.makedirs(OUT, exist_ok=True)
    database = []
    for placement, track in TRACKS.items():
        file_name = placement + ".wav"
        with wave.open(os.path.join(OUT, file_name), "wb") as out:
            out.setnchannels(1)
            out.setsampwidth(2)
            out.setframerate(RATE)
            out.writeframes(b"".join(struct.pack("<h", int(s * 32767)) for s in render(track)))
        write("Audio/Music/" + placement + "Clip", {"asset": "AudioClip", "fields": {"file": file_name}}, indent=None)
        database.append({"Id": placement.lower(), "Prompt": track.prompt,
                         "AudioClip": asset("Audio/Music/" + placement + "Clip"),
                         "MusicPlacement": placement, "GeneratedDate": GENERATED_DATE})
    # The run mode's level music (played when the remote music switch is on) is the gameplay loop.
    write("Audio/Music/Gameplay", {"asset": "AudioSfx", "fields": {"loopMode": "LoopClip", "clips": [
        {"clip": asset("Audio/Music/GameplayClip"), "volume": 0.7}]}}, indent=None)
    write("Audio/Music/GeneratedTracks", {"asset": "GeneratedTracksDatabase", "fields": {"Database": database}})
    # Both players start silent; the first switch fades the first one in.
    write("Audio/Music/MusicMixer", {"asset": "AudioMixer", "fields": {
        "groups": [{"name": "Music.1", "volume": 0.0}, {"name": "Music.2", "volume": 0.0}],
        "snapshots": [
            {"name": "Music.1", "volumes": [{"group": "Music.1", "volume": 0.7}, {"group": "Music.2", "volume": 0.0}]},
            {"name": "Music.2", "volumes": [{"group": "Music.1", "volume": 0.0}, {"group": "Music.2", "volume": 0.7}]},
        ]}})
    write("Database.Audio", {"asset": "AudioDatabase", "fields": {
        "generatedTracksDatabase": asset("Audio/Music/GeneratedTracks"),
        "musicMixer": asset("Audio/Music/MusicMixer"),
        "transitionTime": 1.5,
        "defaultMusicPlacement": "Idle",
        "loadTracksFromURL": False,
        "trackUrls": []}})


if __name__ == "__main__":
    main()
