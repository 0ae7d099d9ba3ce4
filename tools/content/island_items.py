"""The island's item spots and camera, for the island template (make_finish.py): one
BuyableItemInstance per catalogue item (make_items.py), each with the item's low-poly model and
its unlock-video marker, laid out so that the bought items make a little resort, and the
island's orbiting camera.

Island space: y 0 is the top of the lawn (radius 11), the beach ring lies 0.2 lower out to 13, the
sea 1.5 lower; -z faces the finish track (the landing pad lies at z -7) and the camera's authored
heading. Models face +z, so the spots on land turn them round to face the camera."""

from content_json import asset, instance

ITEMS = "Meta/Items/"
MODELS = "Meta/Models/"
LAND, BEACH, SEA = 0.0, -0.2, -1.5
# The unlock-video marker: a green disc with a play sign floating over the empty spot.
MARKER_GREEN = [0.10, 0.62, 0.30, 1]
MARKER_PLACEMENT = "IslandItem"
LAYER_UI = 5  # the marker's tap box takes part in no contact of the run
CAMERA_OFFSET = (0, 24, -33)  # the island camera behind and above the follow target
CAMERA_TILT = 36  # degrees the camera looks down: atan(24 / 33)

# key: (position, yaw, scale). The big houses stand at the back, the pool and bar in the middle,
# beach things around the pad, the boats and the jetty on the water to the sides.
SPOTS = {
    "Villa": ((0.0, LAND, 6.8), 180, 1.5),
    "BeachHouse": ((-5.8, LAND, 5.6), 200, 1.45),
    "Hut": ((5.8, LAND, 6.0), 160, 1.4),
    "Windmill": ((-3.1, LAND, 9.6), 190, 1.4),
    "Lighthouse": ((-8.4, BEACH, 9.6), 210, 1.4),
    "Balloon": ((8.3, LAND, 4.6), 160, 1.35),
    "Pool": ((-4.2, LAND, 1.6), 180, 1.4),
    "GoldStatue": ((0.0, LAND, -1.6), 180, 1.5),
    "BeachBar": ((4.4, LAND, 1.4), 175, 1.4),
    "FruitStand": ((6.4, LAND, -2.8), 140, 1.4),
    "Palm": ((-5.8, LAND, -1.8), 0, 1.5),
    "Parasol": ((-4.6, LAND, -5.0), 0, 1.5),
    "Lounger": ((-5.2, LAND, -7.6), 200, 1.5),
    "TikiTorch": ((-3.6, LAND, -9.0), 0, 1.4),
    "TreasureChest": ((5.4, LAND, -7.8), 150, 1.5),
    "Jetty": ((5.0, BEACH, 11.6), 0, 1.5),
    "RowingBoat": ((7.8, SEA, 13.6), 20, 1.5),
    "Speedboat": ((9.2, SEA, 11.0), 120, 1.5),
    "Yacht": ((-2.5, SEA, 16.2), 90, 1.5),
}


def marker(spot_id, yaw):
    """The spot's video button: a floating disc turned back from the spot's yaw and tilted up, so that it
    faces the camera at its authored heading; a tap on it (its trigger box) plays the video."""
    return {"name": "Video", "layer": LAYER_UI, "transform": {"position": [0, 1.4, 0], "rotation": [CAMERA_TILT, -yaw, 0],
                                           "scale": [1.3, 1.3, 1.3]}, "components": [
        {"type": "BoxCollider", "fields": {"isTrigger": True, "size": [1.4, 1.4, 0.3]}},
        {"type": "RewardedVideoButton", "fields": {
            "placement": MARKER_PLACEMENT,
            "onRewarded": {"calls": [{"target": {"ref": spot_id}, "method": "OnRVRewarded"}]}}}], "children": [
        {"name": "Disc", "components": [{"type": "SpriteRenderer", "fields": {
            "sprite": asset("UI/Sprites/Disc"), "color": MARKER_GREEN}}]},
        {"name": "Play", "transform": {"position": [0.06, 0, -0.01]}, "components": [
            {"type": "SpriteRenderer", "fields": {"sprite": asset("UI/Sprites/Play"), "color": [1, 1, 1, 1]}}]},
    ]}


def spot(key):
    position, yaw, scale = SPOTS[key]
    spot_id = "spot" + key
    return {"name": "Spot" + key,
            "transform": {"position": list(position), "rotation": [0, yaw, 0], "scale": [scale] * 3},
            "components": [{"type": "BuyableItemInstance", "id": spot_id, "fields": {
                "item": asset(ITEMS + key), "metaData": asset("Meta/MetaData")}}],
            "children": [instance(MODELS + key, name="Model"), marker(spot_id, yaw)]}


def spots(keys):
    """The spots of these catalogue keys, in catalogue order; every key must have a place."""
    missing = [key for key in keys if key not in SPOTS]
    if missing:
        raise SystemExit("island_items.py: no spot for " + ", ".join(missing))
    return [spot(key) for key in keys]


def camera():
    """The island's orbiting camera (off until the island is focused), above the front beach looking
    at the island's middle. Its priority is above every run camera's."""
    return [
        {"name": "CameraTarget", "id": "islandCamTarget"},
        {"name": "CameraLook", "transform": {"position": [0, 0, 0.5]}, "id": "islandCamLook"},
        {"name": "IslandCam", "active": False, "components": [{"type": "VirtualCamera", "id": "islandCam", "fields": {
            "priority": 100, "follow": {"ref": "islandCamTarget"}, "lookAt": {"ref": "islandCamLook"},
            "body": {"kind": "OrbitalTransposer", "binding": "LockToTargetWithWorldUp",
                     "followOffset": list(CAMERA_OFFSET), "damping": [0.6, 0.6, 0.6]},
            "aim": {"kind": "LookAt", "headingDamping": 0.3, "pitchDamping": 0.3},
            "useLens": True, "lens": {"fieldOfView": 50, "nearClip": 0.3, "farClip": 300}}}]},
    ]
