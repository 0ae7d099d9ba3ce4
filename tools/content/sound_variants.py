"""The game's two sound variants: the remote SfxVariant picks one group, whose
sounds the audio kit then plays by name, so both groups hold the same names.

Variant 1 is the sounds the pile, the pickups and this module write (under
Audio/Sfx/ and Track/Pickups/Sfx/); variant 2 has its own assets and clips under
Audio/Sfx2/. Called by make_pile.py. The clips (OGG) are made by
tools/make_sounds.cpp:
  /tmp/make_sounds --sfx content/Resources/Audio/Sfx/Clips 1
  /tmp/make_sounds --sfx content/Resources/Audio/Sfx2/Clips 2
"""

from content_json import asset, write

# The track's and the screens' own sounds, beside the pile's and the pickups':
# (loop mode, volume, random pitch).
TRACK_SOUNDS = {
    "checkpoint": (0, 0.7, 0), "crash": (0, 0.9, 0), "jump": (0, 0.8, 0.05), "goal_fanfare": (0, 1.0, 0),
    "slot_spin": (0, 0.7, 0), "surfboard_break": (0, 0.8, 0.06), "gold_digger": (0, 0.8, 0.05),
    "bank": (0, 0.9, 0),
}
SECOND = "Audio/Sfx2/"


def sound_asset(path, clip, loop_mode, volume, random_pitch):
    write(path, {"asset": "AudioSfx", "fields": {"loopMode": loop_mode, "clips": [
        {"clip": asset(clip), "volume": volume, "randomPitch": random_pitch}]}})


def every_sound():
    """Every named sound of the game: name -> (variant 1 asset path, loop mode, volume, random pitch)."""
    import make_pickups
    import make_pile
    sounds = {name: ("Audio/Sfx/" + name, mode, volume, make_pile.RANDOM_PITCH.get(name, 0))
              for name, (mode, volume) in make_pile.SOUNDS.items()}
    sounds.update({name: (make_pickups.ROOT + "Sfx/" + name, 0, volume, make_pickups.RANDOM_PITCH.get(name, 0))
                   for name, volume in make_pickups.SOUNDS.items()})
    sounds.update({name: ("Audio/Sfx/" + name, *settings) for name, settings in TRACK_SOUNDS.items()})
    return sounds


def write_variants():
    sounds = every_sound()
    for name, (mode, volume, pitch) in TRACK_SOUNDS.items():
        write("Audio/Sfx/Clips/" + name, {"asset": "AudioClip", "fields": {"file": name + ".ogg"}})
        sound_asset("Audio/Sfx/" + name, "Audio/Sfx/Clips/" + name, mode, volume, pitch)
    for name, (_, mode, volume, pitch) in sounds.items():
        write(SECOND + "Clips/" + name, {"asset": "AudioClip", "fields": {"file": name + ".ogg"}})
        sound_asset(SECOND + name, SECOND + "Clips/" + name, mode, volume, pitch)
    write("Audio/SfxGroup", {"asset": "AudioSfxGroup", "fields": {
        "soundFxs": [asset(path) for path, _, _, _ in sounds.values()]}})
    write("Audio/SfxGroup2", {"asset": "AudioSfxGroup", "fields": {
        "soundFxs": [asset(SECOND + name) for name in sounds]}})
