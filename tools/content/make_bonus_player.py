#!/usr/bin/env python3
"""Writes the bonus-level runner template: the normal runner template with the
bonus behaviour in place of the standard one. Run it after make_player.py, from
anywhere: python3 tools/content/make_bonus_player.py
"""
import copy

from content_json import read, write

SOURCE = "Player/Player"
TARGET = "Player/BonusPlayer"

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
    write(TARGET, bonus_runner(read(SOURCE)))
    for name, asset_type in (("BonusGoalProgress", "BonusGoalProgressValue"), ("BonusGoalTapResult", "IntValue"),
                             ("BonusMoneyPileCount", "FloatValue")):
        write("Values/" + name, {"asset": asset_type}, indent=None)


if __name__ == "__main__":
    main()
