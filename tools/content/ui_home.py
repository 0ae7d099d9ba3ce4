"""The home screen's templates and their animations: the home panel (cash plate, world strip
overlay, TAP TO PLAY plate under the runner, upgrade buttons, options gear, character switch),
the options overlay and the rating prompt.

Every text sits on an opaque plate or button face; the face colours below keep white text
above a contrast of 4.5:1."""

import ui_city
import ui_collectibles
import ui_island
from content_json import write
from ui_widgets import (CARD, DARK_TEXT, GOLD, SHADE, SOFT, WHITE, button, card, node, panel, rect, shape,
                        stretch, text, whole_button)

FACE_GREEN = [0.10, 0.50, 0.22, 1]   # an upgrade bought with cash: white text at 5.1:1
FACE_VIDEO = [0.42, 0.25, 0.80, 1]   # an upgrade behind a video: 6.5:1
FACE_GREY = [0.36, 0.39, 0.46, 1]    # nothing to buy with: 5.9:1
SWITCH_OFF = [0.30, 0.33, 0.40, 1]
DOT = SOFT
PRIVACY_POLICY_URL = "https://studio.example/privacy"  # the studio's placeholder address

ANIM = "UI/Home/"


def plate(name, size, pos, anchor, children, color=CARD):
    """A rounded plate with a drop shadow, anchored at a point of the screen."""
    return node(name + " Shadow", [rect(anchor, anchor, size, (pos[0] + 6, pos[1] - 10)),
                                  shape(SHADE, rounded=True)], [
        node(name, [rect((0.5, 0.5), (0.5, 0.5), size, (-6, 10)), shape(color, rounded=True)], children)])


def fitted(node_, max_size):
    """The text shrinks to fit its box (long amounts) instead of wrapping."""
    node_["components"][1]["fields"].update({"bestFit": True, "bestFitMaxSize": max_size, "bestFitMinSize": 24,
                                             "wrap": False})
    return node_


def icon(name, sprite, size, pos, color, ident=None, anchor=(0.5, 0.5)):
    image = shape(color, sprite=sprite)
    if ident:
        image = dict(image, id=ident)
    return node(name, [rect(anchor, anchor, (size, size), pos), image])


def animator(controller, ident=None):
    component = {"type": "Animator", "fields": {"controller": {"asset": ANIM + controller}, "unscaledTime": True}}
    if ident:
        component["id"] = ident
    return component


# ---- Animations ---------------------------------------------------------------------------

def hold(path, prop, value):
    return {"path": path, "property": prop, "curve": [[0, value], [0.1, value]]}


def color_hold(path, color):
    return [hold(path, "color." + c, v) for c, v in zip("rgb", color)]


def clip(curves, length=0.1, loop=False):
    return {"asset": "AnimationClip", "fields": {"length": length, "loop": loop, "curves": curves}}


def controller(parameters, default, states, any_state=()):
    layer = {"name": "Base Layer", "defaultState": default, "states": states}
    if any_state:
        layer["anyStateTransitions"] = list(any_state)
    return {"asset": "AnimatorController", "fields": {"parameters": parameters, "layers": [layer]}}


def state(name, clip_path, transitions=()):
    return {"name": name, "clip": {"asset": ANIM + clip_path}, "transitions": list(transitions)}


def trigger_to(destination, trigger, duration):
    return {"destination": destination, "conditions": [{"parameter": trigger, "mode": "If"}], "duration": duration,
            "canTransitionToSelf": False}


WORLD_STATES = ["ui_worldProgress_empty", "ui_worldProgress_A", "ui_worldProgress_B", "ui_worldProgress_C",
                "ui_worldProgress_D", "ui_worldProgress_full"]


def write_animations():
    # The world strip: state k has the first k dots filled; "complete" fills the next one.
    for done, name in enumerate(WORLD_STATES):
        write(ANIM + "Strip_" + name, clip([hold("Strip/Dot %d/Fill" % i, "color.a", 1 if i < done else 0)
                                             for i in range(5)]))
    write(ANIM + "StripController", controller([{"name": "complete", "type": "Trigger"}], WORLD_STATES[0], [
        state(name, "Strip_" + name, [] if done + 1 == len(WORLD_STATES) else
              [trigger_to(WORLD_STATES[done + 1], "complete", 0.4)]) for done, name in enumerate(WORLD_STATES)]))
    # The marker of the current level breathes.
    write(ANIM + "MarkerPulse", clip([{"path": "", "property": "localScale." + axis,
                                       "curve": [[0, 1], [0.45, 1.18], [0.9, 1]]} for axis in "xy"], 0.9, True))
    write(ANIM + "MarkerController", controller([], "Pulse", [state("Pulse", "MarkerPulse")]))
    # The upgrade buttons: face colour and the coin or video icon by state.
    faces = {"Money": (FACE_GREEN, 1, 0), "Video": (FACE_VIDEO, 0, 1), "Unavailable": (FACE_GREY, 1, 0)}
    for name, (color, coin, video) in faces.items():
        write(ANIM + "Upgrade" + name, clip(color_hold("Face", color) + [
            hold("Face/Coin", "color.a", coin), hold("Face/Video", "color.a", video)]))
    triggers = {"Money": "money", "Video": "video", "Unavailable": "unavailable"}
    write(ANIM + "UpgradeController", controller(
        [{"name": t, "type": "Trigger"} for t in triggers.values()], "Unavailable",
        [state(name, "Upgrade" + name) for name in faces],
        [trigger_to(name, t, 0.15) for name, t in triggers.items()]))
    # The character switch: which of its two labels shows.
    for name, male in (("Male", 1), ("Female", 0)):
        write(ANIM + "Gender" + name, clip([hold("Face/Male", "color.a", male), hold("Face/Female", "color.a", 1 - male)]))
    write(ANIM + "GenderController", controller([{"name": "female", "type": "Bool"}], "Male", [
        state("Male", "GenderMale", [{"destination": "Female", "conditions": [{"parameter": "female", "mode": "If"}],
                                      "duration": 0.1}]),
        state("Female", "GenderFemale", [{"destination": "Male", "conditions": [
            {"parameter": "female", "mode": "IfNot"}], "duration": 0.1}])]))
    # Cards pop in when their overlay shows; the hand hint taps.
    write(ANIM + "PopIn", clip([{"path": "", "property": "localScale." + axis,
                                 "curve": [[0, 0.6], [0.16, 1.06], [0.26, 1]]} for axis in "xy"], 0.26))
    write(ANIM + "PopInController", controller([], "PopIn", [state("PopIn", "PopIn")]))
    write(ANIM + "HandTap", clip([{"path": "", "property": "anchoredPosition.y",
                                   "curve": [[0, -20], [0.35, -45], [0.7, -20]]}], 0.7, True))
    write(ANIM + "HandController", controller([], "Tap", [state("Tap", "HandTap")]))


# ---- The home panel ----------------------------------------------------------------------

def cash_plate():
    out = plate("Cash Plate", (560, 130), (0, -150), (0.5, 1), [
        icon("Coin", "UI/Sprites/Coin", 84, (-200, 0), GOLD),
        fitted(text("Amount", "0", 72, WHITE, (40, 0), box=(380, 110), ident="cashText"), 72),
    ])
    out["components"].append({"type": "UiMoney", "fields": {"text": {"ref": "cashText"}}})
    return out


def tap_to_play():
    # Below the runner's feet and above the 175 units a bottom banner covers (docs/ads.md).
    return node("Tap To Play", [rect((0.5, 0), (0.5, 0), (640, 110), (0, 320))], [
        plate("Tap Plate", (640, 104), (0, 0), (0.5, 0.5), [
            text("Hint", "TAP TO PLAY", 66, GOLD, (45, 0), box=(500, 96)),
        ]),
        node("Hand", [rect((0.5, 0.5), (0.5, 0.5), (100, 100), (-245, -30)), shape(WHITE, sprite="UI/Sprites/Hand"),
                      animator("HandController")]),
    ])


# The upgrade buttons stand above the play hint, one on each side of the runner's legs.
UPGRADE_SIZE = (400, 230)
UPGRADE_Y = 510


def upgrade_button(name, title, upgrade_type, placement, x):
    return node(name, [rect((0.5, 0), (0.5, 0), UPGRADE_SIZE, (x, UPGRADE_Y)), animator("UpgradeController"),
                       {"type": "UpgradeButton", "fields": {
                           "animator": {"ref": name + "Animator"}, "level": {"ref": name + "Level"},
                           "price": {"ref": name + "Price"}, "button": {"ref": name + "Button"},
                           "upgradeType": upgrade_type, "rvPlacement": placement}}], [
        node("Shadow", [rect((0.5, 0.5), (0.5, 0.5), UPGRADE_SIZE, (6, -10)), shape(SHADE, rounded=True)]),
        node("Face", [rect((0.5, 0.5), (0.5, 0.5), UPGRADE_SIZE),
                      dict(shape(FACE_GREY, raycast=True, rounded=True), id=name + "Face"),
                      {"type": "Button", "id": name + "Button", "fields": {
                          "targetGraphic": {"ref": name + "Face"}, "normalColor": [1, 1, 1, 1],
                          "pressedColor": [0.8, 0.8, 0.8, 1]}}], [
            text("Title", title, 44, WHITE, (0, 68), box=(380, 60)),
            text("Level Label", "LEVEL", 40, WHITE, (-70, 10), box=(160, 56), alignment="MiddleRight"),
            text("Level", "1", 40, WHITE, (90, 10), box=(140, 56), ident=name + "Level", alignment="MiddleLeft"),
            icon("Coin", "UI/Sprites/Coin", 64, (-130, -55), GOLD),
            icon("Video", "UI/Sprites/Play", 64, (-130, -55), WHITE),
            fitted(text("Price", "0", 60, WHITE, (40, -55), box=(260, 80), ident=name + "Price"), 60),
        ]),
    ], ident=name + "Animator")


def round_button(name, ident, x, children, anchor=(0.5, 1)):
    image_id = ident + "Image"
    return node(name, [rect(anchor, anchor, (150, 150), (x, -150)), dict(shape(CARD, raycast=True,
                                                                                sprite="UI/Sprites/Disc"), id=image_id),
                       {"type": "Button", "id": ident, "fields": {"targetGraphic": {"ref": image_id},
                                                                  "normalColor": [1, 1, 1, 1],
                                                                  "pressedColor": [0.75, 0.75, 0.75, 1]}}], children)


def gender_button():
    button_node = round_button("Gender", "genderButton", 430, [
        node("Face", [stretch()], [
            text("Male", "HE", 54, WHITE, (0, 0), box=(140, 100)),
            text("Female", "SHE", 48, WHITE, (0, 0), box=(140, 100)),
        ])])
    button_node["components"] += [animator("GenderController", ident="genderAnimator"),
                                  {"type": "GenderButton", "fields": {
                                      "animator": {"ref": "genderAnimator"}, "button": {"ref": "genderButton"},
                                      "genderChanged": {"asset": "Values/GenderChanged"}}}]
    return button_node


def main_panel():
    return panel("MainPanel", {
        "hideOnOverlays": [{"ref": "upgrades"}, {"ref": "collectiblesButtonObject"}],
        "hideOnCityBuilder": [{"ref": "upgrades"}, {"ref": "collectiblesButtonObject"}],
        "collectiblesButton": {"ref": "collectiblesButton"},
        "openMetaButton": {"ref": "metaButton"}, "cityBuilderButton": {"ref": "cityBuilderButton"},
        "optionsButton": {"ref": "optionsButton"}, "uiMoney": {"ref": "cash"},
        "currentLevelType": {"asset": "Values/CurrentLevelType"}, "islandSpawned": {"asset": "Values/IslandSpawned"}}, [
        dict(cash_plate(), id="cash"),
        round_button("Options", "optionsButton", -430, [icon("Gear", "UI/Sprites/Gear", 96, (0, 0), WHITE)]),
        gender_button(),
        ui_collectibles.home_button((0.5, 1), (-430, -330)),
        tap_to_play(),
        node("Upgrades", [stretch()], [
            upgrade_button("StartMoney", "START MONEY", "START_MONEY", "UpgradeStartMoney", -330),
            upgrade_button("IdleEarnings", "IDLE EARNINGS", "IDLE_EARNINGS", "UpgradeIdleEarnings", 330),
        ], ident="upgrades"),
        ui_island.island_button(),
        ui_city.home_button(),
    ])


def world_overlay():
    """Five level dots 85 units apart on a plate under the cash counter; the marker rings the current one."""
    dots = []
    for i in range(5):
        x = (i - 2) * 85
        dots.append(node("Dot %d" % i, [rect((0.5, 0.5), (0.5, 0.5), (66, 66), (x, 0)),
                                          shape(DOT, sprite="UI/Sprites/Disc")], [
            node("Fill", [stretch(), shape(GOLD, sprite="UI/Sprites/Disc")]),
            text("Number", str(i + 1), 34, DARK_TEXT, (0, 0), box=(66, 66), ident="level%d" % i),
        ]))
    marker = node("Marker", [rect((0.5, 0.5), (0.5, 0.5), (92, 92), (-170, 0)),
                             shape(WHITE, sprite="UI/Sprites/Ring"), animator("MarkerController", ident="marker")])
    root = panel("WorldOverlay", {"levelNumbers": [{"ref": "level%d" % i} for i in range(5)],
                                  "progressIndicator": {"ref": "marker"}}, [
        node("Strip", [rect((0.5, 1), (0.5, 1), (500, 110), (0, -300))], [
            node("Plate", [stretch(), shape(CARD, rounded=True)]),
            *dots, marker]),
    ])
    root["template"]["components"].insert(1, animator("StripController"))
    return root


# ---- Overlays -----------------------------------------------------------------------------

def popping_card(height, children):
    out = card(height, children)
    out["components"].append(animator("PopInController"))
    return out


def switch(name, label, y, ident):
    track_id = ident + "Track"
    on_id = ident + "On"
    return node(name, [rect((0.5, 0.5), (0.5, 0.5), (780, 120), (0, y))], [
        text("Label", label, 56, WHITE, (-110, 0), box=(520, 110), alignment="MiddleLeft"),
        node("Switch", [rect((0.5, 0.5), (0.5, 0.5), (200, 100), (280, 0)),
                        dict(shape(SWITCH_OFF, raycast=True, rounded=True), id=track_id),
                        {"type": "Toggle", "id": ident, "fields": {
                            "targetGraphic": {"ref": track_id}, "graphic": {"ref": on_id}, "isOn": True,
                            "normalColor": [1, 1, 1, 1], "pressedColor": [0.8, 0.8, 0.8, 1]}}], [
            node("On", [stretch(), dict(shape(FACE_GREEN, rounded=True), id=on_id)]),
        ]),
    ])


def options_overlay():
    return panel("OptionsOverlay", {
        "hapticToggle": {"ref": "hapticToggle"}, "soundToggle": {"ref": "soundToggle"},
        "gdprButton": {"ref": "gdprButton"}, "privacyPolicyButton": {"ref": "privacyPolicyButton"},
        "backButton": {"ref": "backButton"}, "privacyPolicyUrl": PRIVACY_POLICY_URL,
        "music": {"asset": "Audio/Music/Gameplay"}}, [popping_card(1080, [
            text("Title", "OPTIONS", 88, WHITE, (0, 420)),
            switch("Vibration", "VIBRATION", 260, "hapticToggle"),
            switch("Sound", "SOUND", 110, "soundToggle"),
            whole_button(button("Privacy Choices", "PRIVACY CHOICES", FACE_GREY, (0, -60), "gdprButton", width=700,
                                label_color=WHITE)),
            button("Privacy Policy", "PRIVACY POLICY", FACE_GREY, (0, -230), "privacyPolicyButton", width=700,
                   label_color=WHITE),
            button("Back", "BACK", GOLD, (0, -410), "backButton", width=520),
        ])], backdrop=SHADE)


def rate_overlay():
    return panel("RateOverlay", {"rateButton": {"ref": "rateButton"}, "laterButton": {"ref": "laterButton"}}, [
        popping_card(760, [
            text("Title", "ENJOYING THE RUN?", 80, WHITE, (0, 260)),
            text("Line", "Tell us with a rating.", 48, SOFT, (0, 120)),
            button("Rate", "RATE", GOLD, (0, -60), "rateButton"),
            button("Later", "LATER", FACE_GREY, (0, -250), "laterButton", width=520, label_color=WHITE),
        ])], backdrop=SHADE)


def screens():
    # The animations the templates name are written with them.
    write_animations()
    yield "MainPanel", main_panel()
    yield "WorldOverlay", world_overlay()
    yield "OptionsOverlay", options_overlay()
    yield "RateOverlay", rate_overlay()
