"""The building blocks of the screen templates: colours, rectangles, texts,
buttons, cards and the panel root. The reference canvas is 1080 x 1920.

Look: dark translucent cards in the middle of the screen, big buttons with a
drop shadow, white titles; overlays tint or caption the run."""

from make_ui_sprites import SLICE

CARD = [0.07, 0.09, 0.15, 0.86]
SHADE = [0.02, 0.03, 0.06, 0.55]
WHITE = [1, 1, 1, 1]
SOFT = [0.80, 0.85, 0.93, 1]
GREEN = [0.30, 0.80, 0.42, 1]
GOLD = [0.98, 0.76, 0.18, 1]
GREY = [0.42, 0.46, 0.55, 1]
RED = [1.0, 0.45, 0.48, 1]
DARK_TEXT = [0.10, 0.10, 0.08, 1]
BILL = [0.45, 0.84, 0.4, 1]
BILL_BAND = [0.98, 0.9, 0.62, 1]


def node(name, components, children=(), ident=None, active=None, rotation=None):
    out = {"name": name, "components": components}
    if children:
        out["children"] = list(children)
    if ident:
        out["id"] = ident
    if active is not None:
        out["active"] = active
    if rotation is not None:
        out["transform"] = {"rotation": [0, 0, rotation]}
    return out


def shape(color, raycast=False, sprite=None, rounded=False):
    """An Image of plain colour; rounded: the rounded rectangle nine-sliced (corners of SLICE
    canvas units, so the rectangle is at least twice that on each side); sprite: that sprite."""
    fields = {"color": color, "raycastTarget": raycast}
    if rounded:
        fields.update({"sprite": {"asset": "UI/Sprites/Rounded"}, "type": "Sliced", "sliceBorder": [SLICE] * 4})
    elif sprite is not None:
        fields["sprite"] = {"asset": sprite}
    return {"type": "Image", "fields": fields}


def rect(anchor_min, anchor_max, size, pos=(0, 0), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "fields": {
        "anchorMin": list(anchor_min), "anchorMax": list(anchor_max), "pivot": list(pivot),
        "sizeDelta": list(size), "anchoredPosition": list(pos)}}


def stretch():
    return rect((0, 0), (1, 1), (0, 0))


def text(name, value, size, color, pos, box=(900, 140), ident=None, anchor=(0.5, 0.5), alignment="MiddleCenter",
         pivot=(0.5, 0.5)):
    component = {"type": "Text", "fields": {"text": value, "fontSize": size, "color": color,
                                            "alignment": alignment}}
    if ident:
        component["id"] = ident
    return {"name": name, "components": [rect(anchor, anchor, box, pos, pivot), component]}


def button(name, label, color, pos, ident, width=620, label_color=DARK_TEXT):
    """A big button on its drop shadow. Switched off (no video to watch), its face dims but stays
    opaque, so the label still reads against it."""
    image_id = ident + "Image"
    return {
        "name": name + " Shadow",
        "components": [rect((0.5, 0.5), (0.5, 0.5), (width, 150), (pos[0] + 6, pos[1] - 10)),
                       shape(SHADE, rounded=True)],
        "children": [{
            "name": name,
            "components": [
                rect((0.5, 0.5), (0.5, 0.5), (width, 150), (-6, 10)),
                dict(shape(color, raycast=True, rounded=True), id=image_id),
                {"type": "Button", "id": ident, "fields": {
                    "targetGraphic": {"ref": image_id}, "normalColor": [1, 1, 1, 1],
                    "pressedColor": [0.72, 0.72, 0.72, 1], "disabledColor": [0.78, 0.78, 0.78, 1]}},
            ],
            "children": [{"name": "Label", "components": [
                stretch(), {"type": "Text", "fields": {"text": label, "fontSize": 64, "color": label_color,
                                                       "alignment": "MiddleCenter"}}]}],
        }],
    }


def whole_button(node_):
    """A ui_widgets button whose Button sits on its shadow root, so hiding the button hides its shadow too."""
    face = node_["children"][0]
    clickable = [c for c in face["components"] if c["type"] == "Button"]
    face["components"] = [c for c in face["components"] if c["type"] != "Button"]
    node_["components"] += clickable
    return node_


def card(height, children):
    return {"name": "Card",
            "components": [rect((0.5, 0.5), (0.5, 0.5), (940, height)),
                           shape(CARD, raycast=True, rounded=True)],
            "children": children}


def panel(type_name, fields, children, backdrop=None):
    components = [stretch()]
    if backdrop:
        components.append({"type": "Image", "fields": {"color": backdrop, "raycastTarget": False}})
    components.append({"type": type_name, "fields": fields})
    return {"template": {"name": type_name, "components": components, "children": children}}
