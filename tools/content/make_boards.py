#!/usr/bin/env python3
"""Writes the stock boards (content/Resources/Track/Boards/): the bright board of
a company gate (a ticker screen with the company's name, its running change and
a line graph), the choice board (two bars with logos and value labels), their
materials, sprites and meshes, and the invest overlay shown when a board has
flown out.

Look: a dark navy screen in a chunky gold frame on two posts, standing over the
whole width of the track, high enough for the runner to pass under it; a bright
header strip carries the name; the graph is a thick line over faint grid lines.
Everything on the screen is unlit so it reads at phone size from the run camera.

The segment instantiates a board as its child and places it on its spline; the
board's root sits on the track's centre line, its screen faces the camera
(texts are read from the -z side). Placement: the investment segment creates
its board itself, so the track content places no board; bright_board_tree and
choice_board_tree give instances of the two board templates for scenes built by
hand (previews, tests)."""

import os

from content_json import RESOURCES, asset, instance, write
from png_image import png
from ui_widgets import CARD, panel, rect, shape, text

FOLDER = "Track/Boards/"
TEXTURES = "Resources/" + FOLDER + "Textures/"
BOX = asset("Worlds/Meshes/Box")
SPHERE = asset("Worlds/Meshes/Sphere")

# Footprint of both boards (world units, the root on the track's centre line).
BOARD_WIDTH = 8.6
POST_X = 3.9
SCREEN_BOTTOM = 3.4  # the runner, its pile included, passes under this
SCREEN_WIDTH = 7.4
SCREEN_HEIGHT = 4.2
SCREEN_CENTRE_Y = SCREEN_BOTTOM + SCREEN_HEIGHT / 2
HEADER_HEIGHT = 1.0
TICKER_WIDTH = 3.4
TICKER_HEIGHT = 1.0
FACE_Z = -0.2  # in front of the screen's face (-0.15), towards the camera

# The graph (BoardVars in Tuning/Variables): its width and percent per unit of height.
GRAPH_LENGTH_X = 6.2
PERCENT_PER_UNIT_Y = 70
GRAPH_ZERO_Y = SCREEN_BOTTOM + 1.45  # room below for about -100 %, above the line for about +120 %

MATERIALS = {
    "Frame": {"color": [0.98, 0.76, 0.18, 1], "rimColor": [1, 1, 0.85, 1], "rimStrength": 0.45},
    "Post": {"color": [0.24, 0.27, 0.36, 1], "rimColor": [1, 1, 1, 1], "rimStrength": 0.25},
    "Screen": {"color": [0.05, 0.08, 0.17, 1], "shading": "Unlit"},
    "Header": {"color": [0.99, 0.86, 0.3, 1], "shading": "Unlit"},
    "Grid": {"color": [0.26, 0.36, 0.58, 1], "shading": "Unlit"},
    "Zero": {"color": [0.5, 0.6, 0.8, 1], "shading": "Unlit"},
    "Lamp": {"color": [1, 0.95, 0.7, 1], "shading": "Unlit"},
}

WHITE = [1, 1, 1, 1]
DARK = [0.08, 0.09, 0.16, 1]
POSITIVE = [0.18, 0.78, 0.33, 1]
NEGATIVE = [0.86, 0.18, 0.2, 1]
BAR_LEFT = [0.3, 0.72, 0.95, 1]
BAR_RIGHT = [0.94, 0.45, 0.62, 1]


# ---- Sprites: white shapes tinted by their renderers -----------------------------------------


def up_arrow(x, y):
    """A bold arrow pointing up: a triangle head over a shaft."""
    head = y >= 0.45 and abs(x - 0.5) <= (1 - y) * 0.9
    shaft = y < 0.5 and abs(x - 0.5) <= 0.17 and y > 0.05
    return head or shaft


def line_head(x, y):
    """A round dot with a point on top: the head of the graph's line."""
    dot = (x - 0.5) ** 2 + (y - 0.4) ** 2 <= 0.3 ** 2
    tip = 0.4 <= y <= 0.98 and abs(x - 0.5) <= (0.98 - y) * 0.55
    return dot or tip


def badge(x, y):
    """A round badge with a ring: stands in for a company logo until the stock names one."""
    r = ((x - 0.5) ** 2 + (y - 0.5) ** 2) ** 0.5
    return r <= 0.3 or 0.38 <= r <= 0.48


def sprites():
    folder = os.path.join(os.path.dirname(RESOURCES), TEXTURES)
    os.makedirs(folder, exist_ok=True)
    for name, shape in (("Arrow", up_arrow), ("LineHead", line_head), ("Badge", badge)):
        with open(os.path.join(folder, name + ".png"), "wb") as out:
            out.write(png(64, 64, shape))
        write(FOLDER + "Sprites/" + name, {"asset": "Sprite", "fields": {
            "texturePath": TEXTURES + name + ".png", "pixelsPerUnit": 64}})


# ---- Tree helpers ---------------------------------------------------------------------------


class Ids:
    """Local ids of one template, each with a prefix, and the renderers the content lists."""

    def __init__(self, prefix):
        self.prefix = prefix
        self.renderers = []

    def id(self, name):
        return self.prefix + name

    def ref(self, name):
        return {"ref": self.prefix + name}

    def renderer(self, name, component):
        component["id"] = self.prefix + name
        self.renderers.append({"ref": self.prefix + name})
        return component


def node(name, position, components=(), children=(), scale=None, rotation=None, ident=None, active=True):
    obj = {"name": name, "transform": {"position": [round(v, 4) for v in position]}}
    if scale:
        obj["transform"]["scale"] = list(scale)
    if rotation:
        obj["transform"]["rotation"] = list(rotation)
    if components:
        obj["components"] = list(components)
    if children:
        obj["children"] = list(children)
    if ident:
        obj["id"] = ident
    if not active:
        obj["active"] = False
    return obj


def box(ids, name, material, position, size, mesh=BOX):
    return node(name, position, [ids.renderer(name, {"type": "MeshRenderer", "fields": {
        "mesh": mesh, "material": asset(FOLDER + "Materials/" + material)}})], scale=size)


def label(ids, name, value, size, colour, position, anchor="MiddleCenter", alignment="Center", ident=None):
    return node(name, position, [ids.renderer(ident or name, {"type": "TextMesh", "fields": {
        "text": value, "characterSize": size, "anchor": anchor, "alignment": alignment, "color": colour}})])


def sprite(ids, name, sprite_name, colour, position, scale, ident=None, rotation=None, listed=True):
    """listed False: the board switches the sprite on itself (it starts off)."""
    component = {"type": "SpriteRenderer", "fields": {"sprite": asset(FOLDER + "Sprites/" + sprite_name),
                                                      "color": colour}}
    if listed:
        component = ids.renderer(ident or name, component)
    else:
        component.update({"id": ids.id(ident or name), "enabled": False})
    return node(name, position, [component], scale=scale, rotation=rotation)


def line(ids, name, points, width, colour, ident=None):
    return ids.renderer(ident or name, {"type": "LineRenderer", "fields": {
        "positions": [list(p) for p in points], "width": width, "startColor": colour, "endColor": colour,
        "alignment": "Local"}})


def frame_and_posts(ids, ticker):
    """The gold frame round the screen, the posts on both sides of the track and, on top, a
    ticker plate with the given children (its face at z = FACE_Z, centred on x = 0)."""
    frame_y = SCREEN_CENTRE_Y
    border = 0.28
    outer_w = SCREEN_WIDTH + 2 * border
    outer_h = SCREEN_HEIGHT + 2 * border
    top = frame_y + outer_h / 2
    return [
        box(ids, "PostLeft", "Post", (-POST_X, SCREEN_BOTTOM / 2, 0), (0.4, SCREEN_BOTTOM + 0.4, 0.4)),
        box(ids, "PostRight", "Post", (POST_X, SCREEN_BOTTOM / 2, 0), (0.4, SCREEN_BOTTOM + 0.4, 0.4)),
        box(ids, "FrameTop", "Frame", (0, top - border / 2, 0), (outer_w, border, 0.45)),
        box(ids, "FrameBottom", "Frame", (0, frame_y - outer_h / 2 + border / 2, 0), (outer_w, border, 0.45)),
        box(ids, "FrameLeft", "Frame", (-outer_w / 2 + border / 2, frame_y, 0), (border, outer_h, 0.45)),
        box(ids, "FrameRight", "Frame", (outer_w / 2 - border / 2, frame_y, 0), (border, outer_h, 0.45)),
        box(ids, "Screen", "Screen", (0, frame_y, 0), (SCREEN_WIDTH, SCREEN_HEIGHT, 0.3)),
        node("Ticker", (0, top + TICKER_HEIGHT / 2 - 0.05, 0), [ids.renderer("tickerPlate", {
            "type": "MeshRenderer", "fields": {"mesh": BOX, "material": asset(FOLDER + "Materials/Screen")}})],
            scale=(TICKER_WIDTH, TICKER_HEIGHT, 0.3)),
        node("TickerFrame", (0, top + TICKER_HEIGHT / 2 - 0.05, 0.05), [ids.renderer("tickerFrame", {
            "type": "MeshRenderer", "fields": {"mesh": BOX, "material": asset(FOLDER + "Materials/Frame")}})],
            scale=(TICKER_WIDTH + 0.3, TICKER_HEIGHT + 0.3, 0.3)),
        node("TickerFace", (0, top + TICKER_HEIGHT / 2 - 0.05, 0), children=ticker),
        box(ids, "LampLeft", "Lamp", (-3.2, top + 0.2, 0), (0.4, 0.4, 0.4), SPHERE),
        box(ids, "LampRight", "Lamp", (3.2, top + 0.2, 0), (0.4, 0.4, 0.4), SPHERE),
    ]


def header(ids, ident, title=""):
    """The bright strip at the top of the screen with a centred dark title."""
    y = SCREEN_BOTTOM + SCREEN_HEIGHT - HEADER_HEIGHT / 2
    return [
        box(ids, "Header", "Header", (0, y, FACE_Z + 0.05), (SCREEN_WIDTH, HEADER_HEIGHT, 0.05)),
        label(ids, "Title", title, 0.6, DARK, (0, y, FACE_Z - 0.02), ident=ident),
    ]


def board_root(name, board_type, fields, ids, content_children):
    fields = dict(fields)
    fields.update({
        "lookAt": ids.ref("lookAt"), "content": ids.ref("content"), "contentRenderers": ids.renderers,
        "variables": asset("Tuning/Variables"), "stockCompleted": asset("Values/StockCompleted")})
    return node(name, (0, 0, 0), [
        {"type": "SplinePositioner"},
        {"type": board_type, "fields": fields},
    ], [
        node("Content", (0, 0, 0), children=content_children, ident=ids.id("content")),
        node("LookAt", (0, SCREEN_CENTRE_Y - 0.6, 0), ident=ids.id("lookAt")),
    ])


# ---- The bright board -------------------------------------------------------------------------


def bright_board_tree(prefix="", position=(0, 0, 0)):
    """The bright board of a company gate. Footprint: 8.6 wide (posts at x = +-3.9, outside the
    6-wide track), 0.5 deep, 8.2 high; the screen's bottom edge 3.4 above the track. Layer Default,
    no colliders. Needs the run camera's view free of tall dressing 10 to 40 units ahead.
    An instance of the template written by bright_board()."""
    del prefix  # an instance's ids stay inside its copy
    return instance(FOLDER + "BrightBoard", position)


def bright_board():
    """The template's tree."""
    ids = Ids("")
    hat_x = -GRAPH_LENGTH_X / 2
    grid = []
    for percent in (-50, 50, 100):
        y = percent / PERCENT_PER_UNIT_Y
        grid.append(node("Grid%+d" % percent, (0, 0, 0.02),
                         [line(ids, "grid%d" % (percent + 100), [(0, y, 0), (GRAPH_LENGTH_X, y, 0)], 0.03,
                               MATERIALS["Grid"]["color"])]))
    grid.append(node("ZeroLine", (0, 0, 0.01), [line(ids, "zeroLine", [(0, 0, 0), (GRAPH_LENGTH_X, 0, 0)], 0.05,
                                                     MATERIALS["Zero"]["color"])]))
    graph_hat = node("GraphHat", (hat_x, GRAPH_ZERO_Y, FACE_Z), [
        line(ids, "LineGraph", [], 0.16, POSITIVE, ident="lineGraph"),
    ], grid + [
        sprite(ids, "LineHead", "LineHead", POSITIVE, (0, 0, -0.02), (0.55, 0.55, 1), ident="lineArrow",
               listed=False),
    ], ident=ids.id("graphHat"))
    ticker = [
        sprite(ids, "Arrow", "Arrow", POSITIVE, (-1.15, 0, FACE_Z - 0.03), (0.75, 0.75, 1), ident="arrow",
               listed=False),
        label(ids, "Change", "", 0.72, WHITE, (1.45, 0, FACE_Z - 0.03), anchor="MiddleRight", alignment="Right",
              ident="changeText"),
    ]
    content = frame_and_posts(ids, ticker) + header(ids, "companyName") + [
        graph_hat,
        node("Result", (0, 0, FACE_Z), [{"type": "BoardResult", "id": ids.id("result")}]),
    ]
    fields = {name: ids.ref(name) for name in ("companyName", "changeText", "arrow", "lineGraph", "lineArrow",
                                               "result")}
    fields["graphHat"] = ids.ref("graphHat")
    root = board_root("BrightBoard", "BoardStock", fields, ids, content)
    return root


# ---- The choice board -------------------------------------------------------------------------

BARS_Y = SCREEN_BOTTOM + 0.55
BARS_SCALE = 3.4  # a bar of 60 %, the catalogue's best, reaches 0.96 * 0.6 * 3.4 = 2.0 units


def choice_side(ids, side, x, colour):
    low = side.lower()
    value_id = low + "Value"
    pump_id = low + "Pump"
    return [
        node(side + "Bar", (x, 0, 0), [line(ids, low + "Bar", [(0, 0, 0), (0, 0, 0)], 0.42, colour)]),
        node(side + "Label", (x, 0, -0.02), [
            {"type": "BoardChoiceValue", "id": ids.id(value_id),
             "fields": {"text": ids.ref(low + "ValueText"), "pumpAnimation": ids.ref(pump_id)}},
            ids.renderer(low + "ValueText", {"type": "TextMesh", "fields": {
                "text": "", "characterSize": 0.18, "anchor": "LowerCenter", "color": WHITE}}),
        ], [
            node("Pump", (0, 0, 0), [{"type": "PumpTween", "fields": {"target": ids.ref(low + "LabelObject")}}],
                 ident=ids.id(pump_id), active=False),
        ], ident=ids.id(low + "LabelObject")),
        # Under the picked side's bar, pointing up at it.
        node(side + "Arrow", (x, -0.1, -0.02), [{"type": "SpriteRenderer", "fields": {
            "sprite": asset(FOLDER + "Sprites/Arrow"), "color": [0.99, 0.86, 0.3, 1]}}],
            scale=(0.16, 0.16, 1), ident=ids.id(low + "Arrow")),
    ]


def choice_board_tree(prefix="", position=(0, 0, 0)):
    """The choice board of a choice gate: the left (good) and right stock side by side. Footprint
    as the bright board: 8.6 wide, 0.5 deep, 8.2 high, the screen's bottom 3.4 above the track.
    Layer Default, no colliders.
    An instance of the template written by choice_board()."""
    del prefix
    return instance(FOLDER + "ChoiceBoard", position)


def choice_board():
    """The template's tree."""
    ids = Ids("")
    bars = node("Bars", (0, BARS_Y, FACE_Z), children=choice_side(ids, "Left", -0.5, BAR_LEFT) +
                choice_side(ids, "Right", 0.5, BAR_RIGHT), scale=(BARS_SCALE, BARS_SCALE, 1))
    ticker = [
        sprite(ids, "LeftLogo", "Badge", BAR_LEFT, (-0.8, 0, FACE_Z - 0.03), (0.8, 0.8, 1), ident="leftLogo"),
        label(ids, "Versus", "VS", 0.5, WHITE, (0, 0, FACE_Z - 0.03), ident="versus"),
        sprite(ids, "RightLogo", "Badge", BAR_RIGHT, (0.8, 0, FACE_Z - 0.03), (0.8, 0.8, 1), ident="rightLogo"),
    ]
    content = frame_and_posts(ids, ticker) + header(ids, "title", "WHO WINS?") + [bars]
    fields = {name: ids.ref(name) for name in ("leftBar", "rightBar", "leftLogo", "rightLogo", "leftValue",
                                               "rightValue")}
    fields["leftArrow"] = ids.ref("leftArrow")
    fields["rightArrow"] = ids.ref("rightArrow")
    root = board_root("ChoiceBoard", "BoardPopularity", fields, ids, content)
    return root


# ---- The overlay --------------------------------------------------------------------------------


def invest_overlay():
    # A dark plate under both lines: they show over the bright track and sky.
    return panel("InvestOverlay", {"holdSeconds": 3.2}, [{
        "name": "Plate", "components": [rect((0.5, 0.5), (0.5, 0.5), (1000, 280), (0, 505)), shape(CARD, rounded=True)],
        "children": [
            text("Caption", "MARKET CLOSED", 96, [0.99, 0.86, 0.3, 1], (0, 55), box=(960, 150)),
            text("Line", "Your money follows the market", 46, WHITE, (0, -60), box=(940, 80)),
        ]}])


def main():
    for name, fields in MATERIALS.items():
        write(FOLDER + "Materials/" + name, {"asset": "Material", "fields": fields})
    sprites()
    write(FOLDER + "BrightBoard", {"template": bright_board()})
    write(FOLDER + "ChoiceBoard", {"template": choice_board()})
    write(FOLDER + "InvestOverlay", invest_overlay())


if __name__ == "__main__":
    main()
