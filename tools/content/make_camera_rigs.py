#!/usr/bin/env python3
"""Writes the two run camera rigs (Standard, Closer), their blends and the rig
collection under content/Resources/Cameras/.
Run from anywhere: python3 tools/content/make_camera_rigs.py

Both rigs hold the same twelve cameras under the same names (the blend table
matches cameras by name), bound to the rig's four target points. Offsets are
in the frame of the camera's follow target: +z down the track, +y up. The
views are framed for a portrait phone (about 9:19.5, so the horizontal view is
narrow): the runner sits in the lower third with the track ahead above it and
the whole 6-unit track width in view.
"""

import content_json

FIELD_OF_VIEW = 60
NEAR_CLIP = 0.3
FAR_CLIP = 300  # fogged worlds pull it in to their fog end

# Priorities: a later run event's camera outranks the cameras still on under
# it (the follow-mix camera stays on under the crash, goal and ride cameras).
PRIORITY = {
    "startCam": 10,
    "followMixCam": 10,
    "bonusFollowCam": 10,
    "boardFollowCam": 15,
    "crashCam": 20,
    "stackCam": 30,
    "gameDoneCam": 40,
    "playerWinEnterCam": 40,
    "playerWinCam": 40,
    "bonusGoalIdleCam": 40,
    "playerWinGameDoneCam": 50,
    "shopCam": 60,
}

# Per rig: the look-ahead point the run views aim at, and the camera offsets.
RIGS = {
    "Standard": {
        "lookAhead": 14.0,
        "close": [0, 7.5, -10],
        "wide": [0, 12, -14.5],
        "start": [0, 6, -8.5],
        "board": [0, 7, -9.5],
        "crash": [1.8, 3.8, -6.5],
        "stack": [-3, 2.5, -9],
        "gameDone": [1.5, 3.2, 6.5],
        "winEnter": [-5, 4, -7],
        "win": [0, 5.5, -13],
        "winGameDone": [3, 7, 12],
        "bonusFollow": [0, 8, -11],
        "bonusGoalIdle": [0, 4.5, 8],
        "shop": [2.5, 2.6, 5.5],
    },
    "Closer": {
        "lookAhead": 12.0,
        "close": [0, 6, -8.5],
        "wide": [0, 10, -12.5],
        "start": [0, 5, -7.5],
        "board": [0, 6, -8.5],
        "crash": [1.5, 3.2, -5.5],
        "stack": [-2.5, 2.2, -8],
        "gameDone": [1.2, 2.8, 5.5],
        "winEnter": [-4.2, 3.4, -6],
        "win": [0, 4.8, -11],
        "winGameDone": [2.5, 6, 10.5],
        "bonusFollow": [0, 6.8, -9.5],
        "bonusGoalIdle": [0, 3.8, 7],
        "shop": [2.2, 2.3, 5],
    },
}

# Seconds to cover most of a gap, per axis of the target's frame (sideways, up, along).
RUN_DAMPING = [0.45, 0.3, 0.15]
SOFT_DAMPING = [0.8, 0.6, 0.6]


def lens():
    return {"fieldOfView": FIELD_OF_VIEW, "nearClip": NEAR_CLIP, "farClip": FAR_CLIP}


def shot(name, offset, follow, look_at, damping, aim_damping=0.3, active=False, priority=None):
    fields = {
        "follow": {"ref": follow},
        "lookAt": {"ref": look_at},
        "body": {"kind": "Transposer", "binding": "LockToTargetWithWorldUp", "followOffset": offset,
                 "damping": damping},
        "aim": {"kind": "LookAt", "headingDamping": aim_damping, "pitchDamping": aim_damping},
        "useLens": True,
        "lens": lens(),
    }
    if priority is not None:
        fields = {"priority": priority, **fields}
    camera = {"name": name, "components": [{"type": "VirtualCamera", "id": name, "fields": fields}]}
    if not active:
        camera = {"name": name, "active": False, "components": camera["components"]}
    return camera


def run_camera(name, offset, follow, look_at, damping, **kwargs):
    return shot(name, offset, follow, look_at, damping, priority=PRIORITY[name], **kwargs)


def rig(name, r):
    follow_mix = {
        "name": "followMixCam",
        "active": False,
        "components": [
            {"type": "MixingCamera", "fields": {"priority": PRIORITY["followMixCam"], "weights": [1, 0]}},
            {"type": "PelkoMixCam", "id": "followMixCam", "fields": {"smoothTime": 0.6}},
        ],
        "children": [
            # Child 0: the low close view of a small pile; child 1: the high wide view of a tall one.
            shot("closeView", r["close"], "followTarget", "lookAhead", RUN_DAMPING, active=True),
            shot("wideView", r["wide"], "followTarget", "lookAhead", RUN_DAMPING, active=True),
        ],
    }
    cameras = [
        run_camera("startCam", r["start"], "followTarget", "lookAhead", RUN_DAMPING, active=True),
        follow_mix,
        run_camera("boardFollowCam", r["board"], "followTarget", "boardLookAt", RUN_DAMPING, aim_damping=0.6),
        run_camera("crashCam", r["crash"], "stackTarget", "stackTarget", RUN_DAMPING),
        run_camera("stackCam", r["stack"], "stackTarget", "stackTarget", [0.3, 0.15, 0.2]),
        run_camera("gameDoneCam", r["gameDone"], "stackTarget", "stackTarget", SOFT_DAMPING),
        run_camera("playerWinEnterCam", r["winEnter"], "playerWinTarget", "playerWinTarget", SOFT_DAMPING),
        run_camera("playerWinCam", r["win"], "playerWinTarget", "playerWinTarget", SOFT_DAMPING, aim_damping=0.5),
        run_camera("playerWinGameDoneCam", r["winGameDone"], "playerWinTarget", "playerWinTarget", SOFT_DAMPING),
        run_camera("bonusFollowCam", r["bonusFollow"], "followTarget", "lookAhead", RUN_DAMPING),
        run_camera("bonusGoalIdleCam", r["bonusGoalIdle"], "stackTarget", "stackTarget", SOFT_DAMPING),
        run_camera("shopCam", r["shop"], "followTarget", "stackTarget", SOFT_DAMPING),
    ]
    targets = [
        {"name": "followTarget", "id": "followTarget",
         "children": [{"name": "lookAhead", "id": "lookAhead", "transform": {"position": [0, 0, r["lookAhead"]]}}]},
        {"name": "boardLookAt", "id": "boardLookAt"},
        {"name": "stackTarget", "id": "stackTarget"},
        {"name": "playerWinTarget", "id": "playerWinTarget"},
    ]
    system = {"type": "CameraSystem", "fields": {
        **{field: {"ref": field} for field in PRIORITY},
        **{target: {"ref": target} for target in ["followTarget", "boardLookAt", "stackTarget", "playerWinTarget"]},
        "variables": {"asset": "Tuning/Variables"},
        "defaultBlend": {"style": "EaseInOut", "duration": 0.7},
        "blends": {"asset": "Cameras/Blends"},
    }}
    return {"template": {"name": "CameraSystem" + name, "components": [system], "children": targets + cameras}}


def ease(duration):
    return {"style": "EaseInOut", "duration": duration}


def blends():
    cut = {"style": "Cut", "duration": 0}
    rules = [
        # A crash should hit at once; leaving it eases back to the run.
        ("*", "crashCam", cut),
        ("crashCam", "*", ease(0.6)),
        # A new level starts under the transition mask: no sweep from the last level's end.
        ("shopCam", "startCam", ease(0.7)),
        ("*", "startCam", cut),
        ("startCam", "followMixCam", ease(1.0)),
        ("startCam", "bonusFollowCam", ease(1.0)),
        ("startCam", "shopCam", ease(0.7)),
        ("*", "boardFollowCam", ease(0.8)),
        ("boardFollowCam", "followMixCam", ease(0.8)),
        ("*", "stackCam", ease(0.8)),
        ("*", "gameDoneCam", ease(1.0)),
        ("*", "playerWinEnterCam", ease(0.8)),
        ("playerWinEnterCam", "playerWinCam", ease(1.0)),
        ("*", "playerWinGameDoneCam", ease(1.0)),
        ("*", "bonusGoalIdleCam", ease(1.0)),
        ("bonusGoalIdleCam", "bonusFollowCam", ease(0.8)),
    ]
    return {"asset": "CameraBlendTable",
            "fields": {"rules": [{"from": f, "to": t, "blend": b} for f, t, b in rules]}}


def collection():
    return {"asset": "CameraSystemCollection", "fields": {
        "standard": {"template": "Cameras/CameraSystemStandard"},
        "closer": {"template": "Cameras/CameraSystemCloser"},
    }}


def write(name, document):
    content_json.write("Cameras/" + name, document, indent=2)


def main():
    for name, r in RIGS.items():
        write("CameraSystem" + name, rig(name, r))
    write("Blends", blends())
    write("CameraSystemCollection", collection())


if __name__ == "__main__":
    main()
