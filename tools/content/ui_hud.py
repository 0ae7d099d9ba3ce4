"""The templates of the screens over a run: the in-run panel, the short
overlays that play an animation over the run, the outfit titles over the
runner's head, and the coin counter; and their animations. Every caption sits
on a dark plate, since the run shows through behind it."""

from content_json import write
from ui_animations import clip, one_state_controller, pop, shown_between
from ui_widgets import BILL, BILL_BAND, CARD, GOLD, SHADE, WHITE, panel, rect, shape, stretch, text

ROOT = "UI/Hud/"
PLATE = [0.06, 0.08, 0.14, 0.92]
FLASH = [0.93, 0.18, 0.22, 1]
LIGHT_GREEN = [0.55, 0.95, 0.62, 1]
LIGHT_RED = [1.0, 0.58, 0.60, 1]
CRASH_SECONDS = 0.9
EXECUTIVE_SECONDS = 1.8
TITLE_SECONDS = 1.8


def plate(name, width, height, pos, children, ident=None, color=PLATE):
    node = {"name": name, "components": [rect((0.5, 0.5), (0.5, 0.5), (width, height), pos),
                                         shape(color, rounded=True)], "children": children}
    if ident:
        node["id"] = ident
    return node


def animations():
    length = CRASH_SECONDS
    clip(ROOT + "CrashFlash", length, [
        {"path": "Tint", "property": "color.a", "curve": [[0, 0.45], [length, 0, 0, 0]]},
        {"path": "Caption", "property": "active", "curve": shown_between(0, length - 0.05, length)},
    ] + pop("Caption", length, peak=1.25, start=0.4))
    one_state_controller(ROOT + "CrashController", "Flash", ROOT + "CrashFlash")

    length = EXECUTIVE_SECONDS
    clip(ROOT + "ExecutiveRide", length, pop("Caption", length, peak=1.2, start=0.3),
         events=[(length, "OnAnimDone")])
    one_state_controller(ROOT + "ExecutiveController", "Ride", ROOT + "ExecutiveRide")

    # The title pops in over the runner's head, the enter copy swells and vanishes behind
    # it, and the whole title leaves at the end.
    length = TITLE_SECONDS
    enter = [[0, 1], [0.35, 1.8, 0, 0]]
    for name in ("UpgradeTitle", "DowngradeTitle"):
        curves = pop("Plate", length, peak=1.2, start=0.3)
        curves.append({"path": "Plate", "property": "active", "curve": shown_between(0, length - 0.05, length)})
        if name == "UpgradeTitle":
            curves.append({"path": "Enter", "property": "active", "curve": shown_between(0, 0.35, length)})
            curves += [{"path": "Enter", "property": "localScale." + axis, "curve": enter} for axis in "xy"]
        clip(ROOT + name, length, curves)
        one_state_controller(ROOT + name + "Controller", "Enter", ROOT + name)

    # The hand sweeps left and right under the hint, for as long as it shows.
    sweep = [[0, -160, 0, 0], [0.6, 160, 0, 0], [1.2, -160, 0, 0]]
    clip(ROOT + "SwipeHint", 1.2, [{"path": "Hand", "property": "localPosition.x", "curve": sweep}], loop=True)
    one_state_controller(ROOT + "SwipeHintController", "Sweep", ROOT + "SwipeHint")
    clip(ROOT + "HudPopIn", 0.3, pop("", 0.3))
    one_state_controller(ROOT + "HudPopInController", "PopIn", ROOT + "HudPopIn")


def animator(controller, ident=None):
    component = {"type": "Animator", "fields": {"controller": {"asset": ROOT + controller}}}
    if ident:
        component["id"] = ident
    return component


def ingame_panel():
    # The money bar: a small bill (the pile's colours) and the amount carried, left-aligned
    # beside it so the bill stays put while the amount grows.
    return panel("IngamePanel", {"moneyText": {"ref": "moneyText"}, "earnings": {"asset": "Values/Earnings"}}, [{
        "name": "Money Bar Shadow",
        "components": [rect((0.5, 1), (0.5, 1), (460, 120), (6, -176)),
                       {"type": "Image", "fields": {"color": SHADE, "raycastTarget": False}}],
        "children": [{
            "name": "Money Bar",
            "components": [rect((0.5, 0.5), (0.5, 0.5), (460, 120), (-6, 6)),
                           {"type": "Image", "fields": {"color": CARD, "raycastTarget": False}}],
            "children": [
                {"name": "Bill", "components": [rect((0, 0.5), (0, 0.5), (96, 60), (84, 0)),
                                                {"type": "Image", "fields": {"color": BILL, "raycastTarget": False}}],
                 "children": [{"name": "Band", "components": [
                     rect((0.5, 0), (0.5, 1), (22, 0)),
                     {"type": "Image", "fields": {"color": BILL_BAND, "raycastTarget": False}}]}]},
                text("Money", "0k", 76, WHITE, (156, 0), box=(280, 110), ident="moneyText", anchor=(0, 0.5),
                     alignment="MiddleLeft", pivot=(0, 0.5)),
            ],
        }],
    }])


def crash_overlay():
    tint = {"name": "Tint", "components": [stretch(), {"type": "Image", "fields": {
        "color": [FLASH[0], FLASH[1], FLASH[2], 0], "raycastTarget": False}}]}
    caption = plate("Caption", 640, 190, (0, 300), [text("Text", "CRASH!", 120, WHITE, (0, 0), box=(600, 170))],
                    color=[0.62, 0.08, 0.12, 0.95])
    return panel("CrashOverlay", {"animator": {"ref": "crashAnimator"}}, [
        {"name": "Flash", "components": [stretch(), animator("CrashController", "crashAnimator")],
         "children": [tint, caption]}])


def executive_overlay():
    document = panel("ExecutiveOverlay", {}, [
        plate("Caption", 940, 190, (0, 560), [text("Text", "EXECUTIVE RIDE!", 100, GOLD, (0, 0), box=(900, 170))])])
    document["template"]["components"].insert(1, animator("ExecutiveController"))
    return document


def title_overlay(name, color):
    upgrade = name == "UpgradeOverlay"
    clip_name = "UpgradeTitle" if upgrade else "DowngradeTitle"
    children = [plate("Plate", 760, 150, (0, 0), [text("Title", "", 84, color, (0, 0), box=(720, 130),
                                                       ident="title")])]
    fields = {"title": {"ref": "title"}, "animator": {"ref": "titleAnimator"}}
    if upgrade:
        children.insert(0, text("Enter", "", 84, color, (0, 0), box=(720, 130), ident="titleEnter"))
        fields["titleEnter"] = {"ref": "titleEnter"}
    return panel(name, fields, [{"name": "Hat", "components": [stretch()], "children": [{
        "name": "Title", "components": [rect((0.5, 0.5), (0.5, 0.5), (760, 150)),
                                        animator(clip_name + "Controller", "titleAnimator")],
        "children": children}]}])


def tutorial_overlay():
    return panel("TutorialOverlay", {}, [plate("Hint", 720, 300, (0, -740), [
        text("Text", "SWIPE TO STEER", 76, WHITE, (0, 70), box=(680, 110)),
        {"name": "Track", "components": [rect((0.5, 0.5), (0.5, 0.5), (1, 1), (0, -55)),
                                         animator("SwipeHintController")], "children": [
            {"name": "Hand", "components": [rect((0.5, 0.5), (0.5, 0.5), (120, 120)),
                                            shape(WHITE, sprite="UI/Sprites/Hand")]}]},
    ])])


def airplane_overlay():
    return panel("AirplaneOverlay", {}, [{"name": "Pop", "components": [
        rect((0.5, 0.5), (0.5, 0.5), (760, 190), (0, 520)), animator("HudPopInController")], "children": [
        plate("Caption", 760, 190, (0, 0), [text("Text", "TAKE OFF!", 110, LIGHT_GREEN, (0, 0), box=(720, 170))])]}])


def coin_burst():
    write(ROOT + "CoinBurst", {"template": {"name": "CoinBurst", "components": [
        rect((0.5, 0.5), (0.5, 0.5), (10, 10)),
        {"type": "UiParticleSystem", "fields": {
            "sprite": {"asset": "UI/Sprites/Coin"}, "color": GOLD, "raycastTarget": False,
            "particleSize": [72, 72], "duration": 1.0, "flightSeconds": 0.8, "scatterRadius": 220}}]}})


def coin_counter_panel():
    # The count on a plate at the top right, below the money bar, the coin icon at its left;
    # the coins land on the plate.
    return panel("CoinCounterPanel", {"counter": {"ref": "counter"}}, [{
        "name": "Counter", "id": "counterObject", "components": [
            rect((1, 1), (1, 1), (360, 120), (-220, -330)), shape(PLATE, rounded=True),
            {"type": "UiParticleCollider", "id": "coinTarget"},
            {"type": "CoinCounter", "id": "counter", "fields": {
                "text": {"ref": "coinText"}, "collider": {"ref": "coinTarget"},
                "coinSpawnFab": {"template": ROOT + "CoinBurst"}}}],
        "children": [
            {"name": "Coin", "components": [rect((0, 0.5), (0, 0.5), (84, 84), (66, 0)),
                                            shape(GOLD, sprite="UI/Sprites/Coin")]},
            text("Count", "0", 72, WHITE, (124, 0), box=(220, 110), ident="coinText", anchor=(0, 0.5),
                 alignment="MiddleLeft", pivot=(0, 0.5)),
        ]}])


def screens():
    animations()
    coin_burst()
    yield "IngamePanel", ingame_panel()
    yield "CrashOverlay", crash_overlay()
    yield "ExecutiveOverlay", executive_overlay()
    yield "UpgradeOverlay", title_overlay("UpgradeOverlay", LIGHT_GREEN)
    yield "DowngradeOverlay", title_overlay("DowngradeOverlay", LIGHT_RED)
    yield "TutorialOverlay", tutorial_overlay()
    yield "AirplaneOverlay", airplane_overlay()
    yield "CoinCounterPanel", coin_counter_panel()
