"""Presentation pieces the figures carry: the dark outline around the runner's
and the enemies' characters, switched off by distance from the camera, and
the animation offset that keeps copies of an animated figure out of step."""

from content_json import asset, write

OUTLINE_COLOR = [0.09, 0.07, 0.14, 1]
OUTLINE_WIDTH = 5  # pixels of the 1920-high reference image
# Level 0 (outlined) up to this distance from the camera, level 1 (no outline) past it:
# far away the band would be as wide as the figure's limbs.
OUTLINE_NEAR = 32
OUTLINE_ON = "Optimizers/OutlineNear"
OUTLINE_OFF = "Optimizers/OutlineFar"


def write_assets():
    for path, disabled, name in ((OUTLINE_ON, False, "Near"), (OUTLINE_OFF, True, "Far")):
        write(path, {"asset": "DisableOutlineLOD", "fields": {"settings": {"SetDisabled": disabled, "_lodName": name}}})


def outlined():
    """The components of a figure's root that outline it near the camera."""
    return [{"type": "Outlinable", "fields": {"color": OUTLINE_COLOR, "width": OUTLINE_WIDTH}},
            {"type": "DistanceLevels", "fields": {"distances": [OUTLINE_NEAR],
                                                  "outline": [asset(OUTLINE_ON), asset(OUTLINE_OFF)]}}]


def offset_animation():
    return {"type": "AnimationOffsetter"}
