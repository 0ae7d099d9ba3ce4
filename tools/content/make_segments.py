#!/usr/bin/env python3
"""Writes the track segment templates, their meshes and materials under
content/Resources/Segments/. Run from anywhere: python3 tools/content/make_segments.py

Every segment is authored running along local +z from the origin: a spline
(CatmullRom, so mirroring its points mirrors the curve exactly), a cream floor
extruded along it, two low rails, the dressing its shape asks for and the
track objects the runner meets. A track object is an instance of its kind's
template (content/Resources/Track/, written by make_pickups.py,
make_obstacles.py, ...) stood at a fraction of the track and a sideways
offset, turned along the track (placed()); a line or an arc of bills is one
holder of bill instances in running order. The placement rules (everything
inside the rails, pickups within the runner's reach, bill lines a finger can
follow, nothing inside another) are tested on the built levels
(tests/game/run/levels/track_placement_test.cpp). The first obstacle of a
level comes after money: a runner hitting one with nothing is bankrupt.

Whatever the runner stands on carries a solid collider on the Default layer
tagged "Floor" (the island's ground "Island"): the runner's ground checks look
for those tags below it. The runner follows its spline kinematically, so these
colliders only answer the ground checks and never steer it.
"""

import math

import content_json
from content_json import asset
from make_finish import GOAL_TRIGGER_DEPTH, goal_tree
from make_stocks import bonus_goal_tree, bonus_start_gate_tree

TRACK_WIDTH = 6.0
FLOOR_THICKNESS = 0.3
RAIL_X = TRACK_WIDTH / 2 + 0.15
RAIL_HEIGHT = 0.45

# Physics layers the runner's contacts look for (game/app/main/layers.h).
LAYER_DEFAULT = 0
LAYER_GOAL_FLOOR = 19
LAYER_GOAL = 20

MATERIALS = {
    "Track": {"color": [0.96, 0.9, 0.76, 1], "rimColor": [1, 1, 0.95, 1], "rimStrength": 0.25},
    "Rail": {"color": [0.3, 0.72, 0.82, 1], "rimColor": [1, 1, 1, 1], "rimStrength": 0.4},
    "Stripe": {"color": [1, 1, 1, 1]},
    "Step": {"color": [0.98, 0.82, 0.3, 1], "rimColor": [1, 1, 1, 1], "rimStrength": 0.35},
    "StepTop": {"color": [1, 0.93, 0.6, 1]},
    "Warning": {"color": [0.95, 0.45, 0.2, 1]},
    "Key": {"color": [1, 0.8, 0.2, 1], "rimColor": [1, 1, 0.8, 1], "rimStrength": 0.8},
    "Island": {"color": [0.55, 0.8, 0.4, 1]},
    "DecorA": {"color": [0.55, 0.4, 0.9, 1], "rimColor": [1, 1, 1, 1], "rimStrength": 0.3},
    "DecorB": {"color": [0.3, 0.8, 0.55, 1], "rimColor": [1, 1, 1, 1], "rimStrength": 0.3},
    "DecorC": {"color": [1, 0.6, 0.35, 1], "rimColor": [1, 1, 1, 1], "rimStrength": 0.3},
    "Junction": {"color": [0.96, 0.9, 0.76, 1]},
}

MESHES = {
    # Cross-section pieces laid along the splines: one unit long in z.
    "FloorPiece": {"primitive": "Box", "size": [TRACK_WIDTH, FLOOR_THICKNESS, 1]},
    "RailPiece": {"primitive": "Box", "size": [0.3, RAIL_HEIGHT, 1]},
}

WORLD_MESH = "Worlds/Meshes/"
SEGMENT_INVEST_GATE = "Gate"  # the child an investment segment finds its gate by  # unit primitives shared with the world dressing
# Sides of the world's unit cylinder (content/Resources/Worlds/Meshes/Cylinder).
CYLINDER_SEGMENTS = 8

# Tags the runner's ground checks look for.
TAG_FLOOR = "Floor"
TAG_ISLAND = "Island"


def cylinder_collision_mesh(segments):
    """The world's unit cylinder (radius 0.5, height 1, centred) as collider triangles."""
    vertices = []
    for y in (0.5, -0.5):
        vertices.append([0, y, 0])
        for k in range(segments):
            a = 2 * math.pi * k / segments
            vertices.append([round(0.5 * math.sin(a), 6), y, round(0.5 * math.cos(a), 6)])
    top, bottom = 0, segments + 1
    triangles = []
    for k in range(segments):
        a, b = 1 + k, 1 + (k + 1) % segments
        triangles += [top, a, b, bottom, bottom + b, bottom + a, a, bottom + a, bottom + b, a, bottom + b, b]
    return {"vertices": vertices, "triangles": triangles}


def material(name):
    return asset("Segments/Materials/" + name)


def visual(name, mesh, mat, position, scale, rotation=None):
    transform = {"position": list(position), "scale": list(scale)}
    if rotation:
        transform["rotation"] = list(rotation)
    return {
        "name": name,
        "transform": transform,
        "components": [
            {"type": "MeshRenderer", "fields": {"mesh": asset(WORLD_MESH + mesh), "material": material(mat)}}
        ],
    }


def ground(obj, tag=TAG_FLOOR, collider=None):
    """Makes a visual something the runner stands on: a solid collider on the Default layer, tagged."""
    obj["layer"] = LAYER_DEFAULT
    obj["tags"] = [tag]
    obj.setdefault("components", []).append(collider or {"type": "BoxCollider"})
    return obj


def group(name, position, children, components=None, rotation=None, layer=None):
    obj = {"name": name, "transform": {"position": list(position)}, "children": children}
    if rotation:
        obj["transform"]["rotation"] = list(rotation)
    if components:
        obj["components"] = components
    if layer is not None:
        obj["layer"] = layer
    return obj


def trigger_box(size):
    return {"type": "BoxCollider", "fields": {"isTrigger": True, "size": list(size)}}


def point(p):
    return {"position": [round(v, 4) for v in p]}


def spline_object(points, trigger_groups=None):
    fields = {"type": "CatmullRom", "sampleRate": 12, "points": [point(p) for p in points]}
    if trigger_groups:
        fields["triggerGroups"] = trigger_groups
    return {"name": "Spline", "components": [{"type": "SplineComputer", "id": "spline", "fields": fields}]}


def spline_mesh(name, mesh_id, offset, mat, piece=None):
    renderer = {"material": material(mat)}
    if piece:
        renderer["piece"] = asset("Segments/Meshes/" + piece)
    return {
        "name": name,
        "components": [
            {"type": "SplineMesh", "id": mesh_id, "fields": {"spline": {"ref": "spline"}, "offset": list(offset)}},
            {"type": "SplineMeshRenderer", "fields": renderer},
        ],
    }


def track_children(points, trigger_groups=None):
    return [
        spline_object(points, trigger_groups),
        # The SplineMesh hands every build of the floor to the MeshCollider beside it.
        ground(spline_mesh("Floor", "floor", [0, -FLOOR_THICKNESS / 2, 0], "Track"), collider={"type": "MeshCollider"}),
        spline_mesh("RailLeft", "railLeft", [-RAIL_X, RAIL_HEIGHT / 2 - 0.05, 0], "Rail", "RailPiece"),
        spline_mesh("RailRight", "railRight", [RAIL_X, RAIL_HEIGHT / 2 - 0.05, 0], "Rail", "RailPiece"),
    ]


def segment(name, points, extra_children=(), extra_components=(), trigger_groups=None):
    components = [
        {
            "type": "Segment",
            "fields": {
                "spline": {"ref": "spline"},
                "floor": {"ref": "floor"},
                "floorMesh": asset("Segments/Meshes/FloorPiece"),
            },
        }
    ]
    components.extend(extra_components)
    return {"template": {"name": name, "components": components,
                         "children": track_children(points, trigger_groups) + list(extra_children)}}


# ---- Shapes ----------------------------------------------------------------------------


def straight(length, step=10.0):
    count = max(2, int(round(length / step)) + 1)
    return [(0.0, 0.0, length * i / (count - 1)) for i in range(count)]


def arc(radius, degrees, side, start=(0.0, 0.0, 0.0), heading=0.0, steps=4):
    """Points of a turn; side -1 turns left (towards -x), +1 right. heading in degrees from +z."""
    points = []
    h0 = math.radians(heading)
    # Centre of the turn lies `radius` to the turning side of the start.
    cx = start[0] + side * radius * math.cos(h0)
    cz = start[2] - side * radius * math.sin(h0)
    for i in range(steps + 1):
        a = h0 + side * math.radians(degrees) * i / steps
        points.append((cx - side * radius * math.cos(a), start[1], cz + side * radius * math.sin(a)))
    return points


def along(points, t):
    """Position and heading (degrees from +z) at fraction t of a polyline."""
    lengths = [0.0]
    for a, b in zip(points, points[1:]):
        lengths.append(lengths[-1] + math.dist(a, b))
    target = t * lengths[-1]
    for i in range(1, len(points)):
        if lengths[i] >= target or i == len(points) - 1:
            a, b = points[i - 1], points[i]
            span = lengths[i] - lengths[i - 1]
            f = 0.0 if span == 0 else (target - lengths[i - 1]) / span
            pos = tuple(a[k] + (b[k] - a[k]) * f for k in range(3))
            heading = math.degrees(math.atan2(b[0] - a[0], b[2] - a[2]))
            return pos, heading
    return points[-1], 0.0


def beside(points, t, x, y=0.0):
    """A point x to the right of the track (negative: left) at fraction t, and the heading there."""
    (px, py, pz), heading = along(points, t)
    h = math.radians(heading)
    return (px + x * math.cos(h), py + y, pz - x * math.sin(h)), heading


# ---- Dressing and stand-ins ----------------------------------------------------------------


def lamp(name, position, heading=0.0):
    return group(name, position, [
        visual("Pole", "Cylinder", "Rail", (0, 1.2, 0), (0.18, 2.4, 0.18)),
        visual("Light", "Sphere", "Stripe", (0, 2.55, 0), (0.5, 0.5, 0.5)),
    ], rotation=(0, heading, 0))


def chevron(name, position, heading):
    return group(name, position, [
        visual("Marker", "Cone", "Warning", (0, 0.5, 0), (0.6, 1.0, 0.6)),
    ], rotation=(0, heading, 0))


def finish_line(position, depth=GOAL_TRIGGER_DEPTH):
    """The goal trigger: passing it starts the runner's climb up the steps. A
    deeper trigger reaches further past the line; its front stays where the thin
    one's is."""
    return goal_tree(position, "goal_", width=TRACK_WIDTH, depth=depth)


BILL = "Track/Pickups/Money"
NEGATIVE = "Track/Pickups/Negative"
MONEY_BAG = "Track/Pickups/MoneyBag"
MULTIPLIER = "Track/Pickups/Multiplier"
KEY = "Track/Pickups/Key"
RV_PILE = "Track/Pickups/PileOfCash"
SLOT_MACHINE = "Track/Obstacles/SlotMachine"
SURFBOARD = "Track/Obstacles/Surfboard"
ENEMY = "Track/Obstacles/Enemy"
ENEMY_WALK_CIRCLE = "Track/Obstacles/EnemyWalkCircle"
ENEMY_WALK_STRAIGHT = "Track/Obstacles/EnemyWalkStraight"
CHECKPOINT = "Track/Obstacles/Checkpoint"
CRASH_CHECKPOINT = "Track/Obstacles/CrashCheckpoint"
JUMP_PAD = "Track/Obstacles/JumpPad"
GATE = "Track/Stocks/Gate"
TAX_GATE = "Track/Stocks/TaxGate20"


def placed(path, points, t, x=0.0, name=None):
    """An instance of the track object's template stood at fraction t of the
    track, x to the right of its middle, turned along the track. The template
    root's own lift and turn (a bag's half unit up, an enemy facing the runner)
    are kept on top."""
    root = content_json.read(path)["template"].get("transform", {})
    lift = root.get("position", [0, 0, 0])
    turn = root.get("rotation", [0, 0, 0])
    position, heading = beside(points, t, x, lift[1])
    yaw = round((heading + turn[1]) % 360, 4)
    rotation = [turn[0], yaw, turn[2]] if any((turn[0], yaw, turn[2])) else None
    return content_json.instance(path, position, rotation, name=name)


def shadowed(path, points, t, x, size, name=None):
    """An object that stands still where it is placed, with a contact shadow of
    `size` (across, along) on the floor under it (a sibling: an instance takes
    no children of its own)."""
    position, heading = beside(points, t, x)
    shadow = group((name or path.rsplit("/", 1)[-1]) + "Shadow", position, [], rotation=(0, heading, 0) if heading else None,
                   components=[{"type": "ContactShadow", "fields": {"size": list(size), "opacity": 0.45}}])
    return [placed(path, points, t, x, name=name), shadow]


def bill_line(name, points, t0, t1, x0, x1, count, bulge=0.0):
    """`count` bills from fraction t0 at offset x0 to t1 at x1, bowed sideways by
    `bulge` in the middle (an arc): children of the segment itself (mirroring a
    segment moves its children only), named `name`1, `name`2, ... in running order."""
    bills = []
    for i in range(count):
        f = i / (count - 1)
        x = x0 + (x1 - x0) * f + bulge * math.sin(math.pi * f)
        bills.append(placed(BILL, points, t0 + (t1 - t0) * f, x, name=f"{name}{i + 1}"))
    return bills


# ---- Segments --------------------------------------------------------------------------------


def start_segment(name="Start", with_bonus_gate=False):
    points = straight(20)
    # The bonus run starts through its gate just past the start line, 2 deep, the bills 2 clear of it.
    gate = [bonus_start_gate_tree("", (0, 0, 5))] if with_bonus_gate else []
    return segment(name, points, [
        visual("StartLine", "Box", "Stripe", (0, 0.01, 4), (TRACK_WIDTH, 0.04, 0.6)),
        lamp("LampLeft", (-RAIL_X - 1, 0, 2)),
        lamp("LampRight", (RAIL_X + 1, 0, 2)),
        *gate,
        *bill_line("Bills", points, 0.4, 0.95, 0, 0, 6),
    ])


def invest_segment():
    points = straight(40)
    return segment("Invest", points, [
        *bill_line("Bills", points, 0.08, 0.33, -1.6, 1.6, 6, bulge=-0.8),
        # Eight clear units before the gate: its pre-gate trigger slows the runner there.
        placed(GATE, points, 26 / 40, name=SEGMENT_INVEST_GATE),
        visual("PreGateStripe", "Box", "Stripe", (0, 0.01, 18), (TRACK_WIDTH, 0.04, 0.4)),
    ], extra_components=[{"type": "SegmentInvest", "fields": {
        # The board its gate plays comes from the tuning's board templates.
        "variables": asset("Tuning/Variables")}}])


def straight_segment():
    points = straight(30)
    return segment("Straight", points, [
        *bill_line("Bills", points, 0.07, 0.4, -1.5, -1.5, 6),
        *shadowed(ENEMY, points, 0.47, 0.6, (1.1, 1.1)),
        placed(MONEY_BAG, points, 0.6, -1.5),
        placed(CHECKPOINT, points, 0.8),
        lamp("LampLeft", (-RAIL_X - 1, 0, 10)),
        lamp("LampRight", (RAIL_X + 1, 0, 20)),
    ])


def curve_segment(name, side):
    points = [(0.0, 0.0, 0.0), (0.0, 0.0, 5.0)]
    turn = arc(22, 40, side, start=points[-1])
    points += turn[1:]
    outer = -side * (RAIL_X + 1.2)
    children = []
    for i, t in enumerate((0.35, 0.5, 0.65, 0.8)):
        pos, heading = beside(points, t, outer)
        children.append(chevron(f"Chevron{i + 1}", pos, heading))
    # The bills hug the inside of the turn.
    children.extend(bill_line("Bills", points, 0.2, 0.92, side * 1.2, side * 1.2, 7))
    return segment(name, points, children)


def s_curve_segment():
    first = arc(20, 25, 1, start=(0.0, 0.0, 0.0))
    second = arc(20, 25, -1, start=first[-1], heading=25)
    points = first + second[1:]
    end, _ = along(points, 1.0)
    points.append((end[0], 0.0, end[2] + 6.0))
    children = [lamp("LampLeft", beside(points, 0.25, -RAIL_X - 1)[0]),
                lamp("LampRight", beside(points, 0.75, RAIL_X + 1)[0])]
    # The first tax of the game: the S-curve is played from level 3 on.
    children.extend(bill_line("Bills", points, 0.05, 0.25, 0, 0, 3))
    children.append(placed(TAX_GATE, points, 0.45))
    children.append(placed(ENEMY_WALK_STRAIGHT, points, 0.7))
    children.extend(bill_line("BillsAfter", points, 0.83, 0.91, 1.4, 1.4, 2))
    children.append(placed(CHECKPOINT, points, 0.94))
    return segment("SCurve", points, children)


def drop_segment():
    points = [(0, 0, 0), (0, 0, 8), (0, -1.5, 14), (0, -3.5, 20), (0, -4.5, 26), (0, -4.5, 32)]
    # The crash slide down the drop lasts to the checkpoint at its foot.
    children = [placed(CRASH_CHECKPOINT, points, 7 / 33), *bill_line("Bills", points, 0.33, 0.75, 1.4, 1.4, 6),
                placed(CHECKPOINT, points, 0.93)]
    for i, z in enumerate((10, 16, 22)):
        y = -0.1 - 1.5 * i
        children.append(visual(f"WarnLeft{i + 1}", "Box", "Warning", (-RAIL_X, y + 0.5, z), (0.4, 0.4, 1.6)))
        children.append(visual(f"WarnRight{i + 1}", "Box", "Warning", (RAIL_X, y + 0.5, z), (0.4, 0.4, 1.6)))
    return segment("Drop", points, children)


def obstacle_run_segment():
    points = straight(36)
    # Each obstacle leaves a lane free, with the bills in it.
    children = [
        *shadowed(SLOT_MACHINE, points, 9 / 36, -1.6, (2.2, 1.6)),
        *bill_line("BillsRight", points, 6 / 36, 12 / 36, 1.4, 1.4, 4),
        placed(SURFBOARD, points, 17 / 36, 1.6),
        *bill_line("BillsLeft", points, 15 / 36, 19 / 36, -1.4, -1.4, 3),
        placed(ENEMY_WALK_CIRCLE, points, 25 / 36),
        placed(SURFBOARD, points, 31 / 36, -1.6, name="Surfboard2"),
        *bill_line("BillsLast", points, 29 / 36, 33 / 36, 1.4, 1.4, 3),
    ]
    return segment("ObstacleRun", points, children)


def keys_segment():
    points = straight(30)
    return segment("Keys", points, [
        *bill_line("Bills", points, 0.1, 0.3, 1.5, 0.3, 4),
        placed(KEY, points, 0.4, -1.6, name="KeyLeft"),
        *bill_line("BillsMiddle", points, 0.5, 0.66, -0.3, -0.3, 3),
        placed(KEY, points, 0.73, 1.6, name="KeyRight"),
        placed(MULTIPLIER, points, 0.9),
    ])


def variants_segment():
    points = straight(30)

    def arches(name, mat):
        return group(name, (0, 0, 0), [
            visual(f"ArchLeft{i}", "Box", mat, (-RAIL_X - 1.2, 1.4, z), (0.5, 2.8, 0.5)) for i, z in enumerate((6, 15, 24))
        ] + [
            visual(f"ArchRight{i}", "Box", mat, (RAIL_X + 1.2, 1.4, z), (0.5, 2.8, 0.5)) for i, z in enumerate((6, 15, 24))
        ])

    def cones(name, mat):
        return group(name, (0, 0, 0), [
            visual(f"Cone{i}", "Cone", mat, (-RAIL_X - 1.5, 0.9, z), (1.2, 1.8, 1.2)) for i, z in enumerate((4, 10, 16, 22, 28))
        ])

    def spheres(name, mat):
        return group(name, (0, 0, 0), [
            visual(f"Ball{i}", "Sphere", mat, (RAIL_X + 1.6, 0.8, z), (1.6, 1.6, 1.6)) for i, z in enumerate((7, 17, 27))
        ])

    holder = group("Variants", (0, 0, 0), [arches("Arches", "DecorA"), cones("Cones", "DecorB"),
                                            spheres("Balls", "DecorC")],
                   components=[{"type": "RandomElements"}])
    # Only the first alternative is on when the level keeps the authored choice.
    holder["children"][1]["active"] = False
    holder["children"][2]["active"] = False
    return segment("Variants", points, [
        holder,
        *bill_line("Bills", points, 0.1, 0.6, -0.6, -0.6, 6, bulge=2.0),
        placed(NEGATIVE, points, 0.35, -0.3),
        placed(RV_PILE, points, 0.82, -1.4),
        *bill_line("BillsSide", points, 0.72, 0.92, 1.4, 1.4, 4),
    ])


def jump_segment():
    points = straight(36)
    return segment("Jump", points, [
        *bill_line("Bills", points, 3 / 36, 10 / 36, 0, 0, 4),
        placed(JUMP_PAD, points, 14 / 36),
        *bill_line("BillsAfter", points, 23 / 36, 33 / 36, -1.0, 1.0, 6),
    ])


GOAL_RUN_UP = 14.0
FINISH_LINE_Z = GOAL_RUN_UP - 2
BONUS_GOAL_LENGTH = 13.0
# The bonus runner reaches 40 units a second, and the physics sees it only where a
# fixed step finds it: at 20 frames a second it moves 2 units between two looks,
# past a thin trigger and its 0.7-unit capsule without ever touching them. A line
# 2.5 deep is met at every frame rate down to 20 a second.
BONUS_GOAL_TRIGGER_DEPTH = 2.5


def goal_line(points, length, line_depth=GOAL_TRIGGER_DEPTH):
    """The checkpoint and the finish line every goal segment starts with."""
    return [placed(CHECKPOINT, points, 4 / length), finish_line((0, 0, FINISH_LINE_Z), line_depth)]


def goal_segment(name, step_count, with_finish, with_island):
    run_up = GOAL_RUN_UP
    step_depth = 3.0
    step_rise = 0.6
    length = run_up + step_count * step_depth + 8.0
    points = straight(length)
    children = goal_line(points, length)
    steps = []
    colours = ["Step", "StepTop"]
    for i in range(step_count):
        z = run_up + i * step_depth + step_depth / 2
        height = step_rise * (i + 1)
        step_id = f"step{i + 1}"
        steps.append({"ref": step_id})
        children.append({
            "name": f"Step{i + 1}",
            "layer": LAYER_GOAL_FLOOR,
            "transform": {"position": [0, 0, z]},
            "components": [
                {"type": "GoalFloor", "id": step_id, "fields": {"baseTransform": {"ref": f"base{i + 1}"}}},
                # The runner's body collides with the step; a step above its pile stops it.
                {"type": "BoxCollider", "fields": {"size": [TRACK_WIDTH, height, step_depth],
                                                   "center": [0, height / 2, 0]}},
            ],
            "children": [
                ground(visual("Block", "Box", colours[i % 2], (0, height / 2, 0), (TRACK_WIDTH, height, step_depth))),
                {"name": "Base", "id": f"base{i + 1}", "transform": {"position": [0, height, 0]}},
            ],
        })
    goal_fields = {"steps": steps, "variables": asset("Tuning/Variables")}
    if with_finish:
        spawn_z = run_up + step_count * step_depth + 4.0
        children.append({"name": "LevelWinSpawn", "id": "levelWinSpawn",
                         "transform": {"position": [0, step_rise * step_count, spawn_z]}})
        goal_fields["levelWinSpawn"] = {"ref": "levelWinSpawn"}
    components = [{"type": "SegmentGoal", "fields": goal_fields}]
    trigger_groups = None
    if with_island:
        components.append({"type": "SegmentIsland", "fields": {"variables": asset("Tuning/Variables")}})
        island_start = run_up / length
        trigger_groups = [{"name": "Island", "triggers": [
            {"name": "NotOnIsland", "percent": 0.02, "type": "Forward"},
            {"name": "OnIsland", "percent": round(island_start, 4), "type": "Forward"},
            {"name": "NotOnIslandBack", "percent": round(island_start, 4), "type": "Backward"},
        ]}]
        children.append({
            "name": "IslandPlatform",
            "transform": {"position": [0, -0.6, run_up + (length - run_up) / 2]},
            "components": [{"type": "IslandPlatform", "fields": {"renderers": [{"ref": "islandGround"}]}}],
            "children": [ground({
                "name": "Ground",
                "transform": {"scale": [TRACK_WIDTH + 10, 0.8, length - run_up + 6]},
                "components": [{"type": "MeshRenderer", "id": "islandGround",
                                "fields": {"mesh": asset(WORLD_MESH + "Cylinder"), "material": material("Island")}}],
            }, TAG_ISLAND, {"type": "MeshCollider", "fields": {"mesh": asset("Segments/Meshes/IslandGround")}})],
        })
    return segment(name, points, children, components, trigger_groups)


def bonus_goal_segment():
    """The bonus level's end: past the finish line the runner takes one of the
    bonus goal's finish paths, so it has no steps, finish track or island, and
    the goal's straight, empty track after the line."""
    length = FINISH_LINE_Z + BONUS_GOAL_LENGTH + 1.0
    points = straight(length)
    children = goal_line(points, length, BONUS_GOAL_TRIGGER_DEPTH) + [bonus_goal_tree("", (0, 0, FINISH_LINE_Z))]
    components = [{"type": "SegmentGoal", "fields": {"steps": [], "variables": asset("Tuning/Variables")}}]
    return segment("BonusGoal", points, children, components)


def connection_template():
    return {"template": {"name": "Connection", "components": [
        {"type": "SegmentConnection", "fields": {"node": {"ref": "node"}}},
        {"type": "Node", "id": "node"},
    ], "children": [
        # Covers the seam between two floors.
        visual("Seam", "Box", "Junction", (0, -FLOOR_THICKNESS / 2, 0), (TRACK_WIDTH, FLOOR_THICKNESS, 0.4)),
    ]}}


def write(relative, document):
    content_json.write("Segments/" + relative, document, indent=2)


def main():
    for name, fields in MATERIALS.items():
        write("Materials/" + name, {"asset": "Material", "fields": fields})
    for name, fields in MESHES.items():
        write("Meshes/" + name, {"asset": "MeshAsset", "fields": fields})
    write("Meshes/IslandGround", {"asset": "CollisionMesh", "fields": cylinder_collision_mesh(CYLINDER_SEGMENTS)})
    segments = {
        "Start": start_segment(),
        "BonusStart": start_segment("BonusStart", with_bonus_gate=True),
        "Invest": invest_segment(),
        "Goal": goal_segment("Goal", 5, with_finish=True, with_island=True),
        "GoalNoIsland": goal_segment("GoalNoIsland", 5, with_finish=False, with_island=False),
        "Goal4Steps": goal_segment("Goal4Steps", 4, with_finish=True, with_island=True),
        "BonusGoal": bonus_goal_segment(),
        "Straight": straight_segment(),
        "CurveLeft": curve_segment("CurveLeft", -1),
        "CurveRight": curve_segment("CurveRight", 1),
        "SCurve": s_curve_segment(),
        "Drop": drop_segment(),
        "ObstacleRun": obstacle_run_segment(),
        "Keys": keys_segment(),
        "Variants": variants_segment(),
        "Jump": jump_segment(),
        "Connection": connection_template(),
    }
    for name, document in segments.items():
        write(name, document)


if __name__ == "__main__":
    main()
