#!/usr/bin/env python3
"""Writes the track pickups under content/Resources/Track/Pickups/: the money
bill and the negative collectible with their looks, the money bag, the
multiplier token, the chest-room key, the rewarded cash pile, their effects,
materials, clips and sound assets; the physics layer settings
(content/Resources/Settings/PhysicsLayers) and the multiplier count value.
Run from anywhere: python3 tools/content/make_pickups.py

The sound clips (OGG) are made by tools/make_sounds.cpp with the other sounds:
  /tmp/make_sounds --sfx content/Resources/Audio/Sfx/Clips 1

For the segments and levels, each placeable pickup has a function returning its
tree at a position, its ids prefixed (a segment holds copies of the trees):
bill_tree, negative_tree, money_bag_tree, multiplier_tree, key_tree,
rv_pile_tree. The runner finds each by the layer of its trigger; keep them on
the track (|x| up to 2.2) unless a docstring says otherwise.
"""

import collectible_looks
from content_json import asset, prefixed, write
import fluffy_money

# Physics layers (game/app/main/layers.h).
LAYER_DEFAULT_NOT_PLAYER = 9
LAYER_PICKUP_RV = 13
LAYER_MULTIPLIER = 17
LAYER_MONEY_BAG = 18
LAYER_MONEY = 21
LAYER_NEGATIVE = 25
LAYER_KEY = 31
LAYER_PLAYER = 6

ROOT = "Track/Pickups/"
MESH = "Worlds/Meshes/"  # unit primitives
BILL_MESH = "Pile/Meshes/Bill"
FLUFFY_PARTS = ("Bill", "Band")  # the bill parts that take the soft mesh

# The pickups' own materials; the collectible looks' (Gold, Danger, Dark, Grey, ...) are written beside them.
MATERIALS = {
    "Bag": {"color": [0.86, 0.7, 0.45, 1], "rimColor": [1, 0.95, 0.8, 1], "rimStrength": 0.4},
    "Tie": {"color": [0.55, 0.38, 0.2, 1]},
    "Token": {"color": [0.35, 0.5, 1, 1], "rimColor": [1, 1, 1, 1], "rimStrength": 0.6},
    "TokenText": {"color": [1, 1, 1, 1], "shading": "Unlit"},
    "Sign": {"color": [1, 1, 1, 1], "rimColor": [1, 1, 1, 1], "rimStrength": 0.2},
    "Post": {"color": [0.45, 0.32, 0.22, 1]},
    "Cash": {"color": [0.3, 0.78, 0.38, 1]},
    "Burst": {"color": [0.3, 0.85, 0.35, 1], "shading": "Unlit", "blend": "Transparent"},
    "TokenBurst": {"color": [0.45, 0.6, 1, 1], "shading": "Unlit", "blend": "Transparent"},
}

# The named sounds of the pickups, with their volume: (asset name, clip volume).
SOUNDS = {"bill_pickup": 0.7, "negative_pickup": 0.9, "key_pickup": 1.0, "bag_kick": 0.9, "multiplier_pickup": 1.0}
RANDOM_PITCH = {"bill_pickup": 0.06, "bag_kick": 0.08}

# Pairs of layers that never meet. Rolling bags (their body and kick trigger)
# and spilled bills would take a multiplier token that they roll into, as the
# token takes whatever reaches it; bags do not push the runner either.
IGNORED_LAYER_PAIRS = [
    (LAYER_MULTIPLIER, LAYER_DEFAULT_NOT_PLAYER),
    (LAYER_MULTIPLIER, LAYER_MONEY_BAG),
    (LAYER_MULTIPLIER, LAYER_MONEY),
    (LAYER_DEFAULT_NOT_PLAYER, LAYER_PLAYER),
]

BAG_RADIUS = 0.55

# The multiplier token's looks, one per count of tokens already taken.
MULTIPLIER_LOOKS = 5


# ---- Building blocks -----------------------------------------------------------------------------

def material(name):
    return asset(ROOT + "Materials/" + name)


def renderer(mesh, mat):
    return {"type": "MeshRenderer", "fields": {"mesh": asset(mesh), "material": mat}}


def shape(name, mesh, mat, position, scale, rotation=None):
    transform = {"position": list(position), "scale": list(scale)}
    if rotation:
        transform["rotation"] = list(rotation)
    return {"name": name, "transform": transform, "components": [renderer(mesh, mat)]}


def part(name, mesh, mat, position, scale, rotation=None):
    """A unit primitive in one of our materials."""
    return shape(name, MESH + mesh, material(mat), position, scale, rotation)


def bill_part(name, mat, position, scale, rotation=None):
    """A box in one of the pile's bill materials, so bills on the track match the pile
    (soft ones too while money is fluffy)."""
    part = shape(name, BILL_MESH, asset("Pile/Materials/" + mat), position, scale, rotation)
    return fluffy_money.fluffed(part) if mat in FLUFFY_PARTS else part


def spinning(name, children, speed=120):
    """A look the collectible manager turns about y and pulses."""
    return {"name": name, "components": [{"type": "CollectibleModel", "fields": {
        "shouldRotate": True, "rotateSpeed": speed, "rotateAxis": [0, 1, 0],
        "shouldScale": True, "scaleSpeed": 3, "minScale": [0.95, 0.95, 0.95], "maxScale": [1.05, 1.05, 1.05]}}], "children": children}


def trigger_box(size, center):
    return {"type": "BoxCollider", "fields": {"isTrigger": True, "size": list(size), "center": list(center)}}


def placed(tree, prefix, position):
    tree = prefixed(tree, prefix)
    tree.setdefault("transform", {})["position"] = list(position)
    return tree


def sfx(name):
    return asset(ROOT + "Sfx/" + name)


# ---- Looks -------------------------------------------------------------------------------------------

# The two sides' looks by pair (collectible_looks.py), with how fast they turn.
LOOKS = (("Positive", collectible_looks.positive_looks, 120), ("Negative", collectible_looks.negative_looks, 60))


def look(name, parts, speed):
    """A collectible look as a spinning model; the banknote's bill and band go soft while money is fluffy."""
    def look_part(i, mesh, mat, position, scale, rotation):
        part = shape(mesh + str(i), MESH + mesh, asset(collectible_looks.material_path(mat)), position, scale, rotation)
        return fluffy_money.fluffed(part) if name == "Bill" and mat in FLUFFY_PARTS else part
    return spinning(name, [look_part(i, *p) for i, p in enumerate(parts)], speed)


def look_refs(kind, looks):
    return [{"template": ROOT + "Models/" + kind + name} for name, _ in looks]


# ---- Placeable trees -----------------------------------------------------------------------------------

def mockup():
    """What an authoring view shows before the look is chosen; switched off at creation."""
    return {"name": "Mockup", "id": "mockup", "children": [part("Box", "Box", "Grey", (0, 0.5, 0), (0.8, 0.8, 0.8))]}


def collectible(name, kind, layer, looks, current, sound, value):
    return {"name": name, "layer": layer, "components": [
        trigger_box((1.3, 1.4, 1.3), (0, 0.7, 0)),
        {"type": kind, "fields": {
            "value": value, "pickupSfx": sfx(sound), "mockup": {"ref": "mockup"}, "models": looks,
            "currentCollectible": asset(current)}}], "children": [mockup()]}


def bill_tree(prefix, position):
    """The money bill (MoneyPickup on MoneyTrigger, value 1; its look follows the
    chosen positive collectible). Footprint 1.3 wide, 1.3 long, 1.4 high, trigger
    centred on the position. Place on the floor; rows of bills read best 2 units apart."""
    tree = collectible("Money", "MoneyPickup", LAYER_MONEY, look_refs("Positive", collectible_looks.positive_looks()),
                       "Save/CurrentPositiveCollectible", "bill_pickup", 1)
    return placed(tree, prefix, position)


def negative_tree(prefix, position):
    """The negative collectible (NegativePickup on NegativeTrigger: the runner
    loses 5; its look follows the chosen negative collectible). Footprint 1.3 wide,
    1.3 long, 1.4 high. Leave a lane free beside it so it can be dodged."""
    looks = look_refs("Negative", collectible_looks.negative_looks())
    tree = collectible("Negative", "NegativePickup", LAYER_NEGATIVE, looks,
                       "Save/CurrentNegativeCollectible", "negative_pickup", 5)
    return placed(tree, prefix, position)


def key_tree(prefix, position):
    """A chest-room key (Key on KeyTrigger; removes itself when the saved game
    cannot take keys; procedural levels keep one key of a segment). Footprint 1.2
    wide, 0.5 long, 1.9 high."""
    tree = {"name": "Key", "layer": LAYER_KEY, "components": [
        trigger_box((1.3, 2, 1.3), (0, 1, 0)),
        {"type": "Key", "fields": {"value": 1, "pickupSfx": sfx("key_pickup")}}], "children": [
        spinning("Look", [
            {"name": "Ring", "transform": {"position": [0, 1.45, 0], "rotation": [90, 0, 0],
                                           "scale": [0.9, 0.2, 0.9]},
             "components": [renderer(MESH + "Cylinder", asset("Segments/Materials/Key"))]},
            {"name": "Hole", "transform": {"position": [0, 1.45, 0], "rotation": [90, 0, 0],
                                           "scale": [0.4, 0.22, 0.4]},
             "components": [renderer(MESH + "Cylinder", material("GoldDark"))]},
            {"name": "Shaft", "transform": {"position": [0, 0.7, 0], "scale": [0.2, 0.9, 0.2]},
             "components": [renderer(MESH + "Box", asset("Segments/Materials/Key"))]},
            {"name": "Bit", "transform": {"position": [0.18, 0.35, 0], "scale": [0.36, 0.18, 0.2]},
             "components": [renderer(MESH + "Box", asset("Segments/Materials/Key"))]}], speed=90)]}
    return placed(tree, prefix, position)


def rv_pile_tree(prefix, position):
    """The rewarded cash pile "PileOfCash" (PickupRV on PickupRvTrigger, value 100,
    paid after a rewarded video; on only from the remote RvPileFirstLevel and with
    a video ready). Footprint 2.2 wide, 1.6 long, 2.6 high with its sign. Place it
    at one side (x about +-1.4) so passing it is a choice."""
    bills = []
    for layer, (count, spread) in enumerate(((3, 0.62), (2, 0.62), (1, 0))):
        for i in range(count):
            x = (i - (count - 1) / 2) * spread
            bills.append(bill_part(f"Bill{layer}{i}", "Bill", (x, 0.12 + 0.24 * layer, 0), (0.6, 0.22, 1.2)))
            bills.append(bill_part(f"Band{layer}{i}", "Band", (x, 0.12 + 0.24 * layer, 0), (0.62, 0.23, 0.22)))

    def sign(name, ident, active, with_text):
        children = [part("Board", "Box", "Sign", (0, 2.1, 0), (1.3, 0.7, 0.08)),
                    part("Post", "Box", "Post", (0, 1.3, 0), (0.1, 1.0, 0.1)),
                    part("Stripe", "Box", "Cash", (0, 1.84, -0.05), (1.3, 0.14, 0.02)),
                    part("Play", "Cone", "Danger", (0, 2.15, -0.06), (0.42, 0.42, 0.04), rotation=(0, 0, -90))]
        if with_text:
            children.append({"name": "Text", "transform": {"position": [0, 2.55, -0.06]}, "components": [
                {"type": "TextMesh", "fields": {"text": "FREE CASH", "characterSize": 0.22,
                                                "color": [0.13, 0.44, 0.22, 1]}}]})
        obj = {"name": name, "id": ident, "children": children}
        if not active:
            obj["active"] = False
        return obj

    tree = {"name": "PileOfCash", "layer": LAYER_PICKUP_RV, "components": [
        trigger_box((2.2, 1.6, 1.6), (0, 0.8, 0)),
        {"type": "PickupRV", "fields": {"value": 100, "pickupSfx": sfx("bill_pickup"),
                                        "sign": {"ref": "sign"}, "signWithText": {"ref": "signWithText"}}}],
        "children": [{"name": "Pile", "children": bills}, sign("Sign", "sign", True, False),
                     sign("SignWithText", "signWithText", False, True)]}
    return placed(tree, prefix, position)


def money_bag_tree(prefix, position):
    """A money bag (MoneyBag: a rolling body on DefaultNotPlayer with its kick
    trigger on MoneyBagTrigger), standing on the floor point `position` (its
    origin is the sack's centre, half a unit up). Footprint 1.2 wide, 1.2 long,
    1.6 high; kicked, it rolls on for 8 x 1.5 units and more, spilling bills, so keep
    the track ahead clear of holes (bills need Default ground under the bag) for
    15 units."""
    tree = {"name": "MoneyBag", "layer": LAYER_DEFAULT_NOT_PLAYER, "components": [
        {"type": "Rigidbody", "fields": {"mass": 1, "drag": 0.6, "angularDrag": 0.5, "isKinematic": True,
                                         "constraints": "FreezeRotation"}},
        {"type": "SphereCollider", "fields": {"radius": BAG_RADIUS}},
        {"type": "Animator", "fields": {"controller": asset(ROOT + "BagController")}},
        {"type": "MoneyBag", "fields": {"variables": asset("Tuning/Variables"), "trigger": {"ref": "kick"},
                                        "kickedSfx": sfx("bag_kick")}}], "children": [
        {"name": "KickTrigger", "layer": LAYER_MONEY_BAG, "components": [
            {"type": "SphereCollider", "id": "kick", "fields": {"isTrigger": True, "radius": 0.9}}]},
        {"name": "Model", "children": [
            part("Sack", "Sphere", "Bag", (0, 0, 0), (1.15, 1.05, 1.15)),
            part("Neck", "Cylinder", "Bag", (0, 0.55, 0), (0.38, 0.3, 0.38)),
            part("Tie", "Cylinder", "Tie", (0, 0.55, 0), (0.44, 0.1, 0.44)),
            part("Tuft", "Cone", "Bag", (0, 0.8, 0), (0.7, 0.3, 0.7), rotation=(180, 0, 0)),
            bill_part("Mark", "Bill", (0, 0.02, -0.56), (0.5, 0.34, 0.05)),
            bill_part("MarkBand", "Band", (0, 0.02, -0.58), (0.12, 0.36, 0.05))]}]}
    x, y, z = position
    return placed(tree, prefix, (x, y + BAG_RADIUS, z))


def multiplier_tree(prefix, position):
    """A multiplier token (Multiplier on MultiplierTrigger: x2, x3, ... as tokens
    are taken; counted for the end-of-level multiplier). On its first frame it
    moves sideways to a random x in [-2.4, 2.4] of its parent, so place it at x 0
    on a straight stretch at least 5 units wide. Footprint 1.4 wide, 0.4 long,
    1.6 high."""
    looks = []
    for count in range(MULTIPLIER_LOOKS):
        label = "x" + str(count + 2)
        looks.append({"name": label, "id": "look" + str(count), "active": count == 0, "children": [
            {"name": "Text", "transform": {"position": [0, 1.0, -0.16]}, "components": [
                {"type": "TextMesh", "fields": {"text": label, "characterSize": 0.42, "color": [1, 1, 1, 1]}}]}]})
    tree = {"name": "Multiplier", "layer": LAYER_MULTIPLIER, "components": [
        {"type": "BoxCollider", "id": "col", "fields": {"isTrigger": True, "size": [1.4, 1.8, 1.0],
                                                        "center": [0, 0.9, 0]}},
        {"type": "Multiplier", "fields": {
            "col": {"ref": "col"}, "fxPickup": {"template": ROOT + "FxMultiplierPickup"},
            "models": [{"ref": "look" + str(i)} for i in range(MULTIPLIER_LOOKS)],
            "pickupSfx": sfx("multiplier_pickup"), "multipliersCollected": asset("Values/MultipliersCollected"),
            "gameState": asset("Values/GameState"), "sfxPitches": [0, 1, 2, 3]}}], "children": [
        {"name": "Disc", "transform": {"position": [0, 1.0, 0], "rotation": [90, 0, 0], "scale": [1.3, 0.25, 1.3]},
         "components": [renderer(MESH + "Cylinder", material("Token"))]},
        {"name": "Rim", "transform": {"position": [0, 1.0, 0], "rotation": [90, 0, 0], "scale": [1.45, 0.18, 1.45]},
         "components": [renderer(MESH + "Cylinder", material("Gold"))]},
        {"name": "Looks", "children": looks}]}
    return placed(tree, prefix, position)


# ---- Files ---------------------------------------------------------------------------------------------

def effect(name, mat, color, count, speed):
    write(ROOT + name, {"template": {"name": name, "components": [
        {"type": "ParticleSystem", "fields": {
            "looping": False, "duration": 0.4, "emissionRate": 0, "bursts": [{"time": 0, "count": count}],
            "startLifetime": [0.35, 0.6], "startSpeed": speed, "startSize": [0.12, 0.24], "startColor": color,
            "shape": "Sphere", "shapeRadius": 0.3, "maxParticles": 40,
            "sizeOverLifetime": [[0, 1], [1, 0]], "material": material(mat)}},
        {"type": "MoneyEffect", "fields": {"lifetime": 0.8}}]}})


def bag_animation():
    # The sack turns over and over while it rolls (the body itself keeps upright).
    write(ROOT + "Clips/BagIdle", {"asset": "AnimationClip", "fields": {"length": 0.1, "curves": [
        {"path": "Model", "property": "localEulerAngles.x", "curve": [[0, 0], [0.1, 0]]}]}})
    write(ROOT + "Clips/BagRoll", {"asset": "AnimationClip", "fields": {"length": 0.5, "loop": True, "curves": [
        {"path": "Model", "property": "localEulerAngles.x", "curve": [[0, 0, 720, 720], [0.5, 360, 720, 720]]}]}})
    write(ROOT + "BagController", {"asset": "AnimatorController", "fields": {
        "parameters": [{"name": "roll", "type": "Trigger"}],
        "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
            {"name": "Idle", "clip": asset(ROOT + "Clips/BagIdle")},
            {"name": "Roll", "clip": asset(ROOT + "Clips/BagRoll")}],
            "anyStateTransitions": [
                {"destination": "Roll", "conditions": [{"parameter": "roll", "mode": "If"}], "duration": 0}]}]}})


def sounds():
    for name, volume in SOUNDS.items():
        write("Audio/Sfx/Clips/" + name, {"asset": "AudioClip", "fields": {"file": name + ".ogg"}})
        write(ROOT + "Sfx/" + name, {"asset": "AudioSfx", "fields": {"loopMode": 0, "clips": [
            {"clip": asset("Audio/Sfx/Clips/" + name), "volume": volume, "randomPitch": RANDOM_PITCH.get(name, 0)}]}})


def main():
    for name, fields in {**collectible_looks.MATERIALS, **MATERIALS}.items():
        write(ROOT + "Materials/" + name, {"asset": "Material", "fields": fields})
    for kind, looks, speed in LOOKS:
        for name, parts in looks():
            write(ROOT + "Models/" + kind + name, {"template": look(name, parts, speed)})
    origin = (0, 0, 0)
    for name, tree in (("Money", bill_tree("", origin)), ("Negative", negative_tree("", origin)),
                       ("MoneyBag", money_bag_tree("", origin)), ("Multiplier", multiplier_tree("", origin)),
                       ("Key", key_tree("", origin)), ("PileOfCash", rv_pile_tree("", origin))):
        write(ROOT + name, {"template": tree})
    effect("FxBagHide", "Burst", [0.3, 0.85, 0.35, 1], 14, [2, 4])
    effect("FxMultiplierPickup", "TokenBurst", [0.45, 0.6, 1, 1], 12, [2, 3.5])
    bag_animation()
    sounds()
    write("Values/MultipliersCollected", {"asset": "IntValue"}, indent=None)
    write("Settings/PhysicsLayers", {"asset": "PhysicsLayerSettings", "fields": {
        "ignoredPairs": [{"a": a, "b": b} for a, b in IGNORED_LAYER_PAIRS]}})


if __name__ == "__main__":
    main()
