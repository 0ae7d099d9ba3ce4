#!/usr/bin/env python3
"""Writes the city builder under content/Resources/Meta/City/: the city template
(City: the town of nine buildings from primitives, its camera, and the city
view's canvas with one card and one gain label per building), the two economy
tables with the price provider, and the total-gain value. The main scene holds
one instance of City (its root carries the CityMap, the view and the claim
timer). Run from anywhere: python3 tools/content/make_city.py

Town space: y 0 is the top of the lawn; the buildings stand in three rows of
three, cheapest at the front, their fronts facing -z, where the city camera
looks from (orthographic, 45 degrees down). The camera and the view's canvas
sit at the template root, which stays at the origin (a canvas under it places
itself in screen pixels); the town lies far below the run's track.

On the 1080 x 1920 canvas a town unit is SCALE units across, and the rows'
fronts fall at canvas heights 480, 930 and 1380 from the bottom: each card
hangs below its building's front, the stars and the gain label stand on the
roof, and the top 140 and the bottom 260 units stay free for the bar and the
claim gauge."""

import math

import content_json
from content_json import asset
from ui_widgets import CARD, DARK_TEXT, GOLD, GREEN, SHADE, WHITE, node, rect, shape, stretch, text

RES = "Meta/City"
TOWN = (0.0, -500.0, 0.0)
PITCH = 45.0
ORTHO_SIZE = 16.0
SCALE = 1920 / (2 * ORTHO_SIZE)  # canvas units per town unit
CAMERA_DISTANCE = 60.0
COLUMNS = (-6.0, 0.0, 6.0)
ROW_FRONTS = (480, 930, 1380)  # canvas heights of the rows' fronts
DEPTH = 2.6  # every plot's depth behind its front
FACE_UPGRADE = [0.14, 0.34, 0.78, 1]  # white text at 7:1, dimmed or not
CARD_OPAQUE = CARD[:3] + [0.94]


def row_z(canvas_y):
    """The town z whose front lands at canvas height canvas_y (0 at the bottom)."""
    return (canvas_y - 960) / SCALE / math.sin(math.radians(PITCH))


def lit(color, rim=0.3):
    return {"color": color + [1], "rimColor": [1, 1, 1, 1], "rimStrength": rim}


MESHES = {
    "Box": {"primitive": "Box", "size": [1, 1, 1]},
    "RoundedBox": {"primitive": "RoundedBox", "size": [1, 1, 1], "cornerRadius": 0.12, "segments": 3},
    "Sphere": {"primitive": "Sphere", "radius": 0.5, "segments": 16, "rings": 10},
    "Cylinder": {"primitive": "Cylinder", "radius": 0.5, "height": 1, "segments": 20},
    "Cone": {"primitive": "Cone", "radius": 0.5, "height": 1, "segments": 20},
}

MATERIALS = {
    "Grass": lit([0.47, 0.80, 0.38], 0.15), "Road": lit([0.38, 0.40, 0.48], 0.1),
    "Pavement": lit([0.86, 0.86, 0.90], 0.1), "Dirt": lit([0.80, 0.62, 0.42], 0.1),
    "Traffic": lit([1.0, 0.50, 0.12]), "Crate": lit([0.72, 0.52, 0.30]),
    "Star": {"color": [1.0, 0.83, 0.18, 1], "shading": "Unlit"},
    "Trunk": lit([0.58, 0.40, 0.25], 0.1), "Leaf": lit([0.22, 0.66, 0.34], 0.2),
    "White": lit([0.97, 0.97, 0.97]), "Glass": lit([0.52, 0.80, 1.0], 0.7), "Dark": lit([0.16, 0.17, 0.2]),
    "Yellow": lit([1.0, 0.86, 0.22]), "Pink": lit([1.0, 0.52, 0.70]), "Red": lit([0.94, 0.28, 0.28]),
    "Green": lit([0.28, 0.74, 0.40]), "Brown": lit([0.56, 0.36, 0.24]), "Cream": lit([0.99, 0.92, 0.78]),
    "Teal": lit([0.20, 0.72, 0.72]), "Orange": lit([1.0, 0.62, 0.22]), "Steel": lit([0.50, 0.56, 0.66]),
    "Purple": lit([0.56, 0.36, 0.82]), "Gold": lit([1.0, 0.78, 0.20], 0.6), "Blue": lit([0.28, 0.52, 0.92]),
}


def part(name, mesh, mat, position, scale, rotation=None):
    transform = {"position": [round(v, 4) for v in position], "scale": list(scale)}
    if rotation:
        transform["rotation"] = list(rotation)
    return {"name": name, "transform": transform, "components": [{"type": "MeshRenderer", "fields": {
        "mesh": asset(RES + "/Meshes/" + mesh), "material": asset(RES + "/Materials/" + mat)}}]}


def group(name, children, position=(0, 0, 0), ident=None, active=None):
    out = {"name": name, "transform": {"position": list(position)}, "children": list(children)}
    if ident:
        out["id"] = ident
    if active is not None:
        out["active"] = active
    return out


# ---- The buildings ------------------------------------------------------------------------
# Each model stands on its plot with its front at z 0 and its middle at z DEPTH / 2; the last
# number is the roof's height, where the stars and the label stand.

C = DEPTH / 2


def lemonade():
    return [part("Stand", "Box", "Yellow", (0, 0.6, C), (2.2, 1.2, 1.4)),
            part("Counter", "Box", "White", (0, 1.25, C - 0.2), (2.4, 0.12, 1.2)),
            part("Awning", "Box", "Pink", (0, 1.95, C - 0.35), (2.6, 0.12, 1.3), (-18, 0, 0)),
            part("Lemon", "Sphere", "Yellow", (0, 2.45, C + 0.2), (0.8, 0.62, 0.62))], 2.8


def food_truck():
    wheels = [part("Wheel", "Cylinder", "Dark", (x, 0.35, z), (0.7, 0.25, 0.7), (0, 0, 90))
              for x in (-0.9, 0.9) for z in (C - 0.75, C + 0.75)]
    return [part("Body", "RoundedBox", "Red", (0.3, 1.1, C), (2.0, 1.5, 1.6)),
            part("Cab", "RoundedBox", "White", (-1.05, 0.95, C), (0.8, 1.2, 1.6)),
            part("Window", "Box", "Glass", (-1.05, 1.25, C - 0.81), (0.6, 0.45, 0.04)),
            part("Hatch", "Box", "Glass", (0.3, 1.3, C - 0.81), (1.3, 0.5, 0.04)),
            part("Sign", "Box", "Yellow", (0.3, 2.05, C), (1.6, 0.35, 0.3))] + wheels, 2.3


def flower_shop():
    pots = [part("Flowers", "Sphere", mat, (x, 0.35, -0.15), (0.5, 0.5, 0.5))
            for x, mat in ((-0.8, "Red"), (0, "Yellow"), (0.8, "Purple"))]
    return [part("Shop", "Box", "Pink", (0, 0.95, C + 0.2), (2.4, 1.9, 2.0)),
            part("Roof", "Box", "Green", (0, 2.0, C + 0.2), (2.6, 0.2, 2.2)),
            part("Door", "Box", "Cream", (0, 0.6, C - 0.81), (0.6, 1.2, 0.04)),
            part("Window", "Box", "Glass", (0.75, 1.1, C - 0.81), (0.6, 0.6, 0.04))] + pots, 2.1


def coffee_shop():
    return [part("Shop", "Box", "Brown", (0, 1.1, C), (2.6, 2.2, 2.2)),
            part("Awning", "Box", "Green", (0, 1.6, C - 1.25), (2.6, 0.12, 0.7), (-20, 0, 0)),
            part("Window", "Box", "Glass", (0, 0.8, C - 1.11), (1.8, 0.9, 0.04)),
            part("Cup", "Cylinder", "White", (0, 2.65, C), (0.9, 0.45, 0.9)),
            part("Coffee", "Cylinder", "Brown", (0, 2.9, C), (0.75, 0.04, 0.75))], 3.0


def burger_diner():
    return [part("Diner", "RoundedBox", "Teal", (0, 0.9, C), (2.8, 1.8, 2.2)),
            part("Stripe", "Box", "White", (0, 1.3, C - 1.11), (2.8, 0.25, 0.04)),
            part("Door", "Box", "Glass", (0, 0.55, C - 1.11), (0.7, 1.1, 0.04)),
            part("Bun", "Sphere", "Orange", (0, 2.15, C), (1.5, 0.5, 1.5)),
            part("Patty", "Cylinder", "Brown", (0, 2.35, C), (1.5, 0.14, 1.5)),
            part("Top", "Sphere", "Orange", (0, 2.65, C), (1.5, 0.75, 1.5))], 3.1


def gym():
    return [part("Gym", "Box", "Steel", (0, 1.2, C), (2.8, 2.4, 2.2)),
            part("Glass", "Box", "Glass", (0, 1.1, C - 1.11), (2.2, 1.4, 0.04)),
            part("Bar", "Cylinder", "Dark", (0, 2.75, C), (0.18, 1.4, 0.18), (0, 0, 90)),
            part("Weight", "Sphere", "Red", (-0.8, 2.75, C), (0.6, 0.6, 0.6)),
            part("Weight", "Sphere", "Red", (0.8, 2.75, C), (0.6, 0.6, 0.6))], 3.2


def cinema():
    return [part("Hall", "Box", "Purple", (0, 1.5, C + 0.1), (3.0, 3.0, 2.4)),
            part("Marquee", "Box", "Gold", (0, 2.2, C - 1.25), (2.6, 0.6, 0.3)),
            part("Doors", "Box", "Dark", (0, 0.6, C - 1.11), (1.4, 1.2, 0.04)),
            part("Sign", "Box", "Red", (0, 3.35, C + 0.1), (1.2, 0.7, 0.2))], 3.8


def bank():
    columns = [part("Column", "Cylinder", "White", (x, 1.1, C - 1.05), (0.3, 2.2, 0.3)) for x in (-1.0, -0.35, 0.35, 1.0)]
    return [part("Hall", "Box", "Cream", (0, 1.3, C + 0.2), (3.0, 2.6, 2.2)),
            part("Step", "Box", "White", (0, 0.1, C - 0.9), (3.2, 0.2, 0.8)),
            part("Roof", "Box", "White", (0, 2.45, C - 0.2), (3.2, 0.3, 2.8)),
            part("Dome", "Sphere", "Gold", (0, 2.75, C + 0.2), (1.4, 1.0, 1.4))] + columns, 3.3


def sky_tower():
    return [part("Tower", "Box", "Glass", (0, 2.5, C), (2.0, 5.0, 2.0)),
            part("Band", "Box", "Blue", (0, 1.7, C), (2.05, 0.2, 2.05)),
            part("Band", "Box", "Blue", (0, 3.3, C), (2.05, 0.2, 2.05)),
            part("Crown", "Box", "Blue", (0, 5.1, C), (2.1, 0.25, 2.1)),
            part("Spire", "Cone", "Gold", (0, 5.6, C), (0.35, 0.9, 0.35))], 5.0


# (id, name, model, max level), cheapest first; the ids are saved and never change once shipped.
BUILDINGS = [
    ("city.lemonade", "Lemonade", lemonade, 3),
    ("city.food_truck", "Food Truck", food_truck, 3),
    ("city.flower_shop", "Flower Shop", flower_shop, 3),
    ("city.coffee_shop", "Coffee Shop", coffee_shop, 4),
    ("city.burger_diner", "Burger Diner", burger_diner, 4),
    ("city.gym", "Gym", gym, 4),
    ("city.cinema", "Cinema", cinema, 5),
    ("city.bank", "Bank", bank, 5),
    ("city.sky_tower", "Sky Tower", sky_tower, 5),
]

# One table per economy, economy 1 first; the remote default (economy 2) takes the second. A
# level pays a few hundred early on, so the first building is in reach by the city's minimum
# level (6) and the last takes weeks of play.
ECONOMIES = [
    {"unlockPrices": [400, 800, 1500, 2500, 3800, 5500, 8000, 11000, 16000],
     "upgradePriceIncrements": [200, 400, 700, 1000, 1500]},
    {"unlockPrices": [600, 1200, 2000, 3200, 4800, 7000, 10000, 14000, 20000],
     "upgradePriceIncrements": [300, 600, 1000, 1500, 2200]},
]


def lot():
    """The building site shown while a building is locked."""
    return group("Lot", [
        part("Pad", "Box", "Dirt", (0, 0.04, C), (2.8, 0.08, DEPTH)),
        part("Cone", "Cone", "Traffic", (-1.1, 0.35, 0.2), (0.35, 0.6, 0.35)),
        part("Cone", "Cone", "Traffic", (1.1, 0.35, 0.2), (0.35, 0.6, 0.35)),
        part("Crate", "Box", "Crate", (0.4, 0.35, C + 0.4), (0.7, 0.7, 0.7), (0, 20, 0)),
        part("Crate", "Box", "Crate", (-0.4, 0.3, C + 0.5), (0.6, 0.6, 0.6), (0, -10, 0)),
    ])


def stars(max_level, roof, index):
    """The star row on the roof's front edge, one diamond per upgrade level."""
    spacing = 0.6
    first = -(max_level - 1) * spacing / 2
    ids = ["star%d_%d" % (index, i) for i in range(max_level)]
    row = [dict(part("Star", "Box", "Star", (first + i * spacing, 0, 0), (0.36, 0.36, 0.36), (0, 0, 45)), id=ids[i])
           for i in range(max_level)]
    out = group("Stars", row, (0, roof + 0.45, 0.3), active=False)
    out["components"] = [{"type": "CityBuildingStars", "fields": {"stars": [{"ref": i} for i in ids]}}]
    return out


def plot(index):
    building_id, name, model, max_level = BUILDINGS[index]
    parts, roof = model()
    column, row = index % 3, index // 3
    position = (COLUMNS[column], 0, row_z(ROW_FRONTS[row]))
    out = group("Plot " + name, [
        part("Base", "Box", "Pavement", (0, -0.04, C), (3.4, 0.1, DEPTH + 0.6)),
        group("Building", parts, ident="built%d" % index),
        dict(lot(), id="lot%d" % index),
        stars(max_level, roof, index),
        group("Info", [], (0, roof + 1.5, 0.3), ident="info%d" % index),
    ], position)
    out["components"] = [
        {"type": "CityMapItem", "id": "item%d" % index, "fields": {
            "buildingId": building_id, "buildingName": name, "maxUpgradeLevel": max_level,
            "infoPosition": {"ref": "info%d" % index},
            "builtLook": {"ref": "built%d" % index}, "lotLook": {"ref": "lot%d" % index}}},
        {"type": "CityBuilding", "id": "building%d" % index, "fields": {
            "item": {"ref": "item%d" % index}, "info": {"ref": "label%d" % index},
            "infoContainer": {"ref": "labels"}, "uiCityMap": {"ref": "view"}}},
    ]
    return out


def tree(position, size=1.0):
    x, z = position
    return group("Tree", [part("Trunk", "Cylinder", "Trunk", (0, 0.5 * size, 0), (0.3 * size, size, 0.3 * size)),
                          part("Crown", "Sphere", "Leaf", (0, 1.5 * size, 0), (1.3 * size, 1.3 * size, 1.3 * size))],
                 (x, 0, z))


def town():
    fronts = [row_z(y) for y in ROW_FRONTS]
    roads = [part("Street", "Box", "Road", (0, 0.01, z - 1.6), (40, 0.04, 1.8)) for z in fronts]
    roads += [part("Avenue", "Box", "Road", (x, 0.0, 0), (1.4, 0.04, 40)) for x in (-3.0, 3.0)]
    trees = [tree((x, fronts[2] + 5.2), 1.2) for x in (-8.0, -4.5, -1.5, 1.5, 4.5, 8.0)]
    trees += [tree((x, z), 0.9) for x in (-9.6, 9.6) for z in fronts]
    return group("Town", [part("Lawn", "Box", "Grass", (0, -0.1, 0), (60, 0.2, 60))] + roads + trees +
                 [plot(i) for i in range(len(BUILDINGS))], TOWN)


def camera():
    pitch = math.radians(PITCH)
    position = (TOWN[0], TOWN[1] + CAMERA_DISTANCE * math.sin(pitch), TOWN[2] - CAMERA_DISTANCE * math.cos(pitch))
    return {"name": "City Camera", "id": "cityCameraObject", "transform": {
        "position": [round(v, 4) for v in position], "rotation": [PITCH, 0, 0]}, "components": [
        {"type": "Camera", "id": "cityCamera", "fields": {
            "projection": "Orthographic", "orthographicSize": ORTHO_SIZE, "nearClip": 1, "farClip": 200,
            "clearFlags": "SolidColor", "backgroundColor": [0.55, 0.80, 0.97, 1], "depth": 10}}]}


# ---- The view's canvas --------------------------------------------------------------------

def small_button(name, label, face, label_color, ident, pos, size):
    """A card's button; one the cash does not cover dims, its label still readable."""
    image = ident + "Image"
    caption = text("Label", label, size, label_color, (0, 0), box=(152, 76))
    caption["components"][1]["fields"]["wrap"] = False
    return node(name, [rect((0.5, 0.5), (0.5, 0.5), (160, 84), pos),
                       dict(shape(face, raycast=True, rounded=True), id=image),
                       {"type": "Button", "id": ident, "fields": {
                           "targetGraphic": {"ref": image}, "normalColor": [1, 1, 1, 1],
                           "pressedColor": [0.72, 0.72, 0.72, 1], "disabledColor": [0.78, 0.78, 0.78, 1]}}],
                [caption])


def card(index):
    _, name, _, _ = BUILDINGS[index]
    ids = {key: "%s%d" % (key, index) for key in ("name", "price", "unlock", "upgrade")}
    price = text("Price", "", 36, GOLD, (-63, -38), box=(126, 60), ident=ids["price"], alignment="MiddleLeft")
    price["components"][1]["fields"]["wrap"] = False
    out = node("Card " + name, [rect((0.5, 0.5), (0.5, 0.5), (350, 170), pivot=(0.5, 1)),
                                shape(CARD_OPAQUE, raycast=True, rounded=True)], [
        text("Name", name, 40, WHITE, (0, 44), box=(330, 56), ident=ids["name"]),
        node("Coin", [rect((0.5, 0.5), (0.5, 0.5), (40, 40), (-150, -38)), shape(GOLD, sprite="UI/Sprites/Coin")]),
        price,
        small_button("Build", "BUILD", GREEN, DARK_TEXT, ids["unlock"], (85, -38), 36),
        small_button("Upgrade", "UPGRADE", FACE_UPGRADE, WHITE, ids["upgrade"], (85, -38), 30),
    ])
    out["components"].append({"type": "UiCityMapItemCard", "fields": {
        "item": {"ref": "item%d" % index}, "nameText": {"ref": ids["name"]}, "priceText": {"ref": ids["price"]},
        "unlockButton": {"ref": ids["unlock"]}, "upgradeButton": {"ref": ids["upgrade"]}}})
    return out


def label(index):
    """The gain label: a gold plate with a coin and the gain per claim, standing on its point."""
    ident = "gain%d" % index
    out = node("Gain", [rect((0.5, 0.5), (0.5, 0.5), (180, 58), pivot=(0.5, 0)), shape(GOLD, rounded=True)], [
        node("Coin", [rect((0.5, 0.5), (0.5, 0.5), (40, 40), (-58, 0)), shape(WHITE, sprite="UI/Sprites/Coin")]),
        text("Amount", "0", 36, DARK_TEXT, (18, 0), box=(120, 54), ident=ident),
    ], ident="labelObject%d" % index, active=False)
    out["components"].append({"type": "UICityBuildingInfo", "id": "label%d" % index, "fields": {
        "building": {"ref": "building%d" % index}, "gainPerHourText": {"ref": ident}}})
    return out


def canvas():
    count = len(BUILDINGS)
    top_bar = [
        node("Cash Plate", [rect((0, 1), (0, 1), (460, 110), (270, -80)), shape(SHADE, rounded=True)], [
            node("Coin", [rect((0.5, 0.5), (0.5, 0.5), (70, 70), (-165, 0)), shape(GOLD, sprite="UI/Sprites/Coin")]),
            text("Amount", "0", 60, WHITE, (40, 0), box=(340, 100), ident="cityCash"),
        ]),
        node("Back Shadow", [rect((1, 1), (1, 1), (250, 110), (-150, -86)), shape(SHADE, rounded=True)], [
            node("Back", [rect((0.5, 0.5), (0.5, 0.5), (250, 110), (-4, 6)),
                          dict(shape(GOLD, raycast=True, rounded=True), id="backImage"),
                          {"type": "Button", "id": "closeButton", "fields": {
                              "targetGraphic": {"ref": "backImage"}, "normalColor": [1, 1, 1, 1],
                              "pressedColor": [0.72, 0.72, 0.72, 1]}}],
                 [text("Label", "BACK", 56, DARK_TEXT, (0, 0), box=(230, 100))]),
        ]),
    ]
    top_bar[0]["components"].append({"type": "UiMoney", "fields": {"text": {"ref": "cityCash"}}})
    return {"name": "City Canvas", "id": "cityCanvas", "components": [
        {"type": "Canvas", "fields": {"scaleMode": "ScaleWithScreenSize", "referenceResolution": [1080, 1920],
                                      "screenMatchMode": "Expand", "sortingOrder": 20}}], "children": [
        node("Labels", [stretch()], [label(i) for i in range(count)], ident="labels"),
        node("Cards", [stretch()], [card(i) for i in range(count)], ident="cards"),
    ] + top_bar}


def city():
    count = len(BUILDINGS)
    return {"template": {"name": "City", "components": [
        {"type": "CityMap", "fields": {"items": [{"ref": "item%d" % i} for i in range(count)],
                                       "prices": asset(RES + "/CityPrices"), "totalGain": asset(RES + "/TotalGain")}},
        {"type": "UiCityMap", "id": "view", "fields": {
            "cityMap": {"ref": "cityMapRoot"}, "cityCamera": {"ref": "cityCamera"}, "canvas": {"ref": "cityCanvas"},
            "cardContainer": {"ref": "cards"}, "closeButton": {"ref": "closeButton"}}},
        {"type": "CityMapGain", "fields": {"defaultClaimDuration": 43200, "totalGain": asset(RES + "/TotalGain")}},
    ], "id": "cityMapRoot", "children": [town(), camera(), canvas()]}}


def write(relative, document):
    content_json.write(RES + "/" + relative, document)


def main():
    for name, fields in MESHES.items():
        write("Meshes/" + name, {"asset": "MeshAsset", "fields": fields})
    for name, fields in MATERIALS.items():
        write("Materials/" + name, {"asset": "Material", "fields": fields})
    for number, table in enumerate(ECONOMIES, 1):
        write("Economy%d" % number, {"asset": "CityMapItemPrice", "fields": dict(table, gainIfZeroPrice=500)})
    write("CityPrices", {"asset": "ScriptableCityMapItemPrice", "fields": {
        "prices": [asset(RES + "/Economy%d" % n) for n in range(1, len(ECONOMIES) + 1)]}})
    write("TotalGain", {"asset": "IntValue"})
    write("City", city())


if __name__ == "__main__":
    main()
