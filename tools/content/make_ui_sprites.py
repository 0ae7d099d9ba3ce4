#!/usr/bin/env python3
"""Writes the white shapes the screens tint (content/Resources/UI/Sprites/):
a rounded rectangle to nine-slice into cards, plates and buttons of any size,
a disc, a ring, a heart, a coin, a gear, a pointing hand and a play triangle. Edges are smoothed (4 x 4 samples a pixel).

An Image shows one with "sprite": {"asset": "UI/Sprites/<name>"}; the rounded
one with "type": "Sliced" and "sliceBorder" SLICE on every side."""

import math
import os

from content_json import RESOURCES, write
from png_image import png

TEXTURES = "Resources/UI/Sprites/Textures/"
# The rounded rectangle's corner radius in pixels, which are canvas units when sliced.
SLICE = 40


def rounded(x, y):
    size = 2 * SLICE + 16
    px, py = x * size, y * size
    cx = min(max(px, SLICE), size - SLICE)
    cy = min(max(py, SLICE), size - SLICE)
    return (px - cx) ** 2 + (py - cy) ** 2 <= SLICE ** 2


def disc(x, y):
    return (x - 0.5) ** 2 + (y - 0.5) ** 2 <= 0.49 ** 2


def ring(x, y):
    r = math.hypot(x - 0.5, y - 0.5)
    return 0.40 <= r <= 0.49


def heart(x, y):
    hx, hy = (x - 0.5) * 2.6, (y - 0.45) * 2.6
    return (hx * hx + hy * hy - 1) ** 3 - hx * hx * hy ** 3 <= 0


def coin(x, y):
    """A disc with an engraved ring near its rim."""
    r = math.hypot(x - 0.5, y - 0.5)
    return r <= 0.34 or 0.39 <= r <= 0.49


def gear(x, y):
    """A cog of eight teeth around a hole."""
    r = math.hypot(x - 0.5, y - 0.5)
    tooth = math.cos(8 * math.atan2(y - 0.5, x - 0.5)) > 0.2
    return 0.15 <= r <= (0.48 if tooth else 0.37)


def hand(x, y):
    """A hand pointing up: the index finger above a rounded fist."""
    finger = 0.38 <= x <= 0.56 and 0.45 <= y <= 0.88 or math.hypot(x - 0.47, y - 0.88) <= 0.09
    fist = 0.22 <= x <= 0.78 and 0.06 <= y <= 0.52 and math.hypot(max(abs(x - 0.5) - 0.18, 0), max(abs(y - 0.29) - 0.13, 0)) <= 0.1
    return finger or fist


def play(x, y):
    """A play triangle, pointing right: the video icon."""
    return 0.25 <= x <= 0.8 and abs(y - 0.5) <= (0.8 - x) * 0.55


SHAPES = [("Rounded", 2 * SLICE + 16, rounded), ("Disc", 128, disc), ("Ring", 256, ring), ("Heart", 128, heart),
          ("Coin", 96, coin), ("Gear", 128, gear), ("Hand", 128, hand), ("Play", 96, play)]


def main():
    folder = os.path.join(os.path.dirname(RESOURCES), TEXTURES)
    os.makedirs(folder, exist_ok=True)
    for name, size, shape in SHAPES:
        with open(os.path.join(folder, name + ".png"), "wb") as out:
            out.write(png(size, size, shape, samples=4))
        write("UI/Sprites/" + name, {"asset": "Sprite", "fields": {
            "texturePath": TEXTURES + name + ".png", "pixelsPerUnit": 100}})


if __name__ == "__main__":
    main()
