#!/usr/bin/env python3
"""Writes the stock catalogue (content/Resources/Stocks/: companies, logos,
pairs, the StockManager), the stock gate and the tax gate
(content/Resources/Track/Stocks/), and the bonus level's start gate and goal
(content/Resources/Track/Bonus/). Run from anywhere:
python3 tools/content/make_stocks.py

Every object is authored facing the runner, who comes from -z and runs
along +z; x is across the 6-unit track. Nothing spans the track above the
runner: the run camera sits about 7.5 up and 10 back, so a crossbar between
it and the runner would hide the runner for a moment. The gates stand on
posts at the sides and show their panels at door height, and the stock gate
switches itself off as the runner passes it.

For the placement scripts each placeable object has a function returning a
child entry for a segment or level file at a local position: an instance of
the object's template (docs/content-format.md, "Instances") whose id is the
prefix followed by the object's kind: gate_tree, tax_gate_tree,
bonus_start_gate_tree, bonus_goal_tree.
"""

import math
import os
import struct
import zlib

import content_json
from content_json import asset

CATALOGUE = "Stocks/StockManager"
STOCKS = "Track/Stocks/"
BONUS = "Track/Bonus/"
WORLD_MESH = "Worlds/Meshes/"  # unit primitives shared with the world dressing

# Physics layers the runner's contacts look for (game/app/main/layers.h).
LAYER_BONUS_START = 12
LAYER_PRE_STOCK = 15
LAYER_GATE = 22
LAYER_TAX_GATE = 23
LAYER_TAX = 27

TRACK_WIDTH = 6.0

# ---- The catalogue ----------------------------------------------------------------------

# company: (min %, max %) the board may draw, logo colour, logo mark.
GOOD = {
    "Brightleaf Solar": (40, 90, (0.98, 0.76, 0.12), "sun"),
    "Orbit Foods": (35, 80, (0.95, 0.45, 0.2), "ring"),
    "Nimbus Robotics": (50, 110, (0.3, 0.6, 0.98), "diamond"),
    "Tidewater Energy": (35, 85, (0.15, 0.72, 0.78), "wave"),
    "Kestrel Air": (40, 95, (0.45, 0.4, 0.95), "arrow"),
    "Quartz Health": (30, 75, (0.3, 0.8, 0.45), "plus"),
}
BAD = {
    "Dustbin Media": (-75, -45, (0.55, 0.5, 0.45), "square"),
    "Rusty Rail Co": (-70, -40, (0.7, 0.35, 0.2), "bars"),
    "Fogline Telecom": (-80, -50, (0.6, 0.62, 0.7), "ring"),
    "Crumble Bakeries": (-65, -35, (0.82, 0.6, 0.35), "dots"),
    "Hollow Mines": (-75, -45, (0.4, 0.36, 0.45), "diamond"),
    "Snail Mail Inc": (-60, -35, (0.75, 0.55, 0.75), "wave"),
}
# (group, good, bads)
PLAIN_PAIRS = [
    ("Base", "Brightleaf Solar", ["Dustbin Media", "Rusty Rail Co"]),
    ("Base", "Orbit Foods", ["Fogline Telecom", "Crumble Bakeries"]),
    ("Base", "Nimbus Robotics", ["Hollow Mines", "Dustbin Media"]),
    ("Base", "Tidewater Energy", ["Snail Mail Inc", "Rusty Rail Co"]),
    ("Update_03", "Kestrel Air", ["Fogline Telecom", "Hollow Mines"]),
    ("Update_03", "Quartz Health", ["Crumble Bakeries", "Snail Mail Inc"]),
]
CHOICES = {
    "Index Fund": (30, 70, (0.2, 0.7, 0.4), "bars"),
    "Lottery Tickets": (-95, -60, (0.9, 0.3, 0.5), "dots"),
    "Savings Account": (20, 40, (0.25, 0.55, 0.9), "square"),
    "Casino Night": (-90, -55, (0.85, 0.2, 0.25), "diamond"),
    "Cook At Home": (20, 45, (0.95, 0.6, 0.2), "plus"),
    "Takeout Every Day": (-55, -30, (0.8, 0.4, 0.3), "ring"),
    "Bike To Work": (20, 40, (0.3, 0.75, 0.85), "arrow"),
    "Sports Car Loan": (-80, -50, (0.9, 0.25, 0.2), "sun"),
}
INVEST_CHOICES = [("Index Fund", ["Lottery Tickets"]), ("Savings Account", ["Casino Night"])]
LIFESTYLE_CHOICES = [("Cook At Home", ["Takeout Every Day"]), ("Bike To Work", ["Sports Car Loan"])]

LOGO_SIZE = 128


def stock_path(company):
    return "Stocks/Companies/" + company.replace(" ", "")


def logo_file(company):
    return "Stocks/Logos/" + company.replace(" ", "") + ".png"


# ---- Logos: a bold mark and the initials on a round badge, drawn into PNGs -------------------

# 5 x 7 capitals for the initials.
GLYPHS = {
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "C": ["01111", "10000", "10000", "10000", "10000", "10000", "01111"],
    "D": ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "F": ["11111", "10000", "10000", "11110", "10000", "10000", "10000"],
    "H": ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    "I": ["11111", "00100", "00100", "00100", "00100", "00100", "11111"],
    "K": ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "Q": ["01110", "10001", "10001", "10001", "10101", "10010", "01101"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "W": ["10001", "10001", "10001", "10101", "10101", "11011", "10001"],
}


def initials(company):
    return "".join(word[0] for word in company.split()[:2]).upper()


def mark_hit(mark, x, y):
    """Whether the point (x, y), in -1..1 with y up, lies on the mark."""
    r = math.hypot(x, y)
    if mark == "sun":
        return r < 0.42 or (r < 0.62 and math.cos(8 * math.atan2(y, x)) > 0.6)
    if mark == "ring":
        return 0.38 < r < 0.6
    if mark == "diamond":
        return abs(x) + abs(y) < 0.6
    if mark == "wave":
        return abs(y - 0.22 * math.sin(x * 5)) < 0.14 and abs(x) < 0.62
    if mark == "arrow":
        return (abs(x) < 0.14 and -0.6 < y < 0.2) or (y >= 0.05 and abs(x) < 0.6 - (y - 0.05) * 1.1 and y < 0.6)
    if mark == "plus":
        return (abs(x) < 0.16 and abs(y) < 0.6) or (abs(y) < 0.16 and abs(x) < 0.6)
    if mark == "square":
        return abs(x) < 0.48 and abs(y) < 0.48 and not (abs(x) < 0.26 and abs(y) < 0.26)
    if mark == "bars":
        return -0.6 < y < -0.6 + 0.4 * (int((x + 0.6) / 0.3) + 1) and abs(x) < 0.6 and (x + 0.6) % 0.3 < 0.22
    if mark == "dots":
        return any(math.hypot(x - cx, y - cy) < 0.2 for cx, cy in ((-0.3, 0.3), (0.3, 0.3), (-0.3, -0.3), (0.3, -0.3)))
    raise ValueError(mark)


def logo_pixels(company, colour, mark):
    """RGBA rows: a badge in the company colour with a white rim, its mark in
    the upper part and its initials below."""
    size = LOGO_SIZE
    text = initials(company)
    scale = 5
    text_w = len(text) * 6 * scale - scale
    text_x0 = (size - text_w) // 2
    text_y0 = 78
    rows = []
    for py in range(size):
        row = bytearray()
        for px in range(size):
            x = (px + 0.5) / size * 2 - 1
            y = 1 - (py + 0.5) / size * 2
            r = math.hypot(x, y)
            if r > 0.98:
                row += bytes((0, 0, 0, 0))
                continue
            pixel = (255, 255, 255) if r > 0.88 else tuple(int(c * 255) for c in colour)
            if r <= 0.88 and mark_hit(mark, x * 1.9, (y - 0.3) * 1.9):
                pixel = (255, 255, 255)
            gx, gy = (px - text_x0) // scale, (py - text_y0) // scale
            if 0 <= gy < 7 and 0 <= px - text_x0 < text_w:
                letter, column = divmod(gx, 6)
                if column < 5 and GLYPHS[text[letter]][gy][column] == "1":
                    pixel = (255, 255, 255)
            row += bytes(pixel) + b"\xff"
        rows.append(bytes(row))
    return rows


def write_png(path, rows):
    width, height = len(rows[0]) // 4, len(rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + row for row in rows)
    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
           chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(png)


def write_stocks():
    for company, (low, high, colour, mark) in {**GOOD, **BAD, **CHOICES}.items():
        write_png(os.path.join(content_json.RESOURCES, logo_file(company)), logo_pixels(company, colour, mark))
        content_json.write(stock_path(company), {"asset": "StockData", "fields": {
            "company": company, "logo": "Resources/" + logo_file(company),
            "percentChange": {"min": low, "max": high}}}, indent=2)

    def pairs(entries):
        return [{"group": group, "good": asset(stock_path(good)), "bads": [asset(stock_path(b)) for b in bads]}
                for group, good, bads in entries]

    content_json.write("Stocks/Plain", {"asset": "StockPairs", "fields": {
        "type": "Stock", "pairs": pairs(PLAIN_PAIRS)}}, indent=2)
    content_json.write("Stocks/ChoicesInvest", {"asset": "StockPairs", "fields": {
        "type": "Choice", "pairs": pairs([("Base", g, b) for g, b in INVEST_CHOICES])}}, indent=2)
    content_json.write("Stocks/ChoicesMisc", {"asset": "StockPairs", "fields": {
        "type": "Choice", "pairs": pairs([("Base", g, b) for g, b in LIFESTYLE_CHOICES])}}, indent=2)
    content_json.write(CATALOGUE, {"asset": "StockManager", "fields": {
        "choicesInvest": asset("Stocks/ChoicesInvest"),
        "choicesMisc": asset("Stocks/ChoicesMisc"),
        "stocks": asset("Stocks/Plain")}}, indent=2)


# ---- Looks ----------------------------------------------------------------------------

MATERIALS = {
    STOCKS + "Materials/PoleGood": {"color": [0.25, 0.85, 0.4, 1], "rimColor": [0.9, 1, 0.9, 1], "rimStrength": 0.5},
    STOCKS + "Materials/PoleBad": {"color": [0.95, 0.3, 0.3, 1], "rimColor": [1, 0.9, 0.9, 1], "rimStrength": 0.5},
    STOCKS + "Materials/PoleNeutral": {"color": [0.3, 0.72, 0.82, 1], "rimColor": [1, 1, 1, 1], "rimStrength": 0.4},
    STOCKS + "Materials/PoleChoice": {"color": [0.65, 0.4, 0.95, 1], "rimColor": [1, 0.95, 1, 1], "rimStrength": 0.5},
    STOCKS + "Materials/Door": {"color": [1, 1, 1, 0.55], "shading": "Unlit", "blend": "Transparent"},
    STOCKS + "Materials/Cap": {"color": [1, 0.85, 0.3, 1], "rimColor": [1, 1, 0.9, 1], "rimStrength": 0.6},
    STOCKS + "Materials/TaxPanel": {"color": [0.95, 0.3, 0.35, 0.7], "shading": "Unlit", "blend": "Transparent"},
    STOCKS + "Materials/TaxPost": {"color": [0.9, 0.28, 0.32, 1], "rimColor": [1, 0.85, 0.85, 1], "rimStrength": 0.5},
    STOCKS + "Materials/TaxStripe": {"color": [1, 0.95, 0.9, 1]},
    BONUS + "Materials/Pillar": {"color": [1, 0.8, 0.25, 1], "rimColor": [1, 1, 0.85, 1], "rimStrength": 0.6},
    BONUS + "Materials/Arm": {"color": [0.95, 0.35, 0.6, 1], "rimColor": [1, 0.9, 0.95, 1], "rimStrength": 0.5},
    BONUS + "Materials/Orb": {"color": [0.5, 0.9, 1, 1], "rimColor": [1, 1, 1, 1], "rimStrength": 0.8},
    BONUS + "Materials/PadLow": {"color": [0.35, 0.75, 0.95, 1], "rimColor": [1, 1, 1, 1], "rimStrength": 0.4},
    BONUS + "Materials/PadMid": {"color": [0.65, 0.45, 0.95, 1], "rimColor": [1, 1, 1, 1], "rimStrength": 0.4},
    BONUS + "Materials/PadHigh": {"color": [1, 0.78, 0.2, 1], "rimColor": [1, 1, 1, 1], "rimStrength": 0.5},
    BONUS + "Materials/Path": {"color": [1, 1, 1, 1]},
}


def material(path):
    return asset(path)


def visual(name, mesh, mat, position, scale, rotation=None, obj_id=None):
    transform = {"position": list(position), "scale": list(scale)}
    if rotation:
        transform["rotation"] = list(rotation)
    renderer = {"type": "MeshRenderer", "fields": {"mesh": asset(WORLD_MESH + mesh), "material": material(mat)}}
    if obj_id:
        renderer["id"] = obj_id
    return {"name": name, "transform": transform, "components": [renderer]}


def text(name, position, words, size, colour, obj_id=None, active=True):
    mesh = {"type": "TextMesh", "fields": {"text": words, "characterSize": size, "color": colour}}
    obj = {"name": name, "transform": {"position": list(position)}, "components": [mesh]}
    if obj_id:
        obj["id"] = obj_id
    if not active:
        obj["active"] = False
    return obj


def trigger(name, layer, position, size):
    return {"name": name, "layer": layer, "transform": {"position": list(position)},
            "components": [{"type": "BoxCollider", "fields": {"isTrigger": True, "size": list(size)}}]}


def placed(template, prefix, position, kind, overrides=None):
    return content_json.instance(template, position=position, ident=prefix + kind, overrides=overrides)


# ---- The stock gate ----------------------------------------------------------------------

DOOR_WIDTH = 2.7
DOOR_HEIGHT = 2.6
POLE_HEIGHT = 3.4
PRE_STOCK_DISTANCE = 8.0


def door(side, x):
    """One door: a see-through panel with the company logo, between two poles."""
    key = side.lower()
    half = DOOR_WIDTH / 2 + 0.12
    return {
        "name": side + "Door", "transform": {"position": [x, 0, 0]},
        "components": [{"type": "GatePart", "id": key + "Part", "fields": {
            "logo": {"ref": key + "Logo"}, "background": {"ref": key + "Panel"},
            "poleLeft": {"ref": key + "PoleLeft"}, "poleRight": {"ref": key + "PoleRight"},
            "poleGood": material(STOCKS + "Materials/PoleGood"), "poleBad": material(STOCKS + "Materials/PoleBad"),
            "poleNeutral": material(STOCKS + "Materials/PoleNeutral"),
            "poleChoice": material(STOCKS + "Materials/PoleChoice")}}],
        "children": [
            visual("Panel", "Box", STOCKS + "Materials/Door", (0, 0.15 + DOOR_HEIGHT / 2, 0),
                   (DOOR_WIDTH, DOOR_HEIGHT, 0.08), obj_id=key + "Panel"),
            {"name": "Logo", "transform": {"position": [0, 1.55, -0.1], "scale": [2.1, 2.1, 1]},
             "components": [{"type": "SpriteRenderer", "id": key + "Logo",
                             "fields": {"sprite": asset(STOCKS + "LogoSprite")}}]},
            visual("PoleLeft", "Cylinder", STOCKS + "Materials/PoleNeutral", (-half, POLE_HEIGHT / 2, 0),
                   (0.28, POLE_HEIGHT, 0.28), obj_id=key + "PoleLeft"),
            visual("PoleRight", "Cylinder", STOCKS + "Materials/PoleNeutral", (half, POLE_HEIGHT / 2, 0),
                   (0.28, POLE_HEIGHT, 0.28), obj_id=key + "PoleRight"),
            visual("CapLeft", "Sphere", STOCKS + "Materials/Cap", (-half, POLE_HEIGHT + 0.1, 0), (0.45, 0.45, 0.45)),
            visual("CapRight", "Sphere", STOCKS + "Materials/Cap", (half, POLE_HEIGHT + 0.1, 0), (0.45, 0.45, 0.45)),
        ],
    }


def gate_template():
    return {
        "name": "Gate",
        "components": [{"type": "Gate", "fields": {
            "leftPart": {"ref": "leftPart"}, "rightPart": {"ref": "rightPart"},
            "choiceTitle": {"ref": "choiceTitle"}, "stockManager": asset(CATALOGUE)}}],
        "children": [
            door("Left", -(DOOR_WIDTH / 2 + 0.16)),
            door("Right", DOOR_WIDTH / 2 + 0.16),
            # Over the doors, not across the track: it is gone with the gate before the camera reaches it.
            text("ChoiceTitle", (0, 4.3, -0.1), "CHOOSE!", 0.8, [1, 0.95, 0.4, 1], obj_id="choiceTitle",
                 active=False),
            trigger("GateTrigger", LAYER_GATE, (0, 1.5, 0.3), (TRACK_WIDTH, 3, 0.5)),
            trigger("PreStockTrigger", LAYER_PRE_STOCK, (0, 1.5, -PRE_STOCK_DISTANCE), (TRACK_WIDTH, 3, 0.5)),
        ],
    }


def gate_tree(prefix, position):
    """The stock gate, named "Gate": place it as a direct child of the investment
    segment's root (the segment holds SegmentInvest and finds its gate by that
    name). Footprint: 6 wide (the track), 3.6 high, 0.5 deep at the doors, plus
    the pre-gate trigger 8 ahead of it (-z). Layers: GateTrigger (22) at the
    doors, PreStockTrigger (15) ahead. Needs 8 clear units before it and keeps
    the track free of other objects for 2 units around the doors; the segment's
    board stands further down the track."""
    return placed(STOCKS + "Gate", prefix, position, "gate")


# ---- The tax gate ------------------------------------------------------------------------


# The rates a tax gate comes in; each has its own template, its label showing the rate.
TAX_RATES = (-10, -20, -30, -50)


def tax_gate_path(tax):
    return f"{STOCKS}TaxGate{-tax}"


def tax_gate_template(tax):
    post_x = TRACK_WIDTH / 2 - 0.1
    label = f"TAX {tax}%"
    return {
        "name": "TaxGate",
        "components": [{"type": "TaxGate", "fields": {"visuals": {"ref": "visuals"}, "tax": tax}}],
        "children": [
            {"name": "Visuals", "id": "visuals", "children": [
                visual("PostLeft", "Box", STOCKS + "Materials/TaxPost", (-post_x, 1.5, 0), (0.35, 3, 0.35)),
                visual("PostRight", "Box", STOCKS + "Materials/TaxPost", (post_x, 1.5, 0), (0.35, 3, 0.35)),
                visual("Panel", "Box", STOCKS + "Materials/TaxPanel", (0, 1.35, 0), (TRACK_WIDTH - 0.4, 2.3, 0.06)),
                visual("StripeLow", "Box", STOCKS + "Materials/TaxStripe", (0, 0.35, -0.05),
                       (TRACK_WIDTH - 0.4, 0.14, 0.04)),
                visual("StripeHigh", "Box", STOCKS + "Materials/TaxStripe", (0, 2.35, -0.05),
                       (TRACK_WIDTH - 0.4, 0.14, 0.04)),
                text("Label", (0, 1.35, -0.1), label, 0.9, [1, 1, 1, 1]),
            ]},
            # The panel hides as the runner reaches it; the tax is taken just behind it.
            trigger("TaxGateTrigger", LAYER_TAX_GATE, (0, 1.5, -0.6), (TRACK_WIDTH, 3, 0.5)),
            trigger("TaxTrigger", LAYER_TAX, (0, 1.5, 0.6), (TRACK_WIDTH, 3, 0.5)),
        ],
    }


def tax_gate_tree(prefix, position, tax=-20):
    """A tax gate taking `tax` percent of the carried money (one of TAX_RATES). Footprint:
    6 wide, 3 high, 1.7 deep. Layers: TaxGateTrigger (23) just before the
    panel (hides it), TaxTrigger (27) just behind it (takes the tax). Any child
    of the segment; keep 2 units around it free of pickups."""
    if tax not in TAX_RATES:
        raise ValueError(f"no tax gate template for {tax} %; TAX_RATES has {TAX_RATES}")
    return placed(tax_gate_path(tax), prefix, position, "taxGate")


# ---- The bonus level ---------------------------------------------------------------------

ARM_LENGTH = TRACK_WIDTH / 2 - 0.35


def bonus_start_gate_template():
    post_x = TRACK_WIDTH / 2 + 0.1

    def arm(side, x):
        return {"name": side + "Arm", "transform": {"position": [x, 1.0, 0]}, "children": [
            visual("Bar", "Box", BONUS + "Materials/Arm", (-math.copysign(ARM_LENGTH / 2, x), 0, 0),
                   (ARM_LENGTH, 0.3, 0.22))]}

    return {
        "name": "BonusStartGate",
        "components": [{"type": "BonusStartGate"},
                       {"type": "Animator", "fields": {"controller": asset(BONUS + "StartGateController")}}],
        "children": [
            visual("PillarLeft", "Cylinder", BONUS + "Materials/Pillar", (-post_x, 1.6, 0), (0.55, 3.2, 0.55)),
            visual("PillarRight", "Cylinder", BONUS + "Materials/Pillar", (post_x, 1.6, 0), (0.55, 3.2, 0.55)),
            visual("OrbLeft", "Sphere", BONUS + "Materials/Orb", (-post_x, 3.5, 0), (0.8, 0.8, 0.8)),
            visual("OrbRight", "Sphere", BONUS + "Materials/Orb", (post_x, 3.5, 0), (0.8, 0.8, 0.8)),
            arm("Left", -post_x + 0.2),
            arm("Right", post_x - 0.2),
            # Beside the track, over the pillars: nothing spans the runner's way.
            text("TitleLeft", (-post_x - 0.6, 4.5, -0.1), "BONUS", 0.8, [1, 0.9, 0.3, 1]),
            text("TitleRight", (post_x + 0.6, 4.5, -0.1), "RUN!", 0.8, [1, 0.9, 0.3, 1]),
            trigger("BonusStartTrigger", LAYER_BONUS_START, (0, 1.5, -1.5), (TRACK_WIDTH, 3, 0.5)),
        ],
    }


def bonus_start_gate_clips():
    """The arms lie across the track at waist height and swing open on "enter"."""
    def swing(start, end, length):
        return [{"path": "LeftArm", "property": "localEulerAngles.y", "curve": [[0, start], [length, end]]},
                {"path": "RightArm", "property": "localEulerAngles.y", "curve": [[0, -start], [length, -end]]}]

    content_json.write(BONUS + "Clips/StartGateClosed", {"asset": "AnimationClip", "fields": {
        "length": 0.1, "curves": swing(0, 0, 0.1)}}, indent=2)
    content_json.write(BONUS + "Clips/StartGateEnter", {"asset": "AnimationClip", "fields": {
        "length": 0.45, "curves": swing(0, 100, 0.45)}}, indent=2)
    content_json.write(BONUS + "Clips/StartGateOpen", {"asset": "AnimationClip", "fields": {
        "length": 0.1, "curves": swing(100, 100, 0.1)}}, indent=2)
    content_json.write(BONUS + "StartGateController", {"asset": "AnimatorController", "fields": {
        "parameters": [{"name": "enter", "type": "Trigger"}],
        "layers": [{"name": "Base Layer", "defaultState": "Closed", "states": [
            {"name": "Closed", "clip": asset(BONUS + "Clips/StartGateClosed"), "transitions": [
                {"destination": "Enter", "conditions": [{"parameter": "enter", "mode": "If"}], "duration": 0}]},
            {"name": "Enter", "clip": asset(BONUS + "Clips/StartGateEnter"), "transitions": [
                {"destination": "Open", "hasExitTime": True, "exitTime": 1, "duration": 0}]},
            {"name": "Open", "clip": asset(BONUS + "Clips/StartGateOpen")}]}]}}, indent=2)


def bonus_start_gate_tree(prefix, position):
    """The gate the bonus run starts through. Footprint: 7 wide, 4.6 high, 2
    deep. Layer: BonusStartTrigger (12) 1.5 ahead of the arms, so they are open
    when the runner gets there. Near the start of the bonus level's track,
    nothing else within 2 units."""
    return placed(BONUS + "BonusStartGate", prefix, position, "bonusStartGate")


OVERVIEW_SHOTS = [
    # position relative to the goal, held for (seconds)
    ((-9, 7, -6), 1.2),
    ((9, 9, 4), 1.2),
]
# (name, material, points relative to the goal): the walks the tap result picks from, short to long.
FINISH_PATHS = [
    ("FinishPathLeft", BONUS + "Materials/PadLow", [(0, 0, 0), (-1, 0, 4), (-2, 0, 8)]),
    ("FinishPathMiddle", BONUS + "Materials/PadMid", [(0, 0, 0), (0, 0, 5), (0, 0, 10)]),
    ("FinishPathRight", BONUS + "Materials/PadHigh", [(0, 0, 0), (1, 0, 4), (2, 0, 8)]),
]


def overview_clip():
    """Switches the overview's shots on one after the other; the camera brain blends between them."""
    total = sum(hold for _, hold in OVERVIEW_SHOTS)
    curves = []
    start = 0.0
    for index, (_, hold) in enumerate(OVERVIEW_SHOTS):
        end = start + hold
        keys = [[0, 1 if start == 0 else 0, 0, 0]]
        if start > 0:
            keys += [[start - 0.01, 0, 0, 0], [start, 1, 0, 0]]
        if end < total:
            keys += [[end - 0.01, 1, 0, 0], [end, 0, 0, 0]]
        keys.append([total, 1 if end >= total else 0, 0, 0])
        curves.append({"path": f"Shot{index + 1}", "property": "active", "curve": keys})
        start = end
    content_json.write(BONUS + "Clips/Overview", {"asset": "AnimationClip", "fields": {
        "length": total, "curves": curves}}, indent=2)
    content_json.write(BONUS + "OverviewController", {"asset": "AnimatorController", "fields": {
        "layers": [{"name": "Base Layer", "defaultState": "Overview", "states": [
            {"name": "Overview", "clip": asset(BONUS + "Clips/Overview")}]}]}}, indent=2)


def bonus_goal_template():
    shots = []
    for index, (position, _) in enumerate(OVERVIEW_SHOTS):
        shots.append({"name": f"Shot{index + 1}", "active": index == 0, "transform": {"position": list(position)},
                      "components": [{"type": "VirtualCamera", "fields": {
                          "priority": 45, "lookAt": {"ref": "overviewTarget"},
                          "aim": {"kind": "LookAt", "headingDamping": 0, "pitchDamping": 0},
                          "useLens": True, "lens": {"fieldOfView": 60, "nearClip": 0.3, "farClip": 300}}}]})
    paths = []
    for name, mat, points in FINISH_PATHS:
        end = points[-1]
        heading = math.degrees(math.atan2(end[0] - points[-2][0], end[2] - points[-2][2]))
        dots = [visual(f"Dot{i + 1}", "Cylinder", BONUS + "Materials/Path",
                       (a[0] + (b[0] - a[0]) * 0.5, 0.03, a[2] + (b[2] - a[2]) * 0.5), (0.5, 0.04, 0.5))
                for i, (a, b) in enumerate(zip(points, points[1:]))]
        paths.append({
            "name": name, "transform": {"position": [0, 0, 2]},
            "components": [{"type": "BonusLevelWin", "id": name}],
            "children": [
                {"name": "Spline", "components": [{"type": "SplineComputer", "fields": {
                    "type": "CatmullRom", "sampleRate": 12, "points": [{"position": list(p)} for p in points]}}]},
                visual("Pad", "Cylinder", mat, (end[0], 0.1, end[2]), (1.9, 0.2, 1.9), rotation=(0, heading, 0)),
            ] + dots,
        })
    return {
        "name": "BonusGoal",
        "components": [{"type": "BonusGoal", "fields": {
            "bonusGoalProgress": asset("Values/BonusGoalProgress"),
            "overviewCam": {"ref": "overviewCam"},
            "bonusLevelWins": [{"ref": name} for name, _, _ in FINISH_PATHS]}}],
        "children": [
            {"name": "OverviewTarget", "id": "overviewTarget", "transform": {"position": [0, 0.5, 6]}},
            {"name": "OverviewCam", "id": "overviewCam", "active": False,
             "components": [{"type": "Animator", "fields": {"controller": asset(BONUS + "OverviewController")}}],
             "children": shots},
        ] + paths,
    }


def bonus_goal_tree(prefix, position):
    """The end of the bonus level: the overview shots and three finish paths
    (left, middle, right) starting 2 ahead of its origin. Place it at the end
    of the bonus level's last segment, on the track's centre line. Footprint:
    6 wide (the track), 13 long, flat on the floor (the shots stand up to 9
    high beside it); no layer of its own. Needs 13 units of straight track
    under it and nothing else on them."""
    return placed(BONUS + "BonusGoal", prefix, position, "bonusGoal")


# ---- Templates ---------------------------------------------------------------------------


def write_templates():
    for path, fields in MATERIALS.items():
        content_json.write(path, {"asset": "Material", "fields": fields}, indent=2)
    content_json.write(STOCKS + "LogoSprite", {"asset": "Sprite", "fields": {"pixelsPerUnit": LOGO_SIZE}}, indent=2)
    bonus_start_gate_clips()
    overview_clip()
    content_json.write(STOCKS + "Gate", {"template": gate_template()}, indent=2)
    for tax in TAX_RATES:
        content_json.write(tax_gate_path(tax), {"template": tax_gate_template(tax)}, indent=2)
    content_json.write(BONUS + "BonusStartGate", {"template": bonus_start_gate_template()}, indent=2)
    content_json.write(BONUS + "BonusGoal", {"template": bonus_goal_template()}, indent=2)


if __name__ == "__main__":
    write_stocks()
    write_templates()
