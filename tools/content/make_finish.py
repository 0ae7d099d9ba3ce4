#!/usr/bin/env python3
"""Writes the finish of a normal level under content/Resources/Track/Finish/:
the three finish tracks (helicopter, rocket, superbike) with their vehicles,
animator clips and rider poses, the island at a track's end, the goal, the
reveal sweep's marker and the boarding and landing effects. The bills along a
track are the pickups' money bill (Track/Pickups/Money), which the level
tuning names as its positive collectible.
Run from anywhere: python3 tools/content/make_finish.py

A finish track runs along its local +z from the origin, where its vehicle
waits behind the goal steps. Its root carries the LevelWin; the spline sits
on a child (a follower may not trace a spline on or below its own object) and
the vehicle on another, with the driver, the vehicle component, its animator,
a kinematic body and a collider on the PlayerWin layer for the bills. The
island is placed by the LevelWin at the spline's last point, shifted by its
spawnOffset marker; its playerSpawn marker is where the rider steps off.

For the placement of the goal on the segments, goal_tree() returns an
instance of the goal template (the trigger with its confetti).
"""

import content_json
import island_items
import make_items
from content_json import asset, prefixed
from make_characters import clip_document, curve, lit

RES = "Track/Finish"

# Physics layers (game/app/main/layers.h).
LAYER_PLAYER_WIN = 7
LAYER_GOAL = 20

MESHES = {
    "Box": {"primitive": "Box", "size": [1, 1, 1]},
    "RoundedBox": {"primitive": "RoundedBox", "size": [1, 1, 1], "cornerRadius": 0.15, "segments": 3},
    "Sphere": {"primitive": "Sphere", "radius": 0.5, "segments": 16, "rings": 10},
    "Cylinder": {"primitive": "Cylinder", "radius": 0.5, "height": 1, "segments": 20},
    "Cone": {"primitive": "Cone", "radius": 0.5, "height": 1, "segments": 20},
    "Capsule": {"primitive": "Capsule", "radius": 0.5, "height": 2, "segments": 12, "rings": 6},
    # The road is wide enough for the bills' wave (2.5 each side, the pair 1.2 wide) and a margin.
    "RoadPiece": {"primitive": "Box", "size": [7.5, 0.25, 1]},
    "RoadLinePiece": {"primitive": "Box", "size": [0.2, 0.26, 1]},
}


def glow(color, alpha=1.0):
    return {"color": color + [alpha], "shading": "Unlit", "blend": "Transparent"}


MATERIALS = {
    "HeliRed": lit([0.95, 0.3, 0.32], 0.5),
    "HeliWhite": lit([0.97, 0.97, 0.99], 0.4),
    "Glass": lit([0.45, 0.8, 1.0], 0.9),
    "Metal": lit([0.32, 0.34, 0.4], 0.6),
    "Rotor": lit([0.2, 0.2, 0.24], 0.5),
    "RocketWhite": lit([0.98, 0.98, 1.0], 0.5),
    "RocketBlue": lit([0.25, 0.5, 0.98], 0.6),
    "Flame": glow([1.0, 0.62, 0.18], 0.9),
    "FlameCore": glow([1.0, 0.95, 0.6], 0.95),
    "BikeYellow": lit([1.0, 0.8, 0.15], 0.6),
    "BikeBlack": lit([0.1, 0.1, 0.12], 0.5),
    "Chrome": lit([0.85, 0.87, 0.9], 0.9),
    "Road": lit([0.36, 0.38, 0.46], 0.2),
    "RoadLine": lit([1.0, 1.0, 1.0], 0.2),
    "Grass": lit([0.45, 0.82, 0.38], 0.25),
    "Sand": lit([0.99, 0.88, 0.6], 0.2),
    "Water": lit([0.3, 0.75, 0.95], 0.5),
    "Trunk": lit([0.62, 0.42, 0.26], 0.2),
    "Leaf": lit([0.2, 0.7, 0.35], 0.3),
    "Pad": lit([0.3, 0.32, 0.38], 0.2),
    "PadMark": lit([1.0, 0.85, 0.2], 0.4),
    "Villa": lit([0.98, 0.95, 0.9], 0.3),
    "Roof": lit([0.95, 0.45, 0.35], 0.3),
    "Pool": lit([0.35, 0.85, 1.0], 0.8),
    "Spawner": glow([1.0, 0.9, 0.4], 0.8),
    "Sparkle": glow([1.0, 0.85, 0.3]),
    "Smoke": glow([1.0, 1.0, 1.0], 0.7),
    "ConfettiPink": glow([1.0, 0.45, 0.7]),
    "ConfettiBlue": glow([0.35, 0.7, 1.0]),
    "ConfettiGold": glow([1.0, 0.85, 0.25]),
}


def write(relative, document):
    content_json.write(RES + "/" + relative, document)


def res(relative):
    return asset(RES + "/" + relative)


def template_ref(relative):
    return {"template": RES + "/" + relative}


def mesh(name, shape, mat, position, scale, rotation=None, ident=None, children=None):
    transform = {"position": list(position), "scale": list(scale)}
    if rotation:
        transform["rotation"] = list(rotation)
    obj = {"name": name, "transform": transform,
           "components": [{"type": "MeshRenderer",
                           "fields": {"mesh": res("Meshes/" + shape), "material": res("Materials/" + mat)}}]}
    if ident:
        obj["id"] = ident
    if children:
        obj["children"] = children
    return obj


def node(name, position=(0, 0, 0), children=(), rotation=None, ident=None, components=None, layer=None):
    obj = {"name": name, "transform": {"position": list(position)}, "children": list(children)}
    if rotation:
        obj["transform"]["rotation"] = list(rotation)
    if ident:
        obj["id"] = ident
    if components:
        obj["components"] = components
    if layer is not None:
        obj["layer"] = layer
    return obj


def particles(mat, color, count, speed, size, lifetime=(0.5, 1.0), shape="Sphere", radius=0.4, angle=25,
              looping=False, rate=0.0, duration=0.8, play_on_awake=True):
    return {"type": "ParticleSystem", "fields": {
        "looping": looping, "playOnAwake": play_on_awake, "duration": duration, "emissionRate": rate,
        "bursts": [] if looping else [{"time": 0, "count": count}],
        "startLifetime": list(lifetime), "startSpeed": list(speed), "startSize": list(size),
        "startColor": color, "shape": shape, "shapeRadius": radius, "shapeAngle": angle,
        "maxParticles": max(count, 80), "sizeOverLifetime": [[0, 1], [1, 0]], "material": res("Materials/" + mat)}}


# ---- Animation --------------------------------------------------------------------------------

def ease(path, prop, start, end, length):
    return curve(path, prop, [[0, start, 0, 0], [length, end, 0, 0]])


def spin(path, axis, length):
    """A full turn every `length` seconds, at a steady rate."""
    rate = 360.0 / length
    return curve(path, "localEulerAngles." + axis, [[0, 0, rate, rate], [length, 360, rate, rate]])


def state(name, clip_name, transitions=()):
    return {"name": name, "clip": res("Clips/" + clip_name), "transitions": list(transitions)}


def controller(vehicle, spinner_clip):
    """Idle until "start"; then "land" and "end" each play their clip once and hold it.
    A second layer loops the spinning part (rotor, wheels, flame flicker)."""
    any_state = [{"destination": dest, "conditions": [{"parameter": trigger, "mode": "If"}], "duration": 0.15,
                  "canTransitionToSelf": False}
                 for trigger, dest in (("start", "Start"), ("land", "Land"), ("end", "End"))]
    states = [state("Idle", vehicle + "Idle"), state("Start", vehicle + "Start"),
              state("Land", vehicle + "Land"), state("End", vehicle + "End")]
    parameters = [{"name": n, "type": "Trigger"} for n in ("start", "land", "end")]
    return {"asset": "AnimatorController", "fields": {"parameters": parameters, "layers": [
        {"name": "Base Layer", "defaultState": "Idle", "states": states, "anyStateTransitions": any_state},
        {"name": "Spin", "defaultWeight": 1, "defaultState": "Spin", "states": [state("Spin", spinner_clip)]},
    ]}}


def clips():
    """Every vehicle's clips by name: (length, loop, curves)."""
    return {
        # Helicopter: idles on its skids, tilts its nose down to fly, levels out to land.
        "HelicopterIdle": (1.0, True, [curve("Body", "localPosition.y", [[0, 0, 0, 0], [0.5, 0.03, 0, 0],
                                                                        [1.0, 0, 0, 0]])]),
        "HelicopterStart": (0.8, False, [ease("Body", "localEulerAngles.x", 0, 10, 0.8),
                                         ease("Body", "localPosition.y", 0, 0.3, 0.8)]),
        "HelicopterLand": (0.6, False, [ease("Body", "localEulerAngles.x", 10, -4, 0.6),
                                        ease("Body", "localPosition.y", 0.3, 0, 0.6)]),
        "HelicopterEnd": (0.5, False, [ease("Body", "localEulerAngles.x", -4, 0, 0.5)]),
        "Rotor": (0.2, True, [spin("Body/RotorHat/Rotor", "y", 0.2), spin("Body/TailRotor", "x", 0.15)]),
        # Rocket: the flame grows on take-off, shrinks to a glow for the landing and goes out at the end.
        "RocketIdle": (1.0, True, [ease("Body/Flame", "localScale.y", 0.3, 0.3, 1.0)]),
        "RocketStart": (0.5, False, [ease("Body/Flame", "localScale.y", 0.3, 1.6, 0.5),
                                     ease("Body/Flame", "localScale.x", 0.6, 1.0, 0.5)]),
        "RocketLand": (0.3, False, [ease("Body/Flame", "localScale.y", 1.6, 0.5, 0.3)]),
        "RocketEnd": (0.4, False, [ease("Body/Flame", "localScale.y", 0.5, 0.01, 0.4),
                                   ease("Body/Flame", "localScale.x", 1.0, 0.01, 0.4)]),
        "RocketFlicker": (0.12, True, [curve("Body/Flame/Core", "localScale.y", [[0, 1, 0, 0], [0.06, 1.25, 0, 0],
                                                                                [0.12, 1, 0, 0]])]),
        # Superbike: pops a wheelie on the start and settles on both wheels to stop.
        "SuperBikeIdle": (1.0, True, [curve("Body", "localPosition.y", [[0, 0, 0, 0], [0.5, 0.02, 0, 0],
                                                                       [1.0, 0, 0, 0]])]),
        "SuperBikeStart": (0.9, False, [curve("Body", "localEulerAngles.x", [[0, 0, 0, 0], [0.3, -14, 0, 0],
                                                                            [0.9, 0, 0, 0]])]),
        "SuperBikeLand": (0.3, False, [ease("Body", "localEulerAngles.x", 0, 3, 0.3)]),
        "SuperBikeEnd": (0.4, False, [ease("Body", "localEulerAngles.x", 3, 0, 0.4)]),
        "Wheels": (0.25, True, [spin("Body/WheelFront", "x", 0.25), spin("Body/WheelBack", "x", 0.25)]),
    }


# ---- Vehicles -----------------------------------------------------------------------------------

def helicopter_body():
    rotor = node("RotorHat", (0, 1.55, 0.1), [node("Rotor", children=[
        mesh("Hub", "Cylinder", "Metal", (0, 0, 0), (0.3, 0.15, 0.3)),
        mesh("BladeA", "Box", "Rotor", (0, 0.05, 0), (5.2, 0.05, 0.28)),
        mesh("BladeB", "Box", "Rotor", (0, 0.05, 0), (0.28, 0.05, 5.2)),
    ])], ident="rotationHat")
    return node("Body", children=[
        mesh("Cabin", "Sphere", "HeliRed", (0, 0.95, 0.3), (1.6, 1.3, 2.3)),
        mesh("Window", "Sphere", "Glass", (0, 1.1, 0.95), (1.3, 0.9, 1.2)),
        mesh("Stripe", "Box", "HeliWhite", (0, 0.75, 0.1), (1.62, 0.18, 1.8)),
        mesh("Tail", "Capsule", "HeliRed", (0, 1.1, -1.9), (0.32, 1.1, 0.32), rotation=(90, 0, 0)),
        mesh("Fin", "Box", "HeliWhite", (0, 1.5, -2.95), (0.08, 0.7, 0.45)),
        mesh("TailRotor", "Box", "Rotor", (0.2, 1.45, -2.95), (0.05, 1.1, 0.14)),
        mesh("Mast", "Cylinder", "Metal", (0, 1.45, 0.1), (0.18, 0.25, 0.18)),
        mesh("SkidL", "Capsule", "Metal", (0.65, 0.08, 0.3), (0.08, 1.1, 0.08), rotation=(90, 0, 0)),
        mesh("SkidR", "Capsule", "Metal", (-0.65, 0.08, 0.3), (0.08, 1.1, 0.08), rotation=(90, 0, 0)),
        mesh("StrutFL", "Box", "Metal", (0.55, 0.3, 0.9), (0.06, 0.45, 0.06)),
        mesh("StrutFR", "Box", "Metal", (-0.55, 0.3, 0.9), (0.06, 0.45, 0.06)),
        mesh("StrutBL", "Box", "Metal", (0.55, 0.3, -0.3), (0.06, 0.45, 0.06)),
        mesh("StrutBR", "Box", "Metal", (-0.55, 0.3, -0.3), (0.06, 0.45, 0.06)),
        rotor,
    ])


def rocket_body():
    # The cone's axis is its local y: turned -90 about x it points back along -z, away from the nose.
    flame = mesh("Flame", "Cone", "Flame", (0, 1.0, -2.3), (0.6, 0.3, 0.6), rotation=(-90, 0, 0), children=[
        mesh("Core", "Cone", "FlameCore", (0, 0.1, 0), (0.55, 0.8, 0.55)),
    ])
    fins = [mesh("Fin" + n, "Box", "RocketBlue", (x, 1.0 + y, -1.5), (w, h, 0.8))
            for n, x, y, w, h in (("L", 0.7, 0, 0.6, 0.08), ("R", -0.7, 0, 0.6, 0.08), ("T", 0, 0.7, 0.08, 0.6),
                                  ("B", 0, -0.7, 0.08, 0.6))]
    return node("Body", children=[
        mesh("Hull", "Capsule", "RocketWhite", (0, 1.0, 0), (0.9, 1.6, 0.9), rotation=(90, 0, 0)),
        mesh("Nose", "Cone", "RocketBlue", (0, 1.0, 1.95), (0.78, 0.9, 0.78), rotation=(90, 0, 0)),
        mesh("Band", "Cylinder", "RocketBlue", (0, 1.0, -0.4), (0.93, 0.25, 0.93), rotation=(90, 0, 0)),
        mesh("Porthole", "Sphere", "Glass", (0, 1.38, 0.7), (0.42, 0.3, 0.42)),
        mesh("Nozzle", "Cylinder", "Metal", (0, 1.0, -1.85), (0.6, 0.3, 0.6), rotation=(90, 0, 0)),
    ] + fins + [flame])


# Joint order of a character rig (make_characters.py): the hips, spine, head, arms, legs, depth first.
RIG_JOINTS = ["hips", "spine", "head", "armL", "armR", "legL", "legR"]


def rider_pose(name, ident, shoulder):
    """A seated rider on the bike's seat, leaning to the bars: one object per rig joint, posed."""
    def bone(joint, position, rotation, children=()):
        return node(joint, position, children, rotation=rotation, ident=ident + "_" + joint)

    # Knees forward and out round the tank, the back bent low, the hands on the bars, the head up.
    legs = [bone("legL", (0.2, 0, 0), (-50, 0, 14)), bone("legR", (-0.2, 0, 0), (-50, 0, -14))]
    arms = [bone("armL", (shoulder, 0.5, 0), (-105, 0, 8)), bone("armR", (-shoulder, 0.5, 0), (-105, 0, -8))]
    spine = bone("spine", (0, 0.1, 0), (45, 0, 0), [bone("head", (0, 0.62, 0), (-35, 0, 0))] + arms)
    hips = bone("hips", (0, 0.9, 0), (0, 0, 0), [spine] + legs)
    pose = node(name, (0, 0.25, -0.35), [hips], ident=ident)
    bones = [{"ref": ident + "_" + j} for j in RIG_JOINTS]
    return pose, bones


def super_bike_body(poses):
    def wheel(name, z):
        return mesh(name, "Cylinder", "BikeBlack", (0, 0.42, z), (0.84, 0.22, 0.84), rotation=(0, 0, 90),
                    children=[mesh("Rim", "Cylinder", "Chrome", (0, 0, 0), (0.55, 1.05, 0.55))])

    return node("Body", children=[
        wheel("WheelFront", 0.95), wheel("WheelBack", -0.9),
        mesh("Frame", "RoundedBox", "BikeYellow", (0, 0.85, 0.05), (0.5, 0.45, 1.6), rotation=(-8, 0, 0)),
        mesh("Tank", "RoundedBox", "BikeYellow", (0, 1.08, 0.35), (0.55, 0.35, 0.7)),
        mesh("Seat", "RoundedBox", "BikeBlack", (0, 1.02, -0.35), (0.45, 0.14, 0.75)),
        mesh("Fairing", "RoundedBox", "BikeYellow", (0, 1.05, 0.95), (0.5, 0.5, 0.45), rotation=(-25, 0, 0)),
        mesh("Screen", "Box", "Glass", (0, 1.35, 0.98), (0.4, 0.25, 0.04), rotation=(-35, 0, 0)),
        mesh("Fork", "Box", "Chrome", (0, 0.7, 0.95), (0.1, 0.6, 0.1), rotation=(-20, 0, 0)),
        mesh("Bars", "Box", "BikeBlack", (0, 1.28, 0.72), (0.9, 0.06, 0.06)),
        mesh("Exhaust", "Capsule", "Chrome", (0.3, 0.55, -0.6), (0.1, 0.4, 0.1), rotation=(80, 0, 0)),
        mesh("Light", "Sphere", "FlameCore", (0, 1.1, 1.2), (0.18, 0.14, 0.08)),
    ] + poses)


VEHICLES = {
    # kind: (vehicle component, body, spinning clip, collider size)
    "Helicopter": ("WinVehicleHelicopter", helicopter_body, "Rotor", [1.8, 1.8, 3.0]),
    "Rocket": ("WinVehicleRocket", rocket_body, "RocketFlicker", [1.8, 1.8, 4.0]),
    "SuperBike": ("WinVehicleSuperBike", None, "Wheels", [1.2, 1.8, 2.4]),
}

# The tracks, in the finish track's local space: the last point is where the vehicle stops on the island.
TRACKS = {
    "Helicopter": [(0, 0, 0), (0, 2, 6), (0, 7, 20), (0, 10, 42), (0, 10, 66), (0, 7, 86), (0, 1.5, 98),
                   (0, -2, 104)],
    "Rocket": [(0, 0, 0), (0, 3, 10), (0, 14, 36), (0, 22, 70), (0, 22, 104), (0, 12, 134), (0, 1, 152),
               (0, -2, 158)],
    "SuperBike": [(0, 0, 0), (0, -0.5, 12), (0, -1.5, 34), (0, -1.5, 60), (0, -1.5, 86), (0, -2, 106),
                  (0, -2, 118)],
}


def vehicle_object(kind):
    component, body_maker, _, collider = VEHICLES[kind]
    fields = {"animator": {"ref": "vehicleAnimator"}}
    if kind == "SuperBike":
        female_pose, female_bones = rider_pose("FemalePose", "femalePose", 0.24)
        male_pose, male_bones = rider_pose("MalePose", "malePose", 0.28)
        body = super_bike_body([female_pose, male_pose])
        fields.update({"female": {"ref": "femalePose"}, "male": {"ref": "malePose"}, "femaleBones": female_bones,
                       "maleBones": male_bones, "variables": asset("Tuning/Variables")})
    else:
        body = body_maker()
    if kind == "Helicopter":
        fields["rotationHat"] = {"ref": "rotationHat"}
    driver = {"variables": asset("Tuning/Variables"), "gameState": asset("Values/GameState"),
              "earnings": asset("Values/Earnings")}
    return {
        "name": "Vehicle", "id": "vehicle", "layer": LAYER_PLAYER_WIN,
        "components": [
            {"type": "SplineFollower", "fields": {"spline": {"ref": "spline"}, "follow": False, "followSpeed": 0}},
            {"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False, "mass": 200}},
            {"type": "BoxCollider", "fields": {"size": collider, "center": [0, collider[1] / 2, 0]}},
            {"type": "Animator", "id": "vehicleAnimator", "fields": {"controller": res("Controllers/" + kind)}},
            {"type": component, "fields": fields},
            {"type": "PlayerLevelWin", "id": "driver", "fields": driver},
        ],
        "children": [body],
    }


def road(points):
    """The superbike's road: a dark strip laid along the spline with a white centre line."""
    def strip(name, piece, mat, offset):
        return {"name": name, "components": [
            {"type": "SplineMesh", "fields": {"spline": {"ref": "spline"}, "offset": offset}},
            {"type": "SplineMeshRenderer", "fields": {"material": res("Materials/" + mat),
                                                      "piece": res("Meshes/" + piece)}}]}
    return [strip("Road", "RoadPiece", "Road", [0, -0.13, 0]), strip("RoadLine", "RoadLinePiece", "RoadLine", [0, -0.12, 0])]


def finish_track(kind):
    points = TRACKS[kind]
    spline = {"name": "Spline", "components": [{"type": "SplineComputer", "id": "spline", "fields": {
        "type": "CatmullRom", "sampleRate": 12, "points": [{"position": list(p)} for p in points]}}]}
    children = [spline, vehicle_object(kind)]
    if kind == "SuperBike":
        children += road(points)
    # The money bill stands on its origin (look 0.6 up, trigger 1.4 high): its look rides 1.2 above the
    # flying tracks' spline, 1.0 above the road, inside the vehicle's collider.
    level_win = {"spline": {"ref": "spline"}, "playerLevelWin": {"ref": "driver"},
                 "variables": asset("Tuning/Variables"), "pickupY": 0.4 if kind == "SuperBike" else 0.6}
    return {"template": {"name": "LevelWin_" + kind, "components": [{"type": "LevelWin", "fields": level_win}],
                         "children": children}}


# ---- The island, the marker and the effects -------------------------------------------

def palm(name, position, lean):
    return node(name, position, [
        mesh("Trunk", "Cylinder", "Trunk", (0, 1.4, 0), (0.3, 2.8, 0.3), rotation=(lean, 0, 0)),
        node("Crown", (0, 2.8, lean * 0.02), [
            node("Frond" + str(i), rotation=(0, i * 72, 0),
                 children=[mesh("Leaf", "Box", "Leaf", (0, 0, 0.8), (0.55, 0.08, 1.7), rotation=(14, 0, 0))])
            for i in range(5)]),
    ])


def island():
    """The island the vehicle lands on. Its origin is the middle of its lawn (y 0 the top); the landing
    pad lies 7 back toward the track, so spawnOffset shifts the island 7 ahead of the track's end. Its
    item spots and camera are island_items.py's."""
    keys = [key for key, *_ in make_items.ITEMS]
    return {"template": {"name": "Island", "components": [{"type": "Island", "fields": {
        "spawnOffset": {"ref": "spawnOffset"}, "playerSpawn": {"ref": "playerSpawn"}, "islandCam": {"ref": "islandCam"},
        "onIslandSpawned": asset("Values/IslandSpawned")}}], "children": [
        mesh("Sea", "Cylinder", "Water", (0, -1.6, 0), (60, 0.2, 60)),
        mesh("Beach", "Cylinder", "Sand", (0, -0.9, 0), (26, 1.4, 26)),
        mesh("Lawn", "Cylinder", "Grass", (0, -0.25, 0), (22, 0.5, 22)),
        mesh("Pad", "Cylinder", "Pad", (0, 0.02, -7), (6.5, 0.06, 6.5)),
        mesh("PadRing", "Cylinder", "PadMark", (0, 0.03, -7), (5.6, 0.06, 5.6), children=[
            mesh("Inner", "Cylinder", "Pad", (0, 0.2, 0), (0.9, 1.0, 0.9))]),
        mesh("MarkL", "Box", "PadMark", (0.9, 0.08, -7), (0.45, 0.04, 2.6)),
        mesh("MarkR", "Box", "PadMark", (-0.9, 0.08, -7), (0.45, 0.04, 2.6)),
        mesh("MarkBar", "Box", "PadMark", (0, 0.08, -7), (1.8, 0.04, 0.45)),
        palm("PalmA", (-10.2, -0.2, -5.5), -10), palm("PalmB", (10.4, -0.2, 6.5), 12),
        *island_items.spots(keys),
        *island_items.camera(),
        node("SpawnOffset", (0, 0, 7), ident="spawnOffset"),
        # Beside the pad, facing back toward the track and the camera.
        node("PlayerSpawn", (3.2, 0, -5.5), rotation=(0, 200, 0), ident="playerSpawn"),
    ]}}


def spawner():
    """The marker that sweeps along the track while the bills are revealed: a glowing sparkle trail."""
    return {"template": {"name": "WinCollectibleSpawner", "components": [
        particles("Sparkle", [1, 0.9, 0.4, 1], 0, [0.5, 1.5], [0.15, 0.3], lifetime=(0.3, 0.6), looping=True,
                  rate=60, duration=1.0)], "children": [
        mesh("Orb", "Sphere", "Spawner", (0, 0, 0), (0.5, 0.5, 0.5))]}}


def one_shot(name, systems, lifetime):
    """A spawned effect that removes itself once it played."""
    return {"template": {"name": name, "components": [{"type": "MoneyEffect", "fields": {"lifetime": lifetime}}],
                         "children": [{"name": n, "components": [s]} for n, s in systems]}}


def enter_effect():
    """Boarding and landing: a ring of dust and a burst of gold sparkles."""
    return one_shot("FxHelicopterEnter", [
        ("Dust", particles("Smoke", [1, 1, 1, 0.8], 40, [3, 6], [0.5, 1.1], lifetime=(0.4, 0.9), radius=1.2)),
        ("Sparkles", particles("Sparkle", [1, 0.85, 0.3, 1], 30, [4, 8], [0.12, 0.25], lifetime=(0.5, 1.0))),
    ], 1.5)


def confetti():
    """The goal's confetti (switched on when the runner passes the finish line)."""
    return node("Confetti", (0, 4, 0), [
        {"name": "Confetti" + c, "components": [particles(
            "Confetti" + c, col, 40, [5, 9], [0.15, 0.3], lifetime=(1.0, 1.8), shape="Cone", angle=35, radius=2.5,
            looping=True, rate=25, duration=2.0)]}
        for c, col in (("Pink", [1, 0.45, 0.7, 1]), ("Blue", [0.35, 0.7, 1, 1]), ("Gold", [1, 0.85, 0.25, 1]))
    ], rotation=(-90, 0, 0), ident="confettiHat")


# ---- For the placement task ---------------------------------------------------------------------

GOAL_WIDTH = 6.0
GOAL_SFX = "Audio/Sfx/goal_fanfare"
GOAL_TRIGGER_DEPTH = 0.5


def goal_tree(position, prefix, width=GOAL_WIDTH, enter_sfx=GOAL_SFX, depth=GOAL_TRIGGER_DEPTH):
    """The goal trigger at `position` (the finish line across the track), with its confetti.
    Footprint: the track's width (6) by 0.8 along it, 3 high; the trigger on the GoalTrigger layer (20),
    `depth` deep with its front where the thin one's is, confetti 4 above. It needs the goal steps of
    the goal segment behind it.
    An instance of the Goal template (its sound an override); a width or depth other than the
    template's sizes the line and the trigger, children an instance cannot change, so that goal is a
    whole tree with its ids prefixed (an instance's ids stay inside its copy)."""
    if width != GOAL_WIDTH or depth != GOAL_TRIGGER_DEPTH:
        return prefixed(goal(position, width, enter_sfx, depth), prefix)
    overrides = {"Goal": {"enterSfx": asset(enter_sfx)}} if enter_sfx != GOAL_SFX else None
    return content_json.instance(RES + "/Goal", position, overrides=overrides)


def goal(position, width, enter_sfx, depth=GOAL_TRIGGER_DEPTH):
    front = -GOAL_TRIGGER_DEPTH / 2
    return node("Goal", position, [
        mesh("Line", "Box", "RoadLine", (0, 0.01, 0), (width, 0.04, 0.8)),
        {"name": "Trigger", "layer": LAYER_GOAL, "transform": {"position": [0, 1.5, round(front + depth / 2, 4) or 0]},
         "components": [{"type": "BoxCollider", "id": "goalTrigger",
                         "fields": {"isTrigger": True, "size": [width, 3, depth]}}]},
        confetti(),
    ], components=[{"type": "Goal", "fields": {"trigger": {"ref": "goalTrigger"}, "confettiHat": {"ref": "confettiHat"},
                                               "enterSfx": asset(enter_sfx)}}])


def main():
    for name, fields in MESHES.items():
        write("Meshes/" + name, {"asset": "MeshAsset", "fields": fields})
    for name, fields in MATERIALS.items():
        write("Materials/" + name, {"asset": "Material", "fields": fields})
    for name, (length, loop, curves) in clips().items():
        write("Clips/" + name, clip_document(length, loop, curves))
    for kind, (_, _, spinner, _) in VEHICLES.items():
        write("Controllers/" + kind, controller(kind, spinner))
        write("LevelWin_" + kind, finish_track(kind))
    write("Island", island())
    content_json.write("Values/IslandSpawned", {"asset": "BoolValue"})
    write("Goal", {"template": goal((0, 0, 0), GOAL_WIDTH, GOAL_SFX)})
    write("WinCollectibleSpawner", spawner())
    write("FxHelicopterEnter", enter_effect())


if __name__ == "__main__":
    main()
