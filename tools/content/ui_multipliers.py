"""The end-of-level multiplier blocks the end-of-level panel places inside it:
the rewarded-video games (prize wheel, claim button, tap-time bar) with their
no-thanks button, the bonus level's tap-timing dial and the bonus-level offer.
Each block fills the screen (its root stretches) and starts hidden; its
elements sit in the lower two thirds, below the panel's counters.

The geometry the animations follow (the tap-time zones, the dial's zones) is
here too; make_multiplier_animations.py keys its clips from it."""

import math

from ui_widgets import CARD, DARK_TEXT, GOLD, GREEN, SHADE, SOFT, WHITE, button, node, rect, shape, stretch, text

ANIMATIONS = "UI/Multipliers/"

# The prize wheel: eight labels clockwise from the top, on alternating sectors.
WHEEL_LABELS = ["x2", "x3", "x5", "x2", "x10", "x3", "x4", "x2"]
WHEEL_SIZE = 720
WHEEL_Y = 60
LABEL_RADIUS = 250
SECTOR_GOLD = [0.99, 0.78, 0.20, 1]
SECTOR_BLUE = [0.30, 0.80, 0.96, 1]
PURPLE = [0.40, 0.18, 0.70, 1]
NEEDLE_RED = [0.95, 0.27, 0.33, 1]

# The tap-time bar: zones left to right; the marker sweeps across and back.
TAP_ZONES = [2, 3, 4, 5, 4, 3, 2]
TAP_ZONE_WIDTH = 124
TAP_BAR_Y = 40
ZONE_COLORS = {2: [0.36, 0.84, 0.46, 1], 3: SECTOR_BLUE, 4: [1.0, 0.62, 0.22, 1], 5: GOLD}

# The bonus dial: the needle swings between +SWING and -SWING degrees (positive leans left);
# past SIDE_ANGLE it points at a side zone, within it at the forward zone.
SWING = 60.0
SIDE_ANGLE = 20.0
BONUS_SIDE_LABEL = "x2"
BONUS_FORWARD_LABEL = "x5"
DIAL_Y = 100  # the dial card's centre; the needle turns about DIAL_BASE below it
DIAL_BASE = -250
NEEDLE_LENGTH = 330


def centred(size, pos=(0, 0), pivot=(0.5, 0.5)):
    return rect((0.5, 0.5), (0.5, 0.5), size, pos, pivot)


def animator(controller, ident=None):
    component = {"type": "Animator", "fields": {"controller": {"asset": ANIMATIONS + controller}}}
    if ident:
        component["id"] = ident
    return component


def label(name, value, size, color, box, ident=None, pos=(0, 0), active=None, rotation=None):
    component = {"type": "Text", "fields": {"text": value, "fontSize": size, "color": color,
                                            "alignment": "MiddleCenter", "raycastTarget": False}}
    if ident:
        component["id"] = ident
    return node(name, [centred(box, pos), component], active=active, rotation=rotation)


def video_button(name, caption, color, pos, ident, width=600):
    """A big button with the video sign before its caption; it pulses gently."""
    block = button(name, caption, color, pos, ident, width=width)
    face = block["children"][0]
    face["components"].append(animator("ButtonPulse"))
    caption_node = face["children"][0]
    caption_node["components"][0] = rect((0, 0), (1, 1), (-130, 0), (55, 0))
    face["children"].append(node("Video Sign", [centred((104, 84), (-width / 2 + 84, 0)),
                                                shape(DARK_TEXT, rounded=True)], [
        node("Play", [centred((44, 44), (3, 0)), shape(WHITE, sprite="UI/Sprites/Play")])]))
    return block


def no_thanks(pos, ident):
    """A quiet text button on a dark pill, readable over the world."""
    return node("No Thanks", [centred((420, 100), pos), dict(shape(CARD, raycast=True, rounded=True), id=ident + "Image"),
                              {"type": "Button", "id": ident, "fields": {
                                  "targetGraphic": {"ref": ident + "Image"}, "pressedColor": [0.72, 0.72, 0.72, 1]}}], [
        label("Label", "NO THANKS", 48, SOFT, (400, 90))])


def plate(name, size, pos, children):
    """A dark rounded card behind a group, so its texts read over anything."""
    return node(name, [centred(size, pos), shape(CARD, rounded=True)], children)


# ---- The rewarded-video games ------------------------------------------------------------------

def wheel_game():
    labels = []
    for index, value in enumerate(WHEEL_LABELS):
        angle = math.radians(45 * index)
        labels.append(label("Prize " + str(index + 1), value, 84, DARK_TEXT, (170, 110),
                            pos=(round(math.sin(angle) * LABEL_RADIUS, 3), round(math.cos(angle) * LABEL_RADIUS, 3)),
                            rotation=-45 * index))
    wheel = node("Wheel", [centred((WHEEL_SIZE, WHEEL_SIZE)), shape(SECTOR_BLUE, sprite="UI/Sprites/Disc")], [
        # The labels' row is the wheel's first child; it draws the gold sectors under them.
        node("Prizes", [stretch(), shape(SECTOR_GOLD, sprite="UI/Sprites/Sectors")], labels),
    ], ident="wheelDisc")
    return node("Wheel Game", [stretch(), {"type": "GameDoneMultiplyWheel", "fields": {
        "wheel": {"ref": "wheelDisc"}, "needle": {"ref": "wheelNeedle"}, "spinBtn": {"ref": "spinBtn"}}}], [
        plate("Title Plate", (860, 130), (0, 540), [label("Title", "SPIN FOR MORE CASH!", 68, GOLD, (820, 110))]),
        node("Wheel Holder", [centred((WHEEL_SIZE + 60, WHEEL_SIZE + 60), (0, WHEEL_Y)),
                              shape(PURPLE, sprite="UI/Sprites/Disc")], [
            wheel,
            node("Hub", [centred((150, 150)), shape(PURPLE, sprite="UI/Sprites/Disc")], [
                node("Cap", [centred((80, 80)), shape(GOLD, sprite="UI/Sprites/Disc")])]),
            node("Needle", [centred((120, 140), (0, WHEEL_SIZE / 2 + 50), pivot=(0.5, 1)),
                            shape(NEEDLE_RED, sprite="UI/Sprites/Pointer"), animator("NeedleTick", "wheelNeedle")]),
        ]),
        video_button("Spin", "SPIN", GREEN, (0, -480), "spinBtn"),
    ], active=False)


def basic_game():
    return node("Claim Game", [stretch(), {"type": "GameDoneMultiplyBasic", "fields": {
        "claimBtn": {"ref": "claimBtn"}}}], [
        plate("Offer", (820, 420), (0, 120), [
            label("Title", "DOUBLE YOUR CASH!", 70, GOLD, (780, 110), pos=(0, 120)),
            node("Badge", [centred((200, 200), (0, -60)), shape(GOLD, sprite="UI/Sprites/Disc")], [
                label("Factor", "x2", 96, DARK_TEXT, (190, 150))]),
        ]),
        video_button("Claim", "CLAIM x2", GOLD, (0, -300), "claimBtn", width=640),
    ], active=False)


def tap_zone(index, factor):
    x = (index - (len(TAP_ZONES) - 1) / 2) * TAP_ZONE_WIDTH
    caption = "x" + str(factor)
    return node("Zone " + str(index + 1), [centred((TAP_ZONE_WIDTH - 8, 130), (x, 0)),
                                           shape(ZONE_COLORS[factor], rounded=True)], [
        label("Label", caption, 60, DARK_TEXT, (TAP_ZONE_WIDTH, 110)),
        # Active only while the marker is over this zone (the game's animator keys it).
        node("Lit", [centred((TAP_ZONE_WIDTH + 8, 170)), shape(WHITE, rounded=True),
                     {"type": "BonusMultiplyValue", "fields": {"value": factor}}], [
            label("Label", caption, 76, DARK_TEXT, (TAP_ZONE_WIDTH + 8, 120))], active=False),
    ])


def tap_time_game():
    bar_width = TAP_ZONE_WIDTH * len(TAP_ZONES)
    return node("Tap Time Game", [stretch(), {"type": "GameDoneMultiplyTapTime", "fields": {
        "claimBtn": {"ref": "tapClaimBtn"}}}, animator("TapTimeMarker")], [
        plate("Bar", (bar_width + 60, 460), (0, TAP_BAR_Y + 40), [
            label("Title", "STOP ON THE BEST!", 66, GOLD, (bar_width, 100), pos=(0, 165)),
            node("Zones", [centred((bar_width, 130), (0, -60))],
                 [tap_zone(index, factor) for index, factor in enumerate(TAP_ZONES)]),
            node("Marker", [centred((80, 90), (0, 15), pivot=(0.5, 0)),
                            shape(NEEDLE_RED, sprite="UI/Sprites/Pointer")]),
        ]),
        video_button("Claim", "CLAIM", GREEN, (0, -300), "tapClaimBtn"),
    ], active=False)


def extra_multiplier():
    """The rewarded-video multiplier block: the three games and the no-thanks button."""
    return node("Extra Multiplier", [stretch(), {"type": "GameDoneExtraMultiplier", "id": "extraMultiplier", "fields": {
        "basic": {"ref": "basicGame"}, "tapTime": {"ref": "tapTimeGame"}, "wheel": {"ref": "wheelGame"},
        "buttons": [{"ref": "claimBtn"}, {"ref": "tapClaimBtn"}, {"ref": "spinBtn"}],
        "noThanksBtn": {"ref": "noThanksBtn"}}}, animator("PopIn")], [
        with_component_id(wheel_game(), "GameDoneMultiplyWheel", "wheelGame"),
        with_component_id(basic_game(), "GameDoneMultiplyBasic", "basicGame"),
        with_component_id(tap_time_game(), "GameDoneMultiplyTapTime", "tapTimeGame"),
        no_thanks((0, -700), "noThanksBtn"),
    ], active=False)


def with_component_id(tree, type_name, ident):
    for component in tree["components"]:
        if component["type"] == type_name:
            component["id"] = ident
    return tree


# ---- The bonus level's tap timing ---------------------------------------------------------------

def dial_zone(name, pos, caption, lit_ident):
    """A zone of the dial: its caption, and a lit plate and caption the dial's animator keys."""
    size = (230, 130)
    return node(name, [centred(size, pos), shape(PURPLE, rounded=True)], [
        label("Label", caption, 64, WHITE, size),
        node("Lit Plate", [centred((size[0] + 20, size[1] + 20)), shape(GOLD, rounded=True)], active=False),
        label("Lit Label", caption, 80, DARK_TEXT, size, ident=lit_ident, active=False),
    ])


def bonus_multiplier():
    """The tap-timing choice at the goal of a bonus level."""
    reach = NEEDLE_LENGTH + 40
    side_x = round(math.sin(math.radians(45)) * reach, 3)
    side_y = round(DIAL_BASE + math.cos(math.radians(45)) * reach, 3)
    timing = node("Tap Timing", [stretch(), animator("BonusNeedleSwing", "tapTiming")], [
        plate("Dial", (960, 760), (0, DIAL_Y), [
            label("Title", "TAP AT THE RIGHT TIME!", 64, GOLD, (900, 100), pos=(0, 300)),
            dial_zone("Left", (-side_x, side_y), BONUS_SIDE_LABEL, "leftLabel"),
            dial_zone("Forward", (0, DIAL_BASE + NEEDLE_LENGTH + 75), BONUS_FORWARD_LABEL, "forwardLabel"),
            dial_zone("Right", (side_x, side_y), BONUS_SIDE_LABEL, "rightLabel"),
            node("Needle", [centred((44, NEEDLE_LENGTH), (0, DIAL_BASE), pivot=(0.5, 0)),
                            shape(WHITE)], ident="bonusNeedle"),
            node("Hub", [centred((90, 90), (0, DIAL_BASE)), shape(NEEDLE_RED, sprite="UI/Sprites/Disc")]),
        ]),
        button("Tap", "TAP!", GREEN, (0, -480), "choiceButton", width=560),
    ], active=False)
    return node("Bonus Multiplier", [stretch(), {"type": "GameDoneBonusMultiplier", "id": "bonusMultiplier", "fields": {
        "tapTiming": {"ref": "tapTiming"}, "choiceButton": {"ref": "choiceButton"},
        "needleRotation": {"ref": "bonusNeedle"},
        "bonusGoalProgress": {"asset": "Values/BonusGoalProgress"},
        "bonusGoalTapResult": {"asset": "Values/BonusGoalTapResult"},
        "sideMulitpliers": [{"ref": "leftLabel"}, {"ref": "rightLabel"}],
        "forwardMultipliers": [{"ref": "forwardLabel"}]}}], [timing], active=False)


# ---- The bonus-level offer ----------------------------------------------------------------------

def bonus_level_rv():
    """The offer to play a bonus level behind a rewarded video."""
    return node("Bonus Level Offer", [stretch(), {"type": "GameDoneBonusLevelRv", "id": "bonusLevelRv", "fields": {
        "bonusLevelRvButton": {"ref": "bonusLevelRvButton"}, "noThanksButton": {"ref": "bonusNoThanksButton"},
        "goToBonusLevel": {"asset": "Values/GoToBonusLevel"}}}], [
        node("Card", [centred((940, 1000), (0, -120)), shape(CARD, raycast=True, rounded=True),
                      animator("PopIn")], [
            label("Title", "BONUS LEVEL!", 110, GOLD, (880, 160), pos=(0, 380)),
            label("Offer", "Grab a giant pile of cash!", 52, SOFT, (860, 90), pos=(0, 260)),
            node("Coins", [centred((400, 300), (0, 50))], [
                node("Coin Left", [centred((170, 170), (-110, -30)), shape(SECTOR_GOLD, sprite="UI/Sprites/Coin")]),
                node("Coin Right", [centred((170, 170), (110, -30)), shape(SECTOR_GOLD, sprite="UI/Sprites/Coin")]),
                node("Coin Top", [centred((210, 210), (0, 40)), shape(GOLD, sprite="UI/Sprites/Coin")]),
            ]),
            video_button("Play", "PLAY", GREEN, (0, -190), "bonusLevelRvButton"),
            no_thanks((0, -380), "bonusNoThanksButton"),
        ]),
    ], active=False)
