#!/usr/bin/env python3
"""Writes the bonus-level runner template: the normal runner template with the
bonus behaviour in place of the standard one. Run it after make_player.py, from
the repository root: python3 tools/content/make_bonus_player.py
"""
import copy
import json
import os

RESOURCES = os.path.join("content", "Resources")
SOURCE = os.path.join(RESOURCES, "Player", "Player.json")
TARGET = os.path.join(RESOURCES, "Player", "BonusPlayer.json")

BONUS_FIELDS = {
    "bonusGoalProgress": {"asset": "Values/BonusGoalProgress"},
    "bonusGoalTapResult": {"asset": "Values/BonusGoalTapResult"},
    "bonusMoneyPileCount": {"asset": "Values/BonusMoneyPileCount"},
}


def bonus_runner(runner):
    document = copy.deepcopy(runner)
    root = document["template"]
    root["name"] = "BonusPlayer"
    behaviours = [c for c in root["components"] if c["type"] == "PlayerBehaviourStandard"]
    if len(behaviours) != 1:
        raise SystemExit(f"{SOURCE}: expected one PlayerBehaviourStandard, found {len(behaviours)}")
    behaviour = behaviours[0]
    behaviour["type"] = "PlayerBehaviourBonus"
    # The spin's progress belongs to the standard behaviour only.
    behaviour["fields"].pop("upgradeRotTime", None)
    behaviour["fields"].update(BONUS_FIELDS)
    return document


def main():
    with open(SOURCE) as source:
        runner = json.load(source)
    with open(TARGET, "w") as out:
        json.dump(bonus_runner(runner), out, indent=1)
        out.write("\n")
    for name, asset in (("BonusGoalProgress", "BonusGoalProgressValue"), ("BonusGoalTapResult", "IntValue"),
                        ("BonusMoneyPileCount", "FloatValue")):
        with open(os.path.join(RESOURCES, "Values", name + ".json"), "w") as out:
            json.dump({"asset": asset}, out)
            out.write("\n")


if __name__ == "__main__":
    main()
