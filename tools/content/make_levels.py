#!/usr/bin/env python3
"""Writes the level content: the authored levels, the procedural and bonus
level templates and the level generator (content/Resources/Levels/). The
stock catalogue they name comes from make_stocks.py.

A level template is a root carrying the Level component with the level's
segment trees as its children. The content format has no nested templates, so
each segment tree is a copy of content/Resources/Segments/<Name>.json with its
ids (and the references to them) prefixed to stay unique in the level file.
Run it again after a segment changes.

Usage: tools/content/make_levels.py [content folder]   (default: content)
"""

import copy
import sys
from pathlib import Path

import content_json
from content_json import asset
from make_stocks import CATALOGUE, PLAIN_PAIRS, stock_path

CONTENT = Path(sys.argv[1] if len(sys.argv) > 1 else "content")
RESOURCES = str(CONTENT / "Resources")
GENERATOR = "Levels/LevelGenerator"


def project_path(resource_path):
    return f"Assets/Resources/{resource_path}.json"


def write(resource_path, document):
    content_json.write(resource_path, document, indent=2, resources=RESOURCES)


# ---- Levels ---------------------------------------------------------------------------

# Levels 1-5 are the first world, 6-10 the second. A name ending in "*" is built mirrored.
LEVELS = [
    ["Start", "Straight", "Invest", "CurveLeft", "Goal"],
    ["Start", "Keys", "CurveRight", "Invest", "Straight", "Goal"],
    ["Start", "Variants", "Invest", "SCurve", "CurveLeft*", "Goal"],
    ["Start", "ObstacleRun", "CurveRight", "Invest", "Keys", "Straight", "Goal"],
    ["Start", "Straight", "Invest", "SCurve*", "Variants", "Invest", "Goal"],
    ["Start", "Drop", "CurveLeft", "Invest", "ObstacleRun", "CurveRight", "Goal"],
    ["Start", "Variants*", "Invest", "Keys", "SCurve", "Straight", "Goal"],
    ["Start", "ObstacleRun", "Invest", "CurveRight*", "Drop", "Invest", "Straight", "Goal"],
    ["Start", "Keys", "SCurve", "Invest", "Variants", "CurveLeft", "ObstacleRun", "Goal"],
    ["Start", "CurveRight", "Invest", "Drop", "SCurve*", "Invest", "ObstacleRun", "Goal"],
]
BONUS_LEVEL = ["BonusStart", "Straight", "Keys", "Variants", "Straight", "BonusGoal"]
COLLECT_SEGMENTS = ["Straight", "CurveLeft", "CurveRight", "SCurve", "ObstacleRun", "Keys", "Variants", "Drop"]
JUMP_SEGMENTS = ["Jump"]


def load_segment(name):
    return content_json.read("Segments/" + name, resources=RESOURCES)["template"]


def prefixed(tree, prefix):
    """A copy of the tree whose ids and id references carry the prefix."""
    def walk(node):
        if isinstance(node, dict):
            return {key: (prefix + value if key in ("id", "ref") and isinstance(value, str) else walk(value))
                    for key, value in node.items()}
        if isinstance(node, list):
            return [walk(item) for item in node]
        return node
    return walk(copy.deepcopy(tree))


def level_template(name, component, segments, level_index):
    children, mirrored = [], []
    gate = 0
    for index, entry in enumerate(segments):
        segment = entry.rstrip("*")
        prefix = f"s{index}_"
        tree = prefixed(load_segment(segment), prefix)
        tree.setdefault("id", prefix + "root")
        if entry.endswith("*"):
            mirrored.append({"ref": tree["id"]})
        if segment == "Invest":
            # Authored stocks: the plain pairs in turn, the good one alternating sides.
            _, good, bads = PLAIN_PAIRS[(level_index + gate) % len(PLAIN_PAIRS)]
            sides = [good, bads[gate % len(bads)]]
            if (level_index + gate) % 2:
                sides.reverse()
            for component_entry in tree["components"]:
                if component_entry["type"] == "SegmentInvest":
                    fields = component_entry.setdefault("fields", {})
                    fields["left"] = asset(stock_path(sides[0]))
                    fields["right"] = asset(stock_path(sides[1]))
                    fields["stockManager"] = asset(CATALOGUE)
            gate += 1
        children.append(tree)
    fields = {"levelGenerator": asset(GENERATOR)}
    if mirrored:
        fields["mirroredSegments"] = mirrored
    return {"template": {"name": name, "components": [{"type": component, "fields": fields}], "children": children}}


def write_levels():
    level_paths = []
    for index, segments in enumerate(LEVELS):
        name = f"Level{index + 1:02d}"
        write(f"Levels/{name}", level_template(name, "Level", segments, index))
        level_paths.append(project_path(f"Levels/{name}"))
    write("Levels/LevelBonus", level_template("LevelBonus", "LevelBonus", BONUS_LEVEL, 0))
    write("Levels/LevelRandom", {"template": {"name": "LevelRandom", "components": [
        {"type": "LevelRandom", "fields": {"levelGenerator": asset(GENERATOR), "maxAngle": 45}}]}})

    def segment_path(name):
        return project_path(f"Segments/{name}")

    write(GENERATOR, {"asset": "LevelGenerator", "fields": {
        "levels": level_paths,
        "levelRandom": project_path("Levels/LevelRandom"),
        "levelBonus": project_path("Levels/LevelBonus"),
        "startSegment": segment_path("Start"),
        "goalSegment": segment_path("Goal"),
        "goalSegmentNoIsland": segment_path("GoalNoIsland"),
        "goal4StepsSegment": segment_path("Goal4Steps"),
        "investSegment": segment_path("Invest"),
        "collectSegments": [segment_path(name) for name in COLLECT_SEGMENTS],
        "jumpSegments": [segment_path(name) for name in JUMP_SEGMENTS],
        "stockManager": asset(CATALOGUE)}})


if __name__ == "__main__":
    write_levels()
