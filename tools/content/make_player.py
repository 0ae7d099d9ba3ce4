#!/usr/bin/env python3
"""Writes the runner's content: the runner template, its one-shot effects, the
character skins and hats with their gallery lists, and the shared value assets
the runner names.

Run from anywhere: python3 tools/content/make_player.py
"""
from content_json import asset, write
from make_characters import HATS

# Layers of game/app/main/layers.h.
PLAYER_LAYER = 6


def material(color):
    return {"asset": "Material", "fields": {"color": color, "shading": "Unlit", "blend": "Transparent"}}


def particles(name, color_material, color, count, speed, size, looping=False, rate=0.0, shape_radius=0.3):
    return {
        "type": "ParticleSystem",
        "fields": {
            "looping": looping,
            "duration": 0.6 if not looping else 1.0,
            "emissionRate": rate,
            "bursts": [] if looping else [{"time": 0, "count": count}],
            "startLifetime": [0.4, 0.8],
            "startSpeed": speed,
            "startSize": size,
            "startColor": color,
            "shape": "Sphere",
            "shapeRadius": shape_radius,
            "maxParticles": max(count, 60),
            "sizeOverLifetime": [[0, 1], [1, 0]],
            "material": asset(color_material),
        },
    }


def one_shot(name, color_material, color, count, speed, size):
    """A spawned effect that removes itself after it played."""
    return {
        "template": {
            "name": name,
            "components": [
                particles(name, color_material, color, count, speed, size),
                {"type": "MoneyEffect", "fields": {"lifetime": 1.2}},
            ],
        }
    }


GOLD = [1.0, 0.8, 0.25, 1.0]
RED = [0.95, 0.3, 0.35, 1.0]
GREEN = [0.3, 0.85, 0.35, 1.0]
SKY = [0.45, 0.8, 1.0, 1.0]


def runner():
    player_fields = {
        "variables": asset("Tuning/Variables"),
        "gameState": asset("Values/GameState"),
        "earnings": asset("Values/Earnings"),
        "turnHat": {"ref": "turnHat"},
        "capsule": {"ref": "capsule"},
        "moneyPile": {"template": "Pile/MoneyPile"},
        "fxUpgrade": {"ref": "fxUpgrade"},
        "fxDowngrade": {"ref": "fxDowngrade"},
        "fxMoneyLoseGoal": {"ref": "fxMoneyLoseGoal"},
        "investFeedback": {"template": "Pile/PlayerInvestFeedback"},
        "moneyPickupFeedback": {"template": "Pile/MoneyPickupFeedback"},
        "stockPicked": asset("Values/StockPicked"),
        "stockCompleted": asset("Values/StockCompleted"),
        "upgradeStartMoneyBought": asset("Values/UpgradeStartMoneyBought"),
        "currentLevelType": asset("Values/CurrentLevelType"),
        "genderChanged": asset("Values/GenderChanged"),
        "stockInvestSfx": asset("Audio/Sfx/stock_invest"),
    }
    behaviour_fields = {
        "fxUpgrade": {"ref": "fxUpgrade"},
        "fxDowngrade": {"ref": "fxDowngrade"},
        "upgradeSfx": asset("Audio/Sfx/upgrade"),
        "downgradeSfx": asset("Audio/Sfx/downgrade"),
        "variables": asset("Tuning/Variables"),
        "gameState": asset("Values/GameState"),
    }
    return {
        "template": {
            "name": "Player",
            "layer": PLAYER_LAYER,
            "tags": ["Player"],
            "components": [
                {"type": "SplineFollower", "fields": {"followSpeed": 0}},
                {"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False, "mass": 60}},
                {"type": "Player", "fields": player_fields},
                {"type": "PlayerSteering"},
                {"type": "PlayerMoney"},
                {"type": "PlayerContacts"},
                {"type": "PlayerOutfit"},
                {"type": "PlayerJumps", "fields": {"useLand": True, "landStopsMove": False}},
                {"type": "PlayerBehaviourStandard", "fields": behaviour_fields},
            ],
            "children": [
                {
                    "name": "TurnHat",
                    "id": "turnHat",
                    "layer": PLAYER_LAYER,
                    "children": [
                        # Grounds the runner on the track: on the follower's floor, rising with the
                        # hat as the runner jumps, so it fades in the air.
                        {
                            "name": "Shadow",
                            "layer": PLAYER_LAYER,
                            "components": [
                                {
                                    "type": "ContactShadow",
                                    "fields": {
                                        "ground": "SplineFloor",
                                        "size": [0.95, 0.8],
                                        "opacity": 0.55,
                                        "fadeHeight": 3.0,
                                    },
                                }
                            ],
                        }
                    ],
                },
                {
                    "name": "Capsule",
                    "layer": PLAYER_LAYER,
                    "components": [
                        {
                            "type": "CapsuleCollider",
                            "id": "capsule",
                            "fields": {"radius": 0.35, "height": 1.8, "center": [0, 0.9, 0]},
                        }
                    ],
                },
                {
                    "name": "FxUpgrade",
                    "id": "fxUpgrade",
                    "transform": {"position": [0, 1.2, 0]},
                    "components": [particles("FxUpgrade", "Player/Materials/Sparkle", GOLD, 30, [2, 4], [0.08, 0.18])],
                },
                {
                    "name": "FxDowngrade",
                    "id": "fxDowngrade",
                    "transform": {"position": [0, 1.2, 0]},
                    "components": [particles("FxDowngrade", "Pile/Materials/Loss", RED, 24, [1.5, 3], [0.08, 0.16])],
                },
                {
                    "name": "FxMoneyLoseGoal",
                    "id": "fxMoneyLoseGoal",
                    "active": False,
                    "components": [
                        particles("FxMoneyLoseGoal", "Pile/Materials/Gain", GREEN, 0, [1, 2.5], [0.1, 0.2],
                                  looping=True, rate=30.0, shape_radius=0.4)
                    ],
                },
            ],
        }
    }


def write_gallery():
    """The skin gallery's lists. Unlock ids are kept in saved games: never change a shipped one.
    Each list's first entry is owned from the start and is what a player without a choice wears."""
    for gender in ("Male", "Female"):
        write(f"Player/Skins/{gender}", {"asset": "CharacterSkin", "fields": {
            "unlockId": f"skin.{gender.lower()}.default", "unlockedByDefault": True,
            "skinModel": {"template": f"Characters/{gender}"}}})
        write(f"Player/Skins/{gender}Skins", {"asset": "UnlockableType", "fields": {
            "typeId": f"{gender}Skins", "items": [asset(f"Player/Skins/{gender}")]}})
    # Selection 0 is no gallery hat (the outfits' own hats show); k + 1 is the characters' k-th hat.
    write("Player/Hats/NoHat", {"asset": "UnlockableAsset", "fields": {"unlockId": "hat.none",
                                                                      "unlockedByDefault": True}})
    for hat in HATS:
        write(f"Player/Hats/{hat}", {"asset": "UnlockableAsset", "fields": {"unlockId": f"hat.{hat.lower()}"}})
    write("Player/Hats/Hats", {"asset": "UnlockableType", "fields": {
        "typeId": "Hats", "items": [asset(f"Player/Hats/{hat}") for hat in ["NoHat"] + HATS]}})


def main():
    write("Player/Player", runner())
    write("Player/FxRevive", one_shot("FxRevive", "Player/Materials/Sparkle", SKY, 40, [2, 4], [0.1, 0.2]))
    write("Player/FxTrustfund", one_shot("FxTrustfund", "Pile/Materials/Gain", GREEN, 50, [3, 5], [0.12, 0.24]))
    write("Player/FxMoneyLoseGoalStep",
          one_shot("FxMoneyLoseGoalStep", "Pile/Materials/Gain", GREEN, 16, [1.5, 3], [0.12, 0.2]))
    write("Player/Materials/Sparkle", material(GOLD))
    write_gallery()
    write("Values/GenderChanged", {"asset": "BoolValue"})
    write("Values/UpgradeStartMoneyBought", {"asset": "IntValue"})
    write("Values/IsPlayerOnIsland", {"asset": "BoolValue"})


if __name__ == "__main__":
    main()
