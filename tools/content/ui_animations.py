"""Animation blocks of the screens: clips and one-state controllers written
beside the templates, and the key lists they are made of."""

from content_json import write


def steady(t0, t1, value):
    """Keys holding value from t0 to t1 (flat tangents, so nothing overshoots)."""
    return [[t0, value, 0, 0], [t1, value, 0, 0]]


def shown_between(start, end, length, step=0.001):
    """An "active" curve: on from start to end, off elsewhere in 0..length."""
    keys = []
    if start > 0:
        keys += steady(0, start - step, 0)
    keys += steady(start, end - step if end < length else length, 1)
    if end < length:
        keys += steady(end, length, 0)
    return keys


def pop(path, length, peak=1.12, start=0.6):
    """Scale curves of a pop-in: from start past peak to 1 within 0.3 s, then held."""
    keys = [[0, start], [0.18, peak], [0.3, 1, 0, 0]]
    if length > 0.3:
        keys.append([length, 1, 0, 0])
    return [{"path": path, "property": "localScale." + axis, "curve": keys} for axis in "xy"]


def clip(path, length, curves, events=(), loop=False):
    fields = {"length": length, "curves": curves}
    if loop:
        fields["loop"] = True
    if events:
        fields["events"] = [{"time": time, "function": function} for time, function in events]
    write(path, {"asset": "AnimationClip", "fields": fields})


def one_state_controller(path, state, clip_path):
    """A controller that plays one clip from its start whenever its animator starts over."""
    write(path, {"asset": "AnimatorController", "fields": {"layers": [{
        "name": "Base Layer", "defaultState": state, "states": [{"name": state, "clip": {"asset": clip_path}}]}]}})
