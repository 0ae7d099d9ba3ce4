"""The collectible pairs: pair k is the k-th positive look (the money bills on
the track) and the k-th negative look (the negative pickups), built from unit
primitives. Positive looks are bright and inviting (money, gold, gems, green),
negative ones dark and red with spikes, fuses and teeth, so a runner tells
them apart at a glance. Pair 0 is the start pair: the banknote matches the
pile's bills. The track pickups (make_pickups.py) and the collectible screens'
icons (ui_collectibles.py) are made from these lists.

A part is (mesh, material, position, scale, rotation): mesh one of the unit
primitives in Worlds/Meshes, material a key of MATERIALS or PILE_MATERIALS."""

# The materials of the looks, written under Track/Pickups/Materials/ with the pickups' own.
MATERIALS = {
    "Gold": {"color": [1, 0.78, 0.2, 1], "rimColor": [1, 1, 0.8, 1], "rimStrength": 0.7},
    "GoldDark": {"color": [0.85, 0.55, 0.12, 1]},
    "Gem": {"color": [0.3, 0.85, 1, 1], "rimColor": [1, 1, 1, 1], "rimStrength": 0.8},
    "Ruby": {"color": [1, 0.25, 0.55, 1], "rimColor": [1, 0.9, 0.95, 1], "rimStrength": 0.8},
    "Up": {"color": [0.25, 0.85, 0.35, 1], "rimColor": [0.9, 1, 0.9, 1], "rimStrength": 0.6},
    "Danger": {"color": [0.92, 0.22, 0.3, 1], "rimColor": [1, 0.75, 0.75, 1], "rimStrength": 0.5},
    "Dark": {"color": [0.2, 0.18, 0.26, 1], "rimColor": [0.8, 0.7, 1, 1], "rimStrength": 0.5},
    "Grey": {"color": [0.55, 0.58, 0.62, 1], "rimColor": [1, 1, 1, 1], "rimStrength": 0.3},
    "Bone": {"color": [0.93, 0.9, 0.82, 1], "rimColor": [1, 1, 1, 1], "rimStrength": 0.3},
    "Storm": {"color": [0.32, 0.3, 0.4, 1], "rimColor": [0.7, 0.7, 0.9, 1], "rimStrength": 0.4},
    "Spark": {"color": [1, 0.85, 0.3, 1], "shading": "Unlit"},
    "Bolt": {"color": [1, 0.92, 0.2, 1], "shading": "Unlit"},
}

# The pile's bill materials (make_pile.py), so the banknote matches the carried bills.
PILE_MATERIALS = {
    "Bill": [0.45, 0.84, 0.4],
    "BillCore": [0.13, 0.44, 0.22],
    "Band": [0.98, 0.9, 0.62],
}


def material_path(name):
    return ("Pile/Materials/" if name in PILE_MATERIALS else "Track/Pickups/Materials/") + name


def colour(name):
    """(rgb, unlit) of a material, for the icons."""
    if name in PILE_MATERIALS:
        return PILE_MATERIALS[name], False
    fields = MATERIALS[name]
    return fields["color"][:3], fields.get("shading") == "Unlit"


def p(mesh, mat, position, scale, rotation=None):
    return (mesh, mat, position, scale, rotation)


# ---- Positive looks ---------------------------------------------------------------------------

def banknote():
    tilt = (0, 0, 12)
    return [p("Box", "Bill", (0, 0.6, 0), (0.9, 0.12, 1.3), tilt),
            p("Box", "BillCore", (0, 0.56, 0), (0.82, 0.16, 1.22), tilt),
            p("Box", "Band", (0, 0.6, 0), (0.93, 0.13, 0.3), tilt)]


def coins():
    """Two stacks of gold coins, the rims darker."""
    stacks = []
    for x, z, count in ((-0.22, 0.1, 4), (0.3, -0.12, 2)):
        for i in range(count):
            y = 0.12 + 0.2 * i
            stacks += [p("Cylinder", "Gold", (x, y, z), (0.62, 0.16, 0.62)),
                       p("Cylinder", "GoldDark", (x, y - 0.07, z), (0.64, 0.03, 0.64))]
    return stacks


def diamond():
    return [p("Cone", "Gem", (0, 0.95, 0), (1.0, 0.3, 1.0)),
            p("Cone", "Gem", (0, 0.5, 0), (1.0, 0.6, 1.0), (180, 0, 0)),
            p("Cylinder", "Gold", (0, 0.8, 0), (1.02, 0.05, 1.02))]


def gold_bars():
    return [p("Box", "Gold", (-0.26, 0.3, 0), (0.48, 0.32, 1.1)),
            p("Box", "Gold", (0.26, 0.3, 0), (0.48, 0.32, 1.1)),
            p("Box", "Gold", (0, 0.62, 0), (0.48, 0.32, 1.1)),
            p("Box", "GoldDark", (0, 0.8, 0), (0.36, 0.05, 0.9))]


def up_arrow():
    return [p("Box", "Up", (0, 0.45, 0), (0.36, 0.7, 0.24)),
            p("Cone", "Up", (0, 1.05, 0), (0.95, 0.55, 0.3)),
            p("Cylinder", "Gold", (0, 0.06, 0), (0.9, 0.08, 0.9))]


def crown():
    spikes = [p("Cone", "Gold", (0.36 * x, 0.95, 0.36 * z), (0.26, 0.45, 0.26))
              for x, z in ((1, 0), (-1, 0), (0, 1), (0, -1))]
    jewels = [p("Sphere", "Ruby", (0.46 * x, 0.55, 0.46 * z), (0.2, 0.2, 0.2)) for x, z in ((1, 0), (0, 1))]
    return [p("Cylinder", "Gold", (0, 0.55, 0), (0.95, 0.45, 0.95))] + spikes + jewels


# ---- Negative looks ---------------------------------------------------------------------------

def bomb():
    return [p("Sphere", "Dark", (0, 0.6, 0), (1, 1, 1)),
            p("Cylinder", "Grey", (0, 1.12, 0), (0.3, 0.15, 0.3)),
            p("Box", "Danger", (0.08, 1.3, 0), (0.07, 0.3, 0.07), (0, 0, -20)),
            p("Sphere", "Spark", (0.14, 1.48, 0), (0.18, 0.18, 0.18))]


def spike_mine():
    spikes = [p("Cone", "Danger", (0.5 * x, 0.6 + 0.5 * y, 0.5 * z), (0.3, 0.45, 0.3), rotation)
              for (x, y, z), rotation in (((0, 1, 0), None), ((0, -1, 0), (180, 0, 0)), ((1, 0, 0), (0, 0, -90)),
                                          ((-1, 0, 0), (0, 0, 90)), ((0, 0, 1), (90, 0, 0)),
                                          ((0, 0, -1), (-90, 0, 0)))]
    return [p("Sphere", "Dark", (0, 0.6, 0), (0.8, 0.8, 0.8))] + spikes


def skull():
    return [p("Sphere", "Bone", (0, 0.75, 0), (0.9, 0.85, 0.85)),
            p("Box", "Bone", (0, 0.3, 0.08), (0.5, 0.3, 0.5)),
            p("Sphere", "Dark", (-0.2, 0.78, 0.33), (0.26, 0.3, 0.2)),
            p("Sphere", "Dark", (0.2, 0.78, 0.33), (0.26, 0.3, 0.2)),
            p("Box", "Dark", (0, 0.28, 0.34), (0.36, 0.06, 0.04))]


def anvil():
    return [p("Box", "Dark", (0, 0.15, 0), (0.7, 0.3, 0.7)),
            p("Box", "Dark", (0, 0.45, 0), (0.35, 0.35, 0.45)),
            p("Box", "Grey", (0, 0.78, 0), (1.1, 0.32, 0.6)),
            p("Cone", "Grey", (0.72, 0.8, 0), (0.28, 0.4, 0.28), (0, 0, -90)),
            p("Box", "Danger", (0, 0.96, 0), (1.12, 0.05, 0.62))]


def down_arrow():
    return [p("Box", "Danger", (0, 0.9, 0), (0.36, 0.7, 0.24)),
            p("Cone", "Danger", (0, 0.35, 0), (0.95, 0.55, 0.3), (180, 0, 0)),
            p("Cylinder", "Dark", (0, 0.04, 0), (0.9, 0.08, 0.9))]


def storm_cloud():
    puffs = [p("Sphere", "Storm", (x, 1.05 + y, 0), (s, s * 0.85, s * 0.8))
             for x, y, s in ((-0.35, 0, 0.6), (0.05, 0.12, 0.75), (0.4, -0.02, 0.55))]
    bolt = [p("Box", "Bolt", (0.02, 0.6, 0.1), (0.14, 0.45, 0.1), (0, 0, -25)),
            p("Box", "Bolt", (-0.06, 0.3, 0.1), (0.14, 0.4, 0.1), (0, 0, 25))]
    return puffs + bolt


# (positive name, its parts, negative name, its parts), pair 0 first.
PAIRS = [
    ("Bill", banknote, "Bomb", bomb),
    ("Coins", coins, "Spikes", spike_mine),
    ("Gem", diamond, "Skull", skull),
    ("GoldBar", gold_bars, "Anvil", anvil),
    ("UpArrow", up_arrow, "DownArrow", down_arrow),
    ("Crown", crown, "StormCloud", storm_cloud),
]


def positive_looks():
    """[(name, parts)] of the positive side, in pair order."""
    return [(name, build()) for name, build, _, _ in PAIRS]


def negative_looks():
    """[(name, parts)] of the negative side, in pair order."""
    return [(name, build()) for _, _, name, build in PAIRS]


def icon_parts(parts):
    """The parts as icon_render takes them."""
    out = []
    for mesh, mat, position, scale, rotation in parts:
        rgb, is_unlit = colour(mat)
        out.append((mesh, rgb, is_unlit, position, scale, rotation))
    return out
