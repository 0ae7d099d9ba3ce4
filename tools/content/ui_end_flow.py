"""The end-of-level panel's template."""

import ui_multipliers
from ui_widgets import GOLD, GREEN, SHADE, SOFT, button, card, panel, text


def screens():
    yield "GameDonePanel", panel("GameDonePanel", {"message": {"ref": "message"},
                                                   "nextButton": {"ref": "nextButton"}}, [card(640, [
        text("Title", "LEVEL COMPLETE", 88, GOLD, (0, 210)),
        text("Message", "", 50, SOFT, (0, 60), ident="message"),
        button("Next", "NEXT", GREEN, (0, -170), "nextButton"),
    ]), ui_multipliers.extra_multiplier(), ui_multipliers.bonus_multiplier(), ui_multipliers.bonus_level_rv()],
        backdrop=SHADE)
