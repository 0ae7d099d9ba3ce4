"""The gift screens and the idle-earnings panel: the daily panel, the gift block
inside the end-of-level panel, and the claim of idle earnings.

The gift box and the reward are 3D models on a CameraStage (a plain transform
under a UI element that places itself in front of the camera), since the UI
draws in screen space. A spotlight dims the screen around them, so the models
stay bright; every text sits on a dark card or a bright button.

The box: a red body with gold ribbons and a lid. Its animator idles with a
gentle bob; on "Open" the lid pops off and the box squashes, and the clip's
"OnOpenGift" event at the moment the lid is off gives the reward. The materials
glow toward gold through their "Illuminate" float (Gift.Highlight)."""

import math
import os

from content_json import RESOURCES, asset, write
from png_image import png_rgba
from ui_multipliers import centred, no_thanks, video_button
from ui_widgets import CARD, GOLD, GREEN, SOFT, WHITE, button, node, shape, stretch, text

RES = "UI/Gifts/"
MESH = "Worlds/Meshes/"
TEXTURES = "Resources/UI/Gifts/Textures/"
SPOTLIGHT = [0.02, 0.03, 0.08, 0.82]
PURPLE = [0.42, 0.25, 0.80, 1]
STAGE_DISTANCE = 9.0
BOX_Y = 60           # the box's centre on the reference canvas
BUTTON_Y = -560
NO_THANKS_Y = -740
OPEN_EVENT_TIME = 0.42


def _material(color, rim, glow=(1.0, 0.86, 0.35), unlit=False, transparent=False):
    fields = {"color": color, "rimColor": [1, 1, 1, 1], "rimStrength": rim, "glowColor": list(glow) + [1]}
    if unlit:
        fields["shading"] = "Unlit"
    if transparent:
        fields["blend"] = "Transparent"
    return {"asset": "Material", "fields": fields}


MATERIALS = {
    "Wrap": _material([0.92, 0.2, 0.3, 1], 0.45),
    "Ribbon": _material([1.0, 0.8, 0.22, 1], 0.7),
    "Ray": _material([1.0, 0.9, 0.5, 0.35], 0, unlit=True, transparent=True),
    "Halo": _material([1.0, 0.82, 0.3, 0.3], 0, unlit=True, transparent=True),
    "Star": _material([1.0, 0.92, 0.5, 1], 0, unlit=True),
}


def _spotlight(column, row, size=128):
    """Dark all round, clear in an oval in the middle where the models stand."""
    x = (column + 0.5) / size - 0.5
    y = (row + 0.5) / size - 0.5
    r = math.hypot(x, y * 1.1)
    t = min(max((r - 0.2) / 0.25, 0.0), 1.0)
    return (255, 255, 255, int(255 * t * t * (3 - 2 * t)))


# ---- Animations --------------------------------------------------------------------------------

def _keys(points):
    return [[t, v, 0, 0] for t, v in points]


def _curve(path, prop, points):
    return {"path": path, "property": prop, "curve": _keys(points)}


def _clip(length, curves, loop=False, events=()):
    fields = {"length": length, "loop": loop, "curves": curves}
    if events:
        fields["events"] = [{"time": t, "function": f} for t, f in events]
    return {"asset": "AnimationClip", "fields": fields}


def _state(name, clip, transitions=()):
    return {"name": name, "clip": {"asset": RES + clip}, "transitions": list(transitions)}


def _on(parameter, destination, mode="If"):
    return {"destination": destination, "duration": 0,
            "conditions": [{"parameter": parameter, "mode": mode, "threshold": 0}]}


def _controller(parameters, default, states):
    return {"asset": "AnimatorController", "fields": {
        "parameters": [{"name": n, "type": t} for n, t in parameters],
        "layers": [{"name": "Base Layer", "defaultState": default, "states": states}]}}


def assets():
    folder = os.path.join(os.path.dirname(RESOURCES), TEXTURES)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "Spotlight.png"), "wb") as out:
        out.write(png_rgba(128, 128, _spotlight))
    yield RES + "Spotlight", {"asset": "Sprite", "fields": {"texturePath": TEXTURES + "Spotlight.png",
                                                            "pixelsPerUnit": 100}}
    for name, document in MATERIALS.items():
        yield RES + "Materials/" + name, document
    box, lid = "Stage/Box", "Stage/Box/Lid"
    yield RES + "GiftIdle", _clip(1.6, [
        _curve(box, "localPosition.y", [(0, 0), (0.8, 0.12), (1.6, 0)]),
        _curve(box, "localEulerAngles.z", [(0, -3), (0.8, 3), (1.6, -3)]),
        _curve(lid, "localPosition.y", [(0, 0.62), (1.6, 0.62)]),
        _curve(lid, "localEulerAngles.z", [(0, 0), (1.6, 0)])], loop=True)
    yield RES + "GiftOpen", _clip(0.9, [
        _curve(box, "localPosition.y", [(0, 0), (0.9, 0)]),
        _curve(box, "localEulerAngles.z", [(0, 0), (0.12, -8), (0.24, 8), (0.36, 0), (0.9, 0)]),
        _curve(box, "localScale.y", [(0, 1), (0.3, 0.82), (0.42, 1.12), (0.6, 1), (0.9, 1)]),
        _curve(box, "localScale.x", [(0, 1), (0.3, 1.12), (0.42, 0.92), (0.6, 1), (0.9, 1)]),
        _curve(lid, "localPosition.y", [(0, 0.62), (0.3, 0.55), (0.5, 1.9), (0.9, 2.6)]),
        _curve(lid, "localEulerAngles.z", [(0, 0), (0.3, 0), (0.9, 40)])], events=[(OPEN_EVENT_TIME, "OnOpenGift")])
    yield RES + "Gift", _controller([("Open", "Bool")], "Idle", [
        _state("Idle", "GiftIdle", [_on("Open", "Open")]), _state("Open", "GiftOpen", [_on("Open", "Idle", "IfNot")])])
    # The reward's effects: rays turning behind it, a halo breathing, stars circling.
    yield RES + "RaysTurn", _clip(8, [_curve("", "localEulerAngles.z", [(0, 0), (8, 360)])], loop=True)
    yield RES + "HaloPulse", _clip(1.2, [_curve("", "localScale.x", [(0, 1), (0.6, 1.15), (1.2, 1)]),
                                         _curve("", "localScale.y", [(0, 1), (0.6, 1.15), (1.2, 1)])], loop=True)
    yield RES + "StarsCircle", _clip(4, [_curve("", "localEulerAngles.z", [(0, 360), (4, 0)])], loop=True)
    yield RES + "IconSpin", _clip(6, [_curve("", "localEulerAngles.y", [(0, 0), (6, 360)])], loop=True)
    for name, clip in (("Rays", "RaysTurn"), ("Halo", "HaloPulse"), ("Stars", "StarsCircle"), ("Spin", "IconSpin")):
        yield RES + name, _controller([], "Play", [_state("Play", clip)])


# ---- Models ------------------------------------------------------------------------------------

def _part(name, mesh, material, position, scale, ident=None, rotation=None):
    transform = {"position": list(position), "scale": list(scale)}
    if rotation:
        transform["rotation"] = list(rotation)
    renderer = {"type": "MeshRenderer", "fields": {"mesh": asset(MESH + mesh), "material": asset(RES + "Materials/"
                                                                                                   + material)}}
    if ident:
        renderer["id"] = ident
    return {"name": name, "transform": transform, "components": [renderer]}


def _animated(controller):
    return {"type": "Animator", "fields": {"controller": {"asset": RES + controller}}}


def _stage(prefix, children, turn=(22, -30, 0)):
    return {"name": "Stage", "components": [{"type": "CameraStage", "fields": {
        "distance": STAGE_DISTANCE, "turn": list(turn)}}, {"type": "Gift", "id": prefix + "Gift", "fields": {
            "renderers": [{"ref": prefix + r} for r in ("Body", "BandX", "BandZ", "LidTop", "LidBandX", "LidBandZ",
                                                         "Bow", "BowL", "BowR")]}}] if children else [],
            "children": children}


def _box(prefix):
    lid = {"name": "Lid", "transform": {"position": [0, 0.62, 0]}, "children": [
        _part("Top", "Box", "Wrap", (0, 0, 0), (1.62, 0.32, 1.62), prefix + "LidTop"),
        _part("Band X", "Box", "Ribbon", (0, 0, 0), (1.66, 0.34, 0.3), prefix + "LidBandX"),
        _part("Band Z", "Box", "Ribbon", (0, 0, 0), (0.3, 0.34, 1.66), prefix + "LidBandZ"),
        _part("Bow", "Sphere", "Ribbon", (0, 0.26, 0), (0.32, 0.26, 0.32), prefix + "Bow"),
        _part("Bow Left", "Sphere", "Ribbon", (-0.26, 0.3, 0), (0.42, 0.22, 0.2), prefix + "BowL", (0, 0, 30)),
        _part("Bow Right", "Sphere", "Ribbon", (0.26, 0.3, 0), (0.42, 0.22, 0.2), prefix + "BowR", (0, 0, -30))]}
    return {"name": "Box", "children": [
        _part("Body", "Box", "Wrap", (0, 0, 0), (1.5, 1.0, 1.5), prefix + "Body"),
        _part("Band X", "Box", "Ribbon", (0, 0, 0), (1.54, 1.02, 0.28), prefix + "BandX"),
        _part("Band Z", "Box", "Ribbon", (0, 0, 0), (0.28, 1.02, 1.54), prefix + "BandZ"), lid]}


def _gift_holder(prefix, screen_ref, ident):
    stage = _stage(prefix, [_box(prefix)])
    return {"name": "Gift", "id": ident, "components": [
        centred((600, 600), (0, BOX_Y)), dict(_animated("Gift"), id=prefix + "Animator"),
        {"type": "OpenGiftEvent", "fields": {"onGiftOpened": {"calls": [
            {"target": {"ref": screen_ref}, "method": "OnGiftOpened"}]}}}], "children": [stage]}


def _rays():
    rays = [_part("Ray %d" % i, "Box", "Ray", (0, 0, 0.6), (0.34, 5.2, 0.01), rotation=(0, 0, i * 30))
            for i in range(6)]
    return {"name": "Rays", "children": rays, "components": [_animated("Rays")]}


def _stars():
    stars = [_part("Star %d" % i, "Box", "Star",
                   (1.7 * math.cos(i * math.pi / 3), 1.7 * math.sin(i * math.pi / 3), 0.2), (0.16, 0.16, 0.16),
                   rotation=(45, 0, 45)) for i in range(6)]
    return {"name": "Stars", "children": stars, "components": [_animated("Stars")]}


def _reward(prefix):
    fx_stage = {"name": "Effects", "components": [{"type": "CameraStage", "fields": {
        "distance": STAGE_DISTANCE + 1.5, "turn": [0, 0, 0]}}], "children": [
        dict(_rays(), id=prefix + "RotateFx"),
        dict({"name": "Halo", "components": [_animated("Halo")], "children": [
            _part("Disc", "Cylinder", "Halo", (0, 0, 0.4), (3.2, 0.02, 3.2), rotation=(90, 0, 0))]},
            id=prefix + "LevelUpFx"),
        dict(_stars(), id=prefix + "StarFx")]}
    icon = {"name": "Icon", "components": [{"type": "CameraStage", "fields": {
        "distance": STAGE_DISTANCE, "turn": [12, 0, 0]}}], "children": [
        {"name": "Spin", "components": [_animated("Spin")], "children": [
            {"name": "Icon Root", "id": prefix + "IconRoot", "transform": {"scale": [0.45, 0.45, 0.45]}}]}]}
    # The plate and the figure on one object, so the plate goes with the figure when an item is given.
    amount = node("Amount", [centred((560, 150), (0, -380)), shape(CARD, rounded=True),
                             {"type": "Text", "id": prefix + "Amount", "fields": {
                                 "text": "0", "fontSize": 96, "color": GOLD, "alignment": "MiddleCenter"}}], [
        node("Coin", [centred((96, 96), (-200, 0)), shape(GOLD, sprite="UI/Sprites/Coin")])])
    return {"name": "Reward", "id": prefix + "Reward", "active": False,
            "components": [centred((600, 600), (0, BOX_Y))], "children": [fx_stage, icon, amount]}


def _title(prefix, title, line):
    return node("Title", [centred((900, 250), (0, 650)), shape(CARD, rounded=True)], [
        text("Title", title, 96, GOLD, (0, 40), box=(860, 120)),
        text("Line", line, 46, SOFT, (0, -60), box=(860, 70))], ident=prefix + "Title")


def _gift_fields(prefix, holder_field, holder_ref):
    fields = {
        "background": {"ref": prefix + "Background"}, "titleRoot": {"ref": prefix + "Title"},
        "starFx": {"ref": prefix + "StarFx"}, "levelUpFx": {"ref": prefix + "LevelUpFx"},
        "rotateFx": {"ref": prefix + "RotateFx"}, "gift": {"ref": prefix + "Gift"},
        "getButton": {"ref": prefix + "GetButton"}, "rvOpenButton": {"ref": prefix + "RvOpenButton"},
        "noThanks": {"ref": prefix + "NoThanks"}, "continueBtn": {"ref": prefix + "ContinueButton"},
        "giftAnimator": {"ref": prefix + "Animator"}, "rewardRoot": {"ref": prefix + "Reward"},
        "rewardIconRoot": {"ref": prefix + "IconRoot"}, "amount": {"ref": prefix + "Amount"}}
    if holder_field:
        fields[holder_field] = {"ref": holder_ref}
    return fields


def _face(block, pos, width=620, label_color=None):
    """The face of a big button without its drop shadow: the screen shows and hides the button's
    own object, and a shadow left behind would dim what shows in its place."""
    face = block["children"][0]
    face["components"][0] = centred((width, 150), pos)
    if label_color:
        face["children"][0]["components"][1]["fields"]["color"] = label_color
    return face


def _gift_screen(type_name, name, prefix, title, line, fields, open_buttons):
    """A gift screen: spotlight, title, the box, the reward, its buttons."""
    screen_ref = prefix + "Screen"
    background = {"name": "Background", "components": [stretch(), dict(
        shape(SPOTLIGHT, raycast=True, sprite=RES + "Spotlight"), id=prefix + "Background")]}
    children = [background, _title(prefix, title, line), _gift_holder(prefix, screen_ref, prefix + "Holder"),
                _reward(prefix)] + open_buttons + [
        _face(button("Get", "GET IT", GREEN, (0, 0), prefix + "GetButton"), (0, BUTTON_Y)),
        _face(button("Continue", "CONTINUE", GREEN, (0, 0), prefix + "ContinueButton"), (0, NO_THANKS_Y)),
        no_thanks((0, NO_THANKS_Y), prefix + "NoThanks")]
    return {"name": name, "components": [stretch(), {"type": type_name, "id": screen_ref, "fields": fields}],
            "children": children}


def _daily_gift():
    prefix = "daily"
    fields = _gift_fields(prefix, None, None)
    fields.update({"freeOpenBtn": {"ref": prefix + "FreeOpenButton"}, "rvPlacement": "DailyGift"})
    return _gift_screen("DailyGift", "Daily Gift", prefix, "DAILY GIFT", "A new surprise every day!", fields, [
        _face(button("Open", "OPEN", GREEN, (0, 0), prefix + "FreeOpenButton"), (0, BUTTON_Y)),
        _face(video_button("Open Video", "OPEN", PURPLE, (0, 0), prefix + "RvOpenButton", width=620), (0, BUTTON_Y),
              label_color=WHITE)])


def get_gift_screen():
    """The end-of-level gift block, placed inside the end-of-level panel (inactive until offered)."""
    prefix = "gift"
    fields = _gift_fields(prefix, "giftRoot", prefix + "Holder")
    fields.update({"firstLevel": 3, "occurence": 5, "rvPlacement": "OpenGift"})
    block = _gift_screen("GetGiftScreen", "Get Gift", prefix, "FREE GIFT", "Watch a video to open it!", fields, [
        _face(video_button("Open Video", "OPEN", PURPLE, (0, 0), prefix + "RvOpenButton", width=620), (0, BUTTON_Y),
              label_color=WHITE)])
    block["id"] = "getGiftScreenObject"
    block["active"] = False
    return block


def _idle_earnings():
    return {"template": {"name": "IdleEarningsPanel", "components": [
        stretch(), {"type": "Image", "fields": {"color": [0.02, 0.03, 0.06, 0.6], "raycastTarget": True}},
        {"type": "IdleEarningsPanel", "fields": {"earningsText": {"ref": "earningsText"},
                                                 "claimButton": {"ref": "claimButton"}}}], "children": [
        node("Card", [centred((940, 760), (0, 40)), shape(CARD, raycast=True, rounded=True)], [
            text("Title", "WELCOME BACK!", 88, GOLD, (0, 270), box=(860, 120)),
            text("Line", "Your money kept working while you were away.", 46, SOFT, (0, 150), box=(820, 130)),
            node("Amount Plate", [centred((640, 180), (0, -20)), shape([0.13, 0.16, 0.26, 1], rounded=True)], [
                node("Coin", [centred((120, 120), (-220, 0)), shape(GOLD, sprite="UI/Sprites/Coin")]),
                text("Amount", "0", 110, WHITE, (60, 0), box=(460, 160), ident="earningsText")]),
            button("Claim", "CLAIM", GREEN, (0, -240), "claimButton")])]}}


def screens():
    yield "DailyPanel", {"template": {"name": "DailyPanel", "components": [
        stretch(), {"type": "DailyPanel", "fields": {"gift": {"ref": "dailyScreen"}}}], "children": [_daily_gift()]}}
    yield "IdleEarningsPanel", _idle_earnings()
