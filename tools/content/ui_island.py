"""The island overlay (UI::Meta::MetaOverlay) and the home panel's island button. The overlay
leaves the island in view: a title plate at the top, at the bottom a card with the back button
over the home panel's play hint, and above it the random-unlock video button when it is offered."""

from ui_widgets import CARD, DARK_TEXT, GOLD, SHADE, WHITE, button, node, panel, rect, shape, stretch, text

FACE_VIDEO = [0.42, 0.25, 0.80, 1]  # white text at 6.5:1
CARD_OPAQUE = CARD[:3] + [1]  # covers the home panel's play hint under it
BUTTON_TEMPLATE = "UI/Island/ItemRvButton"


def random_unlock():
    """The random-unlock button: a video button whose watched video unlocks a random item."""
    out = button("Unlock Random", "", FACE_VIDEO, (0, 0), "unlockRandomButton", width=760, label_color=WHITE)
    face = out["children"][0]
    face["children"] = [
        node("Play", [rect((0.5, 0.5), (0.5, 0.5), (72, 72), (-270, 0)), shape(WHITE, sprite="UI/Sprites/Play")]),
        text("Label", "UNLOCK RANDOM", 60, WHITE, (40, 0), box=(560, 120)),
    ]
    out["components"][0] = rect((0.5, 0), (0.5, 0), (760, 150), (6, 490))
    out["id"] = "unlockRandom"
    out["active"] = False
    out["components"].append({"type": "RewardedVideoButton", "fields": {
        "placement": "IslandUnlockRandom", "button": {"ref": "unlockRandomButton"},
        "onRewarded": {"calls": [{"target": {"ref": "overlay"}, "method": "OnUnlockRandomRewarded"}]}}})
    return out


def meta_overlay():
    root = panel("MetaOverlay", {
        "unlockRandom": {"ref": "unlockRandom"}, "itemsRvButtonsRoot": {"ref": "itemButtons"},
        "itemRvButtonTemplate": {"template": BUTTON_TEMPLATE}, "closeButton": {"ref": "closeButton"},
        "metaData": {"asset": "Meta/MetaData"}, "variables": {"asset": "Tuning/Variables"}}, [
        node("Title Shadow", [rect((0.5, 1), (0.5, 1), (640, 130), (6, -450)), shape(SHADE, rounded=True)], [
            node("Title", [rect((0.5, 0.5), (0.5, 0.5), (640, 130), (-6, 10)), shape(GOLD, rounded=True)], [
                text("Label", "MY ISLAND", 76, DARK_TEXT, (0, 0), box=(600, 120))])]),
        node("Item Buttons", [stretch()], ident="itemButtons"),
        node("Bottom", [rect((0.5, 0), (0.5, 0), (940, 270), (0, 255)), shape(CARD_OPAQUE, raycast=True, rounded=True)], [
            button("Back", "BACK", GOLD, (0, 5), "closeButton", width=520),
        ]),
        random_unlock(),
    ])
    root["template"]["components"][-1]["id"] = "overlay"
    return root


def item_rv_button():
    """An unlock button for one item, made by the overlay (hidden until it is given an item)."""
    out = button("Item Video", "", FACE_VIDEO, (0, 0), "itemVideoButton", width=300, label_color=WHITE)
    out["children"][0]["children"] = [
        node("Play", [rect((0.5, 0.5), (0.5, 0.5), (72, 72)), shape(WHITE, sprite="UI/Sprites/Play")])]
    out["components"].append({"type": "BuyableItemRvButton", "id": "itemRvButton",
                               "fields": {"metaData": {"asset": "Meta/MetaData"}}})
    out["components"].append({"type": "RewardedVideoButton", "fields": {
        "placement": "IslandItem", "button": {"ref": "itemVideoButton"},
        "onRewarded": {"calls": [{"target": {"ref": "itemRvButton"}, "method": "OnRvRewarded"}]}}})
    return {"template": out}


def island_button():
    """The home panel's island button: a palm on a round plate, the caption under it."""
    image_id = "metaButtonImage"
    return node("Island", [rect((1, 0.5), (1, 0.5), (170, 170), (-115, 60)),
                           dict(shape(CARD, raycast=True, sprite="UI/Sprites/Disc"), id=image_id),
                           {"type": "Button", "fields": {"targetGraphic": {"ref": image_id}, "normalColor": [1, 1, 1, 1],
                                                         "pressedColor": [0.75, 0.75, 0.75, 1]}}], [
        node("Palm", [rect((0.5, 0.5), (0.5, 0.5), (120, 120), (0, 6)), shape(WHITE, sprite="Meta/Icons/Palm")]),
        node("Caption Plate", [rect((0.5, 0.5), (0.5, 0.5), (190, 60), (0, -100)), shape(GOLD, rounded=True)], [
            text("Caption", "ISLAND", 40, DARK_TEXT, (0, 0), box=(180, 56))]),
    ], ident="metaButton", active=False)


def assets():
    yield BUTTON_TEMPLATE, item_rv_button()


def screens():
    yield "MetaOverlay", meta_overlay()
