#!/usr/bin/env python3
"""Writes the track objects that interrupt or redirect the run under
content/Resources/Track/Obstacles/: the slot machine and the surfboard
(obstacles), the gold-digger enemy with its two characters, the plain and
the crash checkpoint, the jump pad, the island jump and the island platform,
with their meshes, materials, animation clips and animator controllers.
Run from anywhere: python3 tools/content/make_obstacles.py

Every object is authored facing +z (the runner comes from -z) with its feet
at y = 0. The templates are written from the builders below at the origin.
For the placement, the *_tree functions return an instance of a template
(content_json.instance) at a position: a small entry a segment or level holds
once per object. Options on the object's root (its heading, the enemy's walk)
are the instance's pose and overrides; an option that reshapes children (a
jump's distance moves its landing marker, a platform's size its ground) gives
the object's whole tree instead, with every id and reference prefixed.

The runner finds these objects through the physics layer of the trigger it
touches (game/app/main/layers.h): an obstacle's or enemy's trigger may sit
anywhere below its component, a checkpoint's trigger is a direct child of the
object carrying the component.
"""

import copy
import math

import content_json
import fx_content
import make_characters as rig

RES = "Track/Obstacles"

# Physics layers (game/app/main/layers.h).
LAYER_DEFAULT = 0
LAYER_JUMP_PAD = 10
LAYER_OBSTACLE = 11
LAYER_ENEMY = 16
LAYER_CHECKPOINT = 26
LAYER_CRASH = 28
LAYER_JUMP_ISLAND = 29

TRACK_WIDTH = 6.0  # the segments' floor width (make_segments.py)
POST_X = TRACK_WIDTH / 2 + 0.15
POST_HEIGHT = 3.0

# The money a slot machine may deal, drawn uniformly; the surfboard's fixed change.
SLOT_VALUES = [-20, -10, -5, 0, 10, 25]
SURFBOARD_VALUE = -10

MESHES = {
    "Box": {"primitive": "Box", "size": [1, 1, 1]},
    "RoundedBox": {"primitive": "RoundedBox", "size": [1, 1, 1], "cornerRadius": 0.12, "segments": 3},
    "Sphere": {"primitive": "Sphere", "radius": 0.5, "segments": 16, "rings": 10},
    "Cylinder": {"primitive": "Cylinder", "radius": 0.5, "height": 1, "segments": 16},
    "Cone": {"primitive": "Cone", "radius": 0.5, "height": 1, "segments": 16},
    "Capsule": {"primitive": "Capsule", "radius": 0.5, "height": 2, "segments": 12, "rings": 6},
}

MATERIALS = {
    "CabinetRed": rig.lit([0.92, 0.22, 0.3], 0.5),
    "CabinetTrim": rig.lit([0.38, 0.2, 0.55], 0.4),
    "Screen": {"color": [0.1, 0.09, 0.18, 1]},
    "Reel": rig.lit([0.98, 0.97, 0.94], 0.3),
    "Cherry": rig.lit([0.9, 0.12, 0.2], 0.6),
    "Bell": rig.lit([1.0, 0.78, 0.2], 0.9),
    "Clover": rig.lit([0.25, 0.8, 0.4], 0.6),
    "Bulb": {"color": [1, 0.95, 0.6, 1], "shading": "Unlit"},
    "Chrome": rig.lit([0.82, 0.84, 0.9], 0.9),
    "Board": rig.lit([0.22, 0.78, 0.85], 0.6),
    "Splinter": {"color": [0.4, 0.9, 0.95, 1], "shading": "Unlit", "blend": "Transparent"},
    "Pickaxe": rig.lit([0.55, 0.36, 0.22], 0.2),
    "Checkpoint": rig.lit([0.35, 0.55, 0.95], 0.5),
    "Flag": rig.lit([1.0, 0.85, 0.25], 0.6),
    "Warning": rig.lit([0.98, 0.5, 0.18], 0.4),
    "WarningDark": rig.lit([0.16, 0.15, 0.2], 0.2),
    "Pad": rig.lit([0.55, 0.3, 0.9], 0.5),
    "Spring": rig.lit([0.3, 0.95, 0.7], 0.7),
    "Arrow": {"color": [1, 1, 1, 1], "shading": "Unlit"},
    "Ramp": rig.lit([0.98, 0.82, 0.3], 0.35),
    "Landing": {"color": [1, 1, 1, 0.8], "shading": "Unlit", "blend": "Transparent"},
    "Island": rig.lit([0.55, 0.8, 0.4], 0.2),
}


def asset(relative):
    return content_json.asset(RES + "/" + relative)


def write(relative, document):
    content_json.write(RES + "/" + relative, document)


def vec(values):
    return [round(v, 4) for v in values]


def shape(name, mesh, mat, position, scale, rotation=None, ident=None):
    transform = {"position": vec(position), "scale": vec(scale)}
    if rotation:
        transform["rotation"] = vec(rotation)
    obj = {"name": name, "transform": transform, "components": [
        {"type": "MeshRenderer", "fields": {"mesh": asset("Meshes/" + mesh), "material": asset("Materials/" + mat)}}]}
    if ident:
        obj["id"] = ident
    return obj


def node(name, position, children=(), components=(), rotation=None, layer=None, ident=None, active=True):
    obj = {"name": name, "transform": {"position": vec(position)}}
    if rotation:
        obj["transform"]["rotation"] = vec(rotation)
    if components:
        obj["components"] = list(components)
    if children:
        obj["children"] = list(children)
    if layer is not None:
        obj["layer"] = layer
    if ident:
        obj["id"] = ident
    if not active:
        obj["active"] = False
    return obj


def trigger(name, layer, center, size):
    """A child holding nothing but a trigger box on the layer the runner's contacts look for."""
    return node(name, center, layer=layer,
                components=[{"type": "BoxCollider", "fields": {"isTrigger": True, "size": vec(size)}}])


def ref(ident):
    return {"ref": ident}


def sound(name):
    # A named effect of the sound groups (tools/content/sound_variants.py).
    return content_json.asset("Audio/Sfx/" + name)


# ---- Animation ------------------------------------------------------------------------


def clip(name, length, loop, curves):
    write("Clips/" + name, rig.clip_document(length, loop, curves))
    return asset("Clips/" + name)


def keys(path, prop, points):
    """A curve through (time, value) points with flat tangents."""
    return rig.curve(path, prop, [[round(t, 4), round(v, 4), 0, 0] for t, v in points])


def state(name, clip_asset=None, transitions=()):
    s = {"name": name, "transitions": list(transitions)}
    if clip_asset:
        s["clip"] = clip_asset
    return s


def trigger_controller(name, default_state, states, triggers):
    """A one-layer controller: each trigger jumps from any state to its own state."""
    any_state = [dict(rig.to(destination, [rig.when(parameter)], 0.1), canTransitionToSelf=True)
                 for parameter, destination in triggers]
    write(name, {"asset": "AnimatorController", "fields": {
        "parameters": [{"name": parameter, "type": "Trigger"} for parameter, _ in triggers],
        "layers": [{"name": "Base Layer", "defaultState": default_state, "states": states,
                    "anyStateTransitions": any_state}]}})
    return asset(name)


def back_to(destination):
    return rig.to(destination, [], 0.2, exit_time=1.0)


def slot_machine_controller():
    reels = ["Reels/Reel0", "Reels/Reel1", "Reels/Reel2"]

    def spin(turns):
        # The reels race over the 0.75 s before the prize lands, each stopping a little later.
        return [keys(path, "localEulerAngles.x", [(0, 0), (0.45 + 0.1 * i, -360 * (turns + i))])
                for i, path in enumerate(reels)]

    lever = keys("Lever", "localEulerAngles.x", [(0, 0), (0.12, 55), (0.4, 0)])
    idle = clip("SlotIdle", 1.2, True, [
        keys("Bulbs", "localScale.x", [(0, 1), (0.6, 1.08), (1.2, 1)]),
        keys("Bulbs", "localScale.y", [(0, 1), (0.6, 1.08), (1.2, 1)])])
    win = clip("SlotWin", 1.4, False, spin(3) + [lever] + [
        keys("Sign", "localScale.x", [(0, 1), (0.75, 1), (0.9, 1.3), (1.05, 0.95), (1.2, 1.1), (1.4, 1)]),
        keys("Sign", "localScale.y", [(0, 1), (0.75, 1), (0.9, 1.3), (1.05, 0.95), (1.2, 1.1), (1.4, 1)]),
        keys("Bulbs", "localPosition.y", [(0, 2.45), (0.8, 2.45), (0.95, 2.7), (1.1, 2.45), (1.25, 2.6), (1.4, 2.45)])])
    loose = clip("SlotLoose", 1.4, False, spin(2) + [lever] + [
        keys("Cabinet", "localEulerAngles.z", [(0, 0), (0.75, 0), (0.85, 6), (1.0, -5), (1.15, 3), (1.4, 0)]),
        keys("Sign", "localEulerAngles.z", [(0, 0), (0.75, 0), (0.95, -14), (1.4, -10)])])
    return trigger_controller("SlotMachineController", "Idle", [
        state("Idle", idle), state("Win", win, [back_to("Idle")]), state("Loose", loose, [back_to("Idle")])],
        [("win", "Win"), ("loose", "Loose")])


def checkpoint_controller():
    post_pop = [(0, 1), (0.12, 1.12), (0.3, 0.97), (0.45, 1)]
    check = clip("CheckpointCheck", 0.45, False, [
        keys("PostLeft", "localScale.y", [(t, POST_HEIGHT * s) for t, s in post_pop]),
        keys("PostRight", "localScale.y", [(t, POST_HEIGHT * s) for t, s in post_pop]),
        keys("FlagLeft", "localEulerAngles.z", [(0, 0), (0.15, 25), (0.3, -15), (0.45, 0)]),
        keys("FlagRight", "localEulerAngles.z", [(0, 0), (0.15, -25), (0.3, 15), (0.45, 0)])])
    return trigger_controller("CheckpointController", "Idle", [
        state("Idle"), state("Check", check, [back_to("Idle")])], [("check", "Check")])


def crash_controller():
    crash = clip("CrashCheckpointCrash", 0.5, False, [
        keys("ConeLeft", "localEulerAngles.z", [(0, 0), (0.2, 70), (0.5, 90)]),
        keys("ConeRight", "localEulerAngles.z", [(0, 0), (0.2, -70), (0.5, -90)]),
        keys("ConeLeft", "localPosition.x", [(0, -POST_X), (0.5, -POST_X - 0.8)]),
        keys("ConeRight", "localPosition.x", [(0, POST_X), (0.5, POST_X + 0.8)])])
    return trigger_controller("CrashCheckpointController", "Idle", [
        state("Idle"), state("Crash", crash, [back_to("Idle")])], [("crash", "Crash")])


def jump_pad_controller():
    activate = clip("JumpPadActivate", 0.5, False, [
        keys("Plate", "localPosition.y", [(0, 0.2), (0.08, 0.75), (0.3, 0.2)]),
        keys("Spring", "localScale.y", [(0, 0.15), (0.08, 0.7), (0.3, 0.15)]),
        keys("Spring", "localPosition.y", [(0, 0.1), (0.08, 0.42), (0.3, 0.1)])])
    return trigger_controller("JumpPadController", "Idle", [
        state("Idle"), state("Activate", activate, [back_to("Idle")])], [("activate", "Activate")])


CIRCLE_RADIUS = 1.6
BOUNCE_HALF_WIDTH = 2.2


def enemy_move_controller():
    """The enemy's own movement: the Mover child walks a circle or across the track and back."""
    length = 4.0
    steps = 8
    circle = []
    for axis, fn in (("x", math.sin), ("z", math.cos)):
        circle.append(keys("Mover", "localPosition." + axis,
                           [(length * k / steps, CIRCLE_RADIUS * fn(2 * math.pi * k / steps)) for k in range(steps + 1)]))
    # Facing the way it walks: a full turn over the loop, a quarter ahead of the position.
    circle.append(rig.curve("Mover", "localEulerAngles.y", [[0, 90, 90, 90], [length, 450, 90, 90]]))
    move_circle = clip("EnemyMoveCircle", length, True, circle)
    half = length / 2
    move_bounce = clip("EnemyMoveBounce", length, True, [
        keys("Mover", "localPosition.x", [(0, -BOUNCE_HALF_WIDTH), (half, BOUNCE_HALF_WIDTH), (length, -BOUNCE_HALF_WIDTH)]),
        rig.curve("Mover", "localEulerAngles.y", [[0, 90], [half - 0.01, 90], [half, -90], [length - 0.01, -90],
                                                 [length, 90]])])
    # The state names are what Enemy plays by name (its ANIMATION_NAMES).
    write("EnemyMoveController", {"asset": "AnimatorController", "fields": {"parameters": [], "layers": [{
        "name": "Base Layer", "defaultState": "Idle", "states": [
            state("Idle"), state("moveCircle", move_circle), state("moveBounce", move_bounce)]}]}})
    return asset("EnemyMoveController")


def gold_digger_controller():
    arm_r = rig.ARM_R
    walk = clip("GoldDiggerWalk", 0.7, True, rig.run_cycle(0.7, 26, 20, 4, 0.04) + [
        rig.hold(arm_r, "localEulerAngles.x", -40, 0.7)])
    wave = clip("GoldDiggerWave", 1.2, False, [
        keys(rig.ARM_L, "localEulerAngles.x", [(0, 0), (0.2, -160), (1.0, -160), (1.2, 0)]),
        keys(rig.ARM_L, "localEulerAngles.z", [(0, 6), (0.3, 30), (0.5, 5), (0.7, 30), (0.9, 5), (1.2, 6)]),
        keys(rig.HEAD, "localEulerAngles.z", [(0, 0), (0.3, 8), (0.9, 8), (1.2, 0)]),
        rig.bounce(0.03, 0.0, 1.2, beats=2)])
    encounter = clip("GoldDiggerEncounter", 0.8, False, [
        keys(rig.SPINE, "localEulerAngles.x", [(0, 0), (0.15, -14), (0.8, 6)]),
        keys(rig.ARM_L, "localEulerAngles.x", [(0, 0), (0.15, -120), (0.45, -60), (0.8, -90)]),
        keys(arm_r, "localEulerAngles.x", [(0, -40), (0.15, -170), (0.4, -30), (0.8, -60)]),
        keys(rig.HIPS, "localPosition.y", [(0, rig.HIPS_Y), (0.15, rig.HIPS_Y + 0.2), (0.35, rig.HIPS_Y)])])
    idle = content_json.asset("Characters/Clips/Idle")
    return trigger_controller("GoldDiggerController", "Idle", [
        state("Idle", idle), state("Walk", walk), state("Wave", wave, [back_to("Idle")]),
        state("Encounter", encounter)],
        [("walk", "Walk"), ("wave", "Wave"), ("encounter", "Encounter")])


# ---- Gold-digger characters -----------------------------------------------------------

# (object name, figure, outfit tier worn). The level generator draws the
# character index from 0 and 1, so two characters both get their levels.
GOLD_DIGGERS = [("Glam", True, 4), ("Tycoon", False, 3)]
RIG_COMPONENTS = ("Rigidbody", "BoxCollider", "CapsuleCollider", "SphereCollider")


def figure(name, female, tier, prefix):
    """A runner figure from the character rigs as a plain animated model: no
    ragdoll bodies or colliders, one outfit worn, a pickaxe in the right hand."""
    root = rig.character(name, female)["template"]
    def strip(obj):
        obj["components"] = [c for c in obj.get("components", []) if c["type"] not in RIG_COMPONENTS]
        if not obj["components"]:
            del obj["components"]
        obj.pop("layer", None)
        kept = []
        for child in obj.get("children", []):
            if child["name"] in ("Hats", "CrashSparks", "Outfits"):
                continue
            suffix = child["name"][-1:]
            if child.get("id") and suffix.isdigit():
                if suffix != str(tier):
                    continue  # another tier's clothes
                child["active"] = True
            kept.append(strip(child))
        if kept:
            obj["children"] = kept
        return obj

    strip(root)
    hand = find(root, "armR")
    hand["children"].append(node("Pickaxe", [0, -0.56, 0.05], rotation=[90, 0, 0], children=[
        shape("Handle", "Cylinder", "Pickaxe", [0, 0.3, 0], [0.06, 0.8, 0.06]),
        shape("Head", "RoundedBox", "Chrome", [0, 0.68, 0], [0.55, 0.1, 0.1]),
    ]))
    for obj in walk(root):
        obj.pop("id", None)
    root["id"] = prefix + name
    root["components"] = [{"type": "Animator", "fields": {"controller": asset("GoldDiggerController")}},
                          fx_content.offset_animation()] + fx_content.outlined()
    return root


def walk(obj):
    yield obj
    for child in obj.get("children", []):
        yield from walk(child)


def find(obj, name):
    return next(o for o in walk(obj) if o["name"] == name)


# ---- The objects' trees (the templates) ---------------------------------------------------


def slot_machine(prefix, position, heading=180.0):
    """The template slot_machine_tree() places: its docstring tells what it is and its footprint."""
    reel_symbols = ["Cherry", "Bell", "Clover"]
    reels = [node("Reel" + str(i), [(i - 1) * 0.42, 0, 0], children=[
        shape("Drum", "Cylinder", "Reel", [0, 0, 0], [0.36, 0.36, 0.5], rotation=[0, 0, 90]),
        shape("Symbol", "Sphere", reel_symbols[i], [0, 0, 0.25], [0.24, 0.24, 0.08]),
        shape("SymbolBack", "Sphere", reel_symbols[(i + 1) % 3], [0, 0, -0.25], [0.24, 0.24, 0.08]),
    ]) for i in range(3)]
    bulbs = node("Bulbs", [0, 2.45, 0], children=[
        shape("Bulb" + str(i), "Sphere", "Bulb", [(i - 2) * 0.38, 0, 0.1], [0.16, 0.16, 0.16]) for i in range(5)])
    return node("SlotMachine", position, rotation=[0, heading, 0], components=[
        {"type": "Animator", "id": prefix + "animator", "fields": {"controller": asset("SlotMachineController")}},
        fx_content.offset_animation(),
        {"type": "ObstacleSlotMachine", "fields": {
            "possibleValues": SLOT_VALUES, "collider": ref(prefix + "trigger"), "animator": ref(prefix + "animator"),
            "triggerSfx": sound("slot_spin"), "winSfx": sound("stock_win"), "loseSfx": sound("stock_lose")}},
    ], children=[
        shape("Base", "RoundedBox", "CabinetTrim", [0, 0.2, 0], [1.9, 0.4, 1.3]),
        node("Cabinet", [0, 0.4, 0], children=[
            shape("Body", "RoundedBox", "CabinetRed", [0, 0.85, 0], [1.6, 1.7, 1.0]),
            shape("Screen", "Box", "Screen", [0, 1.05, 0.5], [1.36, 0.56, 0.04]),
            shape("Tray", "Box", "Chrome", [0, 0.3, 0.5], [1.0, 0.12, 0.16]),
        ]),
        node("Reels", [0, 1.45, 0.38], children=reels),
        node("Sign", [0, 2.2, 0], children=[shape("Plate", "RoundedBox", "Bell", [0, 0, 0], [1.75, 0.38, 0.34])]),
        bulbs,
        node("Lever", [0.92, 1.3, 0], children=[
            shape("Stick", "Cylinder", "Chrome", [0, 0.3, 0], [0.08, 0.6, 0.08]),
            shape("Knob", "Sphere", "Cherry", [0, 0.65, 0], [0.26, 0.26, 0.26]),
        ]),
        dict(trigger("Trigger", LAYER_OBSTACLE, [0, 1, 0], [1.9, 2, 1.4]), id=prefix + "trigger"),
    ])


def surfboard(prefix, position, heading=0.0):
    """The template surfboard_tree() places: its docstring tells what it is and its footprint."""
    # One mesh: switching its renderer off leaves nothing of the board standing.
    board = shape("Board", "Capsule", "Board", [0, 1.15, 0], [1.0, 1.1, 0.2])
    board["layer"] = LAYER_OBSTACLE
    board["components"].append({"type": "BoxCollider", "fields": {"isTrigger": True, "size": [1, 2, 5]}})
    splinters = node("Splinters", [0, 1.2, 0], rotation=[-90, 0, 0], active=False, ident=prefix + "splinters",
                     components=[{"type": "ParticleSystem", "id": prefix + "particle", "fields": {
                         "looping": False, "playOnAwake": True, "duration": 0.6, "emissionRate": 0,
                         "bursts": [{"time": 0, "count": 36}], "startLifetime": [0.4, 0.8], "startSpeed": [3, 6],
                         "startSize": [0.12, 0.28], "startColor": [0.5, 0.95, 1, 1], "shapeAngle": 70,
                         "maxParticles": 60, "sizeOverLifetime": [[0, 1], [1, 0]],
                         "material": asset("Materials/Splinter")}}])
    return node("Surfboard", position, rotation=[0, heading, 0], components=[
        {"type": "ObstacleSurfboard", "fields": {
            "value": SURFBOARD_VALUE, "model": ref(prefix + "boardRenderer"), "destroyParticle": ref(prefix + "particle"),
            "collisionSfx": sound("surfboard_break")}},
    ], children=[
        with_renderer_id(board, prefix + "boardRenderer"),
        shape("Sand", "Sphere", "Ramp", [0, 0, 0], [1.4, 0.3, 0.8]),
        splinters,
    ])


def with_renderer_id(obj, ident):
    obj["components"][0]["id"] = ident
    return obj


WALKS = {"Idle": 0, "WalkCircle": 1, "WalkStraight": 2}


def enemy(prefix, position, walk="Idle", offset=0.0, speed=1.0, heading=180.0):
    """The template enemy_tree() places: its docstring tells what it is and its footprint."""
    models = [figure(name, female, tier, prefix) for name, female, tier in GOLD_DIGGERS]
    gold_digger = node("GoldDigger", [0, 0, 0], ident=prefix + "goldDigger", children=models, components=[
        {"type": "GoldDigger", "id": prefix + "goldDiggerComponent", "fields": {
            "models": [ref(prefix + name) for name, _, _ in GOLD_DIGGERS], "encounterSfx": sound("gold_digger")}}])
    hit = node("Hit", [0, 0, 0], layer=LAYER_ENEMY, components=[
        {"type": "CapsuleCollider", "fields": {"isTrigger": True, "center": [0, 1.05, 0], "radius": 0.55,
                                              "height": 2.1, "direction": 1}}])
    return node("Enemy", position, rotation=[0, heading, 0], components=[
        {"type": "Animator", "fields": {"controller": asset("EnemyMoveController")}},
        {"type": "Enemy", "fields": {"baseAnimation": WALKS[walk], "normalizedAnimatonOffset": offset, "speed": speed,
                                     "goldDigger": ref(prefix + "goldDiggerComponent")}},
    ], children=[node("Mover", [0, 0, 0], children=[gold_digger, hit])])


def checkpoint(prefix, position, heading=0.0):
    """Two blue posts with flags either side of the track and a line across the
    floor (no bar over the track: it would come between the run camera and the
    runner); passing it ends a crash slide. Footprint 7.3 wide x 0.5 long x 3.6
    high, centred on the track; its trigger (layer CheckpointTrigger, 26) spans
    the floor width."""
    del prefix  # no ids inside
    return node("Checkpoint", position, rotation=[0, heading, 0], components=[
        {"type": "Animator", "fields": {"controller": asset("CheckpointController")}},
        {"type": "Checkpoint", "fields": {"triggerSfx": sound("checkpoint")}},
    ], children=[
        shape("PostLeft", "RoundedBox", "Checkpoint", [-POST_X, POST_HEIGHT / 2, 0], [0.35, POST_HEIGHT, 0.35]),
        shape("PostRight", "RoundedBox", "Checkpoint", [POST_X, POST_HEIGHT / 2, 0], [0.35, POST_HEIGHT, 0.35]),
        shape("Line", "Box", "Checkpoint", [0, 0.02, 0], [TRACK_WIDTH, 0.04, 0.45]),
        node("FlagLeft", [-POST_X, 3.3, 0], children=[shape("Cloth", "Box", "Flag", [0.35, 0.2, 0], [0.7, 0.4, 0.04])]),
        node("FlagRight", [POST_X, 3.3, 0], children=[shape("Cloth", "Box", "Flag", [-0.35, 0.2, 0], [0.7, 0.4, 0.04])]),
        trigger("Trigger", LAYER_CHECKPOINT, [0, 1.5, 0], [TRACK_WIDTH, 3, 0.5]),
    ])


def crash_checkpoint(prefix, position, heading=0.0):
    """The template crash_checkpoint_tree() places: its docstring tells what it is and its footprint."""
    del prefix  # no ids inside
    stripes = [shape("Stripe" + str(i), "Box", "Warning" if i % 2 == 0 else "WarningDark",
                     [(i - 3.5) * 0.75, 0.02, 0], [0.75, 0.04, 1.2]) for i in range(8)]
    return node("CrashCheckpoint", position, rotation=[0, heading, 0], components=[
        {"type": "Animator", "fields": {"controller": asset("CrashCheckpointController")}},
        {"type": "CrashCheckpoint", "fields": {"triggerSfx": sound("crash")}},
    ], children=stripes + [
        node("ConeLeft", [-POST_X, 0, 0], children=[shape("Cone", "Cone", "Warning", [0, 0.45, 0], [0.6, 0.9, 0.6])]),
        node("ConeRight", [POST_X, 0, 0], children=[shape("Cone", "Cone", "Warning", [0, 0.45, 0], [0.6, 0.9, 0.6])]),
        trigger("Trigger", LAYER_CRASH, [0, 1, 0], [TRACK_WIDTH, 2, 0.5]),
    ])


def landing_marker(prefix, distance):
    return node("JumpEnd", [0, 0, distance], ident=prefix + "jumpEnd", children=[
        shape("Ring", "Cylinder", "Landing", [0, 0.03, 0], [2.4, 0.04, 2.4])])


def jump_pad(prefix, position, distance=6.0):
    """The template jump_pad_tree() places: its docstring tells what it is and its footprint."""
    arrows = [shape("Arrow" + str(i), "Cone", "Arrow", [x, 0.45, 0], [0.5, 0.7, 0.1], rotation=[90, 0, 0])
              for i, x in enumerate((-1.6, 0, 1.6))]
    return node("JumpPad", position, components=[
        {"type": "Animator", "fields": {"controller": asset("JumpPadController")}},
        {"type": "JumpPad", "fields": {"jumpEndMarker": ref(prefix + "jumpEnd"), "triggerSfx": sound("jump"),
                                       "jumpDistance": distance}},
    ], children=[
        shape("Base", "RoundedBox", "Pad", [0, 0.08, 0], [5, 0.16, 2]),
        shape("Spring", "Cylinder", "Spring", [0, 0.1, 0], [1.2, 0.15, 1.2]),
        node("Plate", [0, 0.2, 0], children=[shape("Top", "RoundedBox", "Pad", [0, 0, 0], [4.6, 0.12, 1.7])] + arrows),
        trigger("Trigger", LAYER_JUMP_PAD, [0, 1, 0], [TRACK_WIDTH, 2, 0.6]),
        landing_marker(prefix, distance),
    ])


def island_jump(prefix, position, distance=14.0):
    """The template island_jump_tree() places: its docstring tells what it is and its footprint."""
    return node("IslandJump", position, components=[
        {"type": "IslandJump", "fields": {"jumpEndMarker": ref(prefix + "jumpEnd"), "triggerSfx": sound("jump"),
                                          "jumpDistance": distance}},
    ], children=[
        shape("Ramp", "Box", "Ramp", [0, 0.55, 0], [TRACK_WIDTH, 0.2, 4.2], rotation=[-15, 0, 0]),
        shape("Lip", "RoundedBox", "Warning", [0, 1.1, 2.05], [TRACK_WIDTH, 0.16, 0.3]),
        trigger("Trigger", LAYER_JUMP_ISLAND, [0, 1.5, 1.8], [TRACK_WIDTH, 3, 0.5]),
        landing_marker(prefix, distance),
    ])


def island_platform(prefix, position, size=(14.0, 0.6, 14.0)):
    """The template island_platform_tree() places: its docstring tells what it is and its footprint."""
    ground = shape("Ground", "RoundedBox", "Island", [0, -size[1] / 2, 0], size)
    ground["components"][0]["id"] = prefix + "islandGround"
    ground["tags"] = ["Island"]
    ground["layer"] = LAYER_DEFAULT
    ground["components"].append({"type": "BoxCollider"})
    return node("IslandPlatform", position, children=[ground], components=[
        {"type": "IslandPlatform", "fields": {"renderers": [ref(prefix + "islandGround")]}}])


TEMPLATES = {
    "SlotMachine": slot_machine,
    "Surfboard": surfboard,
    "Enemy": enemy,
    "EnemyWalkCircle": lambda prefix, position: enemy(prefix, position, walk="WalkCircle"),
    "EnemyWalkStraight": lambda prefix, position: enemy(prefix, position, walk="WalkStraight"),
    "Checkpoint": checkpoint,
    "CrashCheckpoint": crash_checkpoint,
    "JumpPad": jump_pad,
    "IslandJump": island_jump,
    "IslandPlatform": island_platform,
}

# ---- Placement: instances of the templates ---------------------------------------------------------

JUMP_PAD_DISTANCE = 6.0
ISLAND_JUMP_DISTANCE = 14.0
ISLAND_PLATFORM_SIZE = (14.0, 0.6, 14.0)


def instance(name, position, heading=None, overrides=None):
    rotation = [0, heading, 0] if heading is not None else None
    return content_json.instance(RES + "/" + name, position, rotation=rotation, overrides=overrides)


def slot_machine_tree(prefix, position, heading=180.0):
    """A slot machine standing on the track: the runner stops, the reels spin
    and it deals one of SLOT_VALUES. Footprint 1.9 wide x 1.3 long x 2.8 high,
    centred on x; its trigger (layer ObstacleTrigger, 11) is 1.9 x 2 x 1.4. Put
    it inside the rails with a lane free beside it, 6 units clear ahead and behind
    (the runner is pushed back 2 units). Its face (reels, lever) is authored on
+z, so the default heading 180 turns it to the oncoming runner."""
    del prefix  # an instance's ids stay inside its copy
    return instance("SlotMachine", position, heading)


def surfboard_tree(prefix, position, heading=0.0):
    """A surfboard standing across a lane: the runner crashes through it, it
    shatters and takes SURFBOARD_VALUE. Footprint 1.4 wide x 0.8 long x 2.3 high;
    the board's own box trigger (layer ObstacleTrigger, 11) is the hit area.
    Leave 6 units clear ahead and behind."""
    del prefix
    return instance("Surfboard", position, heading)


def enemy_tree(prefix, position, walk="Idle", offset=0.0, speed=1.0, heading=180.0):
    """A gold digger standing or walking on the track; the runner that walks
    into it loses money. walk: "Idle" (waves when the runner comes within 25
    units), "WalkCircle" (a circle of radius 1.6 round its position) or
    "WalkStraight" (across the track, 2.2 each side of its position); offset is
    where in its walk it starts (0..1), speed its walking speed. Footprint:
    1 x 1 x 2.2 standing, 4.4 across walking a circle, 5.4 across walking
    straight (centre it on the track). Its hit area is a capsule trigger on
    layer EnemyTrigger (16) that walks with it. heading 180 faces the runner."""
    del prefix
    fields = {}
    if offset != 0.0:
        fields["normalizedAnimatonOffset"] = offset
    if speed != 1.0:
        fields["speed"] = speed
    name = "Enemy" if walk == "Idle" else "Enemy" + walk
    return instance(name, position, heading, {"Enemy": fields} if fields else None)


def checkpoint_tree(prefix, position, heading=0.0):
    """Two posts with flags either side of the track and a line across the floor;
    passing it ends a crash slide.
    Footprint 7.3 wide x 0.5 long x 3.6 high, centred on the track; its trigger
    (layer CheckpointTrigger, 26) spans the floor width."""
    del prefix
    return instance("Checkpoint", position, heading)


def crash_checkpoint_tree(prefix, position, heading=0.0):
    """Warning stripes across the track with a cone each side: running over it
    starts the runner's crash slide, which lasts to the next checkpoint (put one
    after it). Footprint 7.5 wide x 1.2 long x 0.9 high; its trigger (layer
    CrashTrigger, 28) spans the floor width."""
    del prefix
    return instance("CrashCheckpoint", position, heading)


def jump_pad_tree(prefix, position, distance=JUMP_PAD_DISTANCE):
    """A spring pad across the track that throws the runner into a hop of
    `distance` units along the track. Footprint 5 wide x 2 long x 0.5 high at
    rest; its trigger (layer JumpPadTrigger, 10) spans the floor width. Keep the
    `distance` units after it free of obstacles the runner should hit. The end
    marker (off in the game) shows the landing at local z = distance, which is
    where the track takes it on a straight stretch."""
    if distance != JUMP_PAD_DISTANCE:
        return jump_pad(prefix, position, distance)
    return instance("JumpPad", position)


def island_jump_tree(prefix, position, distance=ISLAND_JUMP_DISTANCE):
    """The ramp at the end of the track that throws the runner onto the island:
    the jump covers `distance` units, the end marker's local z. Footprint 6 wide
    x 4 long x 1.2 high (the ramp), plus the landing marker `distance` ahead;
    its trigger (layer JumpIslandTrigger, 29) sits on the ramp's lip. The
    island's ground (tag "Island") must lie under the marker."""
    if distance != ISLAND_JUMP_DISTANCE:
        return island_jump(prefix, position, distance)
    return instance("IslandJump", position)


def island_platform_tree(prefix, position, size=ISLAND_PLATFORM_SIZE):
    """The ground of an island: one renderer that takes the world's island
    material. Footprint `size`; solid, tagged "Island", on the Default layer."""
    if tuple(size) != ISLAND_PLATFORM_SIZE:
        return island_platform(prefix, position, size)
    return instance("IslandPlatform", position)


def main():
    for name, fields in MESHES.items():
        write("Meshes/" + name, {"asset": "MeshAsset", "fields": fields})
    for name, fields in MATERIALS.items():
        write("Materials/" + name, {"asset": "Material", "fields": fields})
    slot_machine_controller()
    checkpoint_controller()
    crash_controller()
    jump_pad_controller()
    enemy_move_controller()
    gold_digger_controller()
    for name, tree in TEMPLATES.items():
        write(name, {"template": copy.deepcopy(tree("", (0, 0, 0)))})


if __name__ == "__main__":
    main()
