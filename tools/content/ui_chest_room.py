"""The chest room: nine treasure chests in a 3 x 3 grid under the best prize,
three key icons, the spent-keys message with its more-keys video, the next
button and the full-screen panel of a won item. Everything a finger presses
stays above the bottom banner's 175 units.

Look: a deep purple room; the chests stand on lighter tiles and bob gently;
an opened chest shows its gems and amount on its tile, with a burst of
sparkles and gems; the best prize sits on a gold-rimmed card over soft rays.
Every text is light on a dark plate or dark on a bright button."""

from ui_animations import clip, one_state_controller, pop
from ui_multipliers import centred, label, video_button
from ui_widgets import CARD, DARK_TEXT, GOLD, GREEN, SOFT, WHITE, button, node, shape, stretch, whole_button

RES = "UI/ChestRoom/"
ART = RES + "Sprites/"
ROOM = [0.09, 0.05, 0.20, 1]
TILE = [0.22, 0.15, 0.40, 1]
GEM_TINT = [1, 1, 1, 1]
KEY_TINT = [1.0, 0.82, 0.5, 1]
CHEST_COLUMNS = (-280, 0, 280)
CHEST_ROWS = (365, 95, -175)
TILE_SIZE = 260
GEM_AMOUNTS = [50, 60, 75, 80, 100, 120, 150, 200]  # one per chest but the best prize's
GEM_BASE = 100
PLACEMENTS = (("MoreKeysFirst", "ChestRoomMoreKeys"), ("MoreKeysSecond", "ChestRoomMoreKeysAgain"))


def _image(sprite, color=WHITE, ident=None):
    out = {"type": "Image", "fields": {"sprite": {"asset": ART + sprite}, "color": color, "raycastTarget": False}}
    if ident:
        out["id"] = ident
    return out


def _burst(name, ident, sprite, color, count, reach, size, looping=False):
    """A burst of pictures flying out from the middle; a chest's bursts wait hidden until it opens,
    a looping one plays whenever its panel shows."""
    return node(name, [centred((10, 10)), {"type": "UiParticleSystem", "id": ident, "fields": {
        "sprite": {"asset": ART + sprite}, "color": color, "raycastTarget": False, "particleSize": [size, size],
        "duration": 0.25, "looping": looping, "playOnAwake": True, "emissionRate": count / 0.25,
        "maxParticles": count, "scatterRadius": reach, "flightSeconds": 0.7}}], active=looping)


def _animator(controller, ident):
    return {"type": "Animator", "id": ident, "fields": {"controller": {"asset": RES + controller},
                                                        "unscaledTime": True}}


def chest(index, pos):
    n = str(index)
    reward = node("Reward", [centred((TILE_SIZE, TILE_SIZE)), _animator("BestPrizeReveal", "best" + n)], [
        node("Rays", [centred((280, 280)), _image("Rays", [1, 0.85, 0.3, 0.55])]),
        node("Icon", [centred((140, 140), (0, 34)), _image("Gem", GEM_TINT, "rewardIcon" + n)]),
        node("Icon 3D", [centred((140, 140), (0, 34))], ident="icon3d" + n, active=False),
        label("Amount", "", 64, WHITE, (260, 80), ident="amount" + n, pos=(0, -82)),
        label("Amount 3D", "", 64, WHITE, (260, 80), ident="amount3d" + n, pos=(0, -82), active=False),
    ], ident="reward" + n, active=False)
    return node("Chest " + n, [
        centred((TILE_SIZE, TILE_SIZE), pos),
        {"type": "CanvasGroup", "id": "group" + n},
        _animator("ChestIdle", "idle" + n),
        {"type": "RoomChest", "fields": {
            "canvasGroup": {"ref": "group" + n}, "button": {"ref": "button" + n}, "animation": {"ref": "idle" + n},
            "chestIcon": {"ref": "chestIcon" + n}, "rewardBlock": {"ref": "reward" + n},
            "rewardIcon": {"ref": "rewardIcon" + n}, "bestPrizeAnimation": {"ref": "best" + n},
            "bestPrizeAnimation3D": {"ref": "best" + n}, "amountText": {"ref": "amount" + n},
            "amountText3D": {"ref": "amount3d" + n}, "rewardIcon3DRoot": {"ref": "icon3d" + n},
            "openEffect": {"ref": "open" + n}, "gemsEffect": {"ref": "gems" + n}, "skinEffect": {"ref": "skin" + n}}},
    ], [
        node("Tile", [centred((TILE_SIZE, TILE_SIZE)), dict(shape(TILE, raycast=True, rounded=True), id="tile" + n),
                      {"type": "Button", "id": "button" + n, "fields": {
                          "targetGraphic": {"ref": "tile" + n}, "pressedColor": [0.8, 0.8, 0.8, 1],
                          "disabledColor": [1, 1, 1, 1]}}]),
        node("Chest Icon", [centred((226, 226), (0, 6)), _image("Chest", WHITE, "chestIcon" + n)]),
        reward,
        _burst("Open Effect", "open" + n, "Sparkle", [1, 0.9, 0.45, 1], 18, 230, 46),
        _burst("Gems Effect", "gems" + n, "Gem", WHITE, 10, 200, 56),
        _burst("Skin Effect", "skin" + n, "Sparkle", [1, 0.55, 0.95, 1], 24, 260, 54),
    ])


def best_prize():
    return node("Best Prize", [centred((640, 250), (0, 645)), shape(GOLD, rounded=True)], [
        node("Inner", [centred((620, 230)), shape(CARD[:3] + [1], rounded=True)]),
        node("Rays", [centred((300, 300), (0, 22)), _image("Rays", [1, 0.85, 0.3, 0.7])]),
        node("Title Plate", [centred((330, 72), (0, 125)), shape(GOLD, rounded=True)], [
            label("Title", "BEST PRIZE", 46, DARK_TEXT, (320, 70))]),
        node("Icon", [centred((150, 150), (0, 18)), _image("Gem", GEM_TINT, "bestPrizeIcon")]),
        node("Icon 3D", [centred((150, 150), (0, 18))], ident="bestPrizeIcon3d", active=False),
        label("Amount", "", 60, GOLD, (400, 70), ident="bestPrizeAmount", pos=(0, -72)),
        label("Amount 3D", "", 60, GOLD, (400, 70), ident="bestPrizeAmount3d", pos=(0, -72), active=False),
        label("Bottom Label", "", 40, SOFT, (600, 60), ident="bestPrizeBottomLabel", pos=(0, -92), active=False),
    ])


def keys():
    icons = []
    for i, x in enumerate((-130, 0, 130)):
        icons.append(node("Key " + str(i + 1), [centred((120, 120), (x, 0)), _image("Key", KEY_TINT, "keyImage" + str(i)),
                                                {"type": "ChestRoomKey", "id": "key" + str(i),
                                                 "fields": {"image": {"ref": "keyImage" + str(i)}}}]))
    return node("Keys", [centred((460, 150), (0, -395)), shape(CARD, rounded=True)], icons, ident="keysCounter")


def more_keys():
    block = video_button("More Keys", "3 MORE KEYS", GREEN, (0, 0), "moreKeysFace", width=640)
    face = block["children"][0]
    face["components"].append({"type": "RewardedVideoButton", "id": "moreKeysButton", "fields": {
        "button": {"ref": "moreKeysFace"}}})
    return node("More Keys Group", [centred((660, 170), (0, -540))], [block], ident="moreKeysGroup")


def full_screen_prize():
    collect = button("Collect", "AWESOME!", GREEN, (0, -600), "collectButton", width=560)
    collect["children"][0]["components"][2]["fields"]["onClick"] = {"calls": [
        {"target": {"ref": "room"}, "method": "HideBestPrizeFullScreen"}]}
    return node("Best Prize Full Screen", [stretch(), shape([0.04, 0.02, 0.10, 1], raycast=True)], [
        label("Title", "NEW ITEM!", 110, GOLD, (900, 150), pos=(0, 640)),
        node("Rays", [centred((1000, 1000), (0, 110)), _image("Rays", [1, 0.85, 0.3, 0.8])]),
        node("Icon", [centred((560, 560), (0, 110)), _image("Gem", WHITE, "fullScreenIcon")]),
        node("Icon 3D", [centred((560, 560), (0, 110))], ident="fullScreenIcon3d", active=False),
        _burst("Sparkles", "fullScreenSparkles", "Sparkle", [1, 0.9, 0.5, 1], 30, 520, 60, looping=True),
        label("Line", "It is yours: find it on your island.", 48, SOFT, (900, 80), pos=(0, -400)),
        collect,
    ], ident="fullScreen", active=False)


def room():
    chests = [chest(row * 3 + column + 1, (x, y)) for row, y in enumerate(CHEST_ROWS)
              for column, x in enumerate(CHEST_COLUMNS)]
    fields = {
        "firstRvPlacement": {"asset": RES + PLACEMENTS[0][0]}, "secondRvPlacement": {"asset": RES + PLACEMENTS[1][0]},
        "keys": [{"ref": "key" + str(i)} for i in range(3)], "keysCounter": {"ref": "keysCounter"},
        "noMoreKeysText": {"ref": "noMoreKeys"}, "moreKeysButtonGroup": {"ref": "moreKeysGroup"},
        "moreKeysButton": {"ref": "moreKeysButton"}, "nextButton": {"ref": "nextButton"},
        "bestPrizeIcon": {"ref": "bestPrizeIcon"}, "bestPrizeAmount": {"ref": "bestPrizeAmount"},
        "bestPrizeBottomLabel": {"ref": "bestPrizeBottomLabel"}, "bestPrizeIcon3d": {"ref": "bestPrizeIcon3d"},
        "bestPrizeAmount3d": {"ref": "bestPrizeAmount3d"}, "bestPrizeFullScreenPanel": {"ref": "fullScreen"},
        "bestPrizeFullScreenIcon": {"ref": "fullScreenIcon"},
        "bestPrizeFullScreenIcon3D": {"ref": "fullScreenIcon3d"},
        "playerKeys": {"asset": "Save/ChestRoomKeys"},
        "gemBaseReward": {"isCurrency": True, "icon": {"asset": ART + "Gem"}, "color": GEM_TINT, "amount": GEM_BASE},
        "gemBestPrizeAmountMultiplier": 10, "defaultGemRewardAmounts": GEM_AMOUNTS,
    }
    children = [
        label("Title", "TREASURE CHESTS", 88, GOLD, (1000, 110), pos=(0, 865)),
        best_prize(),
        node("Chests", [stretch()], chests),
        keys(),
        node("No More Keys", [centred((620, 110), (0, -395)), shape(CARD, rounded=True)], [
            label("Label", "NO MORE KEYS", 60, WHITE, (600, 100))], ident="noMoreKeys", active=False),
        more_keys(),
        whole_button(button("Next", "NEXT", GOLD, (0, -700), "nextButton", width=560)),
        full_screen_prize(),
    ]
    return {"template": {"name": "ChestRoom", "components": [
        stretch(), {"type": "Image", "fields": {"color": ROOM, "raycastTarget": True}},
        {"type": "ChestRoom", "id": "room", "fields": fields}], "children": children}}


def assets():
    for name, placement in PLACEMENTS:
        yield RES + name, {"asset": "RewardedVideoPlacement", "fields": {"placement": placement}}


def write_animations():
    clip(RES + "ChestIdleClip", 2.0, [
        {"path": "Chest Icon", "property": "localScale." + axis, "curve": [[0, 1], [1.0, 1.05], [2.0, 1]]}
        for axis in "xy"], loop=True)
    one_state_controller(RES + "ChestIdle", "Idle", RES + "ChestIdleClip")
    clip(RES + "BestPrizeRevealClip", 0.6, pop("Icon", 0.6, peak=1.35, start=0.3))
    one_state_controller(RES + "BestPrizeReveal", "Reveal", RES + "BestPrizeRevealClip")


def screens():
    write_animations()
    yield "ChestRoom", room()
