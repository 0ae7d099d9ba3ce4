#!/usr/bin/env python3
"""Writes the chest room's pictures (content/Resources/UI/ChestRoom/Sprites/): a
closed treasure chest, a gem (the room's money), a key drawn light so its
image colour tints it, a four-pointed sparkle for the bursts and soft rays
behind the best prize. Coloured pictures are drawn pixel by pixel with
smoothed edges (3 x 3 samples a pixel)."""

import math
import os

from content_json import RESOURCES, write
from png_image import png_rgba

FOLDER = "UI/ChestRoom/Sprites/"
TEXTURES = "Resources/UI/ChestRoom/Sprites/Textures/"
SAMPLES = 3


def rounded_box(x, y, x0, y0, x1, y1, r):
    cx = min(max(x, x0 + r), x1 - r)
    cy = min(max(y, y0 + r), y1 - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def chest(x, y):
    """Colour at (x, y), y up, or None: a wooden chest with a domed lid, gold bands and a lock."""
    wood_dark, wood, wood_light = (92, 48, 22), (150, 82, 36), (186, 110, 52)
    gold, gold_dark, hole = (255, 200, 60), (200, 130, 20), (40, 20, 10)
    outline = (52, 26, 12)
    body = rounded_box(x, y, 0.08, 0.08, 0.92, 0.56, 0.05)
    lid = 0.08 <= x <= 0.92 and 0.52 <= y <= 0.58 + 0.3 * math.sqrt(max(0.0, 1 - ((x - 0.5) / 0.42) ** 2))
    if not (body or lid):
        return None
    inner_body = rounded_box(x, y, 0.11, 0.11, 0.89, 0.53, 0.03)
    inner_lid = 0.11 <= x <= 0.89 and 0.55 <= y <= 0.56 + 0.29 * math.sqrt(max(0.0, 1 - ((x - 0.5) / 0.39) ** 2))
    if not (inner_body or inner_lid):
        return outline
    lock = rounded_box(x, y, 0.42, 0.34, 0.58, 0.56, 0.03)
    if lock:
        if math.hypot(x - 0.5, y - 0.47) <= 0.03 or (abs(x - 0.5) <= 0.012 and 0.39 <= y <= 0.47):
            return hole
        return gold if y > 0.36 else gold_dark
    band = abs(x - 0.22) <= 0.045 or abs(x - 0.78) <= 0.045
    seam = 0.52 <= y <= 0.56
    if band or seam:
        return gold if (y > 0.3 or seam) else gold_dark
    planks = inner_body and (y * 10) % 1.4 < 0.07
    if planks:
        return wood_dark
    return wood_light if inner_lid and y > 0.72 else wood


def gem(x, y):
    """A cut gem: a crown of light facets over a pointed pavilion."""
    u, v = x - 0.5, y
    if 0.62 <= v <= 0.82 and abs(u) <= 0.4 - 0.6 * (v - 0.62):
        return (170, 255, 220) if u < 0 else (110, 235, 190)
    if 0.12 <= v < 0.62 and abs(u) <= 0.4 * (v - 0.12) / 0.5:
        if abs(u) < 0.06 * (v - 0.12) / 0.5 + 0.01:
            return (230, 255, 245)
        return (40, 190, 130) if u < 0 else (20, 150, 100)
    return None


def key(x, y):
    """A key lying flat: a ring bow, a shaft and two teeth, in light greys for tinting."""
    bow = 0.15 <= math.hypot(x - 0.27, y - 0.5) <= 0.24
    shaft = 0.45 <= x <= 0.92 and abs(y - 0.5) <= 0.055
    teeth = (0.72 <= x <= 0.79 or 0.84 <= x <= 0.91) and 0.3 <= y <= 0.5
    if bow or shaft or teeth:
        shade = 255 if y >= 0.5 else 215
        return (shade, shade, shade)
    return None


def sparkle(x, y):
    u, v = abs(x - 0.5), abs(y - 0.5)
    if (u ** 0.5 + v ** 0.5) <= 0.42 ** 0.5 * 1.2:
        return (255, 255, 255)
    return None


def rays(x, y):
    """Twelve soft rays fading out from the centre."""
    u, v = x - 0.5, y - 0.5
    r = math.hypot(u, v)
    if r > 0.5:
        return None
    beam = 0.5 + 0.5 * math.cos(12 * math.atan2(v, u))
    alpha = beam ** 3 * (1 - r / 0.5) ** 1.5
    return (255, 255, 255, alpha)


def picture(size, colour_at):
    def pixel(column, row):
        total = [0.0, 0.0, 0.0, 0.0]
        for sy in range(SAMPLES):
            for sx in range(SAMPLES):
                x = (column + (sx + 0.5) / SAMPLES) / size
                y = 1 - (row + (sy + 0.5) / SAMPLES) / size
                colour = colour_at(x, y)
                if colour is None:
                    continue
                alpha = colour[3] if len(colour) == 4 else 1.0
                for channel in range(3):
                    total[channel] += colour[channel] * alpha
                total[3] += alpha
        n = SAMPLES * SAMPLES
        if total[3] == 0:
            return (0, 0, 0, 0)
        return tuple(round(total[c] / total[3]) for c in range(3)) + (round(255 * total[3] / n),)
    return png_rgba(size, size, pixel)


PICTURES = [("Chest", 192, chest), ("Gem", 128, gem), ("Key", 128, key), ("Sparkle", 64, sparkle),
            ("Rays", 256, rays)]


def main():
    folder = os.path.join(os.path.dirname(RESOURCES), TEXTURES)
    os.makedirs(folder, exist_ok=True)
    for name, size, colour_at in PICTURES:
        with open(os.path.join(folder, name + ".png"), "wb") as out:
            out.write(picture(size, colour_at))
        write(FOLDER + name, {"asset": "Sprite", "fields": {"texturePath": TEXTURES + name + ".png",
                                                            "pixelsPerUnit": 100}})


if __name__ == "__main__":
    main()
