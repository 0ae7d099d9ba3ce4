"""The collectible screens: the collectible shop overlay opened from the home
panel (one button per pair and side, with the looks' icons and the video
badge), the end-of-level collectible step the end-of-level panel places
inside it (progress bar, the pair being unlocked, claim behind a video, NO
THANKS, CONTINUE), the home panel's button, and their icons and animations.

The looks come from collectible_looks.py; each icon is rendered from the same
primitives as the pickup on the track."""

import os

import collectible_looks
from content_json import RESOURCES, write
from icon_render import render
from ui_multipliers import centred, label, no_thanks, plate, video_button
from ui_widgets import (CARD, DARK_TEXT, GOLD, GREEN, WHITE, button, node, panel, rect, shape, stretch,
                        whole_button)

RES = "UI/Collectibles/"
ICON_TEXTURES = "Resources/" + RES + "Icons/Textures/"
ICON_SIZE = 160
PAIRS = len(collectible_looks.PAIRS)

FACE = [0.93, 0.95, 0.99, 1]           # an unlocked look: a bright tile
FACE_SELECTED = [0.98, 0.80, 0.24, 1]  # the look in use: gold
FACE_LOCKED = [0.24, 0.27, 0.34, 1]    # out of reach: a dark tile, the icon a shadow
VIDEO_PURPLE = [0.42, 0.25, 0.80, 1]
BAR_TRACK = [0.16, 0.19, 0.28, 1]
BACKDROP = [0.02, 0.03, 0.06, 0.8]  # the shop fills the screen: the home panel behind stays faint
SIDES = (("Positive", "pos", "MONEY"), ("Negative", "neg", "HAZARDS"))
COLUMNS = 3
TILE = 250
TILE_STEP = 280


def icon_sprite(kind, name):
    return {"asset": RES + "Icons/" + kind + name}


def looks(kind):
    return collectible_looks.positive_looks() if kind == "Positive" else collectible_looks.negative_looks()


def write_icons():
    folder = os.path.join(os.path.dirname(RESOURCES), ICON_TEXTURES)
    os.makedirs(folder, exist_ok=True)
    for kind, _, _ in SIDES:
        for name, parts in looks(kind):
            with open(os.path.join(folder, kind + name + ".png"), "wb") as out:
                out.write(render(collectible_looks.icon_parts(parts), ICON_SIZE))
            write(RES + "Icons/" + kind + name, {"asset": "Sprite", "fields": {
                "texturePath": ICON_TEXTURES + kind + name + ".png", "pixelsPerUnit": 100}})


# ---- Animations -------------------------------------------------------------------------------

def _hold(path, prop, value):
    return {"path": path, "property": prop, "curve": [[0, value, 0, 0], [0.1, value, 0, 0]]}


def _tile_clip(face, icon_rgb, icon_alpha, scale):
    curves = [_hold("", "color." + c, v) for c, v in zip("rgb", face[:3])]
    curves += [_hold("Icon", "color." + c, v) for c, v in zip("rgb", icon_rgb)]
    curves.append(_hold("Icon", "color.a", icon_alpha))
    curves += [_hold("", "localScale." + axis, scale) for axis in "xy"]
    return {"asset": "AnimationClip", "fields": {"length": 0.1, "curves": curves}}


def _controller(parameters, default, states, any_state):
    return {"asset": "AnimatorController", "fields": {
        "parameters": [{"name": name, "type": "Trigger"} for name in parameters],
        "layers": [{"name": "Base Layer", "defaultState": default, "states": states,
                    "anyStateTransitions": any_state}]}}


def _on(trigger, destination, duration):
    return {"destination": destination, "duration": duration, "canTransitionToSelf": False,
            "conditions": [{"parameter": trigger, "mode": "If"}]}


def assets():
    write_icons()
    # The shop's tiles: bright, gold and raised when in use, dark with the icon as a shadow when locked.
    tiles = {"Normal": (FACE, (1, 1, 1), 1, 1), "Selected": (FACE_SELECTED, (1, 1, 1), 1, 1.1),
             "Disabled": (FACE_LOCKED, (0.05, 0.06, 0.1), 0.85, 0.94)}
    for name, look in tiles.items():
        yield RES + "Tile" + name, _tile_clip(*look)
    yield RES + "TileController", _controller(list(tiles), "Disabled", [
        {"name": name, "clip": {"asset": RES + "Tile" + name}} for name in tiles],
        [_on(name, name, 0.12) for name in tiles])
    # A pair on the end-of-level step shows as two shadows until "unlock" reveals it with a pop.
    shadow = [_hold(side + "/Icon", "color." + c, 0.05) for side in ("Positive", "Negative") for c in "rgb"]
    yield RES + "PairLocked", {"asset": "AnimationClip", "fields": {"length": 0.1, "curves": shadow + [
        _hold("Question", "active", 1)]}}
    reveal = [{"path": side + "/Icon", "property": "color." + c, "curve": [[0, 0.05, 0, 0], [0.25, 1, 0, 0]]}
              for side in ("Positive", "Negative") for c in "rgb"]
    pop = [{"path": "", "property": "localScale." + axis,
            "curve": [[0, 1, 0, 0], [0.15, 1.25, 0, 0], [0.4, 1, 0, 0]]} for axis in "xy"]
    yield RES + "PairUnlock", {"asset": "AnimationClip", "fields": {"length": 0.4, "curves": reveal + pop + [
        {"path": "Question", "property": "active", "curve": [[0, 1, 0, 0], [0.099, 1, 0, 0], [0.1, 0, 0, 0]]}]}}
    yield RES + "PairController", _controller(["unlock"], "Locked", [
        {"name": "Locked", "clip": {"asset": RES + "PairLocked"}},
        {"name": "Unlocked", "clip": {"asset": RES + "PairUnlock"}}], [_on("unlock", "Unlocked", 0)])


# ---- The shop overlay -------------------------------------------------------------------------

def _video_badge(ident):
    """The rewarded-video badge over a locked tile that a video unlocks."""
    return node("Video Badge", [centred((96, 96), (TILE / 2 - 30, TILE / 2 - 30)),
                                shape(VIDEO_PURPLE, sprite="UI/Sprites/Disc")], [
        node("Play", [centred((46, 46), (4, 0)), shape(WHITE, sprite="UI/Sprites/Play")])], ident=ident, active=False)


def _tile(kind, prefix, index, name, pos):
    ident = "%s%d" % (prefix, index)
    return node("%s %s" % (kind, name), [
        centred((TILE, TILE), pos), dict(shape(FACE_LOCKED, raycast=True, rounded=True), id=ident + "Face"),
        {"type": "Button", "id": ident + "Button", "fields": {
            "targetGraphic": {"ref": ident + "Face"}, "normalColor": [1, 1, 1, 1],
            "pressedColor": [0.8, 0.8, 0.8, 1], "disabledColor": [1, 1, 1, 1]}},
        {"type": "Animator", "fields": {"controller": {"asset": RES + "TileController"}, "unscaledTime": True,
                                        "keepStateOnDisable": True}},
        {"type": "CollectibleButton", "id": ident, "fields": {
            "rvOverlay": {"ref": ident + "Badge"}, "collectType": kind, "index": index}}], [
        node("Icon", [centred((200, 200)), shape(WHITE, sprite=icon_sprite(kind, name)["asset"])]),
        _video_badge(ident + "Badge")])


ROWS = (PAIRS + COLUMNS - 1) // COLUMNS
SIDE_TITLE_GAP = 170  # from a side's title to the middle of its first row
SIDE_HEIGHT = SIDE_TITLE_GAP + (ROWS - 1) * TILE_STEP + TILE // 2 + 100  # title to the next side's title


def _side(kind, prefix, title, top):
    tiles = []
    for index, (name, _) in enumerate(looks(kind)):
        column, row = index % COLUMNS, index // COLUMNS
        pos = ((column - 1) * TILE_STEP, top - SIDE_TITLE_GAP - row * TILE_STEP)
        tiles.append(_tile(kind, prefix, index, name, pos))
    return [label(title + " Title", title, 60, GOLD, (860, 80), pos=(0, top))] + tiles


def collectible_overlay():
    top = 650
    children = [label("Title", "COLLECTIBLES", 88, WHITE, (880, 120), pos=(0, 760))]
    for kind, prefix, title in SIDES:
        children += _side(kind, prefix, title, top)
        top -= SIDE_HEIGHT
    children.append(button("Close", "CLOSE", GOLD, (0, -725), "closeButton", width=520))
    return panel("CollectibleOverlay", {
        "negButtons": [{"ref": "neg%d" % i} for i in range(PAIRS)],
        "posButtons": [{"ref": "pos%d" % i} for i in range(PAIRS)],
        "negativeCollectible": {"asset": "Save/CurrentNegativeCollectible"},
        "positiveCollectible": {"asset": "Save/CurrentPositiveCollectible"},
        "closeButton": {"ref": "closeButton"}}, [
        node("Card", [centred((960, 1740), (0, -40)), shape(CARD, raycast=True, rounded=True),
                      {"type": "Animator", "fields": {"controller": {"asset": "UI/Home/PopInController"},
                                                      "unscaledTime": True}}], children)], backdrop=BACKDROP)


# ---- The end-of-level step --------------------------------------------------------------------

def _pair_display(index):
    """Pair `index` (1-based) as its two looks, shadows until unlocked."""
    positive, _, negative, _ = collectible_looks.PAIRS[index]

    def look(kind, name, x, caption):
        return node(kind, [centred((300, 300), (x, 0)), shape(FACE, rounded=True)], [
            node("Icon", [centred((250, 250), (0, 20)), shape(WHITE, sprite=icon_sprite(kind, name)["asset"])]),
            label("Caption", caption, 40, DARK_TEXT, (280, 56), pos=(0, -118))])

    return node("Pair %d" % index, [centred((760, 320), (0, 120)),
                                    {"type": "Animator", "id": "pair%d" % index,
                                     "fields": {"controller": {"asset": RES + "PairController"}}}], [
        look("Positive", positive, -190, "MONEY"), look("Negative", negative, 190, "HAZARD"),
        node("Question", [centred((110, 110)), shape(GOLD, sprite="UI/Sprites/Disc")], [
            label("Mark", "?", 80, DARK_TEXT, (110, 110))])], active=False)


def end_flow_block():
    """The collectible step, hidden until the end-of-level flow runs it; its root stretches."""
    displays = [_pair_display(k) for k in range(1, PAIRS)]
    return node("Collectibles", [stretch(), {"type": "GameDoneCollectibles", "id": "collectibles", "fields": {
        "fillPercent": {"ref": "collectibleFillPercent"}, "fill": {"ref": "collectibleFill"},
        "claimBtn": {"ref": "collectibleClaim"}, "nothanksBtn": {"ref": "collectibleNoThanks"},
        "continueBtn": {"ref": "collectibleContinue"},
        "collectibles": [{"ref": "pair%d" % k} for k in range(1, PAIRS)]}}], [
        plate("Card", (940, 1080), (0, 20), [
            label("Title", "NEW COLLECTIBLE", 84, GOLD, (880, 120), pos=(0, 440)),
            *displays,
            label("Percent", "0%", 64, WHITE, (400, 80), ident="collectibleFillPercent", pos=(0, -110)),
            node("Bar", [centred((760, 70), (0, -200)), shape(BAR_TRACK, rounded=True)], [
                node("Fill", [centred((740, 50)), {"type": "Image", "id": "collectibleFill", "fields": {
                    "color": GOLD, "raycastTarget": False, "type": "Filled", "fillMethod": "Horizontal",
                    "fillOrigin": "Left", "fillAmount": 0}}])]),
            whole_button(video_button("Claim", "CLAIM", GREEN, (0, -350), "collectibleClaim")),
            whole_button(button("Continue", "CONTINUE", GOLD, (0, -350), "collectibleContinue", width=520)),
        ]),
        no_thanks((0, -620), "collectibleNoThanks"),
    ], active=False)


# ---- The home panel's button ------------------------------------------------------------------

def home_button(anchor, pos):
    """The round button that opens the shop, anchored at a point of the screen; the home panel hides it with its
    lists (its object's id is collectiblesButtonObject)."""
    face = dict(shape(CARD, raycast=True, sprite="UI/Sprites/Disc"), id="collectiblesButtonImage")
    return node("Collectibles", [rect(anchor, anchor, (150, 150), pos), face,
                                 {"type": "Button", "id": "collectiblesButton", "fields": {
                                     "targetGraphic": {"ref": "collectiblesButtonImage"}, "normalColor": [1, 1, 1, 1],
                                     "pressedColor": [0.75, 0.75, 0.75, 1]}}], [
        node("Icon", [centred((120, 120), (0, 4)), shape(WHITE, sprite=icon_sprite("Positive", "Gem")["asset"])])],
        ident="collectiblesButtonObject")


def screens():
    yield "CollectibleOverlay", collectible_overlay()
