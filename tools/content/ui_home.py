"""The home screen's templates: the home panel and the rating prompt."""

from ui_widgets import GOLD, GREY, SHADE, SOFT, WHITE, button, card, panel, text


def screens():
    yield "MainPanel", panel("MainPanel", {}, [
        text("Hint", "TAP TO PLAY", 110, WHITE, (0, 420), box=(1000, 180), anchor=(0.5, 0)),
        text("Steer", "Drag to steer. Grab the cash, pick your stocks.", 42, SOFT, (0, 300),
             box=(960, 100), anchor=(0.5, 0)),
    ])
    yield "RateOverlay", panel("RateOverlay", {"rateButton": {"ref": "rateButton"},
                                               "laterButton": {"ref": "laterButton"}}, [card(760, [
        text("Title", "ENJOYING THE RUN?", 80, WHITE, (0, 260)),
        text("Line", "Tell us with a rating.", 48, SOFT, (0, 120)),
        button("Rate", "RATE", GOLD, (0, -60), "rateButton"),
        button("Later", "LATER", GREY, (0, -250), "laterButton", width=520, label_color=WHITE),
    ])], backdrop=SHADE)
