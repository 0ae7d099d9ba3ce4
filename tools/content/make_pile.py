#!/usr/bin/env python3
"""Writes the money pile (bill model, pile template with its layout, money
effects), the floating money and investment popups under
content/Resources/Pile/, and the named sound effects under
content/Resources/Audio/Sfx/. Run from anywhere: python3 tools/content/make_pile.py

The sound clips themselves (OGG) are made by tools/make_sounds.cpp (see
sound_variants.py for the second variant's):
  /tmp/make_sounds --sfx content/Resources/Audio/Sfx/Clips 1
"""

from content_json import asset, write
import fluffy_money
import make_pickups
import sound_variants

# Every named sound the runner, its pile and its behaviours play, with the
# audio kit's loop mode (0 once, 1 looped) and volume.
SOUNDS = {
    "pickup": (0, 0.8), "lose": (0, 0.9), "pile_grow": (0, 0.35), "pile_shrink": (0, 0.45),
    "upgrade": (0, 1.0), "downgrade": (0, 1.0), "stock_invest": (0, 0.9), "stock_win": (0, 1.0),
    "stock_lose": (0, 1.0), "crash_slide": (1, 0.7), "player_death": (0, 1.0), "tax": (0, 0.9),
    "vehicle_reached": (0, 1.0),
}
# Small pitch variation keeps repeated sounds from sounding mechanical.
RANDOM_PITCH = {"pickup": 0.08, "pile_grow": 0.1, "pile_shrink": 0.1, "lose": 0.05}

GAIN = [0.3, 0.85, 0.35, 1]
LOSS = [0.95, 0.25, 0.3, 1]


def renderer(mesh, material):
    return {"type": "MeshRenderer", "fields": {"mesh": asset(mesh), "material": asset(material)}}


def materials():
    write("Pile/Materials/Bill", {"asset": "Material", "fields": {
        "color": [0.45, 0.84, 0.4, 1], "rimColor": [0.9, 1, 0.9, 1], "rimStrength": 0.35}})
    write("Pile/Materials/BillCore", {"asset": "Material", "fields": {"color": [0.13, 0.44, 0.22, 1]}})
    write("Pile/Materials/Band", {"asset": "Material", "fields": {
        "color": [0.98, 0.9, 0.62, 1], "rimColor": [1, 1, 0.9, 1], "rimStrength": 0.25}})
    write("Pile/Materials/Gain", {"asset": "Material", "fields": {"color": GAIN, "shading": "Unlit",
                                                                  "blend": "Transparent"}})
    write("Pile/Materials/Loss", {"asset": "Material", "fields": {"color": LOSS, "shading": "Unlit",
                                                                  "blend": "Transparent"}})
    write("Pile/Meshes/Bill", {"asset": "MeshAsset", "fields": {"primitive": "Box", "size": [1, 1, 1]}})
    fluffy_money.write_mesh()


# One bill before the pile's moneyScale, its long side along the runner's back
# (z), 0.13 high per layer (the pile's spacing). The light body is thinner than a
# layer and tops a darker, slightly smaller core that fills the layer, so a stack
# reads as bills with seams between them; the paper band wraps it across.
BILL_BODY = ([0, 0.02, 0], [0.62, 0.085, 0.9])
BILL_CORE = ([0, -0.005, 0], [0.56, 0.13, 0.84])
BILL_BAND = ([0, 0.02, 0], [0.64, 0.09, 0.2])


def bill_part(name, placement, material, ident=None):
    position, scale = placement
    part = {"name": name, "transform": {"position": position, "scale": scale},
            "components": [renderer("Pile/Meshes/Bill", material)]}
    if ident:
        part["id"] = ident
    return part


def bill():
    write("Pile/Money", {"template": {"name": "Money", "components": [
        {"type": "MoneyPlayer", "fields": {"meshRenderer": {"ref": "body"}}}], "children": [
        fluffy_money.fluffed(bill_part("Body", BILL_BODY, "Pile/Materials/Bill", ident="body")),
        bill_part("Core", BILL_CORE, "Pile/Materials/BillCore"),
        fluffy_money.fluffed(bill_part("Band", BILL_BAND, "Pile/Materials/Band"))]}})


def pile():
    # The runner's pile, on its back: bills 0.31 wide (narrower than the torso, so
    # its sides and the arms stay in view from behind), stacked 0.065 apart. The
    # merged part is a mesh batch with the bills' material and no mesh of its
    # own: the pile gives it the bills' mesh and their transforms.
    write("Pile/MoneyPile", {"template": {"name": "MoneyPile", "components": [{"type": "MoneyPile", "fields": {
        "growSfx": asset("Audio/Sfx/pile_grow"), "shrinkSfx": asset("Audio/Sfx/pile_shrink"),
        "variables": asset("Tuning/Variables"), "pileMesh": {"ref": "pileMesh"},
        "combineMonies": True, "pilePartBufferSize": 20,
        "moneySize": [0.66, 0.13, 0.94], "layerSize": {"x": 1, "y": 1}, "moneyScale": 0.5,
        "preallocatedBills": 64, "maxBillCount": 600}}], "children": [
        {"name": "PileMesh", "id": "pileMesh", "components": [
            {"type": "MeshBatch", "fields": {"material": asset("Pile/Materials/Bill")}},
            fluffy_money.replacer()]},
        # A faint blob under the pile where it overhangs the runner's back; none off the track.
        {"name": "Shadow", "components": [{"type": "ContactShadow", "fields": {
            "ground": "SplineFloor", "size": [0.4, 0.55], "opacity": 0.25, "fadeHeight": 4.0}}]}]}})


def effect(name, color, material, speed, count):
    write("Pile/" + name, {"template": {"name": name, "components": [
        {"type": "ParticleSystem", "fields": {
            "looping": False, "duration": 0.3, "emissionRate": 0, "bursts": [{"time": 0, "count": count}],
            "startLifetime": [0.3, 0.55], "startSpeed": speed, "startSize": [0.08, 0.16], "startColor": color,
            "shape": "Sphere", "shapeRadius": 0.1, "maxParticles": 40,
            "sizeOverLifetime": [[0, 1], [1, 0]], "material": asset(material)}},
        {"type": "MoneyEffect", "fields": {"lifetime": 0.8}}]}})


def popup_clips():
    # The popup rises and swells, then hides; the text child is hidden at rest.
    write("Pile/Clips/PopupHidden", {"asset": "AnimationClip", "fields": {"length": 0.1, "curves": [
        {"path": "Text", "property": "active", "curve": [[0, 0], [0.1, 0]]}]}})
    write("Pile/Clips/PopupPlay", {"asset": "AnimationClip", "fields": {"length": 0.8, "curves": [
        {"path": "Text", "property": "active", "curve": [[0, 1, 0, 0], [0.79, 1, 0, 0], [0.8, 0, 0, 0]]},
        {"path": "Text", "property": "localPosition.y", "curve": [[0, 0, 0, 0], [0.8, 0.9, 0, 0]]},
        {"path": "Text", "property": "localScale.x", "curve": [[0, 0.4], [0.12, 1.2], [0.25, 1], [0.8, 0.9]]},
        {"path": "Text", "property": "localScale.y", "curve": [[0, 0.4], [0.12, 1.2], [0.25, 1], [0.8, 0.9]]}]}})
    for result, shown, hidden in (("Win", "Win", "Loose"), ("Loose", "Loose", "Win")):
        write("Pile/Clips/Invest" + result, {"asset": "AnimationClip", "fields": {"length": 1.2, "curves": [
            {"path": shown, "property": "active", "curve": [[0, 1, 0, 0], [1.19, 1, 0, 0], [1.2, 0, 0, 0]]},
            {"path": hidden, "property": "active", "curve": [[0, 0], [1.2, 0]]},
            {"path": shown, "property": "localPosition.y", "curve": [[0, 0, 0, 0], [1.2, 0.6, 0, 0]]},
            {"path": shown, "property": "localScale.x", "curve": [[0, 0.5], [0.15, 1.3], [0.3, 1], [1.2, 1]]},
            {"path": shown, "property": "localScale.y", "curve": [[0, 0.5], [0.15, 1.3], [0.3, 1], [1.2, 1]]}]}})
    write("Pile/Clips/InvestHidden", {"asset": "AnimationClip", "fields": {"length": 0.1, "curves": [
        {"path": "Win", "property": "active", "curve": [[0, 0], [0.1, 0]]},
        {"path": "Loose", "property": "active", "curve": [[0, 0], [0.1, 0]]}]}})


def controllers():
    play = {"destination": "Play", "conditions": [{"parameter": "play", "mode": "If"}], "duration": 0}
    write("Pile/PopupController", {"asset": "AnimatorController", "fields": {
        "parameters": [{"name": "play", "type": "Trigger"}],
        "layers": [{"name": "Base Layer", "defaultState": "Hidden", "states": [
            {"name": "Hidden", "clip": asset("Pile/Clips/PopupHidden")},
            {"name": "Play", "clip": asset("Pile/Clips/PopupPlay"), "transitions": [
                {"destination": "Hidden", "hasExitTime": True, "exitTime": 1, "duration": 0}]}],
            "anyStateTransitions": [play]}]}})
    back = {"destination": "Hidden", "hasExitTime": True, "exitTime": 1, "duration": 0}
    write("Pile/InvestController", {"asset": "AnimatorController", "fields": {
        "parameters": [{"name": "win", "type": "Trigger"}, {"name": "loose", "type": "Trigger"}],
        "layers": [{"name": "Base Layer", "defaultState": "Hidden", "states": [
            {"name": "Hidden", "clip": asset("Pile/Clips/InvestHidden")},
            {"name": "Win", "clip": asset("Pile/Clips/InvestWin"), "transitions": [back]},
            {"name": "Loose", "clip": asset("Pile/Clips/InvestLoose"), "transitions": [back]}],
            "anyStateTransitions": [
                {"destination": "Win", "conditions": [{"parameter": "win", "mode": "If"}], "duration": 0},
                {"destination": "Loose", "conditions": [{"parameter": "loose", "mode": "If"}], "duration": 0}]}]}})


def text(name, color, size, active=False, position=(0, 0, 0)):
    obj = {"name": name, "transform": {"position": list(position)}, "components": [{"type": "TextMesh", "fields": {
        "text": "", "characterSize": size, "color": color}}]}
    if not active:
        obj["active"] = False
    return obj


def popups():
    def popup(name, color, x):
        return {"name": name, "id": name.lower(), "transform": {"position": [x, 0, 0]}, "components": [
            {"type": "Animator", "fields": {"controller": asset("Pile/PopupController")}},
            {"type": "PickupFeedbackAnimator"}], "children": [text("Text", color, 0.45)]}

    write("Pile/MoneyPickupFeedback", {"template": {"name": "MoneyPickupFeedback", "components": [
        {"type": "MoneyPickupFeedback", "fields": {"addAnimator": {"ref": "add"},
                                                    "subtractAnimator": {"ref": "subtract"}}}], "children": [
        popup("Add", GAIN, 0.35), popup("Subtract", LOSS, -0.35)]}})
    write("Pile/PlayerInvestFeedback", {"template": {"name": "PlayerInvestFeedback", "components": [
        {"type": "Animator", "fields": {"controller": asset("Pile/InvestController")}},
        {"type": "PlayerInvestFeedback", "fields": {"win": {"ref": "win"}, "loose": {"ref": "loose"}}}], "children": [
        dict(text("Win", GAIN, 0.6), id="win"), dict(text("Loose", LOSS, 0.6), id="loose")]}})


def sounds():
    for name, (loop_mode, volume) in SOUNDS.items():
        write("Audio/Sfx/Clips/" + name, {"asset": "AudioClip", "fields": {"file": name + ".ogg"}})
        write("Audio/Sfx/" + name, {"asset": "AudioSfx", "fields": {
            "loopMode": loop_mode,
            "clips": [{"clip": asset("Audio/Sfx/Clips/" + name), "volume": volume,
                       "randomPitch": RANDOM_PITCH.get(name, 0)}]}})
    sound_variants.write_variants()  # the two groups, the remote's variants


def main():
    materials()
    bill()
    pile()
    effect("FxMoneyPickup", GAIN, "Pile/Materials/Gain", [1.5, 3], 6)
    effect("FxMoneyLoose", LOSS, "Pile/Materials/Loss", [2, 4], 8)
    popup_clips()
    controllers()
    popups()
    sounds()


if __name__ == "__main__":
    main()
