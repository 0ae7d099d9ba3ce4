"""The end of level's multiplier blocks, placed by the end-of-level panel: the
rewarded-video games, the bonus level's tap timing and the bonus-level offer.
Each function gives one block with its class and the buttons it names."""

from ui_widgets import CARD, GOLD, GREEN, GREY, SOFT, WHITE, button, rect, shape, text


def _block(name, component, children):
    return {"name": name, "active": False,
            "components": [rect((0.5, 0.5), (0.5, 0.5), (940, 620), (0, -260)), shape(CARD, rounded=True),
                           component],
            "children": children}


def extra_multiplier():
    return _block("Extra Multiplier", {"type": "GameDoneExtraMultiplier", "id": "extraMultiplier", "fields": {
        "noThanksBtn": {"ref": "extraNoThanks"}}}, [
        text("Title", "MULTIPLY YOUR CASH", 64, GOLD, (0, 200)),
        button("No Thanks", "NO THANKS", GREY, (0, -180), "extraNoThanks", width=520, label_color=WHITE),
    ])


def bonus_multiplier():
    return _block("Bonus Multiplier", {"type": "GameDoneBonusMultiplier", "id": "bonusMultiplier", "fields": {
        "choiceButton": {"ref": "bonusChoice"}}}, [
        text("Title", "TAP AT THE RIGHT TIME!", 60, GOLD, (0, 200)),
        button("Tap", "TAP!", GREEN, (0, -60), "bonusChoice"),
    ])


def bonus_level_rv():
    return _block("Bonus Level Offer", {"type": "GameDoneBonusLevelRv", "id": "bonusLevelRv", "fields": {
        "bonusLevelRvButton": {"ref": "bonusLevelPlay"}, "noThanksButton": {"ref": "bonusLevelNoThanks"},
        "goToBonusLevel": {"asset": "Values/GoToBonusLevel"}}}, [
        text("Title", "BONUS LEVEL!", 80, GOLD, (0, 210)),
        text("Line", "Watch a video to play it", 46, SOFT, (0, 110)),
        button("Play", "PLAY", GREEN, (0, -40), "bonusLevelPlay"),
        button("No Thanks", "NO THANKS", GREY, (0, -210), "bonusLevelNoThanks", width=520, label_color=WHITE),
    ])
