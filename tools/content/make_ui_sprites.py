#!/usr/bin/env python3
"""Writes the white shapes the screens tint (content/Resources/UI/Sprites/):
a rounded rectangle to nine-slice into cards, plates and buttons of any size,
a disc, a ring, a square with a round hole (the dimming around a highlight), a heart, a coin, a prize wheel's sectors, a pointer, the
video sign, a hand, a gear and a city skyline. Edges are smoothed (4 x 4 samples a pixel).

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


def hole(x, y):
    """A square with a round hole, the hole a little smaller than the ring's outer edge, so a ring
    drawn over it leaves no gap."""
    return math.hypot(x - 0.5, y - 0.5) > 0.46


def heart(x, y):
    hx, hy = (x - 0.5) * 2.6, (y - 0.45) * 2.6
    return (hx * hx + hy * hy - 1) ** 3 - hx * hx * hy ** 3 <= 0


def hand(x, y):
    """A hand pointing up: a raised finger over a rounded palm (the swipe hint)."""
    finger = 0.40 <= x <= 0.58 and 0.45 <= y <= 0.86 or math.hypot(x - 0.49, y - 0.86) <= 0.09
    px = min(max(x, 0.32), 0.68)
    py = min(max(y, 0.15), 0.45)
    palm = math.hypot(x - px, y - py) <= 0.12
    return finger or palm


def coin(x, y):
    """A disc with an engraved ring near its rim."""
    r = math.hypot(x - 0.5, y - 0.5)
    return r <= 0.34 or 0.39 <= r <= 0.49


def sectors(x, y):
    """Every other eighth of a disc, the first centred on the top: a prize wheel's sectors."""
    clockwise_from_top = math.degrees(math.atan2(x - 0.5, y - 0.5)) % 360
    return disc(x, y) and int((clockwise_from_top + 22.5) // 45) % 2 == 0


def pointer(x, y):
    """A triangle pointing down, its tip at the bottom centre."""
    return 0.08 <= y <= 0.98 and abs(x - 0.5) <= 0.46 * (y - 0.08) / 0.9


def play(x, y):
    """A triangle pointing right: the video sign."""
    return 0.2 <= x <= 0.86 and abs(y - 0.5) <= 0.38 * (0.86 - x) / 0.66


def gear(x, y):
    """A cog of eight teeth around a hole."""
    r = math.hypot(x - 0.5, y - 0.5)
    tooth = math.cos(8 * math.atan2(y - 0.5, x - 0.5)) > 0.2
    return 0.15 <= r <= (0.48 if tooth else 0.37)


def skyline(x, y):
    """Four towers of different heights side by side, rows of windows cut out of the tallest."""
    towers = [(0.06, 0.28, 0.55), (0.28, 0.52, 0.92), (0.52, 0.74, 0.7), (0.74, 0.94, 0.42)]
    for left, right, top in towers:
        if left <= x <= right and 0.06 <= y <= top:
            window = 0.34 <= x <= 0.46 and 0.3 <= y <= top - 0.08 and int(y * 20) % 3 == 0
            return not window
    return False


SHAPES = [("Rounded", 2 * SLICE + 16, rounded), ("Disc", 128, disc), ("Ring", 256, ring), ("Hole", 256, hole),
          ("Heart", 128, heart), ("Coin", 96, coin), ("Sectors", 512, sectors), ("Pointer", 96, pointer),
          ("Play", 64, play), ("Hand", 128, hand), ("Gear", 128, gear),
          ("Skyline", 128, skyline)]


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
