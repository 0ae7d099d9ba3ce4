#!/usr/bin/env python3
"""Writes the item catalogue under content/Resources/Meta/: the catalogue
(Meta/MetaData, the asset Main and the saved game name), one BuyableItem per
island item (Meta/Items/), its low-poly model made of unit primitives
(Meta/Models/, which is also its 3D icon), its icon sprite rendered from the
same parts (Meta/Icons/), their materials, and the money gift's icon.
Run from anywhere: python3 tools/content/make_items.py

Item ids are saved in players' inventories: never change or reuse one. A new
item takes a new id; a retired item keeps its id out of use.
"""

import math
import os

from content_json import RESOURCES, asset, write
from icon_render import render

ROOT = "Meta/"
MESH = "Worlds/Meshes/"  # unit primitives
ICON_TEXTURES = "Resources/Meta/Icons/Textures/"
ICON_SIZE = 128
# Every item's icon is scaled so that its largest extent is about this many units.
ICON_EXTENT = 2.5
GIFT_MONEY_AMOUNT = 2500


def lit(color, rim=0.35):
    return {"color": color + [1], "rimColor": [1, 1, 1, 1], "rimStrength": rim}


def unlit(color):
    return {"color": color + [1], "shading": "Unlit"}


MATERIALS = {
    "Wood": lit([0.66, 0.45, 0.26], 0.2),
    "DarkWood": lit([0.42, 0.27, 0.15], 0.2),
    "Straw": lit([0.88, 0.74, 0.42], 0.25),
    "Leaf": lit([0.26, 0.72, 0.3], 0.3),
    "Sand": lit([0.96, 0.86, 0.6], 0.2),
    "White": lit([0.95, 0.95, 0.93], 0.3),
    "Red": lit([0.9, 0.24, 0.24], 0.4),
    "Blue": lit([0.24, 0.5, 0.9], 0.4),
    "Water": lit([0.22, 0.72, 0.9], 0.6),
    "Yellow": lit([1.0, 0.82, 0.25], 0.4),
    "Orange": lit([1.0, 0.55, 0.18], 0.4),
    "Gold": lit([1.0, 0.78, 0.2], 0.8),
    "Stone": lit([0.68, 0.68, 0.7], 0.25),
    "Roof": lit([0.78, 0.3, 0.22], 0.3),
    "Glass": lit([0.62, 0.86, 1.0], 0.8),
    "Dark": lit([0.2, 0.2, 0.25], 0.3),
    "Metal": lit([0.76, 0.78, 0.83], 0.7),
    "Cash": lit([0.3, 0.76, 0.38], 0.4),
    "Flame": unlit([1.0, 0.58, 0.15]),
    "Glow": unlit([1.0, 0.93, 0.55]),
}


def p(mesh, mat, position, scale, rotation=None):
    return (mesh, mat, position, scale, rotation)


def parasol():
    return [p("Cylinder", "Sand", (0, 0.05, 0), (0.7, 0.1, 0.7)),
            p("Cylinder", "White", (0, 1.1, 0), (0.08, 2.1, 0.08)),
            p("Cone", "Red", (0, 2.2, 0), (2.2, 0.6, 2.2)),
            p("Cone", "White", (0, 2.34, 0), (1.2, 0.33, 1.2)),
            p("Sphere", "White", (0, 2.52, 0), (0.14, 0.14, 0.14))]


def palm():
    parts = [p("Cylinder", "DarkWood", (0, 0.5, 0), (0.3, 1.0, 0.3)),
             p("Cylinder", "Wood", (0.07, 1.45, 0), (0.26, 1.0, 0.26), (0, 0, -6)),
             p("Cylinder", "DarkWood", (0.2, 2.35, 0), (0.22, 1.0, 0.22), (0, 0, -10))]
    top = (0.28, 2.9, 0)
    for k in range(6):
        yaw = k * 60 + 15
        direction = (math.sin(math.radians(yaw)), math.cos(math.radians(yaw)))
        centre = (top[0] + 0.7 * direction[0], top[1] - 0.22, top[2] + 0.7 * direction[1])
        parts.append(p("Box", "Leaf", centre, (0.42, 0.06, 1.5), (22, yaw, 0)))
    for x, z in ((0.18, 0.12), (0.38, 0.1), (0.28, -0.15)):
        parts.append(p("Sphere", "DarkWood", (x, 2.78, z), (0.2, 0.2, 0.2)))
    return parts


def lounger():
    parts = [p("Box", "White", (0, 0.32, 0.1), (0.85, 0.1, 1.7)),
             p("Box", "Blue", (0, 0.42, 0.25), (0.78, 0.1, 1.35)),
             p("Box", "White", (0, 0.68, -0.98), (0.85, 0.1, 0.85), (55, 0, 0)),
             p("Box", "Blue", (0, 0.72, -0.9), (0.78, 0.08, 0.75), (55, 0, 0))]
    for x in (-0.35, 0.35):
        for z in (-0.6, 0.8):
            parts.append(p("Box", "Metal", (x, 0.14, z), (0.06, 0.28, 0.06)))
    return parts


def tiki_torch():
    return [p("Cylinder", "Stone", (0, 0.08, 0), (0.5, 0.16, 0.5)),
            p("Cylinder", "Wood", (0, 1.0, 0), (0.13, 1.9, 0.13)),
            p("Cylinder", "DarkWood", (0, 1.35, 0), (0.16, 0.08, 0.16)),
            p("Cone", "Straw", (0, 2.05, 0), (0.5, 0.4, 0.5), (180, 0, 0)),
            p("Cone", "Flame", (0, 2.5, 0), (0.36, 0.6, 0.36)),
            p("Cone", "Glow", (0, 2.42, 0), (0.2, 0.36, 0.2))]


def fruit_stand():
    parts = [p("Box", "Wood", (0, 0.45, 0), (1.6, 0.9, 0.8)),
             p("Box", "DarkWood", (0, 0.93, 0), (1.7, 0.06, 0.9)),
             p("Cylinder", "DarkWood", (-0.75, 1.35, -0.35), (0.08, 1.7, 0.08)),
             p("Cylinder", "DarkWood", (0.75, 1.35, -0.35), (0.08, 1.7, 0.08))]
    for i in range(4):
        parts.append(p("Box", "Red" if i % 2 == 0 else "White", (-0.675 + i * 0.45, 2.12, 0.05), (0.45, 0.08, 1.1),
                       (12, 0, 0)))
    for i, mat in enumerate(("Orange", "Yellow", "Red", "Leaf", "Orange")):
        parts.append(p("Sphere", mat, (-0.6 + i * 0.3, 1.08, 0.12 * (i % 2)), (0.26, 0.26, 0.26)))
    return parts


def rowing_boat():
    return [p("Box", "Wood", (0, 0.3, -0.2), (0.9, 0.42, 1.8)),
            p("Box", "Wood", (0, 0.3, 0.7), (0.64, 0.42, 0.64), (0, 45, 0)),
            p("Box", "DarkWood", (0, 0.46, -0.15), (0.74, 0.12, 1.7)),
            p("Box", "White", (0, 0.4, -0.2), (0.92, 0.08, 1.82)),
            p("Box", "Wood", (0, 0.58, -0.1), (0.8, 0.07, 0.25)),
            p("Box", "Wood", (0.7, 0.5, -0.1), (0.9, 0.05, 0.08), (0, 0, -12)),
            p("Box", "Wood", (-0.7, 0.5, -0.1), (0.9, 0.05, 0.08), (0, 0, 12)),
            p("Box", "Wood", (1.17, 0.4, -0.1), (0.15, 0.04, 0.3), (0, 0, -12)),
            p("Box", "Wood", (-1.17, 0.4, -0.1), (0.15, 0.04, 0.3), (0, 0, 12))]


def hut():
    return [p("Cylinder", "Straw", (0, 0.7, 0), (1.7, 1.4, 1.7)),
            p("Cone", "Wood", (0, 1.9, 0), (2.5, 1.1, 2.5)),
            p("Cylinder", "DarkWood", (0, 2.5, 0), (0.12, 0.25, 0.12)),
            p("Box", "DarkWood", (0, 0.5, 0.82), (0.5, 1.0, 0.1)),
            p("Box", "Dark", (0.55, 0.95, 0.62), (0.3, 0.3, 0.1), (0, 40, 0))]


def jetty():
    parts = [p("Box", "Wood", (0, 0.6, 0), (1.2, 0.12, 3.0))]
    for i in range(7):
        parts.append(p("Box", "DarkWood", (0, 0.67, -1.35 + i * 0.45), (1.22, 0.02, 0.05)))
    for x in (-0.55, 0.55):
        for z in (-1.35, 0, 1.35):
            parts.append(p("Cylinder", "DarkWood", (x, 0.3, z), (0.14, 0.7, 0.14)))
    parts.append(p("Cylinder", "Dark", (0.4, 0.8, 1.2), (0.14, 0.28, 0.14)))
    parts.append(p("Cylinder", "Dark", (0.4, 0.96, 1.2), (0.22, 0.05, 0.22)))
    return parts


def treasure_chest():
    parts = [p("Box", "Wood", (0, 0.35, 0), (1.2, 0.7, 0.8)),
             p("Cylinder", "Wood", (0, 0.7, 0), (0.8, 1.2, 0.8), (0, 0, 90)),
             p("Box", "Gold", (0, 0.5, 0.41), (0.24, 0.3, 0.04))]
    for x in (-0.42, 0.42):
        parts.append(p("Box", "Gold", (x, 0.35, 0), (0.12, 0.72, 0.82)))
        parts.append(p("Cylinder", "Gold", (x, 0.7, 0), (0.84, 0.12, 0.84), (0, 0, 90)))
    for x, z in ((-0.2, -0.05), (0.15, 0.08), (0.0, -0.12)):
        parts.append(p("Cylinder", "Gold", (x, 1.13, z), (0.26, 0.05, 0.26), (10, 0, 8)))
    return parts


def beach_bar():
    parts = [p("Box", "Wood", (0, 0.55, 0), (2.2, 1.1, 0.9)),
             p("Box", "DarkWood", (0, 1.14, 0.05), (2.4, 0.08, 1.1)),
             p("Box", "Yellow", (0, 0.6, 0.46), (1.2, 0.3, 0.04))]
    for x in (-1.05, 1.05):
        for z in (-0.4, 0.4):
            parts.append(p("Cylinder", "DarkWood", (x, 1.5, z), (0.1, 1.0, 0.1)))
    parts.append(p("Cone", "Straw", (0, 2.35, 0), (3.0, 0.75, 1.9)))
    for x in (-0.6, 0.0, 0.6):
        parts.append(p("Cylinder", "Metal", (x, 0.35, 0.85), (0.06, 0.7, 0.06)))
        parts.append(p("Cylinder", "Red", (x, 0.72, 0.85), (0.32, 0.08, 0.32)))
    for x, mat in ((-0.5, "Orange"), (0.4, "Glass")):
        parts.append(p("Cylinder", mat, (x, 1.3, 0.2), (0.14, 0.24, 0.14)))
    return parts


def speedboat():
    return [p("Box", "White", (0, 0.35, -0.25), (1.0, 0.5, 2.2)),
            p("Box", "White", (0, 0.35, 0.85), (0.71, 0.5, 0.71), (0, 45, 0)),
            p("Box", "Red", (0, 0.42, -0.25), (1.02, 0.1, 2.22)),
            p("Box", "Red", (0, 0.42, 0.85), (0.73, 0.1, 0.73), (0, 45, 0)),
            p("Box", "Blue", (0, 0.63, -0.45), (0.85, 0.08, 1.6)),
            p("Box", "Glass", (0, 0.86, 0.35), (0.9, 0.38, 0.06), (-25, 0, 0)),
            p("Box", "Blue", (0, 0.85, -0.5), (0.7, 0.4, 0.35)),
            p("Box", "Dark", (0, 0.6, -1.45), (0.42, 0.6, 0.3)),
            p("Box", "Metal", (0, 0.2, -1.62), (0.14, 0.4, 0.1))]


def beach_house():
    return [p("Box", "Wood", (0, 0.1, 0.3), (2.6, 0.2, 2.5)),
            p("Box", "White", (0, 1.1, 0), (2.4, 1.8, 1.8)),
            p("Box", "Roof", (0, 2.36, 0.5), (2.7, 0.12, 1.3), (36, 0, 0)),
            p("Box", "Roof", (0, 2.36, -0.5), (2.7, 0.12, 1.3), (-36, 0, 0)),
            p("Box", "White", (0, 2.2, 0), (2.35, 0.7, 0.9)),
            p("Box", "Blue", (0, 0.7, 0.91), (0.5, 1.0, 0.04)),
            p("Box", "Glass", (-0.75, 1.25, 0.91), (0.5, 0.5, 0.04)),
            p("Box", "Glass", (0.75, 1.25, 0.91), (0.5, 0.5, 0.04)),
            p("Box", "Blue", (-0.75, 1.25, 0.93), (0.58, 0.06, 0.02)),
            p("Box", "Blue", (0.75, 1.25, 0.93), (0.58, 0.06, 0.02))]


def windmill():
    return [p("Cylinder", "White", (0, 1.2, 0), (1.0, 2.4, 1.0)),
            p("Cylinder", "Stone", (0, 0.15, 0), (1.1, 0.3, 1.1)),
            p("Cone", "Roof", (0, 2.75, 0), (1.25, 0.75, 1.25)),
            p("Box", "DarkWood", (0, 0.45, 0.5), (0.35, 0.7, 0.06)),
            p("Box", "Glass", (0, 1.5, 0.5), (0.25, 0.3, 0.04)),
            p("Cylinder", "Dark", (0, 2.2, 0.62), (0.18, 0.3, 0.18), (90, 0, 0)),
            p("Box", "Wood", (0, 2.2, 0.76), (0.26, 2.8, 0.05), (0, 0, 40)),
            p("Box", "Wood", (0, 2.2, 0.76), (0.26, 2.8, 0.05), (0, 0, -50))]


def pool():
    parts = [p("Box", "White", (0, 0.2, 0), (2.6, 0.4, 1.8)),
             p("Box", "Water", (0, 0.36, 0), (2.3, 0.1, 1.5)),
             p("Cylinder", "Red", (0.4, 0.43, 0.2), (0.5, 0.08, 0.5)),
             p("Cylinder", "Water", (0.4, 0.44, 0.2), (0.24, 0.09, 0.24)),
             p("Box", "Blue", (-0.8, 0.5, -0.5), (0.4, 0.06, 1.0), (-5, 0, 0))]
    for x in (1.0, 1.24):
        parts.append(p("Cylinder", "Metal", (x, 0.6, -0.85), (0.04, 0.8, 0.04)))
    for y in (0.45, 0.7):
        parts.append(p("Box", "Metal", (1.12, y, -0.85), (0.26, 0.03, 0.03)))
    return parts


def lighthouse():
    parts = [p("Cylinder", "Stone", (0, 0.25, 0), (1.5, 0.5, 1.5))]
    for i in range(5):
        width = 1.0 - i * 0.06
        parts.append(p("Cylinder", "Red" if i % 2 == 0 else "White", (0, 0.8 + i * 0.55, 0), (width, 0.56, width)))
    parts += [p("Cylinder", "Dark", (0, 3.35, 0), (0.95, 0.08, 0.95)),
              p("Cylinder", "Glass", (0, 3.65, 0), (0.6, 0.55, 0.6)),
              p("Sphere", "Glow", (0, 3.65, 0), (0.38, 0.38, 0.38)),
              p("Cone", "Red", (0, 4.15, 0), (0.8, 0.45, 0.8)),
              p("Box", "DarkWood", (0, 0.6, 0.47), (0.3, 0.6, 0.06))]
    return parts


def balloon():
    parts = [p("Sphere", "Orange", (0, 2.7, 0), (1.9, 2.1, 1.9)),
             p("Cylinder", "Yellow", (0, 2.7, 0), (1.93, 0.35, 1.93)),
             p("Cylinder", "Red", (0, 3.35, 0), (1.62, 0.25, 1.62)),
             p("Cone", "Orange", (0, 1.55, 0), (1.1, 0.7, 1.1), (180, 0, 0)),
             p("Box", "Wood", (0, 0.3, 0), (0.7, 0.6, 0.7)),
             p("Box", "DarkWood", (0, 0.6, 0), (0.74, 0.06, 0.74))]
    for x in (-0.3, 0.3):
        for z in (-0.3, 0.3):
            parts.append(p("Box", "Dark", (x * 1.1, 0.95, z * 1.1), (0.03, 0.75, 0.03)))
    return parts


def villa():
    return [p("Box", "Stone", (0, 0.1, 0.2), (3.2, 0.2, 2.6)),
            p("Box", "White", (0, 1.0, 0), (3.0, 1.6, 2.0)),
            p("Box", "Dark", (0, 1.85, 0), (3.1, 0.1, 2.1)),
            p("Box", "White", (-0.5, 2.4, -0.2), (1.9, 1.0, 1.5)),
            p("Box", "Dark", (-0.5, 2.95, -0.2), (2.0, 0.1, 1.6)),
            p("Box", "Glass", (0.2, 0.95, 1.01), (2.2, 1.1, 0.04)),
            p("Box", "Dark", (0.2, 0.95, 1.02), (0.05, 1.1, 0.04)),
            p("Box", "Glass", (-0.5, 2.4, 0.56), (1.4, 0.6, 0.04)),
            p("Box", "Glass", (0.75, 2.15, 0.2), (0.05, 0.5, 1.5)),
            p("Box", "Wood", (-1.25, 0.7, 1.01), (0.4, 1.0, 0.04)),
            p("Box", "Water", (0.8, 0.22, 1.1), (1.2, 0.06, 0.7))]


def yacht():
    return [p("Box", "White", (0, 0.5, -0.3), (1.4, 0.7, 3.0)),
            p("Box", "White", (0, 0.5, 1.2), (1.0, 0.7, 1.0), (0, 45, 0)),
            p("Box", "Blue", (0, 0.3, -0.3), (1.42, 0.14, 3.02)),
            p("Box", "Blue", (0, 0.3, 1.2), (1.02, 0.14, 1.02), (0, 45, 0)),
            p("Box", "Wood", (0, 0.88, -0.2), (1.3, 0.06, 2.9)),
            p("Box", "White", (0, 1.25, -0.5), (1.0, 0.7, 1.6)),
            p("Box", "Glass", (0, 1.32, -0.5), (1.02, 0.22, 1.62)),
            p("Box", "White", (0, 1.7, -0.7), (0.8, 0.2, 1.0)),
            p("Box", "Glass", (0, 1.72, -0.18), (0.7, 0.16, 0.06), (-30, 0, 0)),
            p("Cylinder", "Metal", (0, 2.2, -0.8), (0.06, 0.9, 0.06)),
            p("Box", "Red", (0.15, 2.5, -0.8), (0.3, 0.18, 0.02))]


def gold_statue():
    return [p("Box", "Stone", (0, 0.3, 0), (1.1, 0.6, 1.1)),
            p("Box", "Stone", (0, 0.66, 0), (0.9, 0.12, 0.9)),
            p("Cylinder", "Gold", (-0.1, 0.95, 0), (0.16, 0.5, 0.16)),
            p("Cylinder", "Gold", (0.1, 0.95, 0), (0.16, 0.5, 0.16)),
            p("Cylinder", "Gold", (0, 1.5, 0), (0.5, 0.7, 0.36)),
            p("Sphere", "Gold", (0, 2.08, 0), (0.42, 0.42, 0.42)),
            p("Box", "Gold", (-0.32, 1.45, 0), (0.13, 0.6, 0.13), (0, 0, -12)),
            p("Box", "Gold", (0.36, 2.0, 0), (0.13, 0.7, 0.13), (0, 0, -18)),
            p("Cone", "Gold", (0.48, 2.5, 0), (0.32, 0.36, 0.32)),
            p("Box", "Gold", (0, 0.45, 0.56), (0.5, 0.16, 0.02))]


def gift_money():
    parts = []
    for i in range(4):
        parts.append(p("Box", "Cash", (0, 0.1 + i * 0.2, 0), (1.2, 0.18, 0.7), (0, i * 7 - 10, 0)))
        parts.append(p("Box", "White", (0, 0.1 + i * 0.2, 0), (0.22, 0.19, 0.72), (0, i * 7 - 10, 0)))
    for i, (x, z) in enumerate(((0.85, 0.35), (1.0, -0.2), (0.8, 0.0))):
        parts.append(p("Cylinder", "Gold", (x, 0.06 + 0.1 * i, z), (0.45, 0.1, 0.45)))
    return parts


# The catalogue in authored order: key (file names), persistent id, display name, base price,
# required item keys, model. Prices run from a few hundred to tens of thousands; the requirement
# chains: Hut > BeachHouse > Villa > GoldStatue, BeachHouse > Pool, RowingBoat > Speedboat > Yacht,
# FruitStand > BeachBar, Jetty > Lighthouse.
ITEMS = [
    ("Parasol", "item.parasol", "Sunny Parasol", 300, [], parasol),
    ("Palm", "item.palm", "Coco Palm", 500, [], palm),
    ("Lounger", "item.lounger", "Lazy Lounger", 800, [], lounger),
    ("TikiTorch", "item.tiki_torch", "Tiki Torch", 1200, [], tiki_torch),
    ("FruitStand", "item.fruit_stand", "Fruit Stand", 1500, [], fruit_stand),
    ("RowingBoat", "item.rowing_boat", "Rowing Boat", 1800, [], rowing_boat),
    ("Hut", "item.hut", "Straw Hut", 2500, [], hut),
    ("Jetty", "item.jetty", "Plank Jetty", 3500, [], jetty),
    ("TreasureChest", "item.treasure_chest", "Pirate Chest", 4000, [], treasure_chest),
    ("BeachBar", "item.beach_bar", "Coconut Bar", 5000, ["FruitStand"], beach_bar),
    ("Speedboat", "item.speedboat", "Zippy Speedboat", 7500, ["RowingBoat"], speedboat),
    ("BeachHouse", "item.beach_house", "Beach House", 9000, ["Hut"], beach_house),
    ("Windmill", "item.windmill", "Breezy Windmill", 12000, [], windmill),
    ("Pool", "item.pool", "Lagoon Pool", 15000, ["BeachHouse"], pool),
    ("Lighthouse", "item.lighthouse", "Harbour Light", 18000, ["Jetty"], lighthouse),
    ("Balloon", "item.balloon", "Sky Balloon", 24000, [], balloon),
    ("Villa", "item.villa", "Cliffside Villa", 32000, ["BeachHouse"], villa),
    ("Yacht", "item.yacht", "Tycoon Yacht", 45000, ["Speedboat"], yacht),
    ("GoldStatue", "item.gold_statue", "Golden Tycoon", 60000, ["Villa"], gold_statue),
]


def round4(values):
    return [round(v, 4) for v in values]


def model(name, parts):
    children = []
    for i, (mesh, mat, position, scale, rotation) in enumerate(parts):
        transform = {"position": round4(position), "scale": round4(scale)}
        if rotation:
            transform["rotation"] = round4(rotation)
        children.append({"name": f"{mesh}{i}", "transform": transform, "components": [
            {"type": "MeshRenderer", "fields": {"mesh": asset(MESH + mesh),
                                                "material": asset(ROOT + "Materials/" + mat)}}]})
    return {"template": {"name": name, "children": children}}


def extent(parts):
    """The largest size of the parts' bounds along x, y or z (rotation ignored: a close enough guess)."""
    low = [min(pos[i] - s[i] / 2 for _, _, pos, s, _ in parts) for i in range(3)]
    high = [max(pos[i] + s[i] / 2 for _, _, pos, s, _ in parts) for i in range(3)]
    return max(h - l for h, l in zip(high, low))


def icon(name, parts):
    coloured = [(mesh, MATERIALS[mat]["color"][:3], MATERIALS[mat].get("shading") == "Unlit", position, scale,
                 rotation) for mesh, mat, position, scale, rotation in parts]
    folder = os.path.join(os.path.dirname(RESOURCES), ICON_TEXTURES)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".png"), "wb") as out:
        out.write(render(coloured, ICON_SIZE))
    write(ROOT + "Icons/" + name, {"asset": "Sprite", "fields": {
        "texturePath": ICON_TEXTURES + name + ".png", "pixelsPerUnit": 100}})


def main():
    # Every item unlocks behind a rewarded video under this one placement.
    write(ROOT + "Placements/UnlockItem", {"asset": "RewardedVideoPlacement", "fields": {"placement": "UnlockItem"}})
    for name, fields in MATERIALS.items():
        write(ROOT + "Materials/" + name, {"asset": "Material", "fields": fields})
    for key, ident, title, price, required, build in ITEMS:
        parts = build()
        write(ROOT + "Models/" + key, model(key, parts))
        icon(key, parts)
        write(ROOT + "Items/" + key, {"asset": "BuyableItem", "fields": {
            "internalId": ident, "itemName": title, "icon": {"template": ROOT + "Models/" + key},
            "iconSprite": asset(ROOT + "Icons/" + key), "iconScaleFactor": round(ICON_EXTENT / extent(parts), 3),
            "price": price, "rvPlacement": asset(ROOT + "Placements/UnlockItem"),
            "requiredItems": [asset(ROOT + "Items/" + r) for r in required]}})
    money = gift_money()
    write(ROOT + "Models/GiftMoney", model("GiftMoney", money))
    write(ROOT + "MetaData", {"asset": "MetaData", "fields": {
        "buyableItems": [asset(ROOT + "Items/" + key) for key, *_ in ITEMS],
        "giftMoneyAmount": GIFT_MONEY_AMOUNT, "giftMoneyIcon": {"template": ROOT + "Models/GiftMoney"},
        "giftMoneyIconScaleFactor": round(2 * ICON_EXTENT / extent(money), 3)}})


if __name__ == "__main__":
    main()
