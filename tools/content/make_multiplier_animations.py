#!/usr/bin/env python3
"""Writes the animator controllers and clips of the end-of-level multiplier
blocks (content/Resources/UI/Multipliers/): the pop-in of a block, the pulse
of a video button, the wheel needle's tick, the tap-time marker with the zone
under it lit, and the bonus needle's swing with the zone it points at lit.
The geometry comes from ui_multipliers.py."""

from content_json import write
from ui_multipliers import ANIMATIONS, SIDE_ANGLE, SWING, TAP_ZONE_WIDTH, TAP_ZONES

# A sweep of the tap-time marker from one end of the bar to the other, and of the bonus needle
# from one side to the other, in seconds.
MARKER_SWEEP = 1.0
NEEDLE_SWEEP = 0.7
# How long an active flag takes to flip (it flips at the middle).
FLIP = 0.002


def clip(name, length, curves, loop=False):
    write(ANIMATIONS + name, {"asset": "AnimationClip", "fields": {
        "length": length, "loop": loop, "curves": [
            {"path": path, "property": prop, "curve": keys} for path, prop, keys in curves]}})


def controller(name, states, parameters=(), any_state=()):
    write(ANIMATIONS + name, {"asset": "AnimatorController", "fields": {
        "parameters": [{"name": p, "type": "Trigger"} for p in parameters],
        "layers": [{"name": "Base Layer", "defaultState": states[0]["name"], "states": states,
                    "anyStateTransitions": list(any_state)}]}})


def state(name, clip_name, transitions=()):
    return {"name": name, "clip": {"asset": ANIMATIONS + clip_name}, "transitions": list(transitions)}


def linear(points):
    """Keys through the points, straight lines between them."""
    keys = []
    for i, (t, v) in enumerate(points):
        slope_in = (v - points[i - 1][1]) / (t - points[i - 1][0]) if i > 0 else 0.0
        slope_out = (points[i + 1][1] - v) / (points[i + 1][0] - t) if i + 1 < len(points) else 0.0
        keys.append([round(t, 5), round(v, 4), round(slope_in, 4), round(slope_out, 4)])
    return keys


def switched(intervals, length):
    """1 inside the (start, end) intervals of [0, length], 0 elsewhere."""
    points = []
    for start, end in intervals:
        if start > 0:
            points += [[start - FLIP, 0], [start, 1]]
        else:
            points += [[0, 1]]
        if end < length:
            points += [[end, 1], [end + FLIP, 0]]
        else:
            points += [[length, 1]]
    if points[0][0] > 0:
        points.insert(0, [0, 0])
    if points[-1][0] < length:
        points.append([length, 0])
    return [[round(t, 5), v] for t, v in points]


def along(points, t):
    """The value of the straight lines through the points at time t."""
    for (t0, v0), (t1, v1) in zip(points, points[1:]):
        if t <= t1:
            return v0 + (v1 - v0) * (t - t0) / (t1 - t0)
    return points[-1][1]


def while_inside(points, low, high):
    """The (start, end) spans of the points' time in which their lines are within [low, high],
    to the millisecond."""
    spans, start = [], None
    length = points[-1][0]
    steps = round(length * 1000)
    for step in range(steps + 1):
        t = step / 1000
        inside = low <= along(points, t) <= high
        if inside and start is None:
            start = t
        if not inside and start is not None:
            spans.append((start, t))
            start = None
        if inside and spans and start == t and t - spans[-1][1] <= 0.0015:  # a rounding gap at a turn
            start = spans.pop()[0]
    if start is not None:
        spans.append((start, length))
    return spans


def pop_in():
    grow = [[0, 0.6], [0.18, 1.08], [0.3, 1.0]]
    clip("PopInClip", 0.3, [("", "localScale.x", grow), ("", "localScale.y", grow)])
    controller("PopIn", [state("Pop", "PopInClip")])


def button_pulse():
    pulse = [[0, 1.0], [0.45, 1.06], [0.9, 1.0]]
    clip("ButtonPulseClip", 0.9, [("", "localScale.x", pulse), ("", "localScale.y", pulse)], loop=True)
    controller("ButtonPulse", [state("Pulse", "ButtonPulseClip")])


def needle_tick():
    clip("NeedleRest", 0.1, [("", "localEulerAngles.z", [[0, 0], [0.1, 0]])])
    clip("NeedleTickClip", 0.16, [("", "localEulerAngles.z", [[0, 0], [0.05, 16], [0.16, 0]])])
    controller("NeedleTick", [
        state("Rest", "NeedleRest"),
        state("Tick", "NeedleTickClip", [{"destination": "Rest", "hasExitTime": True, "exitTime": 1.0,
                                          "duration": 0}]),
    ], parameters=["tick"], any_state=[{"destination": "Tick", "duration": 0,
                                        "conditions": [{"parameter": "tick", "mode": "If"}]}])


def tap_time_marker():
    period = 2 * MARKER_SWEEP
    half_bar = TAP_ZONE_WIDTH * len(TAP_ZONES) / 2
    sweep = [[0, -half_bar], [MARKER_SWEEP, half_bar], [period, -half_bar]]
    curves = [("Bar/Marker", "anchoredPosition.x", linear(sweep))]
    for index in range(len(TAP_ZONES)):
        left = -half_bar + index * TAP_ZONE_WIDTH
        curves.append(("Bar/Zones/Zone %d/Lit" % (index + 1), "active",
                       switched(while_inside(sweep, left, left + TAP_ZONE_WIDTH - 0.001), period)))
    clip("TapTimeMarkerClip", period, curves, loop=True)
    controller("TapTimeMarker", [state("Sweep", "TapTimeMarkerClip")])


def bonus_needle_swing():
    period = 2 * NEEDLE_SWEEP
    # Starts leaning left (+SWING), swings right (-SWING) and back.
    swing = [[0, SWING], [NEEDLE_SWEEP, -SWING], [period, SWING]]
    curves = [("Dial/Needle", "localEulerAngles.z", linear(swing))]
    for name, low, high in (("Left", SIDE_ANGLE, SWING), ("Forward", -SIDE_ANGLE + 0.001, SIDE_ANGLE - 0.001),
                            ("Right", -SWING, -SIDE_ANGLE)):
        keys = switched(while_inside(swing, low, high), period)
        curves += [("Dial/%s/Lit Plate" % name, "active", keys), ("Dial/%s/Lit Label" % name, "active", keys)]
    clip("BonusNeedleSwingClip", period, curves, loop=True)
    controller("BonusNeedleSwing", [state("Swing", "BonusNeedleSwingClip")])


def main():
    pop_in()
    button_pulse()
    needle_tick()
    tap_time_marker()
    bonus_needle_swing()


if __name__ == "__main__":
    main()
