"""The end-of-level item offer the end-of-level panel places inside it: a
dimming background, two item cards side by side (the item's picture, name and
price, a green buy button or a purple rewarded-video button), and "NO THANKS"
and "CONTINUE" under them. The offer sits below the panel's cash counter and
is drawn before the counters, so the dimming leaves them bright."""

from ui_multipliers import PURPLE, animator, centred, label, no_thanks
from ui_widgets import CARD, DARK_TEXT, GOLD, GREEN, SHADE, WHITE, node, shape, stretch

DIM = [0.0, 0.0, 0.0, 0.6]
ICON_DISC = [0.24, 0.30, 0.45, 1]
CARD_SIZE = (480, 600)
CARD_Y = -340
CARD_X = 250
BUTTON_Y = -700
CATALOGUE = {"asset": "Meta/MetaData"}


def _button(name, caption, color, pos, ident, width, caption_color, video=False):
    """A button on its drop shadow whose whole block shows and hides with the button's object."""
    image_id = ident + "Image"
    caption_box = centred((width - 40, 150))
    children = [node("Shadow", [centred((width, 150), (6, -10)), shape(SHADE, rounded=True)]),
                node("Face", [centred((width, 150)), dict(shape(color, raycast=True, rounded=True), id=image_id)])]
    face = children[1]
    if video:
        caption_box = centred((width - 150, 150), (55, 0))
        face["children"] = [node("Video Sign", [centred((104, 84), (-width / 2 + 80, 0)),
                                                shape(DARK_TEXT, rounded=True)], [
            node("Play", [centred((44, 44), (3, 0)), shape(WHITE, sprite="UI/Sprites/Play")])])]
    face.setdefault("children", []).append(node("Label", [caption_box, {"type": "Text", "fields": {
        "text": caption, "fontSize": 64, "color": caption_color, "alignment": "MiddleCenter",
        "raycastTarget": False}}]))
    return node(name, [centred((width, 150), pos), {"type": "Button", "id": ident, "fields": {
        "targetGraphic": {"ref": image_id}, "normalColor": [1, 1, 1, 1], "pressedColor": [0.72, 0.72, 0.72, 1],
        "disabledColor": [0.78, 0.78, 0.78, 1]}}], children)


def _fitted(tree, largest, smallest):
    tree["components"][1]["fields"].update({"bestFit": True, "bestFitMaxSize": largest,
                                            "bestFitMinSize": smallest, "wrap": False})
    return tree


def _card(name, ident, x):
    icon_rect = dict(centred((230, 230)), id=ident + "IconRoot")
    return node(name, [centred(CARD_SIZE, (x, CARD_Y)), shape(CARD, raycast=True, rounded=True), animator("PopIn"),
                       {"type": "BuyableItemCard", "id": ident, "fields": {
                           "iconRoot": {"ref": ident + "IconRoot"}, "title": {"ref": ident + "Title"},
                           "price": {"ref": ident + "Price"}, "buyButton": {"ref": ident + "Buy"},
                           "rvGetButton": {"ref": ident + "Video"}, "metaData": CATALOGUE}}], [
        _fitted(label("Name", "", 48, WHITE, (440, 80), ident=ident + "Title", pos=(0, 245)), 48, 28),
        node("Icon Disc", [centred((250, 250), (0, 95)), shape(ICON_DISC, sprite="UI/Sprites/Disc")], [
            node("Icon Root", [icon_rect])]),
        _fitted(label("Price", "$ 0", 72, GOLD, (440, 90), ident=ident + "Price", pos=(0, -80)), 72, 40),
        _button("Buy", "BUY", GREEN, (0, -215), ident + "Buy", 400, DARK_TEXT),
        _button("Video", "FREE", PURPLE, (0, -215), ident + "Video", 400, WHITE, video=True),
    ], active=False)


def item_offer():
    """The offer block, hidden until the end-of-level flow shows it."""
    return node("Item Offer", [stretch(), {"type": "BuyItemScreen", "id": "buyItemScreen", "fields": {
        "firstCard": {"ref": "firstCard"}, "secondCard": {"ref": "secondCard"},
        "noThanks": {"ref": "offerNoThanks"}, "continueBtn": {"ref": "offerContinue"},
        "background": {"ref": "offerBackground"}, "metaData": CATALOGUE}}], [
        node("Background", [stretch(), {"type": "Image", "id": "offerBackground",
                                        "fields": {"color": DIM, "raycastTarget": True}}]),
        _card("First Card", "firstCard", -CARD_X),
        _card("Second Card", "secondCard", CARD_X),
        dict(no_thanks((0, BUTTON_Y), "offerNoThanks"), active=False),
        dict(_button("Continue", "CONTINUE", GREEN, (0, BUTTON_Y), "offerContinue", 560, DARK_TEXT), active=False),
    ], active=False)
