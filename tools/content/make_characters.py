#!/usr/bin/env python3
"""Writes the runner's two characters (Male, Female), their outfit tiers, hats,
materials, meshes, animation clips and animator controller under
content/Resources/Characters/. Run from anywhere:
python3 tools/content/make_characters.py

A character is a low-poly figure of primitives under named joints
(hips > spine > head and arms, hips > legs). The joints carry the ragdoll's
bodies and colliders (kinematic and off until a death) and are what the clips
animate. Each outfit tier owns its clothes on those joints; the base figure is
only skin, hair and eyes. The figure faces +z with its feet at y = 0.
"""

import content_json
import fx_content

RES = "Characters"

LAYER_RAGDOLL = 9  # DefaultNotPlayer: the limbs fall on the track, never on the runner
HIPS_Y = 0.9

MESHES = {
    "Box": {"primitive": "Box", "size": [1, 1, 1]},
    "Sphere": {"primitive": "Sphere", "radius": 0.5, "segments": 16, "rings": 10},
    "Capsule": {"primitive": "Capsule", "radius": 0.5, "height": 2, "segments": 12, "rings": 6},
    "Cylinder": {"primitive": "Cylinder", "radius": 0.5, "height": 1, "segments": 16},
    "Cone": {"primitive": "Cone", "radius": 0.5, "height": 1, "segments": 16},
    "RoundedBox": {"primitive": "RoundedBox", "size": [1, 1, 1], "cornerRadius": 0.12, "segments": 3},
}


def lit(color, rim=0.35):
    return {"color": color + [1], "rimColor": [1, 1, 1, 1], "rimStrength": rim}


MATERIALS = {
    "SkinMedium": lit([0.93, 0.7, 0.54], 0.25),
    "SkinLight": lit([0.99, 0.82, 0.7], 0.25),
    "HairDark": lit([0.28, 0.18, 0.12], 0.2),
    "HairBlonde": lit([0.93, 0.74, 0.36], 0.2),
    "Eye": {"color": [0.12, 0.12, 0.16, 1]},
    "WornGrey": lit([0.62, 0.6, 0.56], 0.15),
    "Patch": lit([0.5, 0.42, 0.34], 0.1),
    "WornBrown": lit([0.52, 0.38, 0.26], 0.15),
    "Beanie": lit([0.78, 0.3, 0.28], 0.2),
    "ShirtBlue": lit([0.52, 0.74, 0.95]),
    "Khaki": lit([0.82, 0.72, 0.5]),
    "Sneaker": lit([0.97, 0.97, 0.97], 0.4),
    "ShirtWhite": lit([0.97, 0.97, 0.99], 0.4),
    "Navy": lit([0.18, 0.24, 0.46]),
    "ShoeBlack": lit([0.12, 0.12, 0.14], 0.5),
    "TieBlue": lit([0.2, 0.45, 0.9], 0.5),
    "TieRed": lit([0.88, 0.2, 0.26], 0.5),
    "Silver": lit([0.8, 0.82, 0.86], 0.8),
    "Charcoal": lit([0.28, 0.29, 0.33]),
    "Shades": lit([0.06, 0.06, 0.08], 0.9),
    "Gold": lit([1.0, 0.78, 0.2], 0.9),
    "SuitBlack": lit([0.1, 0.1, 0.12], 0.45),
    "SuitWhite": lit([0.96, 0.95, 0.92], 0.4),
    "Pink": lit([0.97, 0.55, 0.7]),
    "Denim": lit([0.33, 0.47, 0.7]),
    "Lilac": lit([0.72, 0.6, 0.92]),
    "Plum": lit([0.45, 0.2, 0.42]),
    "CapBlue": lit([0.2, 0.5, 0.95], 0.4),
    "HatBlack": lit([0.1, 0.1, 0.12], 0.5),
    "Blink": {"color": [1, 1, 1, 1], "shading": "Unlit"},
    "Spark": {"color": [1, 0.75, 0.3, 1], "shading": "Unlit", "blend": "Transparent"},
}

# Wealth tiers: (title, minimum wealth, walk style).
TIERS = [("Broke", 0, 0), ("Intern", 10, 0), ("Manager", 20, 1), ("Boss", 35, 2), ("Tycoon", 50, 2)]

# Joint poses (local to the parent joint) and the paths the clips animate.
HIPS, SPINE, HEAD = "hips", "hips/spine", "hips/spine/head"
ARM_L, ARM_R = "hips/spine/armL", "hips/spine/armR"
LEG_L, LEG_R = "hips/legL", "hips/legR"

# The gallery's hats, in selection order (selection k + 1 shows hat k).
HATS = ["Cap", "TopHat", "Crown"]


def write(relative, document):
    content_json.write(RES + "/" + relative, document)


def asset(relative):
    return content_json.asset(RES + "/" + relative)


def mesh_object(name, mesh, material, position, scale, rotation=None, ident=None, active=True):
    transform = {"position": position, "scale": scale}
    if rotation:
        transform["rotation"] = rotation
    obj = {"name": name, "transform": transform,
           "components": [{"type": "MeshRenderer",
                           "fields": {"mesh": asset("Meshes/" + mesh), "material": asset("Materials/" + material)}}]}
    if ident:
        obj["id"] = ident
    if not active:
        obj["active"] = False
    return obj


def joint(name, position, collider, mass, children):
    return {"name": name, "layer": LAYER_RAGDOLL, "transform": {"position": position},
            "components": [{"type": "Rigidbody", "fields": {"mass": mass, "isKinematic": True}}, collider],
            "children": children}


def box_collider(center, size):
    return {"type": "BoxCollider", "fields": {"center": center, "size": size}}


def capsule_collider(center, radius, height):
    return {"type": "CapsuleCollider", "fields": {"center": center, "radius": radius, "height": height, "direction": 1}}


def sphere_collider(center, radius):
    return {"type": "SphereCollider", "fields": {"center": center, "radius": radius}}


# ---- Outfits ------------------------------------------------------------------------

class Body:
    """Proportions of one figure."""

    def __init__(self, female):
        self.female = female
        self.torso = [0.38, 0.54, 0.24] if female else [0.44, 0.56, 0.27]
        self.shoulder = 0.24 if female else 0.28


def outfit_parts(body, tier):
    """Parts of one tier, per joint: {joint: [objects]} and the hat parts (on the head)."""
    t = str(tier)
    f = body.female
    torso = body.torso
    parts = {HIPS: [], SPINE: [], HEAD: [], ARM_L: [], ARM_R: [], LEG_L: [], LEG_R: []}
    hat_parts = []

    shirt, trousers, shoes, sleeve = {
        0: ("WornGrey", "Denim" if f else "WornBrown", "WornBrown", "WornGrey"),
        1: ("Pink" if f else "ShirtBlue", "Khaki", "Sneaker", "Pink" if f else "ShirtBlue"),
        2: ("ShirtWhite", "Plum" if f else "Navy", "ShoeBlack", "ShirtWhite"),
        3: ("Lilac" if f else "Charcoal", "Lilac" if f else "Charcoal", "ShoeBlack", "Lilac" if f else "Charcoal"),
        4: ("SuitWhite" if f else "SuitBlack", "SuitWhite" if f else "SuitBlack", "ShoeBlack",
            "SuitWhite" if f else "SuitBlack"),
    }[tier]

    parts[SPINE].append(mesh_object("Torso" + t, "RoundedBox", shirt, [0, 0.28, 0], torso))
    parts[HIPS].append(mesh_object("Pelvis" + t, "RoundedBox", trousers, [0, 0, 0], [torso[0] * 0.95, 0.22, torso[2]]))
    # Capsules run from the joint down: half their length is their y scale.
    sleeve_length = 0.2 if tier == 0 else 0.44  # a worn tee has short sleeves
    for side, arm in (("L", ARM_L), ("R", ARM_R)):
        parts[arm].append(mesh_object("Sleeve" + side + t, "Capsule", sleeve, [0, -sleeve_length / 2 + 0.02, 0],
                                      [0.14, sleeve_length / 2, 0.14]))
    leg_length = 0.34 if (tier == 0 and not f) else 0.76  # the broke runner wears shorts
    for side, leg in (("L", LEG_L), ("R", LEG_R)):
        parts[leg].append(mesh_object("Leg" + side + t, "Capsule", trousers, [0, -leg_length / 2 + 0.02, 0],
                                      [0.175, leg_length / 2, 0.175]))
        parts[leg].append(mesh_object("Shoe" + side + t, "RoundedBox", shoes, [0, -0.83, 0.05], [0.15, 0.09, 0.27]))

    front = torso[2] / 2 + 0.005
    if tier == 0:
        parts[SPINE].append(mesh_object("Patch" + t, "Box", "Patch", [0.1, 0.18, front], [0.1, 0.1, 0.02]))
        hat_parts.append(mesh_object("Beanie" + t, "Sphere", "Beanie", [0, 0.27, -0.01], [0.34, 0.2, 0.34]))
    if tier == 2:
        parts[SPINE].append(mesh_object("Tie" + t, "Box", "TieBlue", [0, 0.3, front], [0.07, 0.34, 0.02]))
        parts[ARM_L].append(mesh_object("Watch" + t, "Cylinder", "Silver", [0, -0.47, 0], [0.13, 0.04, 0.13]))
    if tier >= 3:
        tie = "TieRed" if tier == 3 else "Gold"
        jacket = "Lilac" if f and tier == 3 else ("SuitWhite" if f else ("Charcoal" if tier == 3 else "SuitBlack"))
        parts[SPINE].append(mesh_object("Collar" + t, "Box", "ShirtWhite", [0, 0.4, front], [0.16, 0.26, 0.02]))
        if not f:
            parts[SPINE].append(mesh_object("Tie" + t, "Box", tie, [0, 0.34, front + 0.005], [0.06, 0.3, 0.02]))
        parts[SPINE].append(mesh_object("Jacket" + t, "RoundedBox", jacket, [0, 0.25, 0],
                                        [torso[0] + 0.04, torso[1] * 0.9, torso[2] + 0.03]))
        parts[HEAD].append(mesh_object("Shades" + t, "Box", "Shades", [0, 0.17, 0.15], [0.26, 0.06, 0.03]))
        parts[ARM_L].append(mesh_object("Watch" + t, "Cylinder", "Gold", [0, -0.47, 0], [0.13, 0.04, 0.13]))
    if tier == 4:
        for side in (-1, 1):
            parts[SPINE].append(mesh_object("Lapel" + ("L" if side > 0 else "R") + t, "Box", "Gold",
                                            [side * 0.09, 0.36, front + 0.02], [0.03, 0.24, 0.01]))
        if f:
            parts[SPINE].append(mesh_object("Necklace" + t, "Cylinder", "Gold", [0, 0.5, 0.02], [0.22, 0.02, 0.2]))
            hat_parts.append(mesh_object("Bow" + t, "Box", "Gold", [0, 0.3, -0.14], [0.16, 0.08, 0.06]))
        else:
            hat_parts.append(mesh_object("FedoraBrim" + t, "Cylinder", "SuitBlack", [0, 0.3, 0], [0.48, 0.02, 0.48]))
            hat_parts.append(mesh_object("FedoraCrown" + t, "Cylinder", "SuitBlack", [0, 0.38, 0], [0.3, 0.16, 0.3]))
            hat_parts.append(mesh_object("FedoraBand" + t, "Cylinder", "Gold", [0, 0.33, 0], [0.31, 0.03, 0.31]))
    if f and tier in (2, 3):
        parts[SPINE].append(mesh_object("Brooch" + t, "Sphere", "Gold", [0.1, 0.42, front + 0.01], [0.05, 0.05, 0.02]))

    for joint_parts in parts.values():
        for obj in joint_parts:
            obj["id"] = obj["name"]
            obj["active"] = tier == 0
    for obj in hat_parts:
        obj["id"] = obj["name"]
        obj["active"] = tier == 0
    parts[HEAD].extend(hat_parts)
    return parts, [obj["id"] for obj in hat_parts]


# ---- The figure ---------------------------------------------------------------------

def hats_object():
    cap = {"name": "Cap", "active": False, "children": [
        mesh_object("Dome", "Sphere", "CapBlue", [0, 0.27, 0], [0.34, 0.2, 0.34]),
        mesh_object("Peak", "Box", "CapBlue", [0, 0.27, 0.17], [0.26, 0.03, 0.16])]}
    top_hat = {"name": "TopHat", "active": False, "children": [
        mesh_object("Brim", "Cylinder", "HatBlack", [0, 0.3, 0], [0.44, 0.02, 0.44]),
        mesh_object("Crown", "Cylinder", "HatBlack", [0, 0.46, 0], [0.28, 0.32, 0.28]),
        mesh_object("Band", "Cylinder", "TieRed", [0, 0.33, 0], [0.29, 0.04, 0.29])]}
    crown = {"name": "Crown", "active": False, "children": [
        mesh_object("Ring", "Cylinder", "Gold", [0, 0.34, 0], [0.3, 0.1, 0.3])] + [
        mesh_object("Point" + str(i), "Cone", "Gold", [0.12 * x, 0.44, 0.12 * z], [0.07, 0.12, 0.07])
        for i, (x, z) in enumerate([(1, 0), (0, 1), (-1, 0), (0, -1)])]}
    return {"name": "Hats", "id": "hats", "children": [cap, top_hat, crown]}


def character(name, female):
    body = Body(female)
    skin = "SkinLight" if female else "SkinMedium"
    hair = "HairBlonde" if female else "HairDark"
    tiers = [outfit_parts(body, tier) for tier in range(len(TIERS))]

    def worn(joint_path):
        return [obj for parts, _ in tiers for obj in parts[joint_path]]

    # The back of the head is hair down to the nape: from the run cameras behind
    # the runner, a bare skin sphere would read as a face turned to the camera.
    hair_parts = [mesh_object("Hair", "Sphere", hair, [0, 0.24, -0.02], [0.33, 0.18, 0.33]),
                  mesh_object("HairBack", "Sphere", hair, [0, 0.17, -0.04], [0.31, 0.26, 0.26])]
    if female:
        hair_parts.append(mesh_object("Ponytail", "Capsule", hair, [0, 0.12, -0.17], [0.12, 0.12, 0.12]))
        hair_parts.append(mesh_object("Fringe", "Box", hair, [0, 0.28, 0.13], [0.26, 0.06, 0.06]))
    head = joint("head", [0, 0.62, 0], sphere_collider([0, 0.15, 0], 0.17), 4, [
        mesh_object("Neck", "Cylinder", skin, [0, 0.0, 0], [0.11, 0.1, 0.11]),
        mesh_object("Face", "Sphere", skin, [0, 0.15, 0], [0.3, 0.32, 0.3]),
        mesh_object("EyeL", "Box", "Eye", [0.065, 0.17, 0.145], [0.04, 0.055, 0.02]),
        mesh_object("EyeR", "Box", "Eye", [-0.065, 0.17, 0.145], [0.04, 0.055, 0.02]),
    ] + hair_parts + [hats_object()] + worn(HEAD))

    def arm(side, x, path):
        return joint("arm" + side, [x, 0.5, 0], capsule_collider([0, -0.3, 0], 0.07, 0.6), 2, [
            mesh_object("Arm", "Capsule", skin, [0, -0.27, 0], [0.11, 0.27, 0.11]),
            mesh_object("Hand", "Sphere", skin, [0, -0.58, 0], [0.13, 0.13, 0.13]),
        ] + worn(path))

    def leg(side, x, path):
        return joint("leg" + side, [x, 0, 0], capsule_collider([0, -0.42, 0], 0.08, 0.84), 5, [
            mesh_object("Leg", "Capsule", skin, [0, -0.4, 0], [0.15, 0.4, 0.15]),
        ] + worn(path))

    spine = joint("spine", [0, 0.1, 0], box_collider([0, 0.28, 0], body.torso), 10,
                  worn(SPINE) + [head, arm("L", body.shoulder, ARM_L), arm("R", -body.shoulder, ARM_R)])
    hips = joint("hips", [0, HIPS_Y, 0], box_collider([0, 0, 0], [0.36, 0.22, 0.24]), 10,
                 worn(HIPS) + [spine, leg("L", 0.11, LEG_L), leg("R", -0.11, LEG_R)])
    hips["id"] = "hips"

    outfits = []
    for tier, (parts, hat_ids) in enumerate(tiers):
        ids = [obj["id"] for joint_parts in parts.values() for obj in joint_parts if obj["id"] not in hat_ids]
        outfits.append({"name": "Outfit" + str(tier), "id": "outfit" + str(tier), "components": [{
            "type": "Outfit", "fields": {
                "earningsLevel": asset("Tiers/Tier" + str(tier)),
                "walkAnimation": TIERS[tier][2],
                "parts": [{"ref": i} for i in ids],
                "hatParts": [{"ref": i} for i in hat_ids]}}]})

    sparks = {"name": "CrashSparks", "id": "sparks", "transform": {"position": [0, 0.05, -0.2], "rotation": [-120, 0, 0]},
              "components": [{"type": "ParticleSystem", "fields": {
                  "looping": True, "playOnAwake": False, "duration": 1, "emissionRate": 40,
                  "startLifetime": [0.2, 0.45], "startSpeed": [2, 4], "startSize": [0.05, 0.1],
                  "startColor": [1, 0.8, 0.35, 1], "shapeAngle": 35, "maxParticles": 60,
                  "sizeOverLifetime": [[0, 1], [1, 0]], "material": asset("Materials/Spark")}}]}

    root = {"name": name, "components": [
        {"type": "Animator", "id": "animator", "fields": {"controller": asset("CharacterController")}},
        {"type": "AnimatorStateNames", "fields": {"layersData": state_tables(controller())}},
        {"type": "RagdollController", "fields": {"isRagdoll": False}},
        {"type": "BlinkFx", "id": "blink", "fields": {"material": asset("Materials/Blink"), "duration": 0.2}},
        {"type": "Character", "fields": {
            "animator": {"ref": "animator"},
            "hips": {"ref": "hips"},
            "crashSparks": {"ref": "sparks"},
            "invincibleBlink": {"ref": "blink"},
            "outfits": [{"ref": "outfit" + str(i)} for i in range(len(TIERS))],
            "hats": {"ref": "hats"},
            "variables": {"asset": "Tuning/Variables"},
            "UPPER_BODY_LAYER": 1}},
    ] + fx_content.outlined(), "children": [hips, sparks, {"name": "Outfits", "children": outfits}]}
    return {"template": root}


# ---- Animation --------------------------------------------------------------------------

def curve(path, prop, keys):
    return {"path": path, "property": prop, "curve": keys}


def swing(path, amplitude, length, phase=0.0, offset=0.0, prop="localEulerAngles.x"):
    """A loop back and forth: offset + amplitude at the start, offset - amplitude half way."""
    a, b = offset + amplitude, offset - amplitude
    if phase:
        a, b = b, a
    return curve(path, prop, [[0, a, 0, 0], [length / 2, b, 0, 0], [length, a, 0, 0]])


def bounce(height, low, length, beats=2):
    keys = []
    step = length / (beats * 2)
    for i in range(beats * 2 + 1):
        keys.append([round(i * step, 4), HIPS_Y + (height if i % 2 else low), 0, 0])
    return curve(HIPS, "localPosition.y", keys)


def hold(path, prop, value, length):
    return curve(path, prop, [[0, value], [length, value]])


def ramp(path, prop, start, end, length):
    return curve(path, prop, [[0, start, 0, 0], [length, end, 0, 0]])


def run_cycle(length, leg, arm, lean, lift):
    return [
        swing(LEG_L, leg, length), swing(LEG_R, leg, length, phase=1),
        swing(ARM_L, arm, length, phase=1), swing(ARM_R, arm, length),
        hold(ARM_L, "localEulerAngles.z", 8, length), hold(ARM_R, "localEulerAngles.z", -8, length),
        hold(SPINE, "localEulerAngles.x", lean, length), hold(HEAD, "localEulerAngles.x", -lean * 0.6, length),
        swing(SPINE, 5, length, prop="localEulerAngles.y"),
        bounce(lift, 0.0, length),
    ]


CLIPS = {
    "Idle": (1.6, True, [
        swing(SPINE, 2, 1.6, offset=2), bounce(0.008, 0.0, 1.6, beats=1),
        hold(ARM_L, "localEulerAngles.z", 6, 1.6), hold(ARM_R, "localEulerAngles.z", -6, 1.6),
        swing(HEAD, 3, 1.6, prop="localEulerAngles.y")]),
    "Walk": (0.5, True, run_cycle(0.5, 38, 42, 12, 0.07)),
    "WalkProud": (0.56, True, run_cycle(0.56, 30, 30, 3, 0.05) + [hold(HEAD, "localEulerAngles.x", -6, 0.56)]),
    "BonusRun": (0.38, True, run_cycle(0.38, 48, 55, 18, 0.09)),
    "Ready": (1.0, True, [
        hold(HIPS, "localPosition.y", HIPS_Y - 0.08, 1.0), hold(LEG_L, "localEulerAngles.x", -25, 1.0),
        hold(LEG_R, "localEulerAngles.x", 15, 1.0), swing(SPINE, 2, 1.0, offset=22),
        hold(ARM_L, "localEulerAngles.x", -35, 1.0), hold(ARM_R, "localEulerAngles.x", 20, 1.0)]),
    "Crouch": (0.3, False, [
        ramp(HIPS, "localPosition.y", HIPS_Y, HIPS_Y - 0.22, 0.3), ramp(SPINE, "localEulerAngles.x", 0, 28, 0.3),
        ramp(LEG_L, "localEulerAngles.x", 0, -45, 0.3), ramp(LEG_R, "localEulerAngles.x", 0, -45, 0.3)]),
    "Crash": (0.6, True, [
        hold(HIPS, "localPosition.y", 0.42, 0.6), hold(SPINE, "localEulerAngles.x", -38, 0.6),
        hold(LEG_L, "localEulerAngles.x", -78, 0.6), hold(LEG_R, "localEulerAngles.x", -70, 0.6),
        swing(ARM_L, 12, 0.6, offset=-120), swing(ARM_R, 12, 0.6, offset=-120, phase=1),
        hold(ARM_L, "localEulerAngles.z", 35, 0.6), hold(ARM_R, "localEulerAngles.z", -35, 0.6)]),
    "Death": (0.8, False, [
        ramp(HIPS, "localPosition.y", HIPS_Y, 0.2, 0.8), ramp(SPINE, "localEulerAngles.x", 0, -80, 0.8),
        ramp(ARM_L, "localEulerAngles.z", 0, 80, 0.8), ramp(ARM_R, "localEulerAngles.z", 0, -80, 0.8),
        ramp(LEG_L, "localEulerAngles.x", 0, -30, 0.8)]),
    "Climb": (0.6, True, [
        swing(ARM_L, 22, 0.6, offset=-140), swing(ARM_R, 22, 0.6, offset=-140, phase=1),
        swing(LEG_L, 25, 0.6, offset=-25, phase=1), swing(LEG_R, 25, 0.6, offset=-25),
        hold(SPINE, "localEulerAngles.x", 8, 0.6), bounce(0.05, 0.0, 0.6)]),
    "Land": (0.3, False, [
        ramp(HIPS, "localPosition.y", HIPS_Y - 0.15, HIPS_Y, 0.3), ramp(SPINE, "localEulerAngles.x", 22, 4, 0.3),
        ramp(ARM_L, "localEulerAngles.z", 30, 8, 0.3), ramp(ARM_R, "localEulerAngles.z", -30, -8, 0.3)]),
    "InAir": (0.6, True, [
        hold(LEG_L, "localEulerAngles.x", -35, 0.6), hold(LEG_R, "localEulerAngles.x", 10, 0.6),
        swing(ARM_L, 10, 0.6, offset=40, prop="localEulerAngles.z"),
        swing(ARM_R, 10, 0.6, offset=-40, prop="localEulerAngles.z", phase=1)]),
    "StandAndLoose": (1.2, False, [
        ramp(SPINE, "localEulerAngles.x", 0, 28, 0.4), ramp(HEAD, "localEulerAngles.x", 0, 30, 0.4),
        ramp(ARM_L, "localEulerAngles.z", 6, 2, 0.4), ramp(ARM_R, "localEulerAngles.z", -6, -2, 0.4)]),
    "Celebrate": (0.8, True, [
        bounce(0.22, 0.0, 0.8, beats=1), swing(ARM_L, 15, 0.4, offset=-160, prop="localEulerAngles.x"),
        swing(ARM_R, 15, 0.4, offset=-160, prop="localEulerAngles.x", phase=1),
        swing(ARM_L, 15, 0.8, offset=20, prop="localEulerAngles.z"),
        swing(ARM_R, 15, 0.8, offset=-20, prop="localEulerAngles.z", phase=1),
        swing(LEG_L, 15, 0.8, offset=-10), swing(LEG_R, 15, 0.8, offset=-10, phase=1)]),
    "Win": (1.0, False, [
        curve(ARM_L, "localEulerAngles.x", [[0, 0], [0.2, -165], [0.5, -130], [0.8, -165], [1.0, -20]]),
        curve(ARM_R, "localEulerAngles.x", [[0, 0], [0.2, -165], [0.5, -130], [0.8, -165], [1.0, -20]]),
        curve(ARM_L, "localEulerAngles.z", [[0, 8], [0.2, 25], [1.0, 8]]),
        curve(ARM_R, "localEulerAngles.z", [[0, -8], [0.2, -25], [1.0, -8]]),
        curve(HEAD, "localEulerAngles.x", [[0, 0], [0.2, -15], [1.0, 0]])]),
    "Loose": (1.0, False, [
        curve(ARM_L, "localEulerAngles.x", [[0, 0], [0.2, -140], [0.8, -140], [1.0, -10]]),
        curve(ARM_R, "localEulerAngles.x", [[0, 0], [0.2, -140], [0.8, -140], [1.0, -10]]),
        curve(ARM_L, "localEulerAngles.z", [[0, 8], [0.2, -30], [0.8, -30], [1.0, 8]]),
        curve(ARM_R, "localEulerAngles.z", [[0, -8], [0.2, 30], [0.8, 30], [1.0, -8]]),
        curve(HEAD, "localEulerAngles.y", [[0, 0], [0.3, 20], [0.5, -20], [0.7, 20], [1.0, 0]])]),
}


def clip_document(length, loop, curves):
    return {"asset": "AnimationClip", "fields": {"length": length, "loop": loop, "curves": curves}}


def when(parameter, mode="If", threshold=None):
    condition = {"parameter": parameter, "mode": mode}
    if threshold is not None:
        condition["threshold"] = threshold
    return condition


def to(destination, conditions=(), duration=0.15, exit_time=None):
    transition = {"destination": destination, "conditions": list(conditions), "duration": duration}
    if exit_time is not None:
        transition["hasExitTime"] = True
        transition["exitTime"] = exit_time
    return transition


def state(name, clip, transitions=(), behaviours=()):
    s = {"name": name, "clip": asset("Clips/" + clip), "transitions": list(transitions)}
    if behaviours:
        s["behaviours"] = [asset(b) for b in behaviours]
    return s


def controller():
    walking = when("walking")
    proud, plain = when("walk_style", "Greater", 1.5), when("walk_style", "Less", 1.5)
    start_walk = [to("Walk", [walking, plain]), to("WalkProud", [walking, proud])]
    base_states = [
        state("Idle", "Idle", start_walk + [to("InAir", [when("in_air")], 0.1)]),
        state("Walk", "Walk", [to("Idle", [when("walking", "IfNot")], 0.2), to("WalkProud", [proud], 0.3),
                               to("InAir", [when("in_air")], 0.1)]),
        state("WalkProud", "WalkProud", [to("Idle", [when("walking", "IfNot")], 0.2), to("Walk", [plain], 0.3),
                                         to("InAir", [when("in_air")], 0.1)]),
        state("Ready", "Ready", start_walk),
        state("Crouch", "Crouch", start_walk),
        state("Crash", "Crash", start_walk),
        state("InAir", "InAir", [to("Walk", [when("in_air", "IfNot"), walking, plain], 0.1),
                                 to("WalkProud", [when("in_air", "IfNot"), walking, proud], 0.1),
                                 to("Idle", [when("in_air", "IfNot"), when("walking", "IfNot")], 0.1)]),
        state("Land", "Land", [to("Walk", [walking, plain], 0.1, exit_time=0.95),
                               to("WalkProud", [walking, proud], 0.1, exit_time=0.95),
                               to("Idle", [when("walking", "IfNot")], 0.15, exit_time=0.95)]),
        state("StandAndLoose", "StandAndLoose", start_walk),
        state("BonusRun", "BonusRun"),
        state("Climb", "Climb"),
        state("Celebrate", "Celebrate"),
        state("Death", "Death"),
    ]
    any_state = [dict(to(dest, [when(trigger)], 0.12), canTransitionToSelf=False) for trigger, dest in [
        ("ready", "Ready"), ("idle", "Idle"), ("crouch", "Crouch"), ("slide", "Crash"), ("land", "Land"),
        ("climb", "Climb"), ("interaction_loose", "StandAndLoose"), ("bonus_run", "BonusRun"),
        ("celebrate", "Celebrate")]]
    upper_states = [
        {"name": "Empty", "transitions": []},
        state("win", "Win", [to("Empty", [], 0.2, exit_time=1.0)], ["PlayerSMB"]),
        state("loose", "Loose", [to("Empty", [], 0.2, exit_time=1.0)], ["PlayerSMB"]),
    ]
    parameters = [{"name": n, "type": "Bool"} for n in ("walking", "in_air")]
    parameters += [{"name": "walk_style", "type": "Int"}]
    parameters += [{"name": n, "type": "Float"} for n in ("vertical_velocity", "bonus_run_speed", "bonus_run_blend")]
    parameters += [{"name": n, "type": "Trigger"} for n in (
        "ready", "idle", "crouch", "climb", "slide", "land", "interaction_loose", "bonus_run", "celebrate")]
    return {"asset": "AnimatorController", "fields": {"parameters": parameters, "layers": [
        {"name": "Base Layer", "defaultState": "Idle", "states": base_states, "anyStateTransitions": any_state},
        {"name": "UpperBody", "defaultWeight": 0, "defaultState": "Empty", "states": upper_states},
    ]}}


def name_hash(name):
    """The engine's NameHash: 32-bit FNV-1a over the UTF-8 bytes, as a signed int."""
    h = 2166136261
    for byte in name.encode("utf-8"):
        h = ((h ^ byte) * 16777619) & 0xFFFFFFFF
    return h - (1 << 32) if h >= 1 << 31 else h


def state_tables(animator_controller):
    """Each layer's states by short-name hash, so a model swap can replay the state the old model was in."""
    layers = animator_controller["fields"]["layers"]
    return [{"index": i, "states": [{"hash": name_hash(st["name"]), "name": st["name"]} for st in layer["states"]]}
            for i, layer in enumerate(layers)]


def main():
    fx_content.write_assets()
    for name, fields in MESHES.items():
        write("Meshes/" + name, {"asset": "MeshAsset", "fields": fields})
    for name, fields in MATERIALS.items():
        write("Materials/" + name, {"asset": "Material", "fields": fields})
    for index, (title, min_wealth, _) in enumerate(TIERS):
        write("Tiers/Tier" + str(index), {"asset": "EarningsLevelData", "fields": {"title": title, "minWealth": min_wealth}})
    for name, (length, loop, curves) in CLIPS.items():
        write("Clips/" + name, clip_document(length, loop, curves))
    write("PlayerSMB", {"asset": "PlayerSMB"})
    write("CharacterController", controller())
    write("PlayerColors", {"asset": "PlayerColors", "fields": {"playerMaterial": asset("Materials/SkinMedium")}})
    write("Male", character("Male", female=False))
    write("Female", character("Female", female=True))


if __name__ == "__main__":
    main()
